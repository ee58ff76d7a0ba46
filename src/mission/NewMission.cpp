/*
 * Takes a new mission from the button press to its first long range scan. NewMission checks the
 * name and mission type and asks its questions first, and each refusal or cancel returns before
 * the mission's records are cleared. After that it reads the settings, fixes the technology level
 * and lets FitOutShip reset the state and equip the ship, and then come the galaxy, the solar
 * systems, the briefing and the scan. The order inside FitOutShip matters as well, since later
 * figures are computed from earlier ones.
 */
#include "mission/NewMission.h"

#include <algorithm>
#include <type_traits>

#include "core/Messages.h"
#include "core/Mission.h"
#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "mission/Briefing.h"
#include "mission/Galaxy.h"
#include "mission/MenuRules.h"
#include "persist/Names.h"
#include "persist/SettingsFile.h"
#include "planets/SolarSetup.h"
#include "systems/Damage.h"
#include "systems/Upgrades.h"
#include "tactical/LongRangeScan.h"

namespace qv {
namespace {

// Resets an array of any depth: an element that is itself an array calls Zero again, because
// arrays cannot be assigned. The array is taken by reference so that its size is known, and a
// plain pointer will not compile here.
template <class T, size_t N>
void Zero(T (&a)[N]) {
    for (auto& x : a) {
        if constexpr (std::is_array_v<T>)
            Zero(x);
        else
            x = T{};
    }
}

void ClearRecords(GameState& st) {
    Zero(st.Galaxy);
    Zero(st.KnownGalaxy);
    Zero(st.SpareGrid);
    Zero(st.StarbaseTable);
    Zero(st.SectorMap);
    Zero(st.QuadEnemies);
    Zero(st.SystemDamage);
    Zero(st.StarbaseSectors);
    Zero(st.AssimilatorPos);
    Zero(st.StarbaseDistress);
    Zero(st.QuadEnemyStrength);
    Zero(st.EnemyBase);
    for (auto& slot : st.SolarSystems)
        for (auto& row : slot)
            for (auto& sys : row) sys = SolarSystem{};
    Zero(st.UpgradeCounts);
    Zero(st.CloakedShips);
    Zero(st.QuadEnemyCaptured);
    Zero(st.ShieldSettings);
}

// Runs after the kill target and the days are set and touches neither. EnemiesLeft is zeroed here
// and gets the kill target later in FitOutShip.
void ZeroCounters(GameState& st) {
    st.EnemiesLeft = st.TimesDocked = st.FirstScanQuadrants = st.TurnDone = st.DockedEnemies = 0;
    st.BonusDays = 0;
    st.EnemyBaseDestroyed = 0;
    st.AssimilatorsDestroyed = st.ReservedCounter = st.TimesShotStarbase = st.SystemsVisited = 0;
    st.InhabitedFound = st.HabitablePlanetsFound = st.TreatiesFormed = st.StarsAssimilated = 0;
    st.StarbasesAssimilated = st.SystemsTarget = st.SystemCount = st.SkipActivate = st.InhabitedCount = 0;
    st.AssimilatorCountdown = 0;
    st.AssimilatorStrength = 0;
    st.AssimilatorWait = 0;
    st.AssimilatorFollowed = st.AssimilatorComing = 0;
    st.EnemiesCaptured = 0;
    st.LastQuadRow = st.LastQuadCol = st.PrevQuadRow = st.PrevQuadCol = 0;
}

// The standard fit, then one round of chances per technology level above the first,
// each round less generous than the one before.
void FitUpgrades(Game& g) {
    // The two tables run in step: kChance[k] is the chance for kOrder[k].
    static constexpr const char* kOrder[] = {"EN", "SH", "PT", "SN", "TB"};
    static constexpr double kChance[] = {0.15, 0.33, 0.33, 0.20, 0.25};
    for (const char* code : kOrder) ApplyUpgrade(g, code);
    // Level 1 gives no rounds. Level 3 gives two, in which "EN" has a chance of 0.15 and then
    // 0.075.
    for (int round = 1; round <= g.st.TechLevel - 1; ++round)
        for (int k = 0; k < 5; ++k) {
            // The number is drawn even when UpgradeAllFlag decides the matter, so the flag does
            // not change how many random numbers are used.
            const double r = g.rng.Next();
            if (r < kChance[k] / round || g.st.UpgradeAllFlag) ApplyUpgrade(g, kOrder[k]);
        }
}

// Step 5 of a new mission: a save first, when the player wants one. Returns false
// when the player cancels.
bool SaveBeforeNewGame(Game& g) {
    // With no mission running or nothing unsaved there is nothing to lose, so no question is
    // asked.
    if (!g.st.GameInProgress || !g.st.UnsavedChanges) return true;
    int answer = MessageQuery(g, kMsgAlways, "Do you want to save before starting a new game?", kButtonsYesNoCancel);
    if (answer == kCancel) return false;
    // A mission the player wants kept is never thrown away unsaved.
    if (answer == kYes && !SaveBeforeLeaving(g)) return false;
    return true;
}

// Step 7: 0 to stop, 1 when the log was cleared (or was empty), 2 when it is kept.
int ClearOutputQuestion(Game& g) {
    if (g.log.Size() == 0) return 1;
    int answer = kYes;
    // When the flag is -1 the question is skipped and the answer stays Yes, so the log is cleared.
    if (g.st.MessageFlags[kMsgConfirmClear] != -1)
        answer = MessageQuery(g, kMsgConfirmClear, "Do you want to clear the output window?", kButtonsYesNoCancel);
    if (answer == kCancel) return 0;
    if (answer == kNo) return 2;
    ClearOutput(g);
    return 1;
}

// Works out the starting level and leaves the rest in RememberedTech. Without KeepTech the mission
// starts at level 1. With KeepTech and level 4, it starts at 4 when upgrades are allowed and
// RememberedTech goes back to 0; when they are not, it starts at 1 and RememberedTech holds the 4.
void TechnologyForMission(Game& g, MenuState& menu) {
    GameState& st = g.st;
    if (!st.KeepTech) st.TechLevel = 3;
    menu.RememberedTech = static_cast<int>(Int(st.TechLevel));
    st.TechLevel = 1;
    if (st.KeepTech && st.UpgradesAllowed && menu.RememberedTech > 1) st.TechLevel = menu.RememberedTech;
    if (st.UpgradesAllowed) menu.RememberedTech = 0;
}

}  // namespace

int KillTargetFor(Game& g) {
    const GameState& st = g.st;
    // For skill 5, length 2 and a draw of 0.5 this is 5 + 20 + 4 = 29. Skill 6 gives 5 + 20 + 6,
    // and the even-skill extra of 3 makes it 34.
    long long kills = Int(g.rng.Next() * 10) + st.GameLength * 10 + Int(st.SkillLevel / 2.0) * 2;
    if (st.SkillLevel % 2 == 0) kills += 3;
    // The bonus level replaces the sum, though the random number has been drawn by then. Length 3
    // gives 64, exactly the cap below.
    if (st.SkillLevel > 10) kills = st.GameLength * 10 + 34;
    return static_cast<int>(std::min(kills, 64LL));
}

float DaysTotalFor(Game& g) {
    const GameState& st = g.st;
    // Continuing the case of skill 5 with 29 kills, a draw of 0.5 gives 5 + 10 + 29 - 5 = 39 days.
    // On the bonus level only the length counts, so length 3 gives 300.
    double days = Int(g.rng.Next() * 11) + 10 + st.KillTarget - st.SkillLevel;
    if (st.SkillLevel > 10) days = st.GameLength * 100;
    return static_cast<float>(days);
}

void FitOutShip(Game& g) {
    GameState& st = g.st;
    ClearRecords(st);
    // Must be set before DaysTotalFor, which reads it.
    st.KillTarget = static_cast<int16_t>(KillTargetFor(g));
    st.DaysTotal = DaysTotalFor(g);
    ZeroCounters(st);
    st.NeedTactical = kTrue;
    st.WarpFactor = 1.1f;
    st.MaxProbes = 10;
    st.Rank = "Captain";
    // Upgrades are fitted before the stores are filled, so any maximum they change already counts
    // below.
    FitUpgrades(g);
    st.StarbaseMaxEnergy = 50000;
    st.EnemyBaseMaxStrength = st.SkillLevel * 5000;
    st.Condition = "GREEN";
    st.Torpedoes = st.MaxTorpedoes;
    st.Torpedoes2 = st.MaxTorpedoes2;
    // At least 100 units are left as energy: with a MaxEnergy of 3000 and MaxShields of 2950, the
    // shields get 2900 and the energy is 100.
    st.Shields = static_cast<int16_t>(std::min<int32_t>(st.MaxShields, st.MaxEnergy - 100));
    st.ShieldsManual = kTrue;
    st.Energy = st.MaxEnergy - st.Shields;
    st.EnemiesLeft = st.KillTarget;
    st.Probes = st.MaxProbes;
    st.DaysLeft = st.DaysTotal;
    st.BaseRechargeDays = static_cast<float>(st.SkillLevel * 5 + 45);
    // Skill 3 gives three starbases, skill 4 two and skill 7 one. Skill 10 gives none, because 10
    // / 3.33 is just over 3.
    st.StarbaseCount = static_cast<int16_t>(3 - Int(st.SkillLevel / 3.33));
    st.StarbasesNotSaved = st.StarbasesSaved = st.StarbasesLost = 0;
    st.ShipDestroyed = kFalse;
}

bool NewMission(Game& g, MissionScreens& s, const NewGameChoice* difficulty) {
    GameState& st = g.st;
    if (s.Menu.BreakTimerOn) return false;
    st.PlayerName = TrimBlanks(st.PlayerName);
    if (st.PlayerName.empty()) {
        MessageBox(g, kMsgAlways, "Enter a Name.");
        s.Menu.Focus = MenuFocus::Name;
        return false;
    }
    if (st.MissionType < 0 || st.MissionType > 3) {
        MessageBox(g, kMsgAlways, "Select a Mission Type");
        s.Menu.Focus = MenuFocus::MissionList;
        return false;
    }
    AddCaptainName(g, s.Names, st.PlayerName);
    if (!SaveBeforeNewGame(g)) return false;
    // Remembered now, because the window opens before the last question and its choice is applied
    // after it.
    const bool chooseAgain = st.GameInProgress != 0;
    if (chooseAgain) {
        s.Difficulty = CurrentChoice(st);
        g.ui.ShowWindow(frmDifficulty, true);
        // A choice passed in replaces whatever the window left behind.
        if (difficulty) s.Difficulty = *difficulty;
    }
    const int cleared = ClearOutputQuestion(g);
    if (cleared == 0) return false;
    if (chooseAgain) ApplyDifficultyChoice(g, s, s.Difficulty);

    // FitOutShip clears these again, but the steps in between must not find the old galaxy.
    Zero(st.QuadEnemyStrength);
    Zero(st.EnemyBase);
    Zero(st.QuadEnemies);
    Zero(st.Galaxy);
    Zero(st.KnownGalaxy);
    // Holds only until FitOutShip, where ClearRecords sets the whole array to zero.
    st.EnemyBase[kEnemyBaseEnergy] = -1;
    // The windows forget the mission before: the scan is empty until the new
    // quadrant's first scan, the record keeps no cell of the old long range scans.
    g.views.scan = ScanModel{};
    g.views.record = RecordModel{};
    g.opt.ConfigName = ConfigurationFor(g);
    ReadSettings(g, g.opt.ConfigName);
    TechnologyForMission(g, s.Menu);
    RecordWindowVisibility(g);
    // A kept log gets a heading, so the lines of the two missions can be told apart.
    if (cleared == 2) {
        PrintOutput(g, "");
        PrintOutput(g, "*** New Game ***");
        PrintOutput(g, "");
    }
    g.ui.HideWindow(frmMenu);

    FitOutShip(g);
    GenerateGalaxy(g);
    SetupSolarSystems(g);
    MissionReady(g);
    st.GameInProgress = kTrue;
    // The windows show the new mission before its briefing and greetings speak.
    g.ui.RepaintWindow(frmSRS);
    g.ui.RedrawGalaxy();
    RefreshDamageReport(g);
    if (st.SkillLevel <= 10)
        NormalBriefing(g);
    else
        BonusBriefing(g, s);
    StartGreetings(g);
    if (st.Galaxy[st.QuadRow][st.QuadCol] < 100) {
        // The shields' energy is moved rather than lost, so it has to be added before Shields is
        // set to zero.
        st.Energy += st.Shields;
        st.Shields = 0;
    }
    LongRangeScan(g);
    RefreshPanels(g);
    return true;
}

}  // namespace qv
