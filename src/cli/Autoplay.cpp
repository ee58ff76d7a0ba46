/*
 * Plays missions by itself, sending random console commands to a real game and checking the game's
 * record after them. Autoplay makes a throwaway home folder and one Player, which starts each
 * mission, draws a command, runs it through the Console and, while the mission goes on, hands the
 * GameState to RecordProblem. Those checks compare the record with itself: galaxy numbers, the
 * object lists against the sector map, and the stores against their limits. Exceptions and broken
 * rules are written to the report with seed, mission and command number, and added to a Tally that
 * lives for the whole run. An exception also makes the Player build a new game before it goes on.
 */
#include "cli/Autoplay.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <vector>

#include "cli/Console.h"
#include "cli/ConsoleShell.h"
#include "cli/ConsoleStart.h"
#include "core/Messages.h"
#include "core/Windows.h"
#include "savegame/StateText.h"
#include "turn/EndOfTurn.h"

namespace qv {
namespace {

std::string At(int r, int c) {
    return "(" + std::to_string(r) + "," + std::to_string(c) + ")";
}

// A quadrant's number is read as three decimal fields, and each is held to its own limit. The
// first bad quadrant is returned as text; callers go on to their next check only while the result
// is empty.
std::string GalaxyProblem(const GameState& st) {
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            const int v = st.Galaxy[r][c];
            // The tens digit may be 0 to 3 and the units digit 0 to 4. So 914 passes (9, 1, 4),
            // while 950 fails on its tens digit 5 and 907 on its units digit 7.
            if (v < 0 || v > 999 || v / 10 % 10 > 3 || v % 10 > 4)
                return "galaxy value " + std::to_string(v) + " of quadrant " + At(r, c);
        }
    return "";
}

// The listed objects of one kind stand on distinct sectors of their own code, and
// the map holds no more of that code than the list.
std::string ListProblem(const GameState& st, const char* what, int16_t code, int count,
                        const std::function<std::pair<int, int>(int)>& place) {
    int listed = 0;
    // Slots count from 1, and place turns a slot number into the row and column that the record
    // holds for it.
    for (int s = 1; s <= count; ++s) {
        const auto [r, c] = place(s);
        // Row 0 marks an unused slot; it may lie between used ones, so the loop goes on instead of
        // stopping.
        if (r == 0) continue;
        if (r < 1 || r > 8 || c < 1 || c > 8) return std::string(what) + " " + std::to_string(s) + " off the map";
        if (st.SectorMap[r][c] != code)
            return std::string(what) + " " + std::to_string(s) + " at " + At(r, c) + " where the map holds " +
                   std::to_string(st.SectorMap[r][c]);
        // Two entries on one sector would both pass the map test above, so each place is also
        // compared with the slots before it. Unused slots cannot match, as r is at least 1 here.
        for (int t = 1; t < s; ++t)
            if (place(t) == std::make_pair(r, c)) return std::string("two ") + what + " on sector " + At(r, c);
        ++listed;
    }
    int mapped = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) mapped += st.SectorMap[r][c] == code;
    // The listed places are distinct and hold the right code by now, so a difference can only mean
    // sectors on the map that no slot accounts for.
    if (mapped != listed)
        return std::to_string(mapped) + " sectors of " + what + " on the map, " + std::to_string(listed) + " listed";
    return "";
}

