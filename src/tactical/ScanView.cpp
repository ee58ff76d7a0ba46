/*
 * Turns scan state into geometry, texts and short animations. Positions start from SectorFrame,
 * which maps a sector to its square in twips; beams, rings and icons are centred on that. Hover
 * labels are chosen by the icon shown, while click texts go mainly by the sector code with the
 * icon refining the answer, so hidden ships are not given away. Clicks split on SelectingSectors:
 * at zero CellClicked opens the information window, otherwise PressWhileSelecting edits the marks.
 * Beam and explosion methods change the scan model, and a repaint makes the result visible.
 */
#include "tactical/ScanView.h"

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "tactical/Quadrant.h"

namespace qv {
namespace {

std::string Num(long long n) {
    return Trim(n);
}

std::string SystemName(const GameState& st, int row, int col) {
    const int slot = SystemAt(st, row, col);
    if (slot == 0) return "";
    return TrimBlanks(st.SolarSystems[slot][st.QuadRow][st.QuadCol].Name);
}

constexpr const char* kNothingHere = "This symbol shows that there is nothing in this sector.";

}  // namespace

// Sectors count from 1, so sector 1, 1 starts at 0, 0. The column sets Left and the row sets Top.
TwipRect SectorFrame(int row, int col) {
    return {kCellPitch * (col - 1), kCellPitch * (row - 1), kFrameSize, kFrameSize};
}

TwipPoint CentreOnSector(double shapeWidth, double shapeHeight, int row, int col) {
    const TwipRect f = SectorFrame(row, col);
    return {f.Left + (f.Width - shapeWidth) / 2, f.Top + (f.Height - shapeHeight) / 2};
}

// Centres the icon in its sector and then moves it one pixel up and to the left.
TwipRect IconRect(int row, int col, double twipsPerPixel) {
    const TwipRect f = SectorFrame(row, col);
    return {f.Left + f.Width / 2 - kIconSize / 2 - twipsPerPixel, f.Top + f.Height / 2 - kIconSize / 2 - twipsPerPixel,
            kIconSize, kIconSize};
}

TwipPoint ShieldRingPosition(const ScanModel& scan) {
    return CentreOnSector(kShieldRingSize, kShieldRingSize, scan.RingRow, scan.RingCol);
}

int32_t ShieldColourTick(Game& g) {
    // Cycles through 1..7, with 7 followed by 1.
    g.views.scan.ShieldColourPos = g.views.scan.ShieldColourPos >= 7 ? 1 : g.views.scan.ShieldColourPos + 1;
    return ShieldRingColour(g);
}

int32_t ShieldRingColour(const Game& g) {
    const int pos = g.views.scan.ShieldColourPos;
    // A position outside 1..7 falls back to the first colour instead of reading past the table.
    return g.st.ShieldColours[pos >= 1 && pos <= 7 ? pos : 1];
}

// An empty result means that no label is shown. A cloaked ship behind an empty icon falls to the
// default case and so stays secret.
std::string PointerLabelText(const Game& g, int row, int col) {
    const GameState& st = g.st;
    if (!OnMap(row, col)) return "";
    switch (g.views.scan.Icon[row][col]) {
        case kIconEnemy: {
            const int slot = EnemyAt(st, row, col);
            // Slot 0 means no enemy was found under the icon; it then reads as 0% instead of using
            // an unrelated slot.
            return Num(slot) + " - " + Num(slot ? st.QuadEnemyStrength[slot] : 0) + "%";
        }
        case kIconCaptured: return Num(EnemyAt(st, row, col)) + " - Captured";
        case kIconStar: return st.ShowStarsFlag ? SystemName(st, row, col) : "Unknown Star";
        case kIconStarVisited: return SystemName(st, row, col);
        case kIconDecloaked: {
            const int slot = CloakedAt(st, row, col);
            return Num(slot) + " - " + Num(slot ? st.QuadCloakedStrength[slot] : 0) + "%";
        }
        case kIconGlitch: return "Sensor Malfunction";
        case kIconAssimilator: {
            // Full strength grows by 200000 with each vessel destroyed: after 2 it is 1400000, so
            // a strength of 700000 reads as 50%. Working in double keeps the multiplication by 100
            // from overflowing.
            const double full = 200000.0 * st.AssimilatorsDestroyed + 1000000.0;
            return st.AssimilatorName + " Ship - " + Num(Int(st.AssimilatorStrength * 100.0 / full)) + "%";
        }
        default: return "";
    }
}

// Reports what the window has to change, and may ask for hide and show at once when the pointer
// goes from one labelled sector to another. Resting on the same sector does nothing while the
// timer runs; once it has run out, the next movement there shows the label again.
PointerChange PointerOverCell(Game& g, int row, int col) {
    ScanModel& s = g.views.scan;
    PointerChange change;
    const int cell = CellOf(row, col);
    if (cell != s.LabelCell) {
        change.hide = s.LabelVisible;
        s.LabelVisible = false;
        s.LabelTimerOn = false;
    } else if (s.LabelTimerOn) {
        return change;
    }
    const std::string text = PointerLabelText(g, row, col);
    // LabelCell keeps its old value here, since no new label has been placed.
    if (text.empty()) return change;
    s.LabelText = text;
    s.LabelVisible = true;
    s.LabelTimerOn = true;
    s.LabelCell = cell;
    change.show = true;
    change.text = text;
    return change;
}

void HideLabelTick(Game& g) {
    g.views.scan.LabelVisible = false;
    g.views.scan.LabelTimerOn = false;
}

TwipPoint PlaceLabel(const TwipRect& icon, double labelWidth, double labelHeight, double windowWidth,
                     double windowHeight) {
    // Starts below and to the right of the icon and flips to the other side near an edge. With a
    // window 1000 wide, an icon at 800 that is 100 wide and a label of 300, 900 + 300 exceeds 900,
    // so Left becomes 500.
    TwipPoint p{icon.Left + icon.Width, icon.Top + icon.Height};
    if (p.Left + labelWidth > windowWidth - icon.Width) p.Left = icon.Left - labelWidth;
    if (p.Top + labelHeight > windowHeight - icon.Height) p.Top = icon.Top - labelHeight;
    // If flipping pushes the label past the left edge, it is centred across the window.
    if (p.Left < 0) p.Left = (windowWidth - labelWidth) / 2;
    return p;
}

std::string ClickText(const Game& g, int row, int col) {
    const GameState& st = g.st;
    if (!OnMap(row, col)) return "";
    const int icon = g.views.scan.Icon[row][col];
    // Checked before the sector code, because the map may still hold an object that the damaged
    // scanners no longer show.
    if (icon == kIconOutOfRange)
        return "This symbol shows that your scanners are out.  You may only see 2 spaces around your ship.";
    const std::string& e = st.EnemyName;
    switch (st.SectorMap[row][col]) {
        case kEmpty: return kNothingHere;
        case kShip: return "This symbol represents your ship and has a shield around it.";
        case kEnemy: {
            std::string t = "This symbol represents a " + e + " warbird attacking your ship.";
            if (icon == kIconCaptured) t += "  This " + e + " is captured, it poses no threat.";
            return t;
        }
        case kStarSystem: {
            std::string t = "This symbol represents a star system which may be entered.";
            if (icon == kIconStarVisited) t += "  You have been here before.";
            return t;
        }
        case kStarbase: return "This symbol represents one of your starbases.";
        case kEnemyBase:
            return "This symbol represents a " + e + " starbase. It is" +
                   (st.EnemyBase[kEnemyBaseCaptured] != 0 ? " " : " not ") + "under your control.";
        // A ship that is still cloaked gets the same answer as an empty sector, even when its icon
        // is the glitch.
        case kCloaked:
            if (icon == kIconDecloaked) return "This symbol represents a de-cloaked " + e + " patrol ship.";
            return kNothingHere;
        case kAssimilator:
            return "This symbol is a " + st.AssimilatorName +
                   " ship which will assimilate whole star systems of people and dismantle ships piece by piece.";
        default: return "";
    }
}

bool CellClicked(Game& g, int row, int col) {
    g.views.scan.LabelVisible = false;
    if (g.st.SelectingSectors != 0 || !OnMap(row, col)) return false;
    // Icon and text are stored in the model before the window opens, so they are ready when it is
    // shown.
    g.views.scan.InfoIcon = g.views.scan.Icon[row][col];
    g.views.scan.InfoText = ClickText(g, row, col);
    g.ui.ShowWindow(frmSRSInfo, true);
    return true;
}

void PressWhileSelecting(Game& g, int row, int col, int shift) {
    GameState& st = g.st;
    ScanModel& s = g.views.scan;
    if (st.SelectingSectors == 0 || !OnMap(row, col)) return;
    bool& marked = s.Marked[row][col];
    int16_t& width = s.MarkWidth[row][col];
    int16_t& colour = s.MarkColour[row][col];
    // The value -3 selects torpedo marking, where the width of a mark carries the number of
    // torpedoes.
    const bool torpedoes = st.SelectingSectors == -3;
    // The first shift press sets width 2, which TorpedoesMarked reads as 1 torpedo; the eighth
    // gives width 9 and 8 torpedoes, and the ninth falls back to the plain width.
    if (shift == kShiftKey && torpedoes) {
        if (!marked) width = 1;
        marked = true;
        ++width;
        if (width > 9) width = kMarkWidthPlain;
    } else if (shift == kCtrlKey && torpedoes && st.Torpedoes2 >= 1) {
        if (marked) colour = colour == kMarkColourFirst ? kMarkColourSecond : kMarkColourFirst;
    } else if (shift == 0 || shift > kCtrlKey) {
        // A press without shift or control toggles the mark. Removing it also resets width and
        // colour, so a later mark does not inherit the old torpedo count.
        marked = !marked;
        if (!marked) {
            width = kMarkWidthPlain;
            colour = kMarkColourFirst;
        }
    }
    // In single choice mode the -1 is replaced by the chosen cell plus one, so later presses no
    // longer alter the choice.
    if (st.SelectingSectors == -1) st.SelectingSectors = static_cast<int16_t>(CellOf(row, col) + 1);
}

int TorpedoesMarked(const ScanModel& scan, int row, int col) {
    if (!OnMap(row, col) || !scan.Marked[row][col]) return 0;
    return scan.MarkWidth[row][col] - 1;
}

TwipPoint SectorCentre(int row, int col) {
    const TwipRect f = SectorFrame(row, col);
    return {f.Left + f.Width / 2, f.Top + f.Height / 2};
}

void DrawPhaserBeam(Game& g, int fromRow, int fromCol, int toRow, int toCol, int line) {
    // A line number outside the beam array is ignored, not clamped.
    if (line < 0 || line >= kBeamLines) return;
    const TwipPoint from = SectorCentre(fromRow, fromCol), to = SectorCentre(toRow, toCol);
    ScanLine& beam = g.views.scan.Phaser[line];
    beam.X1 = from.Left;
    beam.Y1 = from.Top;
    // The far end is scattered around the sector's centre by up to 75 twips: a draw of 0.5 gives
    // 75 - 75 = 0. Repeated calls for the same target therefore make the beam flicker.
    beam.X2 = to.Left + static_cast<double>(Int(g.rng.Next() * 150) - 75);
    beam.Y2 = to.Top + static_cast<double>(Int(g.rng.Next() * 150) - 75);
    beam.Visible = true;
}

void HideBeamsAndRings(Game& g) {
    ScanModel& s = g.views.scan;
    for (ScanLine& l : s.Phaser) l.Visible = false;
    s.ZShield.Visible = s.BShield.Visible = s.SkarridShield.Visible = false;
}

void ShowRing(ScanRing& ring, int row, int col) {
    ring.Row = static_cast<int16_t>(row);
    ring.Col = static_cast<int16_t>(col);
    ring.Visible = true;
}

// Repaints before pausing, so a change made just before the call is on screen during the first
// pause.
void AnimationSteps(Game& g, int steps) {
    for (int i = 0; i < steps; ++i) {
        RefreshView(g);
        g.ui.Pause(kAnimationStepMs);
    }
}

void ExplosionDrawing(Game& g, int row, int col) {
    ScanModel& s = g.views.scan;
    const TwipPoint c = SectorCentre(row, col);
    for (int i = 1; i <= 10; ++i) {
        // Circles pile up, growing from 2 to 20 in alternating colours, because the list is
        // cleared after the last one.
        s.Drawing.push_back(ScanCircle{c.Left, c.Top, static_cast<double>(i * 2), i % 2 ? 12 : 14, 2});
        AnimationSteps(g, 1);
    }
    s.Drawing.clear();
    // Removes the icon alone; the sector map keeps its code, so clearing that is left to the
    // caller.
    if (row >= 1 && row <= 8 && col >= 1 && col <= 8) s.Icon[row][col] = kIconEmpty;
    RefreshView(g);
}

}  // namespace qv
