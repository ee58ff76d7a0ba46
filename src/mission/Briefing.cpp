/*
 * Fixes a new mission's goal and time by its type and tells the player about them. Both briefings
 * adjust the mission before they build its lines, because the lines quote the targets and days
 * from the game state. The normal briefing goes to the output log, while the bonus briefing fills
 * a list of lines and then shows it on the background window. StartGreetings stands apart: it
 * shows the upgrades and, at low skill, gives away quadrants of the galaxy map.
 */
#include "mission/Briefing.h"

#include <algorithm>

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "persist/Names.h"
#include "systems/Upgrades.h"

namespace qv {
namespace {

enum MissionKind { kStandard = 0, kClearGalaxy = 1, kExploratory = 2, kPractice = 3 };

std::string T(long long n) {
    return Trim(n);
}

// Needs EnemyTotal and DaysTotal to be set already. DaysTotal is stretched in place, so this must
// run once per mission: 20 days become 30, and a second call would make them 45.
void ClearGalaxyGoal(GameState& st) {
    st.KillTarget = st.EnemyTotal;
    st.DaysTotal = static_cast<float>(st.DaysTotal * 1.5);
    st.DaysLeft = st.DaysTotal;
    st.EnemiesLeft = st.EnemyTotal;
}

// All enemies are the target and no systems need a visit. LogBriefingLines leaves out its line
// about days for this type, so the zero in DaysLeft is not shown.
void PracticeGoal(GameState& st) {
    st.SystemsTarget = 0;
    st.KillTarget = st.EnemiesLeft = st.EnemyTotal;
    st.DaysTotal = 1;
    st.DaysLeft = 0;
}

void LogBriefingLines(Game& g) {
    const GameState& st = g.st;
    const std::string& r = st.Rank;
    const std::string& p = st.PlayerName;
    const std::string& e = st.EnemyName;
    switch (st.MissionType) {
        case kStandard:
            PrintOutput(g, "Now " + r + " " + p + ", you must search this region and kill");
            PrintOutput(g, T(st.KillTarget) + " of the " + e + "s that menace the Tarsenate.");
            break;
        case kClearGalaxy:
            PrintOutput(g, "Now " + r + " " + p + ", you must search this region and kill");
            PrintOutput(g, "all of the " + e + "s that menace the Tarsenate in this area.");
            PrintOutput(g, "There are currently " + T(st.EnemyTotal) + " " + e + "s in the area.");
            break;
        case kExploratory:
            PrintOutput(g, "Now " + r + " " + p + ", you must search this region and make");
            PrintOutput(g, "contact with " + T(st.SystemsTarget) + " of the inhabited systems.");
            break;
        case kPractice:
            PrintOutput(g, r + " " + p + ", you are hereby granted leave to act at your");
            PrintOutput(g, "discretion.");
            break;
        default: break;
    }
    PrintOutput(g, "");
    // Str and StrSingle bring their own space before a positive number, which is why the text ends
    // at "have"; T gives the digits alone.
    if (st.StarbaseCount > 0)
        PrintOutput(
            g, "You have" + Str(static_cast<long long>(st.StarbaseCount)) + " starbases in the region to assist you.");
    if (st.MissionType != kPractice) PrintOutput(g, "You have" + StrSingle(st.DaysLeft) + " days.");
    PrintOutput(g, "");
    PrintOutput(g, "Good luck, " + r + ", you will need it.");
    PrintOutput(g, "");
}

// The scrolling lines of the bonus briefing; c is the captain's bonus count before
// this mission. The first missions get the whole story, later ones the short form.
void BonusScrollLines(Game& g, BriefingScroll& scroll, int c) {
    const GameState& st = g.st;
    // Counts 0 and 1 get the whole story, 2 to 4 a shorter one, and from 5 on only the brief form
    // is left.
    const bool first = c <= 1, early = c < 5;
    const std::string& e = st.EnemyName;
    const std::string& nl = kNewLine;
    // The enemy total to the nearest hundred, with a word that says on which side it lies: 340
    // gives "over 300", 360 gives "almost 400".
    const long long m = Int(st.EnemyTotal / 100.0 + 0.5) * 100;
    const std::string w = m < st.EnemyTotal ? "over" : "almost";
    const std::string d = TrimSingle(st.DaysTotal);
    auto add = [&](const std::string& line) { AddScrollLine(g, scroll, line); };

    add("RESET");
    add("Mission Background");
    if (first) {
        add(e + "s have overrun this part of the galaxy.");
        add("All Tarsenate outposts have been destroyed.");
        add("Cloaked ships wander this part of the galaxy.");
        add("");
    }
    switch (st.MissionType) {
        case kStandard:
        case kClearGalaxy: {
            // From count 5 the goal is a single entry broken into three rows, such as "over 300",
            // "kill 250", "40 days". Earlier captains get sentences instead.
            const bool all = st.MissionType == kClearGalaxy;
            if (!early)
                add(w + Str(m) + nl + (all ? "kill all" : "kill" + Str(static_cast<long long>(st.KillTarget))) + nl +
                    d + " days");
            if (first) add("You are our last chance to defeat the " + e + "s.");
            if (early) {
                add("There are " + w + Str(m) + " " + e + "s in the vacinity.");
                add("       If you could kill or capture " + (all ? std::string("all") : T(st.KillTarget)) +
                    " of them, then we" + nl + "would have a good chance of winning this dreadful war.");
            }
            break;
        }
        case kExploratory:
            if (!early) add(w + Str(m) + nl + "visit" + Str(static_cast<long long>(st.SystemCount)) + nl + d + " days");
            // SystemCount can be quoted as the goal because AdjustBonusMission has just made it
            // the target.
            if (first) add("You must contact every one of the " + T(st.SystemCount) + " solar systems in this area.");
            break;
        case kPractice:
            // The two tests split at 14 and 15, so exactly one of these lines is added.
            if (c > 14) add("You know how this works.  Go for it.");
            if (c < 15) add("You are hereby granted leave to act at your discretion.");
            break;
        default: break;
    }
    if (early) {
        add("You have " + d + " days in which to do so.");
        add("    After that time, the Tarsenate will" + nl + "collapse and be ruled by the " + e + "s!");
        add("");
    }
    add("Good Luck, " + st.Rank + " " + st.PlayerName + ".");
    if (first) {
        add("");
        add("Your ship is the last of a great fleet.");
        add("We have given it what upgrades we can.");
        add("It is all we have left.");
    }
    if (early) add("You are the Tarsenate's last hope.");
}

}  // namespace

void AddScrollLine(Game& g, BriefingScroll& scroll, const std::string& text) {
    if (text == "RESET") {
        // One empty entry stays behind, since the code below writes into the last entry.
        scroll.Lines.assign(1, "");
        g.st.ScrollLineCount = 0;
        return;
    }
    if (scroll.Lines.empty()) scroll.Lines.push_back("");
    // The last entry is an open slot: the text fills it and a new empty one follows. After "RESET"
    // and two lines the list holds three entries and ScrollLineCount is 2. An empty text therefore
    // leaves a blank entry between lines.
    scroll.Lines.back() = text;
    scroll.Lines.push_back("");
    ++g.st.ScrollLineCount;
}

// A standard mission falls through to the default and keeps the goal and days it already has.
void AdjustMission(Game& g) {
    GameState& st = g.st;
    switch (st.MissionType) {
        case kClearGalaxy: ClearGalaxyGoal(st); break;
        case kExploratory: {
            // The share of inhabited systems grows with skill, up to all of them at 10. With 12
            // systems at skill 4 it is 4.8, rounded to 5; an exact half goes to the even number,
            // so 2.5 gives 2. The next line raises a zero to 1.
            long long target = RoundEvenInt(st.InhabitedCount * st.SkillLevel / 10.0);
            st.SystemsTarget = static_cast<int16_t>(std::max(1LL, target));
            // For 5 systems at skill 4 and a random 0.5 this is 8 + 4 + 2 = 14 days.
            const double days = st.SystemsTarget * 1.6 + Int(g.rng.Next() * 8) + Int(st.SkillLevel / 1.5);
            st.DaysTotal = st.DaysLeft = static_cast<float>(days);
            st.ContactMission = 1;
            break;
        }
        case kPractice: PracticeGoal(st); break;
        default: break;
    }
}

void AdjustBonusMission(Game& g) {
    GameState& st = g.st;
    switch (st.MissionType) {
        case kStandard: {
            // At length 2 a random 0.5 gives 25 + 150 + 25 = 200 kills; the random part can move
            // that between 175 and 224.
            const double kills = Int(st.GameLength * 25 * g.rng.Next()) + st.GameLength * 75 + 25;
            st.KillTarget = st.EnemiesLeft = static_cast<int16_t>(RoundEvenInt(kills));
            break;
        }
        case kClearGalaxy: ClearGalaxyGoal(st); break;
        case kExploratory:
            st.SystemsTarget = st.SystemCount;
            st.ContactMission = 0;
            break;
        case kPractice: PracticeGoal(st); break;
        default: break;
    }
}

void NormalBriefing(Game& g) {
    PrintOutput(g, g.st.GameTitle);
    PrintOutput(g, "");
    AdjustMission(g);
    LogBriefingLines(g);
}

void BonusBriefing(Game& g, MissionScreens& s) {
    HideAllWindows(g);
    // Read before the counter is raised, because the wording depends on the earlier missions only.
    // The new count is stored before the show, so a show cut short still counts.
    const int c = ReadGoodPlayer(g);
    WriteGoodPlayer(g, c + 1);
    s.Briefing.BlackBackground = true;
    AdjustBonusMission(g);
    BonusScrollLines(g, s.Briefing, c);
    s.Briefing.Running = true;
    g.views.screens.Briefing.BriefingRunning = true;
    // The window is modal, so the call returns when the show is over. The running flags and the
    // black background must be set before it and are taken back after it.
    g.ui.ShowWindow(frmBackground, true);
    s.Briefing.Running = false;
    g.views.screens.Briefing.BriefingRunning = false;
    s.Briefing.BlackBackground = false;
    PrintOutput(g, g.st.GameTitle + " Bonus Level");
    PrintOutput(g, "");
}

// Skills 1 and 2 get both messages, 3 and 4 only the enemy's, and higher levels just the upgrade
// summary.
void StartGreetings(Game& g) {
    GameState& st = g.st;
    ShowUpgrades(g, true);
    if (st.SkillLevel < 3) {
        const int k = static_cast<int>(Int(g.rng.Next() * 3)) + 1;
        const int r = st.StarbaseTable[k][kBaseQuadRow], c = st.StarbaseTable[k][kBaseQuadCol];
        // Copying the quadrant from Galaxy to KnownGalaxy puts it on the player's map. The range
        // test protects the array indexes when a base has no valid position.
        if (r >= 1 && r <= 8 && c >= 1 && c <= 8) st.KnownGalaxy[r][c] = st.Galaxy[r][c];
        PlaySound(g, "MESSAGE.WAV");
        const std::string text =
            "Starbase" + Str(static_cast<long long>(k)) + ": WE WISH YOU A SAFE JOURNEY, CORSAVEL.";
        PrintOutput(g, text);
        MessageBox(g, kMsgAlways, text);
    }
    // A row below 1 means there is no enemy starbase to speak, so neither the challenge nor
    // EnemyBaseKnown follows.
    if (st.SkillLevel <= 4 && st.EnemyBase[kEnemyBaseQuadRow] >= 1) {
        const int r = st.EnemyBase[kEnemyBaseQuadRow], c = st.EnemyBase[kEnemyBaseQuadCol];
        if (r <= 8 && c >= 1 && c <= 8) st.KnownGalaxy[r][c] = st.Galaxy[r][c];
        PlaySound(g, "MESSAGE.WAV");
        const std::string text = st.EnemyName + " Starbase: WE SHALL RULE THIS AREA!  IT IS A GOOD DAY TO DIE!";
        PrintOutput(g, text);
        MessageBox(g, kMsgAlways, text);
        st.EnemyBaseKnown = kTrue;
    }
}

}  // namespace qv
