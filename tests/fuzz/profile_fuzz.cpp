// libFuzzer target: any bytes as the settings file. The captains' names and the
// settings read as the program reads them, one reading gives what the one-key
// reader gives, and a write then reads back while the file stays a settings file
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

// The names as the reader matches them: blanks, tabs and a carriage return around.
bool Names(const std::string& s, const std::string& k, const char* section, const char* key) {
    auto trim = [](std::string_view v) {
        const size_t a = v.find_first_not_of(" \t\r");
        return a == std::string_view::npos ? std::string_view() : v.substr(a, v.find_last_not_of(" \t\r") + 1 - a);
    };
    return qv::EqualsNoCase(trim(s), section) && qv::EqualsNoCase(trim(k), key);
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
            if (once.Get(s, k, qv::kNotUsed) != qv::GetPrivateProfileString(s, k, qv::kNotUsed, file)) __builtin_trap();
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
