#include "persist/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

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
