/*
 * Lets the player pick a target quadrant and sector, then moves the ship there. The choices live
 * as "row,col" labels in the calculator model, filled by the option circles, the button grids, or
 * clicks on the scan and record windows that arrive through SelectingSectors and
 * SelectingQuadrant. Opening resets the model and then turns TimersOn, which protects the choices
 * from later resets. Accept joins the labels into whole-galaxy coordinates, quadrant * 8 + sector,
 * and JumpToTarget checks them, asks for confirmation, charges energy and time, and moves the
 * ship.
 */
#include "computer/TargetCalculator.h"

#include <cmath>
#include <numbers>

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/GalacticRecord.h"
#include "systems/PassTime.h"
#include "tactical/CourseTo.h"
#include "tactical/LongRangeScan.h"
#include "tactical/Movement.h"
#include "tactical/ScanCycle.h"

namespace qv {
namespace {

// Row and column offsets of the eight neighbour circles, in their order.
constexpr int kNeighbourRow[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
// Both tables share one index: entry 4 is row 0, column +1, the quadrant to the right. The ship's
// own quadrant has no entry.
constexpr int kNeighbourCol[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

bool InGalaxy(int row, int col) {
    return row >= 1 && row <= 8 && col >= 1 && col <= 8;
}

// A label's row is its first figure and its column its last, as Accept reads them.
int LabelRow(const std::string& label) {
    // Only one character is read, which is enough because coordinates run from 1 to 8: "3,5" gives
    // row 3 here and column 5 below. An empty label gives 0, which lies outside the galaxy.
    return label.empty() ? 0 : label.front() - '0';
}
int LabelCol(const std::string& label) {
    return label.empty() ? 0 : label.back() - '0';
}

void UncheckBases(CalculatorModel& m) {
    for (bool& b : m.Base) b = false;
}
void UncheckNeighbours(CalculatorModel& m) {
    for (bool& b : m.Neighbour) b = false;
}
void UncheckAll(CalculatorModel& m) {
    UncheckBases(m);
    UncheckNeighbours(m);
    m.Previous = false;
}

void Repaint(Game& g) {
    g.ui.RepaintWindow(frmTargetCalculator);
}

struct Quadrant {
    int row = 0, col = 0;
};

// The quadrant of a starbase the player may pick: it still stands, and either the
// record of its quadrant is true or the base was located otherwise.
std::optional<Quadrant> PickableBase(const GameState& st, int base) {
    Quadrant q;
    bool located = false;
    if (base == 0) {
        // Base 0 is the enemy starbase and 1 to 3 index StarbaseTable. Negative energy marks a
        // base that no longer stands, while exactly 0 still counts as standing.
        if (st.EnemyBase[kEnemyBaseEnergy] < 0) return std::nullopt;
        q = {st.EnemyBase[kEnemyBaseQuadRow], st.EnemyBase[kEnemyBaseQuadCol]};
        located = st.EnemyBaseKnown != 0;
    } else {
        if (st.StarbaseTable[base][kBaseEnergy] < 0) return std::nullopt;
        q = {st.StarbaseTable[base][kBaseQuadRow], st.StarbaseTable[base][kBaseQuadCol]};
        located = st.StarbaseTable[base][kBaseLocated] != 0;
    }
    if (!InGalaxy(q.row, q.col)) return std::nullopt;
    if (st.KnownGalaxy[q.row][q.col] != st.Galaxy[q.row][q.col] && !located) return std::nullopt;
    return q;
}

// The whole-galaxy distance from the ship's sector to a starbase's sector.
float BaseDistance(const GameState& st, int base) {
    int qr = 0, qc = 0, sr = 0, sc = 0;
    if (base == 0) {
        qr = st.EnemyBase[kEnemyBaseQuadRow];
        qc = st.EnemyBase[kEnemyBaseQuadCol];
        sr = st.EnemyBase[kEnemyBaseSectorRow];
        sc = st.EnemyBase[kEnemyBaseSectorCol];
    } else {
        qr = st.StarbaseTable[base][kBaseQuadRow];
        qc = st.StarbaseTable[base][kBaseQuadCol];
        sr = st.StarbaseSectors[base][1];
        sc = st.StarbaseSectors[base][2];
    }
    // A quadrant is eight sectors wide, so both places become whole-galaxy sectors first: a ship
    // in quadrant row 2, sector row 3 is at 19, a base in quadrant row 4, sector row 1 at 33, and
    // dr is -14.
    const float dr = static_cast<float>(st.QuadRow * 8 + st.SectorRow - (qr * 8 + sr));
    const float dc = static_cast<float>(st.QuadCol * 8 + st.SectorCol - (qc * 8 + sc));
    return std::sqrt(dr * dr + dc * dc);
}

// One neighbour as the computer weighs it.
struct Candidate {
    int value = 0;
    float distance = 0;
    int index = 0;
};

int NeighbourValue(const GameState& st, int row, int col, NeighbourRule rule) {
    // Places beyond the galaxy's edge count as unknown, which also keeps the index into
    // KnownGalaxy within range.
    const int record = InGalaxy(row, col) ? st.KnownGalaxy[row][col] : -1;
    const bool unknown = record < 0;
    switch (rule) {
        // A record holds enemies in its hundreds and stars in its units: 305 gives 3 enemies and 5
        // stars. An unknown quadrant gets -1 where more is better and 10 where less is better, so
        // it falls behind known ones.
        case NeighbourRule::MostEnemies: return unknown ? -1 : record / 100;
        case NeighbourRule::MostStars: return unknown ? -1 : record % 10;
        case NeighbourRule::Safest: return unknown ? 10 : record / 100;
    }
    return -1;
}

// Whether entry a should stand before entry b by value.
bool Better(NeighbourRule rule, int a, int b) {
    return rule == NeighbourRule::Safest ? a < b : a > b;
}

// Splits a whole-galaxy coordinate into quadrant and sector (a coordinate of 0 or
// less falls in quadrant 0 or below).
void Split(int whole, int& quad, int& sector) {
    // Taking 1 off first keeps sector 8 in its own quadrant: 24 gives 23 / 8, so quadrant 2,
    // sector 8, where 24 / 8 would give quadrant 3. Coordinates inside the galaxy run from 9 to
    // 72.
    quad = static_cast<int>(Int((whole - 1) / 8.0));
    sector = whole - 1 - quad * 8 + 1;
}

}  // namespace

std::string PlaceLabel(int row, int col) {
    return Trim(row) + "," + Trim(col);
}

void ResetCalculator(Game& g) {
    const GameState& st = g.st;
    CalculatorModel& m = g.views.calculator;
    // While TimersOn is set the player's choices stay, and only the ship's quadrant label below is
    // refreshed.
    if (!m.TimersOn) {
        m.Quadrant = PlaceLabel(st.QuadRow, st.QuadCol);
        m.Sector = PlaceLabel(st.SectorRow, st.SectorCol);
        UncheckAll(m);
    }
    m.ShipQuadrant = PlaceLabel(st.QuadRow, st.QuadCol);
    Repaint(g);
}

void OpenCalculator(Game& g) {
    GameState& st = g.st;
    // The scan costs game time, so it is skipped when its heading is already the last line of
    // output, as well as when the option is off, the panel is hidden or the scanners cannot work.
    if (g.opt.ComputerLRS && g.ui.IsVisible(frmCOM) && !SystemDestroyed(st, kLongRangeScanners) &&
        !SystemDamaged(st, kLongRangeScanners) && LastOutputLine(g) != kLrsHeading) {
        PrintOutput(g, kLrsHeading);
        PassTime(g, 0.1f * st.SensorRange);
        LongRangeScan(g);
        RefreshGalacticRecord(g);
    }
    if (g.ui.IsVisible(frmGalaxy)) g.ui.BringToFront(frmGalaxy);
    // The reset must come before CalculatorActivate: once that sets TimersOn, the labels would
    // keep the previous target instead of starting at the ship's place.
    ResetCalculator(g);
    CalculatorActivate(g);
    g.ui.ShowWindow(frmTargetCalculator, false);
}

void CalculatorActivate(Game& g) {
    // -1 means waiting for a click, 0 means the calculator is closed, and a positive value is the
    // clicked cell plus 1, which the two Check methods pick up.
    g.st.SelectingSectors = -1;
    g.st.SelectingQuadrant = -1;
    g.views.calculator.TimersOn = true;
    Repaint(g);
}

void CalculatorCheckSRS(Game& g) {
    GameState& st = g.st;
    if (st.SelectingSectors <= 0) return;
    // The stored value counts from 1: 20 becomes cell 19, which is row 3, column 4. Setting -1
    // again afterwards makes ready for the next click.
    const int cell = st.SelectingSectors - 1;
    g.views.calculator.Sector = PlaceLabel(cell / 8 + 1, cell % 8 + 1);
    st.SelectingSectors = -1;
    SRS(g);
    UncheckAll(g.views.calculator);
    Repaint(g);
}

void CalculatorCheckCOM(Game& g) {
    GameState& st = g.st;
    if (st.SelectingQuadrant <= 0) return;
    const int panel = st.SelectingQuadrant - 1;
    const int row = panel / 8 + 1, col = panel % 8 + 1;
    g.views.calculator.Quadrant = PlaceLabel(row, col);
    // The click was meant for the calculator, so the record's own selection mark is taken off
    // again and the galaxy redrawn.
    g.views.record.Selected[row][col] = false;
    g.ui.RedrawGalaxy();
    st.SelectingQuadrant = -1;
    UncheckAll(g.views.calculator);
    Repaint(g);
}

void ChooseBase(Game& g, int base, bool checked) {
    CalculatorModel& m = g.views.calculator;
    UncheckNeighbours(m);
    m.Previous = false;
    // All circles are cleared before the base is tested, so one that cannot be picked leaves none
    // checked and the quadrant label as it was.
    UncheckBases(m);
    if (checked && base >= 0 && base <= 3) {
        if (const auto q = PickableBase(g.st, base)) {
            m.Base[base] = true;
            m.Quadrant = PlaceLabel(q->row, q->col);
        }
    }
    Repaint(g);
}

void ClosestBase(Game& g) {
    const GameState& st = g.st;
    CalculatorModel& m = g.views.calculator;
    float best = 1000;
    int choice = -1;
    for (int base : {0, 1, 2, 3}) {
        float distance = 1000;
        // The enemy starbase competes only once it has been captured. The comparison below is
        // strict, so at equal distance the base already chosen stays.
        const bool candidate = base != 0 || st.EnemyBase[kEnemyBaseCaptured] != 0;
        if (candidate && PickableBase(st, base)) distance = BaseDistance(st, base);
        if (distance < best) {
            choice = base;
            best = static_cast<float>(RoundEven(distance));
        }
    }
    if (choice < 0) {
        UncheckBases(m);
        Repaint(g);
        return;
    }
    ChooseBase(g, choice, true);
}

void ChooseNeighbour(Game& g, int index, bool checked) {
    CalculatorModel& m = g.views.calculator;
    if (index < 0 || index > 7) return;
    UncheckNeighbours(m);
    if (checked) {
        const int row = g.st.QuadRow + kNeighbourRow[index], col = g.st.QuadCol + kNeighbourCol[index];
        // A neighbour beyond the galaxy's edge leaves the neighbour circles clear but does not
        // touch the base circles, the previous circle or the quadrant label.
        if (InGalaxy(row, col)) {
            m.Neighbour[index] = true;
            m.Quadrant = PlaceLabel(row, col);
            UncheckBases(m);
            m.Previous = false;
        }
    }
    Repaint(g);
}

// The order comes from two plain exchange passes, first by value, then among the
// leaders of equal value by the distance to the edge the ship would cross.
void PickNeighbour(Game& g, NeighbourRule rule) {
    const GameState& st = g.st;
    Candidate e[8];
    for (int i = 0; i < 8; ++i) {
        const int dr = kNeighbourRow[i], dc = kNeighbourCol[i];
        // Sectors to the edge crossed: from sector column 7 it is 7 to the left and 9 - 7 = 2 to
        // the right, and 0 when the column does not change. A diagonal combines both parts: 2 and
        // 2 give about 2.83.
        const float b = dc < 0 ? st.SectorCol : dc > 0 ? 9 - st.SectorCol : 0;
        const float d = dr < 0 ? st.SectorRow : dr > 0 ? 9 - st.SectorRow : 0;
        e[i] = {NeighbourValue(st, st.QuadRow + dr, st.QuadCol + dc, rule), std::sqrt(b * b + d * d), i};
    }
    // After each i the first i + 1 entries stand in order, since entry i is exchanged past every
    // earlier one it beats.
    for (int i = 1; i <= 7; ++i)
        for (int j = 0; j < i; ++j)
            if (Better(rule, e[i].value, e[j].value)) std::swap(e[i], e[j]);
    // With Safest, 9 or more at the front means no usable record, as unknown counts 10; with the
    // other rules, 0 or -1 means no known neighbour has any enemies or stars.
    const bool nothing = rule == NeighbourRule::Safest ? e[0].value >= 9 : e[0].value <= 0;
    if (nothing) {
        UncheckNeighbours(g.views.calculator);
        Repaint(g);
        return;
    }
    // n counts the leaders that share the best value; only these are sorted by distance, so a
    // nearer quadrant of lesser value cannot win.
    int n = 1;
    while (n < 8 && e[n].value == e[0].value) ++n;
    for (int j = 1; j < n; ++j)
        for (int k = 0; k < j; ++k)
            if (e[j].distance < e[k].distance) std::swap(e[j], e[k]);
    ChooseNeighbour(g, e[0].index, true);
}

void ChoosePrevious(Game& g, bool checked) {
    CalculatorModel& m = g.views.calculator;
    UncheckBases(m);
    UncheckNeighbours(m);
    m.Previous = checked;
    if (checked) m.Quadrant = PlaceLabel(g.st.PrevQuadRow, g.st.PrevQuadCol);
    Repaint(g);
}

void ClosestSector(Game& g) {
    const GameState& st = g.st;
    CalculatorModel& m = g.views.calculator;
    const int qr = LabelRow(m.Quadrant), qc = LabelCol(m.Quadrant);
    // In the ship's own quadrant no edge is crossed, so the chosen sector stays.
    if (qr == st.QuadRow && qc == st.QuadCol) return;
    int row = st.SectorRow, col = st.SectorCol;
    // The sector is the first one met on entering. From quadrant 4,4, sector 3,6, a target in
    // quadrant 2,4 gives sector 8,6: the bottom row, with the ship's column kept.
    if (qr < st.QuadRow) row = 8;
    if (qr > st.QuadRow) row = 1;
    if (qc < st.QuadCol) col = 8;
    if (qc > st.QuadCol) col = 1;
    m.Sector = PlaceLabel(row, col);
    Repaint(g);
}

void OpenQuadrantGrid(Game& g) {
    // Buttons count from 0 along the rows, so quadrant 3,5 starts the grid on button 20;
    // ChooseQuadrantFromGrid turns 20 back into 3,5.
    g.views.grid = {"Select a Quadrant", (g.st.QuadRow - 1) * 8 + (g.st.QuadCol - 1), false};
    g.ui.ShowWindow(frmQuadSelect, true);
}

void OpenSectorGrid(Game& g) {
    g.views.grid = {"Select a Sector", (g.st.SectorRow - 1) * 8 + (g.st.SectorCol - 1), true};
    g.ui.ShowWindow(frmQuadSelect, true);
}

void ChooseQuadrantFromGrid(Game& g, int button) {
    if (button < 0 || button > 63) return;
    CalculatorModel& m = g.views.calculator;
    m.Quadrant = PlaceLabel(button / 8 + 1, button % 8 + 1);
    UncheckAll(m);
    Repaint(g);
}

void ChooseSectorFromGrid(Game& g, int button) {
    if (button < 0 || button > 63) return;
    // The circles stand for quadrants, so choosing a sector here leaves them checked.
    g.views.calculator.Sector = PlaceLabel(button / 8 + 1, button % 8 + 1);
    Repaint(g);
}

void CalculatorHelp(Game& g) {
    MessageBox(g, kMsgAlways,
               "Choose an option circle to select a quadrant.  Also, at any" + kNewLine +
                   "time you can click a sector on the SRS window, or" + kNewLine + "the Galatic Record window.");
}

void CalculatorCancel(Game& g) {
    ResetCalculator(g);
    g.st.SelectingSectors = 0;
    g.st.SelectingQuadrant = 0;
    g.views.calculator.TimersOn = false;
    g.ui.HideWindow(frmTargetCalculator);
}

void CalculatorAccept(Game& g) {
    CalculatorModel& m = g.views.calculator;
    g.ui.HideWindow(frmTargetCalculator);
    // The labels are read before the reset, which may put the ship's own place into them. Quadrant
    // "3,5" with sector "2,8" gives row 26 and column 48.
    const int row = LabelRow(m.Quadrant) * 8 + LabelRow(m.Sector);
    const int col = LabelCol(m.Quadrant) * 8 + LabelCol(m.Sector);
    ResetCalculator(g);
    g.st.SelectingSectors = 0;
    g.st.SelectingQuadrant = 0;
    m.TimersOn = false;
    JumpToTarget(g, row, col);
}

void JumpToTarget(Game& g, int wholeRow, int wholeCol) {
    GameState& st = g.st;
    const float pi = std::numbers::pi_v<float>;
    int qr = 0, qc = 0, sr = 0, sc = 0;
    Split(wholeRow, qr, sr);
    Split(wholeCol, qc, sc);
    const float shipCol = static_cast<float>(st.QuadCol * 8 + st.SectorCol);
    const float shipRow = static_cast<float>(st.QuadRow * 8 + st.SectorRow);
    // CourseTo has to run before CalcCourse and CalcDistance are read, as those carry the figures
    // for this target. The distance is in sectors, so the texts divide it by 8 to show quadrants.
    const float degrees = CourseTo(st, shipCol, shipRow, static_cast<float>(wholeCol), static_cast<float>(wholeRow));
    const float k = CourseNumber(st.CalcCourse);
    float distance = st.CalcDistance;
    PrintOutput(g, "");
    PrintOutput(g, "Direction: " + Fixed(k, 3) + " (" + Fixed(degrees, 1) + "°)");
    PrintOutput(g, "Distance:" + Fixed(distance / 8, 3));
    std::string question = "Direction: " + Fixed(k, 3) + " (" + TrimSingle(degrees) + "°" + ")" + kNewLine +
                           "Distance: " + Fixed(distance / 8, 3) + kNewLine + kNewLine + "Are you sure?";
    // With damaged warp engines the trip is cut to 4 sectors along the same course, and the target
    // is worked out anew from the ship's place.
    if (SystemDamaged(st, kWarpEngines) && distance > 4) {
        question +=
            kNewLine + "* " + g.tables.SystemNames[kWarpEngines] + " are damaged *" + kNewLine + " Max Warp is .5";
        const float theta = (k - 1) / 4 * pi;
        // Sizes are rounded first and given a sign afterwards. Course 1 points right and 3 up, so
        // course 2 gives 4 * 0.707 = 2.83, rounded to 3: three columns right and three rows up.
        int dc = static_cast<int>(RoundEvenInt(std::fabs(4 * std::cos(theta))));
        int dr = static_cast<int>(RoundEvenInt(std::fabs(4 * std::sin(theta))));
        if (k > 3 && k < 7) dc = -dc;
        if (k > 1 && k < 5) dr = -dr;
        Split(st.QuadRow * 8 + st.SectorRow + dr, qr, sr);
        Split(st.QuadCol * 8 + st.SectorCol + dc, qc, sc);
        distance = 4;
    }
    // This test follows the cut for damaged engines, so it judges the place the ship would really
    // reach.
    if (!InGalaxy(qr, qc) || !InGalaxy(sr, sc)) {
        MessageBox(g, kMsgAlways, "That would take the ship out of the galaxy!");
        return;
    }
    // Up to here neither energy nor time has been spent, so answering No leaves the ship and its
    // stores as they were.
    if (MessageQuery(g, kMsgConfirmDirection, question, kButtonsYesNo + kIconQuestion) == kNo) {
        PrintOutput(g, "");
        PrintOutput(g, "* Aborted *");
        return;
    }
    // The trip costs 10 units plus one per sector, rounded down: 1000 with a distance of 12.5
    // leaves 977.
    st.Energy = static_cast<int32_t>(Int(st.Energy - 10 - distance));
    PassTime(g, 0.04f * distance);
    st.WarpFactor = distance / 8;
    // The old mark is cleared while SectorRow and SectorCol still name the place being left, and
    // only if the ship's mark is there, so nothing else in that sector is wiped out.
    if (st.SectorMap[st.SectorRow][st.SectorCol] == kShip) st.SectorMap[st.SectorRow][st.SectorCol] = kEmpty;
    MoveShip(g, qr, qc, sr, sc);
}

}  // namespace qv
