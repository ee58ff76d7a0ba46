// A fresh folder for the player's files, made for one test and removed after it:
// QUARVESK_HOME points at it while the test runs.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qv::test {

class TempHome {
public:
    TempHome() {
        char pattern[] = "/tmp/qv-home-XXXXXX";
        root_ = mkdtemp(pattern);
        if (const char* old = std::getenv("QUARVESK_HOME")) old_ = old, hadOld_ = true;
        setenv("QUARVESK_HOME", root_.c_str(), 1);
    }
    ~TempHome() {
        if (hadOld_)
            setenv("QUARVESK_HOME", old_.c_str(), 1);
        else
            unsetenv("QUARVESK_HOME");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::string& Root() const { return root_; }
    std::string Path(const std::string& name) const { return root_ + "/" + name; }

private:
    std::string root_, old_;
    bool hadOld_ = false;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace qv::test
