#include "persist/SafeFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Text.h"

namespace qv {
namespace {

std::string FolderOf(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

std::string Reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// The rename itself is only on the disk once the folder is flushed too.
void FlushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view kMarkerEnding = ".commit";
constexpr std::string_view kTempInfix = ".tmp-";
constexpr size_t kTempSuffix = 6;  // the XXXXXX of mkstemp

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// ".NAME.QVW.tmp-XXXXXX" -> ".NAME.QVW"; "" for a name that is no temporary.
std::string TempOwner(std::string_view name) {
    if (name.size() < 1 + kTempInfix.size() + kTempSuffix || name[0] != '.') return "";
    const size_t at = name.size() - kTempSuffix - kTempInfix.size();
    if (name.substr(at, kTempInfix.size()) != kTempInfix) return "";
    return std::string(name.substr(0, at));
}

// Without regard to case: a saved game may have been named "game.qvw".
bool EndsWithOneOf(std::string_view name, std::initializer_list<std::string_view> endings) {
    for (std::string_view e : endings)
        if (name.size() >= e.size() && EqualsNoCase(name.substr(name.size() - e.size()), e)) return true;
    return false;
}

// The pairs "temporary<TAB>file" of a marker, both plain names in its folder; false
// for a marker that cannot be read or names anything else.
bool ReadMarker(const std::string& path, std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string text;
    if (!ReadWholeFile(path, text) || text.size() > 4096) return false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) return false;  // a marker always ends its lines
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) return false;
        std::string temp = line.substr(0, tab), file = line.substr(tab + 1);
        if (temp.find('/') != std::string::npos || file.find('/') != std::string::npos || file.empty() ||
            TempOwner(temp) != "." + file)
            return false;
        pairs.emplace_back(std::move(temp), std::move(file));
    }
    return !pairs.empty();
}

// The folder held for one commit, or for clearing up after killed ones: another
// game saving into the same folder meanwhile must not find its fresh temporaries
// taken for a killed save's. The lock goes with the process, so a kill frees it.
class FolderLock {
public:
    FolderLock(const std::string& folder, bool wait) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        if (fd_ < 0) return;
        int r;
        do r = ::flock(fd_, LOCK_EX | (wait ? 0 : LOCK_NB));
        while (r != 0 && errno == EINTR);
        held_ = r == 0;
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // Whether no other game is committing there now (also when the folder cannot
    // be locked at all: then no other game can be in it either).
    bool Held() const { return held_ || fd_ < 0; }

private:
    int fd_;
    bool held_ = false;
};

}  // namespace

std::string ReplaceTogether(const std::vector<NewContents>& files) {
    if (files.empty()) return "";
    const FolderLock lock(FolderOf(files[0].path), true);
    std::vector<std::string> temps;
    auto discardAll = [&] {
        for (const std::string& t : temps) DiscardTemp(t);
    };
    std::string marker;
    for (const NewContents& f : files) {
        std::string temp;
        if (std::string why = WriteBeside(f.path, f.contents, temp); !why.empty()) {
            discardAll();
            return why;
        }
        temps.push_back(temp);
        marker += NameOf(temp) + "\t" + NameOf(f.path) + "\n";
    }
    const std::string folder = FolderOf(files[0].path);
    const std::string markerPath = folder + "/." + NameOf(files[0].path) + std::string(kMarkerEnding);
    if (std::string why = ReplaceFile(markerPath, marker); !why.empty()) {
        discardAll();
        return why;
    }
    // One flush of the folder after all the renames: until it, the marker on the
    // disk still names every temporary.
    std::string why;
    for (size_t i = 0; i < files.size(); ++i)
        if (::rename(temps[i].c_str(), files[i].path.c_str()) != 0 && why.empty())
            why = Reason("cannot replace", files[i].path);
    if (why.empty()) ::unlink(markerPath.c_str());
    FlushFolder(folder);
    return why;
}

void FinishReplacements(const std::string& folder, std::initializer_list<std::string_view> endings) {
    namespace fs = std::filesystem;
    const FolderLock lock(folder, false);
    if (!lock.Held()) return;  // another game is saving there: its temporaries are live
    std::error_code ec;
    std::vector<std::string> names;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec) return;
    // First the markers: every temporary a whole marker names is whole itself.
    for (const std::string& name : names) {
        if (name[0] != '.' || !EndsWith(name, kMarkerEnding)) continue;
        const std::string owner = name.substr(0, name.size() - kMarkerEnding.size());
        if (!EndsWithOneOf(owner, endings)) continue;
        const std::string markerPath = folder + "/" + name;
        std::vector<std::pair<std::string, std::string>> pairs;
        if (ReadMarker(markerPath, pairs))
            for (const auto& [temp, file] : pairs)
                if (fs::is_regular_file(folder + "/" + temp, ec)) MoveOver(folder + "/" + temp, folder + "/" + file);
        ::unlink(markerPath.c_str());
        FlushFolder(folder);
    }
    // Then the temporaries of saves and markers that were killed before their marker.
    for (const std::string& name : names) {
        std::string owner = TempOwner(name);
        if (owner.empty()) continue;
        if (EndsWith(owner, kMarkerEnding)) owner.resize(owner.size() - kMarkerEnding.size());
        if (EndsWithOneOf(owner, endings)) ::unlink((folder + "/" + name).c_str());
    }
}

std::string WriteBeside(const std::string& path, std::string_view contents, std::string& temp) {
    const std::string name = std::filesystem::path(path).filename().string();
    std::string pattern = FolderOf(path) + "/." + name + ".tmp-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Reason("cannot create a file beside", path);
    temp = pattern;
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string why = Reason("cannot write", path);
            ::close(fd);
            ::unlink(temp.c_str());
            return why;
        }
        done += static_cast<size_t>(n);
    }
    if (::fdatasync(fd) != 0 || ::close(fd) != 0) {
        const std::string why = Reason("cannot flush", path);
        ::unlink(temp.c_str());
        return why;
    }
    ::chmod(temp.c_str(), 0644);
    return "";
}

std::string MoveOver(const std::string& temp, const std::string& path) {
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = Reason("cannot replace", path);
        ::unlink(temp.c_str());
        return why;
    }
    FlushFolder(FolderOf(path));
    return "";
}

void DiscardTemp(const std::string& temp) {
    if (!temp.empty()) ::unlink(temp.c_str());
}

std::string ReplaceFile(const std::string& path, std::string_view contents) {
    std::string temp;
    if (std::string why = WriteBeside(path, contents, temp); !why.empty()) return why;
    return MoveOver(temp, path);
}

bool ReadWholeFile(const std::string& path, std::string& contents) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    contents = ss.str();
    return true;
}

}  // namespace qv
