/*
 * Loads a saved game in two stages: the bytes are read, checked and, for the old plain layout,
 * converted in a scratch Game, and the live game takes over the result only when nothing has
 * failed. LoadGame starts from a path and looks after the file, the error report and the output
 * log, while LoadGameBytes does the decoding and needs no file. The layout found first decides
 * whether the text is unscrambled and by which version's rules it is read. CheckLoadedRecord
 * stands between reading and conversion, so a record that fails its ranges goes no further.
 */
#include "persist/LoadGame.h"

#include <cmath>
#include <vector>

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "persist/SafeFile.h"
#include "persist/SaveGame.h"
#include "persist/Scramble.h"
#include "persist/StateText.h"
#include "systems/Upgrades.h"

namespace qv {
namespace {

// Keeps the first problem only: once text is filled, later calls to Add leave it alone, so the
// message names the earliest failed check. It holds a reference, so the string must outlive it.
struct Problem {
    std::string& text;
    bool Add(const std::string& what) {
        if (text.empty()) text = what;
        return false;
    }
};

// Indexes are written as in the code: At("Galaxy", 3, 5) gives "Galaxy[3][5]".
std::string At(const char* name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }
std::string At(const char* name, int i, int j) { return At(name, i) + "[" + std::to_string(j) + "]"; }

// Both bounds belong to the range. The wide parameters take the record's integer fields without
// narrowing them first.
bool In(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// A galaxy value: hundreds enemies 0..9, tens the starbase 0..3, units systems 0..4.
bool GalaxyValue(int v) { return In(v, 0, 999) && v / 10 % 10 <= 3 && v % 10 <= 4; }

// The old plain layout, once read: the captain's name question, new solar systems,
// the upgrades it never had, and the capacities beyond the standard fit turned into
// upgrades of the kinds they stand for.
void ConvertPlainLayout(Game& g, const StateTextExtras& extras) {
    GameState& st = g.st;
    // The capacities as the file gave them, taken before the ApplyUpgrade calls below can alter
    // the state; the three tests at the end go by these copies.
    const int32_t readEnergy = st.MaxEnergy;
    const int16_t readShields = st.MaxShields, readTorpedoes = st.MaxTorpedoes;
    // The question comes only after the whole record has passed its checks, so a damaged file is
    // refused without asking anything. An answer other than Yes leaves PlayerName as it stands.
    const int answer = MessageQuery(g, kMsgAlways, "Do you want to use the name '" + extras.oldCaptainName + "'?",
                                    kButtonsYesNo + kIconQuestion);
    if (answer == kYes) st.PlayerName = extras.oldCaptainName;
    // The hook may be unset. It is handed the scratch game, which is why LoadGameBytes copies the
    // tables and views for this layout.
    if (g.above.PlaceSolarSystems) g.above.PlaceSolarSystems(g);
    st.TorpedoClass = 1;
    st.SensorRange = 1;
    // The counts go to zero before each kind is applied once, so whatever the earlier fit-out
    // counted does not add to them.
    for (int k = 1; k <= kUpgradeKinds; ++k) st.UpgradeCounts[k] = 0;
    for (int k = 1; k <= kUpgradeKinds; ++k) ApplyUpgrade(g, UpgradeCode(k));
    // Only the fact of exceeding the standard fit is carried over, not the amount: a read value of
    // 5200 or 9000 is set back to 5000 and then gets one "EN". UpgradesAllowed is set first,
    // because the upgrade is applied as for a ship that may take it.
    if (readEnergy > 5000) {
        st.UpgradesAllowed = kTrue;
        st.MaxEnergy = 5000;
        ApplyUpgrade(g, "EN");
    }
    // Shields beyond the standard fit count as two upgrades, where energy and torpedoes count as
    // one.
    if (readShields > 2000) {
        st.UpgradesAllowed = kTrue;
        st.MaxShields = 2000;
        ApplyUpgrade(g, "SH");
        ApplyUpgrade(g, "SH");
    }
    if (readTorpedoes > 30) {
        st.UpgradesAllowed = kTrue;
        st.MaxTorpedoes = 30;
        ApplyUpgrade(g, "TB");
    }
}

// The lines of a log file, split at CR LF only (a line may hold the messages' own
// two-character line break).
std::vector<std::string> LogLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        // A final CR LF adds no empty line, but an empty line in the middle is kept: "A", CR LF,
        // CR LF, "B", CR LF gives "A", "" and "B".
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A dot counts as the start of an extension only after the last slash: "games/first.QVW" becomes
// "games/first.LOG", while "old.games/first" becomes "old.games/first.LOG" and keeps its folder
// name whole.
std::string LogPathFor(const std::string& gamePath) {
    const size_t slash = gamePath.find_last_of('/');
    const size_t dot = gamePath.find_last_of('.');
    const std::string base = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                                 ? gamePath.substr(0, dot)
                                 : gamePath;
    return SavedGamePath(base + ".LOG");
}

}  // namespace

// Returns "" for a good record, else the first problem found. The checks all run even after a
// failure, so a later one must not rely on an earlier one having passed. Arrays are checked from
// index 1 unless a loop says otherwise.
std::string CheckLoadedRecord(const GameState& st) {
    std::string text;
    Problem p{text};
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            if (!In(st.SectorMap[r][c], kEmpty, kAssimilator)) p.Add(At("SectorMap", r, c) + " is no map code");
            if (!GalaxyValue(st.Galaxy[r][c])) p.Add(At("Galaxy", r, c) + " is no galaxy value");
            // Besides the galaxy values, -1 is accepted here, which Galaxy itself may not hold.
            if (st.KnownGalaxy[r][c] != -1 && !GalaxyValue(st.KnownGalaxy[r][c]))
                p.Add(At("KnownGalaxy", r, c) + " is no galaxy value");
            if (st.CloakedShips[r][c] < 0) p.Add(At("CloakedShips", r, c) + " is below 0");
        }
    // Single fields with their inclusive bounds. The current quadrant and sector must be 1 to 8,
    // while the last and previous quadrants may also be 0.
    const struct {
        const char* name;
        int16_t value;
        int lo, hi;
    } singles[] = {
        {"QuadRow", st.QuadRow, 1, 8},          {"QuadCol", st.QuadCol, 1, 8},
        {"SectorRow", st.SectorRow, 1, 8},      {"SectorCol", st.SectorCol, 1, 8},
        {"LastQuadRow", st.LastQuadRow, 0, 8},  {"LastQuadCol", st.LastQuadCol, 0, 8},
        {"PrevQuadRow", st.PrevQuadRow, 0, 8},  {"PrevQuadCol", st.PrevQuadCol, 0, 8},
        {"QuadEnemyCount", st.QuadEnemyCount, 0, 10}, {"QuadStarbase", st.QuadStarbase, 0, 3},
        {"StarbaseCount", st.StarbaseCount, 0, 3}, {"MissionType", st.MissionType, 0, 3},
        {"SkillLevel", st.SkillLevel, 1, 20},   {"GameLength", st.GameLength, 1, 9},
        {"RepairSystem", st.RepairSystem, -1, 8}, {"TorpedoClass", st.TorpedoClass, 0, 9},
        {"SensorRange", st.SensorRange, 0, 9},  {"DockedEnemies", st.DockedEnemies, 0, 6},
    };
    for (const auto& s : singles)
        if (!In(s.value, s.lo, s.hi))
            p.Add(std::string(s.name) + " = " + std::to_string(s.value) + " is out of range");
    // A NaN would pass both comparisons, since each is false for it, so finiteness is tested on
    // its own.
    if (!std::isfinite(st.TechLevel) || st.TechLevel < 1 || st.TechLevel > 9) p.Add("TechLevel is out of range");
    for (int s = 1; s <= 10; ++s)
        for (int f = 1; f <= 2; ++f)
            if (!In(st.QuadEnemies[s][f], 0, 8)) p.Add(At("QuadEnemies", s, f) + " is no sector");
    for (int s = 1; s <= 5; ++s)
        for (int f = 1; f <= 2; ++f)
            if (!In(st.QuadCloaked[s][f], 0, 8)) p.Add(At("QuadCloaked", s, f) + " is no sector");
    // This loop starts at 0, so entry 0 of both starbase tables must hold valid values too.
    for (int b = 0; b <= 3; ++b) {
        for (int f = 1; f <= 2; ++f) {
            if (!In(st.StarbaseSectors[b][f], 0, 8)) p.Add(At("StarbaseSectors", b, f) + " is no sector");
            if (!In(st.StarbaseTable[b][f], 0, 8)) p.Add(At("StarbaseTable", b, f) + " is no quadrant");
        }
    }
    for (int i = 1; i <= 4; ++i) {
        // The first two entries may be negative, down to -32768; the last two must be 0 to 8.
        if (!In(st.AssimilatorPos[i], i <= 2 ? -32768 : 0, 8)) p.Add(At("AssimilatorPos", i) + " is out of range");
        if (!In(st.EnemyBase[i], 0, 8)) p.Add(At("EnemyBase", i) + " is out of range");
    }
    for (int k = 1; k <= 5; ++k)
        if (!In(st.UpgradeCounts[k], 0, 9)) p.Add(At("UpgradeCounts", k) + " is out of range");
    // Only the systems counted by the units digit are checked: with 213, slots 1 to 3 are looked
    // at and slot 4 may hold anything. A bad galaxy value has not stopped the function, so the
    // bound of 4 keeps a digit such as 7 from running past the last slot.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            for (int s = 1; s <= st.Galaxy[r][c] % 10 && s <= 4; ++s) {
                const SolarSystem& sys = st.SolarSystems[s][r][c];
                const std::string where = "the solar system " + std::to_string(s) + " of quadrant " +
                                          std::to_string(r) + "," + std::to_string(c);
                if (!In(sys.PlanetCount, 0, 10) || !In(sys.StarType, 0, 7) || !In(sys.SectorRow, 0, 8) ||
                    !In(sys.SectorCol, 0, 8))
                    p.Add(where + " is out of range");
                // All ten planet slots must be in range, whatever PlanetCount says.
                for (int pl = 1; pl <= 10; ++pl)
                    if (!In(sys.Planets[pl].Class, 0, 14) || sys.Planets[pl].Code < 0)
                        p.Add("a planet of " + where + " is out of range");
            }
    return text;
}