// The position tests come first because the later ones use these numbers as array indexes: the
// sector to read the map, the quadrant to find its solar systems. After that the first problem
// found is kept and the remaining lists are skipped.
std::string QuadrantProblem(const GameState& st) {
    if (st.QuadRow < 1 || st.QuadRow > 8 || st.QuadCol < 1 || st.QuadCol > 8) return "the ship is outside the galaxy";
    if (st.SectorRow < 1 || st.SectorRow > 8 || st.SectorCol < 1 || st.SectorCol > 8)
        return "the ship's sector " + At(st.SectorRow, st.SectorCol) + " is off the map";
    // The ship's own code, or the system or the starbase it stands in.
    const int ship = st.SectorMap[st.SectorRow][st.SectorCol];
    if (ship != kShip && ship != kStarSystem && ship != kStarbase && ship != kEnemyBase)
        return "the ship's sector " + At(st.SectorRow, st.SectorCol) + " holds " + std::to_string(ship);
    int ships = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) ships += st.SectorMap[r][c] == kShip;
    // No ship code at all is accepted, since a ship standing in a system or a starbase leaves that
    // object's code on the map.
    if (ships > 1) return std::to_string(ships) + " ships on the map";
    std::string why = ListProblem(st, "enemies", kEnemy, 10, [&](int s) {
        return std::make_pair<int, int>(st.QuadEnemies[s][1], st.QuadEnemies[s][2]);
    });
    if (why.empty())
        why = ListProblem(st, "cloaked ships", kCloaked, 5,
                          [&](int s) { return std::make_pair<int, int>(st.QuadCloaked[s][1], st.QuadCloaked[s][2]); });
    // The quadrant's solar systems, its friendly starbase and the enemy starbase.
    if (why.empty())
        why = ListProblem(st, "solar systems", kStarSystem, std::clamp<int>(st.QuadStars, 0, 4), [&](int s) {
            // The clamp on the count keeps s within 1 to 4. With a count of 0 no slot is read, but
            // a star system code on the map is still reported as unlisted.
            const SolarSystem& sys = st.SolarSystems[s][st.QuadRow][st.QuadCol];
            return std::make_pair<int, int>(sys.SectorRow, sys.SectorCol);
        });
    // This has to come before the starbase list, which uses the number as an index. 0 means that
    // the quadrant has no starbase.
    if (why.empty() && (st.QuadStarbase < 0 || st.QuadStarbase > 3))
        why = "starbase number " + std::to_string(st.QuadStarbase) + " in the quadrant";
    if (why.empty())
        why = ListProblem(st, "starbases", kStarbase, 1, [&](int) {
            // The pair (0, 0) looks like an unused slot to ListProblem, so without a starbase here
            // the map may not show one either.
            if (st.QuadStarbase < 1) return std::make_pair(0, 0);
            return std::make_pair<int, int>(st.StarbaseSectors[st.QuadStarbase][1],
                                            st.StarbaseSectors[st.QuadStarbase][2]);
        });
    if (why.empty())
        why = ListProblem(st, "enemy starbases", kEnemyBase, 1, [&](int) {
            // The enemy starbase counts as present only in the ship's own quadrant and with energy
            // above -1000; at -1000 or below it is treated as gone, and its code must be off the
            // map.
            const bool here = st.EnemyBase[kEnemyBaseQuadRow] == st.QuadRow &&
                              st.EnemyBase[kEnemyBaseQuadCol] == st.QuadCol && st.EnemyBase[kEnemyBaseEnergy] > -1000;
            if (!here) return std::make_pair(0, 0);
            return std::make_pair(int{st.EnemyBase[kEnemyBaseSectorRow]}, int{st.EnemyBase[kEnemyBaseSectorCol]});
        });
    return why;
}

