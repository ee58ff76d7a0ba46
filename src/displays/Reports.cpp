/*
 * Builds the general, enemy and starbase reports from the game state. The fill functions write
 * only the window models; the refresh functions fill and then repaint. The general refresh also
 * runs the gauges, and the starbase refresh first records which bases have been found, since its
 * fill shows details only for those. Negative energy or strength marks an entry that is gone, and
 * grid positions are checked before they index the galaxy.
 */
#include "displays/Reports.h"

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "core/UpgradeKinds.h"
#include "core/Windows.h"
#include "displays/Gauges.h"

namespace qv {
namespace {

constexpr int kBlack = 0, kLightRed = 12, kYellow = 14;

std::string N(long long v) {
    return Trim(v);
}

// Rows and columns count from 1 to 8. Callers test this before indexing the galaxy, since an
// unused table entry can hold 0.
bool OnGrid(int row, int col) {
    return row >= 1 && row <= 8 && col >= 1 && col <= 8;
}

std::string Place(long long row, long long col) {
    return Trim(row) + " ," + Str(col);
}

int SystemsOut(const GameState& st) {
    int n = 0;
    for (int s = 1; s <= 8; ++s)
        if (st.SystemDamage[s] > 0) ++n;
    return n;
}

// Rebuilds the mission rows from nothing, as their number and captions depend on the mission type.
// A type outside 0 to 3 is shown as Standard, which also keeps the caption lookup within its
// array.
void FillMissionFrame(const GameState& st, GeneralReportModel& r) {
    const int m = st.MissionType < 0 || st.MissionType > 3 ? 0 : st.MissionType;
    static const char* const captions[] = {"Standard", "Clear Galaxy", "Exploratory", "Practice"};
    r.MissionFrame = m;
    r.MissionCaption = captions[m];
    const double days = static_cast<double>(st.DaysLeft) + st.BonusDays;
    // Captured ships have left the enemy count too, so they are taken off here. A target of 20
    // with 12 left and 3 captured means 5 killed.
    const long long killed = st.KillTarget - st.EnemiesLeft - st.EnemiesCaptured;
    r.Mission.clear();
    auto add = [&r](const char* caption, const std::string& value) { r.Mission.push_back({caption, value, kBlack}); };
    switch (m) {
        case 0:
        case 1:
            add("Mission Total:", N(st.KillTarget));
            add("Time Left:", TrimSingle(static_cast<float>(days)));
            add("Zorakis:", N(st.EnemiesLeft));
            add("Killed:", N(killed));
            add("Captured:", N(st.EnemiesCaptured));
            break;
        case 2: {
            // Must stay the same choice as SystemsReached in the gauges, or the report and the
            // mission bar disagree.
            const int n = st.ContactMission ? st.InhabitedFound : st.SystemsVisited;
            add("Mission Total:", N(st.SystemsTarget));
            add("Time Left:", TrimSingle(static_cast<float>(days)));
            add("Systems:", N(st.SystemsTarget - n));
            add(st.ContactMission ? "Found:" : "Visited:", N(n));
            add("Treaties:", N(st.TreatiesFormed));
            break;
        }
        default:
            // Days run below zero in practice, so -3 days left reads as 3 used.
            add("Time Used:", TrimSingle(static_cast<float>(-days)));
            add("Systems:", N(st.SystemsVisited));
            add("Zorakis:", N(killed));  // kills only: captured ships are not among them
            break;
    }
}

}  // namespace

// Takes the running rating and the MarksHidden flag from the model itself, so whoever sets them
// must do so before this fill. Everything else comes from the game state.
void FillGeneralReport(Game& g) {
    const GameState& st = g.st;
    GeneralReportModel& r = g.views.general;
    r.Condition = st.Condition;
    r.ConditionBack = st.ConditionColour;
    // Black text on yellow, where white would be hard to read.
    r.ConditionFore = st.ConditionColour == kYellow ? kBlack : 15;
    FillMissionFrame(st, r);
    if (st.TorpedoClass > 1)
        r.Torpedoes.Value = N(st.Torpedoes) + "/" + N(st.Torpedoes2);
    else
        r.Torpedoes.Value = N(st.Torpedoes);
    const bool class2 = st.TorpedoClass > 1;
    r.Torpedoes.Colour = kBlack;
    // The store runs low below a sixth of the bay and one more, counted in fractions:
    // 4 of 20 is low, though 20 / 6 in whole numbers would make it 4.
    if (st.Torpedoes < st.MaxTorpedoes / 6.0 + 1 || (class2 && st.Torpedoes2 < st.MaxTorpedoes2 / 6.0 + 1))
        r.Torpedoes.Colour = kYellow;
    // Tested after the low mark so that an empty store overrides yellow with red. The second class
    // counts only when the ship has one; otherwise its zero would keep the figure red.
    if (st.Torpedoes <= 0 || (class2 && st.Torpedoes2 <= 0)) r.Torpedoes.Colour = kLightRed;
    r.Probes.Value = N(st.Probes);
    r.Probes.Colour = st.Probes <= 0 ? kLightRed : kBlack;
    r.SystemsOut.Value = N(SystemsOut(st));
    r.SystemsOut.Colour = SystemsOut(st) > 0 ? kLightRed : kBlack;
    r.Quadrant.Value = N(st.QuadRow) + "," + N(st.QuadCol);
    r.Sector.Value = N(st.SectorRow) + "," + N(st.SectorCol);
    const char* length = st.GameLength <= 1 ? "S" : (st.GameLength == 2 ? "M" : "L");
    r.Skill.Value = N(st.SkillLevel) + length;
    // The rating is kept in tenths of a percent: 853 shows as 85.3%.
    r.Rating.Value = st.MissionType == 3 ? "N/A" : Fixed(r.RunningRating / 10.0, 1) + "%";
    r.Energy.Value = N(st.Energy);
    r.Shields.Value = N(st.Shields);
    r.TotalEnergy.Value = N(static_cast<long long>(st.Energy) + st.Shields);
    static const char* const order[] = {"EN", "SH", "PT", "TB", "SN"};
    for (int i = 0; i < 5; ++i) {
        UpgradeMark& u = r.Upgrades[i];
        u.Code = order[i];
        // The kind is the index into the upgrade counts, while the position in this loop is only
        // the order of the marks on the window.
        u.Kind = UpgradeKind(order[i]);
        u.Visible = st.MaxEnergy > 0 && !r.MarksHidden;
        u.Fill = UpgradeMarkColour(st.UpgradeCounts[u.Kind]);
        u.Border = UpgradeMarkBorder(st, u.Kind);
    }
}

void RefreshGeneralReport(Game& g) {
    FillGeneralReport(g);
    g.ui.RepaintWindow(frmGeneralReport);
    // Comes after the repaint above because UpdateGauges returns at once while no ship is set up,
    // and the report must be painted even then.
    UpdateGauges(g);
}

// Each text starts with the number of upgrades taken, in brackets. A code without a kind gives the
// empty text, and ShowUpgradeMark then shows no message.
std::string UpgradeMarkText(const GameState& st, const std::string& code) {
    const int kind = UpgradeKind(code);
    if (kind == 0) return "";
    const std::string k = "(" + Trim(static_cast<long long>(st.UpgradeCounts[kind])) + ") ";
    if (code == "EN")
        return k + "You have a" + Str(static_cast<long long>(st.MaxEnergy)) + " unit capacity for energy.";
    if (code == "SH")
        return k + "You have a" + Str(static_cast<long long>(st.MaxShields)) + " unit capacity for shields.";
    if (code == "PT") {
        if (st.TorpedoClass < 2) return k + "You have no upgraded photon torpedos.";
        return k + "You have" + Str(static_cast<long long>(st.Torpedoes2)) + " Class " +
               Trim(static_cast<long long>(st.TorpedoClass)) + " photon torpedos.";
    }
    if (code == "TB") {
        std::string t =
            k + "You can hold" + Str(static_cast<long long>(st.MaxTorpedoes) + st.MaxTorpedoes2) + " torpedos.";
        if (st.MaxTorpedoes2 > 0)
            t += kNewLine + "(" + Trim(static_cast<long long>(st.MaxTorpedoes2)) + " spaces are for Class " +
                 Trim(static_cast<long long>(st.TorpedoClass)) + " photons)";
        return t;
    }
    // The sensor text is the fall-through, so a newly added kind needs its own branch above or it
    // would be described as sensors.
    return k + "You have Sensor Class" + Str(static_cast<long long>(st.SensorRange)) + ".";
}

void ShowUpgradeMark(Game& g, const std::string& code) {
    const std::string text = UpgradeMarkText(g.st, code);
    if (!text.empty()) MessageBox(g, kMsgAlways, text);
}

std::string EnemyStatus(int strength) {
    if (strength == 0) return "CAPTURED";
    // Negative strengths would land here too; FillEnemyReport drops them before asking.
    if (strength < 20) return "DISABLED";
    return "HOSTILE";
}

void FillEnemyReport(Game& g) {
    const GameState& st = g.st;
    EnemyReportModel& m = g.views.enemy;
    // Cleared before the sensor test, so damaged scanners leave an empty list and not the last one
    // seen.
    m.Rows.clear();
    m.SensorsDown = SystemDamaged(st, kShortRangeScanners);
    if (m.SensorsDown) return;
    // Ten slots are searched but at most nine rows are made. Rows are numbered as they are added:
    // if slot 1 is destroyed, the ship in slot 2 becomes number 1. Strength 0 stays in the list,
    // as a captured ship.
    for (int s = 1; s <= st.QuadEnemyCount && s <= 10 && m.Rows.size() < 9; ++s) {
        const int row = st.QuadEnemies[s][1], col = st.QuadEnemies[s][2];
        if (st.QuadEnemyStrength[s] < 0 || !OnGrid(row, col)) continue;
        const std::string number = Trim(static_cast<long long>(m.Rows.size() + 1));
        m.Rows.push_back(
            {number, Place(row, col), N(st.QuadEnemyStrength[s]) + "%", EnemyStatus(st.QuadEnemyStrength[s])});
    }
}

void RefreshEnemyReport(Game& g) {
    FillEnemyReport(g);
    g.ui.RepaintWindow(frmZorakiReport);
}

// The first match wins, so enemies in the quadrant hide the energy level. A galaxy code of 100 or
// more has enemies in its hundreds digit. Multiplying instead of dividing keeps the limits exact:
// with a maximum of 3000, below 300 is WEAK, above 2700 is GOOD, and 300 to 2700 is REPAIR. FULL
// must be tested before GOOD, which would also match.
std::string StarbaseStatus(const GameState& st, int base) {
    const int r = st.StarbaseTable[base][kBaseQuadRow], c = st.StarbaseTable[base][kBaseQuadCol];
    const long long energy = st.StarbaseTable[base][kBaseEnergy];
    const long long full = st.StarbaseMaxEnergy;
    const bool enemies = OnGrid(r, c) && st.Galaxy[r][c] >= 100;
    const bool distress = st.StarbaseDistress[base] != 0;
    if (enemies && !distress) return "ATTACK";
    if (enemies && distress) return "HELP!";
    if (energy == 0) return "DORMANT";
    if (energy * 10 < full) return "WEAK";
    if (energy == full) return "FULL";
    if (energy * 10 > full * 9) return "GOOD";
    return "REPAIR";
}

// Who attacks depends on the owner: while the enemy holds the base, it is the player's ship in its
// quadrant; once captured, it is enemy ships there. WEAK starts below a quarter here, so under
// 1000 of 4000, against a tenth for friendly bases.
std::string EnemyBaseStatus(const GameState& st) {
    const int r = st.EnemyBase[kEnemyBaseQuadRow], c = st.EnemyBase[kEnemyBaseQuadCol];
    const long long energy = st.EnemyBase[kEnemyBaseEnergy], full = st.EnemyBaseMaxStrength;
    const bool captured = st.EnemyBase[kEnemyBaseCaptured] != 0;
    if (!captured && st.QuadRow == r && st.QuadCol == c) return "ATTACK";
    if (captured && OnGrid(r, c) && st.Galaxy[r][c] >= 100) return "ATTACK";
    if (energy == 0) return "DORMANT";
    if (energy * 4 < full) return "WEAK";
    if (energy == full) return "FULL";
    if (energy * 10 > full * 9) return "GOOD";
    return "REPAIR";
}

void MarkKnownStarbases(GameState& st) {
    for (int i = 1; i <= 3; ++i) {
        const int r = st.StarbaseTable[i][kBaseQuadRow], c = st.StarbaseTable[i][kBaseQuadCol];
        // Equal codes mean that the player's record of the quadrant is up to date. A destroyed
        // base has negative energy and is not marked.
        if (r > 0 && st.StarbaseTable[i][kBaseEnergy] >= 0 && OnGrid(r, c) && st.KnownGalaxy[r][c] == st.Galaxy[r][c])
            st.StarbaseTable[i][kBaseLocated] = 1;
    }
    const int r = st.EnemyBase[kEnemyBaseQuadRow], c = st.EnemyBase[kEnemyBaseQuadCol];
    if (r > 0 && OnGrid(r, c) && st.KnownGalaxy[r][c] == st.Galaxy[r][c]) st.EnemyBaseKnown = kTrue;
}

void FillStarbaseReport(Game& g) {
    const GameState& st = g.st;
    BaseReportModel& m = g.views.bases;
    auto percent = [](long long energy, long long full) {
        // An unset maximum gives "--%" instead of a division by zero. Halves round to the even
        // number, so 12.5 becomes 12.
        return full > 0 ? Trim(RoundEvenInt(static_cast<double>(energy) / static_cast<double>(full) * 100)) + "%"
                        : "--%";
    };
    for (int i = 1; i <= 3; ++i) {
        BaseReportRow& row = m.Rows[i];
        // Reset first, because the early exits below would otherwise leave the previous texts in
        // the row.
        row = BaseReportRow{};
        row.Caption = " " + Trim(static_cast<long long>(i));
        const int r = st.StarbaseTable[i][kBaseQuadRow], c = st.StarbaseTable[i][kBaseQuadCol];
        row.Visible = r > 0 && st.StarbaseTable[i][kBaseEnergy] >= 0 && OnGrid(r, c);
        if (!row.Visible) continue;
        row.Known = st.StarbaseTable[i][kBaseLocated] != 0;
        if (!row.Known) continue;
        row.Quadrant = Place(r, c);
        row.Strength = percent(st.StarbaseTable[i][kBaseEnergy], st.StarbaseMaxEnergy);
        row.Status = StarbaseStatus(st, i);
    }
    // Row 0 belongs to the enemy starbase, rows 1 to 3 to the friendly ones. A destroyed enemy
    // base keeps its row but counts as not known, so its details stay blank.
    BaseReportRow& z = m.Rows[0];
    z = BaseReportRow{};
    z.Caption = " Z";
    const int r = st.EnemyBase[kEnemyBaseQuadRow], c = st.EnemyBase[kEnemyBaseQuadCol];
    z.Visible = r > 0 && OnGrid(r, c);
    if (!z.Visible) return;
    z.Known = st.EnemyBaseKnown != 0 && st.EnemyBase[kEnemyBaseEnergy] >= 0;
    if (!z.Known) return;
    z.Quadrant = Place(r, c);
    z.Strength = percent(st.EnemyBase[kEnemyBaseEnergy], st.EnemyBaseMaxStrength);
    z.Status = EnemyBaseStatus(st);
}

void RefreshStarbaseReport(Game& g) {
    MarkKnownStarbases(g.st);
    FillStarbaseReport(g);
    g.ui.RepaintWindow(frmBaseReport);
}

}  // namespace qv