// For callers that need only the text of the problem, not its number.
std::string LoadGameBytes(Game& g, std::string_view bytes) {
    int number = 0;
    return LoadGameBytes(g, bytes, number);
}

// Returns "" on success or the reason for refusal. The error number is set on each refusal and
// left alone on success.
std::string LoadGameBytes(Game& g, std::string_view bytes, int& errorNumber) {
    // The copy is fitted out and read as the game itself would be; the game takes
    // it over only once all of it is known to be good.
    const SaveLayout layout = LayoutOf(bytes);
    Game copy(g.ui);
    copy.st = g.st;
    copy.opt = g.opt;
    copy.rng = g.rng;
    copy.ProgramFolder = g.ProgramFolder;
    copy.above = g.above;
    if (layout == SaveLayout::Plain) {  // its conversion places solar systems
        copy.tables = g.tables;
        copy.views = g.views;
    }
    // The fit-out's upgrades are all replaced by the file's, so it fits them as a
    // ship that may take upgrades: a mission without them must not hear about it.
    if (copy.above.FitOutShip) {
        const Flag allowed = copy.st.UpgradesAllowed;
        copy.st.UpgradesAllowed = kTrue;
        copy.above.FitOutShip(copy);
        copy.st.UpgradesAllowed = allowed;
    }
    StateTextExtras extras;
    try {
        if (layout == SaveLayout::Plain) {
            ReadStateText(copy, bytes, 0, extras);
        } else {
            const std::string text = Scramble(bytes);
            // The version 10 layout is recognised from its bytes; any other scrambled file has to
            // state its version in its first line. A negative result means that no version was
            // found there.
            const int version = layout == SaveLayout::Version10 ? 10 : VersionOfFirstLine(text);
            if (version != 10 && version != 11) {
                errorNumber = kErrTypeMismatch;
                return version < 0 ? "the file is no saved game of this program"
                                   : "a saved game of version " + std::to_string(version) + " cannot be read";
            }
            ReadStateText(copy, text, version, extras);
        }
    } catch (const StateTextError& e) {
        errorNumber = e.number;
        return layout == SaveLayout::Plain ? std::string("not a saved game (read as the old plain layout): ") + e.what()
                                           : std::string(e.what());
    }
    // This comes before the conversion, which asks the player a question and applies upgrades. A
    // failed range is reported under the subscript error's number.
    if (std::string problem = CheckLoadedRecord(copy.st); !problem.empty()) {
        errorNumber = kErrSubscript;
        return problem;
    }
    if (layout == SaveLayout::Plain) ConvertPlainLayout(copy, extras);
    // Nothing below can refuse the file any more. Only the state and the random generator are
    // taken over; the scratch tables are dropped, so the plain layout's eight system names are
    // copied separately.
    g.st = std::move(copy.st);
    g.rng = copy.rng;
    if (layout == SaveLayout::Plain)
        for (int s = 1; s <= 8; ++s) g.tables.SystemNames[s] = extras.systemNames[s];
    return "";
}

