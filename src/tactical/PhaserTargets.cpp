/*
 * Builds and edits the list in g.views.phasers from which a volley is fired. Adding takes two
 * steps: PhaserAdd sets SelectingSectors and sends the player to the scan view, then the next
 * PhaserActivate has TakePhaserMarks turn the marks into entries through MakeEntry. The energy
 * buttons rewrite the selected entries, and PhaserTotal must follow a change of energies or
 * entries so that the stored total still matches the list. PhaserAccept keeps a copy for
 * PhaserPrevious before it starts FirePhasers. An entry's Code is more than display text, because
 * the volley reads the enemy slot back out of it.
 */
#include "tactical/PhaserTargets.h"

#include <cmath>

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "systems/NumberEntry.h"
#include "tactical/AssimilatorHits.h"
#include "tactical/CourseTo.h"
#include "tactical/Phasers.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanCycle.h"
#include "tactical/ScanView.h"
#include "tactical/TargetListRules.h"

namespace qv {
namespace {

// Outside the five by five box round the ship that damaged scanners still see.
bool BeyondDamagedScanners(const GameState& st, int row, int col) {
    // With the ship in row 4, rows 2 to 6 are still seen; one coordinate more than 2 away is
    // enough to be beyond.
    return std::abs(row - st.SectorRow) > 2 || std::abs(col - st.SectorCol) > 2;
}

PhaserTarget MakeEntry(const GameState& st, int row, int col) {
    PhaserTarget t;
    t.Row = static_cast<int16_t>(row);
    t.Col = static_cast<int16_t>(col);
    t.Energy = 1;
    const int slot = EnemyAt(st, row, col);
    t.Code = slot > 0 ? "Z" + Trim(slot) : "--";
    if (EnemyBaseHere(st) && st.EnemyBase[kEnemyBaseCaptured] == 0 && st.EnemyBase[kEnemyBaseSectorRow] == row &&
        st.EnemyBase[kEnemyBaseSectorCol] == col) {
        t.Energy = 1000;
        t.Code = "ZB";
    }
    if (AssimilatorHere(st) && st.AssimilatorPos[3] == row && st.AssimilatorPos[4] == col) {
        t.Energy = 2000;
        t.Code = "BG";
    }
    if (SystemDamaged(st, kShortRangeScanners) && BeyondDamagedScanners(st, row, col)) {
        t.Code = "??";
        t.Energy = 1;
    }
    // The kill energy needs both the scanners and the computer; with either damaged, a warship's
    // entry keeps the token 1 unit and the player has to set the amount.
    if (slot > 0 && !SystemDamaged(st, kShortRangeScanners) && !SystemDamaged(st, kLibraryComputer))
        t.Energy = KillEnergy(st, slot);
    return t;
}

void DeselectAll(std::vector<PhaserTarget>& list) {
    for (PhaserTarget& t : list) t.Selected = false;
}

}  // namespace

void PhaserOpen(Game& g) {
    // Emptied before the window shows, so entries left by a cancelled window do not come back.
    g.views.phasers.List.clear();
    PhaserTotal(g);
    g.ui.ShowWindow(frmPHA, false);
}

int32_t PhaserTotal(Game& g) {
    int32_t total = 0;
    for (const PhaserTarget& t : g.views.phasers.List) total += t.Energy;
    g.views.phasers.Total = total;
    return total;
}

std::string PhaserEntryText(const PhaserTarget& t) {
    return "Sector:" + Str(t.Row) + "," + Trim(t.Col) + " " + t.Code + "   Energy:" + Str(t.Energy);
}

// Straight-line distance in sectors: from a ship at 4,4 to a target at 1,8 it is the root of 9 +
// 16, which is 5.
float DistanceFromShip(const GameState& st, int row, int col) {
    const float dr = static_cast<float>(row - st.SectorRow), dc = static_cast<float>(col - st.SectorCol);
    return std::sqrt(dr * dr + dc * dc);
}

// S/2 x d rounded up to the next multiple of 5 strictly above it: a little more
// than the damage rule needs to take the ship below nothing.
int32_t KillEnergy(const GameState& st, int slot) {
    if (slot < 1 || slot > 10) return 0;
    const double s = st.QuadEnemyStrength[slot];
    const double d = DistanceFromShip(st, st.QuadEnemies[slot][1], st.QuadEnemies[slot][2]);
    // Strength 100 at distance 3 gives Int((150 + 5) / 5) = 31, so 155 units. DamageRule then
    // yields (150 - 155) / 3 * 2, rounded to -3, which is below 0 and destroys the ship; exactly
    // 150 would capture it.
    return static_cast<int32_t>(5 * Int((s / 2 * d + 5) / 5));
}

// The kill energy scaled to leave about 18 of the ship's strength. A captured ship
// (strength 0) has nothing to scale: it gets its kill energy.
int32_t DisableEnergy(const GameState& st, int slot) {
    if (slot < 1 || slot > 10) return 0;
    const int32_t k = KillEnergy(st, slot);
    const double s = st.QuadEnemyStrength[slot];
    if (s <= 0) return k;
    // Strength 100 with a kill energy of 155 gives 155 / 100 * 82 = 127 units. At distance 3
    // DamageRule leaves 15, which is under the 20 that counts as disabled.
    return static_cast<int32_t>(Int(k / s * (s - 18)));
}

std::string TooManySectorsText(int count, int row, int col) {
    return "Too many sectors selected." + kNewLine + "Did not target #" + Trim(count) + ": Sector" + Str(row) + "," +
           Trim(col);
}

void PhaserAdd(Game& g) {
    const int room = kMaxPhaserTargets - static_cast<int>(g.views.phasers.List.size());
    if (room <= 0) {
        MessageBox(g, kMsgAlways, "Cannot target any more sectors.");
        return;
    }
    // With QuietDialogs set, PhaserActivate swallows one activation, so that one is not mistaken
    // for the player coming back with marks.
    if (g.st.QuietDialogs) g.st.SkipActivate = 2;
    MessageBox(g, kMsgAlways,
               "Click on up to" + Str(room) + " sectors in the SRS window and then click on the Phaser Fire window.");
    // Any value but 0 makes the next effective PhaserActivate collect marks instead of refreshing
    // the buttons.
    g.st.SelectingSectors = -2;
    g.ui.BringToFront(frmSRS);
}

// Cells are collected before SRS runs because the scan clears the marks, and the entries are made
// after it, from the state the scan leaves. Marks are not compared with the list, so a sector
// already in it gets a second entry.
bool TakePhaserMarks(Game& g) {
    GameState& st = g.st;
    const int room = kMaxPhaserTargets - static_cast<int>(g.views.phasers.List.size());
    std::vector<int> cells;
    int count = 0;
    for (int cell = 0; cell < 64; ++cell) {
        const int row = RowOfCell(cell), col = ColOfCell(cell);
        if (!g.views.scan.Marked[row][col]) continue;
        ++count;
        // With room for 2 and three marks, the third triggers the message with count 3, and the
        // first two are still added.
        if (count > room) {
            if (st.QuietDialogs) st.SkipActivate = 2;
            MessageBox(g, kMsgTooManySectors, TooManySectorsText(count, row, col));
            break;
        }
        cells.push_back(cell);
    }
    SRS(g);
    // The scan can end the mission; the list is then left as it was.
    if (!st.GameInProgress) return false;
    for (int cell : cells) g.views.phasers.List.push_back(MakeEntry(st, RowOfCell(cell), ColOfCell(cell)));
    PhaserTotal(g);
    return true;
}

void PhaserActivate(Game& g) {
    GameState& st = g.st;
    PhaserWindow& w = g.views.phasers;
    // This return comes before SelectingSectors is reset, so a marking in progress survives the
    // swallowed activation.
    if (st.SkipActivate == 2) {
        st.SkipActivate = 0;
        return;
    }
    if (st.SelectingSectors != 0) {
        TakePhaserMarks(g);
    } else {
        w.AutoTargetEnabled = !SystemDamaged(st, kLibraryComputer) && !SystemDamaged(st, kShortRangeScanners);
        w.SelectAllReadsSelect = true;
        DeselectAll(w.List);
    }
    st.SelectingSectors = 0;
}

// Kill and Disable look at what stands in the sector now, not at the entry's code. Disable needs a
// strength above 20, because a weaker ship is already at or near the disabled range; Other applies
// to any selected entry.
void PhaserSelectionChanged(Game& g) {
    PhaserWindow& w = g.views.phasers;
    w.KillEnabled = w.DisableEnabled = w.OtherEnabled = false;
    for (const PhaserTarget& t : w.List) {
        if (!t.Selected) continue;
        const int slot = EnemyAt(g.st, t.Row, t.Col);
        if (slot > 0 && !SystemDamaged(g.st, kShortRangeScanners)) {
            w.KillEnabled = true;
            if (g.st.QuadEnemyStrength[slot] > 20) w.DisableEnabled = true;
        }
        w.OtherEnabled = true;
    }
}

// Selected entries whose sector holds no enemy ship keep their energy, and so do unselected ones.
// The figure uses the ship's present position and the target's present strength.
void PhaserKill(Game& g) {
    for (PhaserTarget& t : g.views.phasers.List)
        if (const int slot = EnemyAt(g.st, t.Row, t.Col); t.Selected && slot > 0) t.Energy = KillEnergy(g.st, slot);
    PhaserTotal(g);
}

void PhaserDisable(Game& g) {
    for (PhaserTarget& t : g.views.phasers.List)
        if (const int slot = EnemyAt(g.st, t.Row, t.Col); t.Selected && slot > 0) t.Energy = DisableEnergy(g.st, slot);
    PhaserTotal(g);
}

// An index past the end changes nothing.
void SetPhaserEnergy(Game& g, size_t entry, int32_t energy) {
    if (entry < g.views.phasers.List.size()) g.views.phasers.List[entry].Energy = energy;
    PhaserTotal(g);
}

// The selection is copied first and put back at the end, since PhaserActivate deselects the whole
// list if it runs while the number window is up.
void PhaserOther(Game& g) {
    std::vector<PhaserTarget>& list = g.views.phasers.List;
    std::vector<bool> selected;
    for (const PhaserTarget& t : list) selected.push_back(t.Selected);
    for (size_t i = 0; i < list.size(); ++i) {
        if (!selected[i]) continue;
        // The limit is per entry and ignores the others: with 500 units left, two entries may each
        // be given 500, and the volley then answers the second with "No energy!".
        const double maximum = g.st.Energy < 2000 ? g.st.Energy : 2000;
        const PhaserTarget& t = list[i];
        const std::string code = t.Code.size() >= 2 ? t.Code.substr(1, 1) : "";
        const std::string message = "Enter new energy to fire at sector" + Str(t.Row) + " ," + Str(t.Col) + " (Z" +
                                    code + ")" + kNewLine + Trim(g.st.Energy) + " units available";
        const double n =
            GetNumber(g, message, "Phaser Energy", "Units", static_cast<double>(Int(t.Energy)), 0, maximum, 1);
        // A negative result leaves the entry's energy unchanged.
        if (n >= 0) list[i].Energy = static_cast<int32_t>(RoundEvenInt(n));
    }
    for (size_t i = 0; i < list.size(); ++i) list[i].Selected = selected[i];
    PhaserTotal(g);
}

std::string TargetInfoText(Game& g, int row, int col) {
    GameState& st = g.st;
    // Columns are passed before rows, as x and y. The call has to come first, because the text
    // below reads CalcCourse.
    CourseTo(st, static_cast<float>(st.SectorCol), static_cast<float>(st.SectorRow), static_cast<float>(col),
             static_cast<float>(row));
    std::string text = "Sector" + Str(row) + "," + Trim(col) + kNewLine +
                       "Course: " + Fixed(CourseNumber(st.CalcCourse), 3) + kNewLine;
    const std::string& e = st.EnemyName;
    if (const int slot = EnemyAt(st, row, col); slot > 0)
        return text + kNewLine + e + " at " + Fixed(st.QuadEnemyStrength[slot], 1) + "%" + " strength";
    if (EnemyBaseHere(st) && st.EnemyBase[kEnemyBaseSectorRow] == row && st.EnemyBase[kEnemyBaseSectorCol] == col) {
        // Share of the full strength in whole per cent: 1500 of 2000 gives 75. A maximum of 0
        // gives 0 instead of dividing by it.
        const double pct =
            st.EnemyBaseMaxStrength != 0
                ? RoundEven(static_cast<double>(st.EnemyBase[kEnemyBaseEnergy]) / st.EnemyBaseMaxStrength * 100)
                : 0;
        return text + kNewLine + e + " starbase at " + Fixed(pct, 1) + "%" + " strength";
    }
    std::string what = "nothing";
    switch (OnMap(row, col) ? st.SectorMap[row][col] : 0) {
        case kEnemy: what = "a " + e; break;
        case kStarSystem: what = "a star system"; break;
        case kStarbase: what = "a starbase"; break;
        case kEnemyBase: what = "a " + e + " starbase"; break;
        case kAssimilator: what = "a " + st.AssimilatorName + " ship"; break;
        default: break;  // a cloaked ship shows as nothing, as on the scan
    }
    return text + kNewLine + "There is " + what + " here.";
}

void ShowTargetInfo(Game& g, int row, int col) {
    if (!OnMap(row, col)) return;
    // The mark only frames the sector while the box is up. It has to come off again, or
    // TakePhaserMarks would make a target of it.
    g.views.scan.Marked[row][col] = true;
    RefreshView(g);
    MessageBox(g, kMsgAlways, TargetInfoText(g, row, col));
    g.views.scan.Marked[row][col] = false;
    RefreshView(g);
}

void PhaserInfo(Game& g) {
    ShowSelectedInfo(g, g.views.phasers.List);
}

void PhaserSelectAll(Game& g) {
    ToggleSelectAll(g.views.phasers);
}

void PhaserRemove(Game& g) {
    RemoveSelected(g.views.phasers.List);
    PhaserTotal(g);
}

void PhaserClearAll(Game& g) {
    g.views.phasers.List.clear();
    PhaserTotal(g);
}

// Brings back the codes and energies as they were when accepted; nothing is recalculated for ships
// that have moved or weakened since.
void PhaserPrevious(Game& g) {
    g.views.phasers.List = g.views.phasers.Previous;
    DeselectAll(g.views.phasers.List);
    PhaserTotal(g);
}

void PhaserCancel(Game& g) {
    g.ui.HideWindow(frmPHA);
}

void PhaserAccept(Game& g) {
    g.ui.HideWindow(frmPHA);
    // Copied before firing, and an empty list is kept too, so accepting one also empties what
    // PhaserPrevious restores.
    g.views.phasers.Previous = g.views.phasers.List;
    FirePhasers(g);
}

}  // namespace qv