std::string StoresProblem(const GameState& st, bool inSystem, bool turnEnded) {
    // Both limits are allowed values; the text is empty when v lies between them.
    auto within = [](const char* what, long v, long lo, long hi) {
        return v < lo || v > hi ? std::string(what) + " " + std::to_string(v) + " outside " + std::to_string(lo) +
                                      ".." + std::to_string(hi)
                                : std::string();
    };
    // The judge of the mission looks at the energy when a turn ends: a deficit the
    // shields can cover leaves the mission going, a larger one strands the ship. In
    // between (a refused move is still paid for) the deficit is bounded by the
    // reserve; a ship in a solar system is judged when it leaves.
    const long lowest = turnEnded && !inSystem ? -std::max<long>(st.Shields, 0) : -st.MaxEnergy;
    // With 200 shields and a MaxEnergy of 3000, energy may fall to -200 once a turn has ended
    // outside a solar system, and to -3000 otherwise.
    std::string why = within("energy", st.Energy, lowest, st.MaxEnergy);
    // A maximum below zero is read as 0, so a ship with no shields left to raise still passes with
    // 0. The class-two torpedoes are treated the same way.
    if (why.empty()) why = within("shields", st.Shields, 0, std::max<long>(st.MaxShields, 0));
    if (why.empty()) why = within("torpedoes", st.Torpedoes, 0, st.MaxTorpedoes);
    if (why.empty()) why = within("class-two torpedoes", st.Torpedoes2, 0, std::max<long>(st.MaxTorpedoes2, 0));
    if (why.empty()) why = within("probes", st.Probes, 0, st.MaxProbes);
    return why;
}

// The run's world: a folder of its own for settings, saves and the desktop.
class OwnHome {
public:
    OwnHome() {
        // A writable array, because mkdtemp puts the real name over the X's in place.
        char pattern[] = "/tmp/qv-autoplay-XXXXXX";
        if (const char* made = ::mkdtemp(pattern)) root_ = made;
        ::setenv("QUARVESK_HOME", root_.c_str(), 1);
    }
    // The error_code form keeps a failed removal from throwing out of the destructor.
    ~OwnHome() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would remove the folder while the other object still relied on it, so copying is
    // ruled out.
    OwnHome(const OwnHome&) = delete;
    OwnHome& operator=(const OwnHome&) = delete;

private:
    std::string root_;
};

// Tell looks for these words in the output log. They must stay the same as the game's own message,
// or a stranded ship may be counted under another ending.
constexpr const char* kStrandedWords = "You have stranded your ship";

// Tell adds one ending per mission, so the five endings add up to missions. The commands run on
// across missions and give a report its place in the whole run.
struct Tally {
    int missions = 0, won = 0, time = 0, energy = 0, destroyed = 0, ended = 0;
    long commands = 0;
    int crashes = 0, failures = 0;
};

// Holds one game at a time and the random numbers that drive it. The generator is seeded once and
// carries on from mission to mission, so a later mission depends on the draws made in those before
// it.
class Player {
public:
    Player(uint32_t seed, const std::string& folder, std::ostream& report)
        : seed_(seed), folder_(folder), report_(report), rng_(seed) {
        Start();
    }

    void PlayMission(Tally& t) {
        mission_ = ++t.missions;
        std::uniform_int_distribution<int> type(0, 3), skill(1, 10), length(1, 3), coin(0, 1);
        Run(t, "new name=Auto type=" + std::to_string(type(rng_)) + " skill=" + std::to_string(skill(rng_)) +
                   " length=" + std::to_string(length(rng_)) + " upgrades=" + std::to_string(coin(rng_)));
        // The mission may end by itself before the limit; if it does not, "end" closes it so that
        // it still gets a result.
        for (int n = 0; n < kMostCommands && game_->st.GameInProgress; ++n) Run(t, NextCommand());
        if (game_->st.GameInProgress) Run(t, "end");
        Tell(t);
        // Closing is tried at most three times, so a report that stays open cannot hold up the
        // run. Fresh answers are queued before each try.
        for (int n = 0; n < 3 && game_->ui.IsVisible(frmFinalReport); ++n) {
            Answers();
            Run(t, "close");
        }
    }

private:
    static constexpr int kMostCommands = 400;

