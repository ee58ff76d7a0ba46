// The game the fuzzers and the corpus maker load into: the program as it starts
// (the tests' one game start), on the tests' quiet shell.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "support/QuietShell.h"
#include "support/TestGame.h"

namespace qv::fuzz {

// The tests' own quiet shell: every question its default button, an error report
// "Ignore" so the run goes on.
using test::QuietShell;

// A folder of the fuzzer's own, made once and holding the files each input becomes;
// QUARVESK_HOME points into it, so no player's file is ever touched. It is in memory
// where the machine has /dev/shm, so the saves' flushes to the disk cost nothing.
// The folder goes when the fuzzer ends.
struct ScratchFolder {
    std::string path;
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

inline const std::string& Scratch() {
    static const ScratchFolder folder{[] {
        std::error_code ec;
        const bool shm = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0;
        std::string where = std::string(shm ? "/dev/shm" : "/tmp") + "/qv-fuzz-XXXXXX";
        char* pattern = where.data();
        const char* made = ::mkdtemp(pattern);
        if (!made) std::abort();
        ::setenv("QUARVESK_HOME", made, 1);
        return std::string(made);
    }()};
    return folder.path;
}

// A game with a mission of the given kind in progress, its player's files in the
// fuzzer's scratch folder.
inline void StartMission(Game& g, int type, int skill, const std::string& folder = QV_DATA_DIR) {
    Scratch();  // the player's files of this fuzzer's own, whatever runs beside it
    test::StartTestGame(g, folder, 1);
    test::StartTestMission(g, "Tavish", type, skill, 1);
}

// The input written as a file, as the program would find it on the disk.
inline void WriteInput(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace qv::fuzz