// An empty path returns the untouched result and reports nothing. On failure the problem text
// names the file, and the live game's record has not been replaced.
LoadResult LoadGame(Game& g, const std::string& path) {
    LoadResult result;
    if (path.empty()) return result;
    InfoLabelNotice notice(g, "LOADING...");
    std::string given = path;
    // The extension is added only when the last four characters hold no dot: "first" becomes
    // "first.QVW", "first.sav" stays. Names shorter than four characters are searched whole.
    if (given.substr(given.size() >= 4 ? given.size() - 4 : 0).find('.') == std::string::npos) given += ".QVW";
    const std::string file = SavedGamePath(given);
    std::string bytes;
    // Stands for the case where the file cannot be read; a refusal by LoadGameBytes overwrites it.
    int number = kErrFileNotFound;
    if (!ReadWholeFile(file, bytes))
        result.problem = file + ": the file cannot be read";
    else if (std::string problem = LoadGameBytes(g, bytes, number); !problem.empty())
        result.problem = file + ": " + problem;
    if (!result.problem.empty()) {
        ReportError(g, number, kLoadLocation, "<none>");
        // Cleared after the report, so that a refused load does not leave the error flag raised in
        // the game that goes on.
        g.st.ErrorRaised = kFalse;
        return result;
    }
    result.loaded = true;
    g.st.GameInProgress = kTrue;
    g.st.SaveName = given;
    ClearOutput(g);
    std::string log;
    const bool logRead = ReadWholeFile(LogPathFor(given), log);
    for (const std::string& line : LogLines(log)) PrintOutput(g, line);
    // Cleared after the log has been printed again, so that nothing in the replay can leave a
    // freshly loaded game marked as changed.
    g.st.UnsavedChanges = kFalse;
    // A missing log does not undo the load: the error is reported, but the result still says
    // loaded and the output simply starts empty.
    if (!logRead) {
        ReportError(g, kErrFileNotFound, kLoadLocation, "<none>");
        g.st.ErrorRaised = kFalse;
    }
    return result;
}

}  // namespace qv