    // Used by the constructor and again after an exception. The shell, game and console are all
    // replaced, and the new game gets the same seed, but rng_ is not reset, so the commands do not
    // repeat from the start.
    void Start() {
        // QV_AUTOPLAY_TRACE=1 prints each command, =2 also what the console prints.
        const char* trace = std::getenv("QV_AUTOPLAY_TRACE");
        std::ostream& out = trace && std::string(trace) == "2" ? report_ : quiet_;
        shell_ = std::make_unique<ConsoleShell>(out, false);
        game_ = std::make_unique<Game>(*shell_);
        game_->ProgramFolder = folder_;
        console_ = std::make_unique<Console>(*game_, *shell_, out);
        StartupInputs in;
        in.waveDevices = 1;
        in.seed = seed_;
        StartConsoleGame(*game_, in);
    }

    // How the mission ended, once it has.
    void Tell(Tally& t) {
        const GameState& st = game_->st;
        // A stranded ship's energy is emptied by its report, so its words tell it.
        bool stranded = false;
        // The whole log is searched, as the message need not be its last line.
        for (const std::string& l : game_->log.Lines())
            stranded = stranded || l.find(kStrandedWords) != std::string::npos;
        // The first test that fits decides, so a destroyed ship counts as destroyed whatever the
        // verdict says. What fits none of them, such as a mission broken off by "end", falls to
        // ended.
        if (st.ShipDestroyed)
            ++t.destroyed;
        else if (MissionVerdict(st) == Verdict::Won)
            ++t.won;
        else if (MissionVerdict(st) == Verdict::OutOfTime)
            ++t.time;
        else if (stranded || MissionVerdict(st) == Verdict::OutOfEnergy)
            ++t.energy;
        else
            ++t.ended;
    }

    void Fail(Tally& t, const std::string& line, const std::string& what, bool crash) {
        (crash ? t.crashes : t.failures) += 1;
        report_ << (crash ? "crash" : "invariant failed") << ": seed " << seed_ << " mission " << mission_
                << " command " << t.commands << " `" << line << "`: " << what << "\n";
    }

    // Executes one command, then checks the record it leaves. An exception counts as a crash and a
    // broken rule as a failure; only the crash replaces the game, while after a failure play goes
    // on with the same record.
    void Run(Tally& t, const std::string& line) {
        ++t.commands;
        // Any value of the variable turns this on, as only its presence is tested.
        if (std::getenv("QV_AUTOPLAY_TRACE")) report_ << "> " << line << "\n";
        try {
            console_->Execute(line);
        } catch (const ProgramEnded&) {
            Fail(t, line, "the program ended", true);
            Start();
            return;
        } catch (const std::exception& e) {
            Fail(t, line, e.what(), true);
            Start();
            return;
        }
        // Once the mission is over its record is no longer held to the rules.
        if (!game_->st.GameInProgress) return;
        const GameState& st = game_->st;
        // A ship on a star system's sector counts as inside it even when the system's window is
        // closed, which gives it the wider energy limit. The strict limit applies only after the
        // "turn" command itself.
        const bool onStar = st.SectorMap[st.SectorRow][st.SectorCol] == kStarSystem;
        if (std::string why = RecordProblem(st, game_->ui.IsVisible(frmSolarSystem) || onStar, line == "turn");
            !why.empty())
            Fail(t, line, why, false);
        // A test for the prefix. CheckSaveAndLoad calls Run again with a "load" line, which does
        // not match, so the nesting stops there.
        if (line.rfind("save ", 0) == 0) CheckSaveAndLoad(t);
    }

    // The record saved and loaded again is the record that was saved.
    void CheckSaveAndLoad(Tally& t) {
        // The state is compared as text, written the same way before and after. The name AUTO has
        // to match the one NextCommand saves under. Loading through Run means that the load is
        // counted and its record checked as well.
        const std::string before = WriteStateText(*game_, 11);
        Run(t, "load AUTO");
        if (WriteStateText(*game_, 11) != before)
            Fail(t, "load AUTO", "the loaded record differs from the saved one", false);
    }

