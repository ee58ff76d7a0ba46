// The solar systems of a mission: how many each quadrant gets, where they stand, and
// their stars and planets, read in file order from "SOLARSYS.TXT" in the program's
// folder. The file is a stream of values separated by commas or line ends: a name
// (in double quotes when it holds a comma), a star type 0..7, a planet count 0..10,
// then per planet its orbit, size, moons, code, class and one unused number.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "core/Game.h"

namespace qv {

inline constexpr const char* kSolarFileName = "SOLARSYS.TXT";
inline constexpr const char* kSolarLocation = "QVMAIN : SetupSolarSystems";

// The packed properties of a planet's `Code`.
inline int AlienIndex(int32_t code) { return code % 256; }
inline int EnergyLevel(int32_t code) { return code / 256 % 4; }
inline int HelpFactor(int32_t code) { return code / 1024 % 4; }
inline int ScriptCode(int32_t code) { return code / 4096 % 4; }
inline int LifeCode(int32_t code) { return code / 16384 % 4; }

// Reads the records of the data file one at a time. A fault (a value that is not a
// number, a value out of range, the end of the file inside or before a record) is
// thrown as a RunError; `Where()` then names the file and the line it was found on
// (the check of the shipped data uses it; the player's error report names the file).
class SolarFile {
public:
    explicit SolarFile(std::string path);
    bool IsOpen() const { return in_.is_open(); }
    // The next whole record; a record that cannot be read whole changes nothing.
    void Next(SolarSystem& sys);
    // Whether only blanks and line ends are left.
    bool AtEnd();
    const std::string& Path() const { return path_; }
    std::string Where() const;

private:
    int Peek();
    int Get();
    std::string Value();
    long Number(long lo, long hi, const char* what);

    std::string path_;
    std::ifstream in_;
    int line_ = 1;       // the line the reader stands on
    int valueLine_ = 1;  // the line the last value started on
};

// The data file's path in the program's folder (found without regard to case).
std::string SolarFilePath(const Game& g);

// Places every solar system of a new mission. Requires `Galaxy` to hold the enemies
// and starbases with no systems yet, and `GameLength` set. Sets `SystemCount`,
// `InhabitedCount` and `SystemsTarget` (= `SystemCount`). A missing or damaged file
// is reported once; the systems left unread stand in their places without names or
// planets, and the mission goes on.
void SetupSolarSystems(Game& g);

// Systems with at least one inhabited planet (life code 2), over the used slots.
int InhabitedSystems(const GameState& st);

// Reads the whole file, as a check of the shipped data: the records read, and the
// error number and place of the first fault (0 and "" for a sound file).
struct SolarFileCheck {
    int records = 0;
    int error = 0;
    std::string where;
};
SolarFileCheck CheckSolarFile(const std::string& path);

}  // namespace qv
