// libFuzzer target: any bytes as the settings file. The captains' names and the
// settings read as the program reads them, one reading gives what the one-key
// reader's rules give, and a write then reads back while the file stays a settings file
// that every earlier key still reads the same from.
#include "FuzzGame.h"
#include "core/Text.h"
#include "persist/Names.h"
#include "persist/Profile.h"
#include "persist/UserFolders.h"

namespace {

// Section and key names found in the input, so that the look-ups hit its entries.
std::vector<std::string> Words(std::string_view bytes) {
    std::vector<std::string> words = {"General", "Names", "Number", "Name1", "GoodPlayer", ""};
    size_t start = 0;
    while (start < bytes.size() && words.size() < 16) {
        size_t end = bytes.find_first_of("[]=\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        if (end > start && end - start < 64) words.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Blanks and tabs off both ends, carriage returns off the end.
std::string_view Trim(std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.remove_suffix(1);
    return v;
}

// The names as the reader matches them.
bool Names(const std::string& s, const std::string& k, const char* section, const char* key) {
    return qv::EqualsNoCase(Trim(s), section) && qv::EqualsNoCase(Trim(k), key);
}

// The one-key reader's rules written out plainly, as the file's lines in turn: the
// first section of the name, its first key, blanks and one pair of quotes dropped,
// cut at a NUL and to 254 characters.
std::string Reference(std::string_view all, std::string_view section, std::string_view key, std::string_view def) {
    std::string_view value = def;
    bool in = false;
    for (size_t start = 0; start < all.size();) {
        size_t nl = all.find('\n', start);
        if (nl == std::string_view::npos) nl = all.size();
        const std::string_view line = all.substr(start, nl - start), t = Trim(line);
        start = nl + 1;
        if (!t.empty() && t[0] == '[') {
            if (in) break;
            const size_t close = t.find(']');
            in =
                qv::EqualsNoCase(Trim(t.substr(1, close == std::string_view::npos ? close : close - 1)), Trim(section));
            continue;
        }
        const size_t eq = line.find('=');
        if (!in || eq == std::string_view::npos || !qv::EqualsNoCase(Trim(line.substr(0, eq)), Trim(key))) continue;
        value = Trim(line.substr(eq + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        break;
    }
    value = value.substr(0, value.find('\0'));
    return std::string(value.substr(0, qv::kProfileBuffer - 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static qv::fuzz::QuietShell shell;
    static qv::Game g(shell);
    qv::fuzz::Scratch();
    const std::string file = qv::SettingsFile();
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    qv::fuzz::WriteInput(file, data, size);
    qv::CaptainNames names;
    qv::LoadCaptainNames(g, names);
    g.st.PlayerName = names.Menu.empty() ? "Tavish" : names.Menu[0];
    qv::ReadGoodPlayer(g);
    const std::vector<std::string> words = Words(qv::fuzz::Bytes(data, size));
    const qv::ProfileFile once(file);
    for (const std::string& s : words)
        for (const std::string& k : words)
            if (once.Get(s, k, qv::kNotUsed) != Reference(qv::fuzz::Bytes(data, size), s, k, qv::kNotUsed))
                __builtin_trap();
    // A write of a key the program uses: it reads back, and every other key is unchanged.
    if (qv::WritePrivateProfileString("Fuzz", "Written", "42", file).empty()) {
        if (qv::GetPrivateProfileString("Fuzz", "Written", "", file) != "42") __builtin_trap();
        const qv::ProfileFile after(file);
        for (const std::string& s : words)
            for (const std::string& k : words)
                if (!Names(s, k, "Fuzz", "Written") && after.Get(s, k, qv::kNotUsed) != once.Get(s, k, qv::kNotUsed))
                    __builtin_trap();
    }
    return 0;
}