    // Both ends can be drawn, so Pick(0, 3) has four outcomes and is zero one time in four.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    std::string Real(double lo, double hi) {
        // Default stream formatting gives six significant digits, and values below 0.0001 come out
        // in exponent form such as 5e-05, so commands can receive that too.
        std::ostringstream s;
        s << std::uniform_real_distribution<double>(lo, hi)(rng_);
        return s.str();
    }
    std::string Sector() { return std::to_string(Pick(1, 8)) + "," + std::to_string(Pick(1, 8)); }
    // A sector with an enemy in it, when there is one: the weapons' likely targets.
    std::string Target() {
        const GameState& st = game_->st;
        // Each listed enemy is taken two times in three, in slot order. With two enemies the first
        // is chosen in 6 of 9 cases, the second in 2, and in the last one a random sector is used,
        // so shots at empty space occur too.
        for (int s = 1; s <= 10; ++s)
            if (st.QuadEnemies[s][1] > 0 && Pick(0, 2) > 0)
                return std::to_string(st.QuadEnemies[s][1]) + "," + std::to_string(st.QuadEnemies[s][2]);
        return Sector();
    }
    void Answers() {
        std::string line = "answer";
        for (int n = Pick(1, 3); n > 0; --n) line += " " + std::to_string(Pick(1, 7));
        // Goes straight to the console and not through Run, so it is neither counted as a command
        // nor followed by a check.
        console_->Execute(line);
    }

    // The answers a command's questions get are queued just before it; a bad file's
    // error report is answered Ignore, as a player goes on past it.
    std::string NextCommand() {
        // Answers that the last command did not ask for would otherwise be taken by a later
        // question.
        shell_->ClearQueues();
        if (Pick(0, 3) == 0) Answers();
        static const char* const kReports[] = {"general", "enemy", "starbase", "stars"};
        static const char* const kKeys = "123456789mo";
        // In a solar system the view holds the screen: only its own panel and the
        // displays answer, as in the windowed program.
        if (game_->ui.IsVisible(frmSolarSystem)) return SystemCommand();
        // The 41 outcomes are weighted by repeated labels: six of them move the ship. 36 and 40
        // have no label of their own and reach the default.
        switch (Pick(0, 40)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
            // The distance goes up to 2 three times in four and up to 8 otherwise, which mixes
            // short moves with long ones.
            case 5: return "nav " + Real(1, 9) + " " + Real(0, Pick(0, 3) ? 2 : 8);
            case 6: return "pass " + Real(0.1, 2.5);
            case 7:
            case 8: return "pha " + Target() + (Pick(0, 1) ? ":" + std::to_string(Pick(1, 800)) : ":kill");
            case 9:
            case 10: return "tor " + Target() + (Pick(0, 3) ? "" : "x" + std::to_string(Pick(1, 3)));
            case 11: return "she " + std::to_string(Pick(0, 3000));
            case 12: return "dam";
            case 13: return "repair " + std::to_string(Pick(1, 8)) + " " + std::to_string(Pick(1, 400));
            case 14: return "lrs";
            case 15: return "srs";
            case 16: return Pick(0, 1) ? "view" : "map";
            case 17: return "dock";
            case 18:
            case 19:
            case 20: return "turn";
            case 21: return "status";
            case 22: return Pick(0, 1) ? "galaxy" : "score";
            case 23: return std::string("report ") + kReports[Pick(0, 3)];
            case 24: return std::string("key ") + kKeys[Pick(0, 10)];
            case 25: return "system";
            case 26: return Pick(0, 1) ? "orbit " + std::to_string(Pick(1, 10)) : "leave";
            case 27: return "inspect " + std::to_string(Pick(1, 10)) + (Pick(0, 1) ? " info" : " energy");
            case 28: return "display " + std::to_string(Pick(0, 3));
            case 29: return "energy " + Real(0.1, 3);
            case 30: return Pick(0, 1) ? "hail" : "hail " + std::to_string(Pick(1, 3));
            case 31: return Pick(0, 1) ? "beam" : "respond " + std::to_string(Pick(0, 3));
            case 32: return "tick " + std::to_string(Pick(1, 8));
            case 33: return Pick(0, 3) ? "exit" : (Pick(0, 1) ? "phaser" : "photon");
            case 34: return Pick(0, 1) ? "notes a note" : "notes";
            // One time in three this saves, and Run then loads the save back and compares the two
            // records.
            case 35: return Pick(0, 2) ? "turn" : "save AUTO";
            case 37: return Pick(0, 49) ? "get Energy" : "dump";
            case 38:
                return Pick(0, 1) ? "tech " + std::to_string(Pick(1, 9)) : "debug " + std::to_string(Pick(0, 9999));
            case 39:
                if (Pick(0, 1)) return "help";
                // Random answers may have been queued above, and they would be taken before the
                // Ignore.
                shell_->ClearQueues();
                shell_->QueueAnswer(kIgnore);
                return "load NOSUCHGAME";
            // Nearly always a turn; about one time in 31 the mission is broken off or a new one
            // started in its place. Such a new mission is not counted in the tally.
            default: return Pick(0, 30) ? "turn" : (Pick(0, 1) ? "end" : "new name=Auto");
        }
    }

    std::string SystemCommand() {
        // 15 and 16 have no label, so the system is left by "exit" in 2 of 17 draws. No "turn" is
        // drawn here.
        switch (Pick(0, 16)) {
            case 0: return "system";
            case 1:
            case 2: return "orbit " + std::to_string(Pick(1, 10));
            case 3: return "leave";
            case 4: return "inspect " + std::to_string(Pick(1, 10)) + (Pick(0, 1) ? " info" : " view");
            case 5: return "display " + std::to_string(Pick(0, 3));
            case 6: return "energy " + Real(0.1, 3);
            case 7: return Pick(0, 1) ? "hail" : "hail " + std::to_string(Pick(1, 3));
            case 8: return "beam";
            case 9: return Pick(0, 1) ? "respond" : "respond " + std::to_string(Pick(0, 3));
            case 10:
            case 11: return "tick " + std::to_string(Pick(1, 8));
            case 12: return Pick(0, 4) ? "phaser" : "photon";
            case 13: return Pick(0, 1) ? "notes a note" : "notes";
            case 14: return Pick(0, 1) ? "status" : "score";
            default: return "exit";
        }
    }

    uint32_t seed_;
    std::string folder_;
    std::ostream& report_;
    std::mt19937 rng_;
    // A stream without a buffer discards what is written to it.
    std::ostream quiet_{nullptr};  // the console's own printing goes nowhere
    // The console refers to the game and the shell, and the game to the shell; declared in this
    // order, they are destroyed console first and shell last.
    std::unique_ptr<ConsoleShell> shell_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Console> console_;
    int mission_ = 0;
};

}  // namespace

// Only the first problem is returned, so one check adds at most one failure even when several
// rules are broken. inSystem and turnEnded affect nothing but the lower limit for energy.
std::string RecordProblem(const GameState& st, bool inSystem, bool turnEnded) {
    std::string why = GalaxyProblem(st);
    if (why.empty()) why = QuadrantProblem(st);
    if (why.empty()) why = StoresProblem(st, inSystem, turnEnded);
    return why;
}

int Autoplay(int missions, uint32_t seed, const std::string& programFolder, std::ostream& out) {
    // Declared before the player, so the home folder is set before the first game starts and
    // removed only after the last one is gone.
    OwnHome home;
    Tally t;
    Player player(seed, programFolder, out);
    for (int m = 0; m < missions; ++m) player.PlayMission(t);
    out << "missions " << t.missions << " commands " << t.commands << " endings won=" << t.won << " time=" << t.time
        << " energy=" << t.energy << " destroyed=" << t.destroyed << " ended=" << t.ended << " crashes " << t.crashes
        << " invariant-failures " << t.failures << "\n";
    // Zero means that no command threw and no check failed; how the missions ended has no
    // influence on it.
    return t.crashes + t.failures;
}

}  // namespace qv
