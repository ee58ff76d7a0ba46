/*
 * Checks what the scan window computes from the game record and the scan view: grid positions,
 * pointer labels, explanations for clicks, marks set while selecting sectors, and the shield ring.
 * Most tests write codes and icons straight into both places and run no scan; the last one calls
 * SRS to see the ring follow it. SelectingSectors decides what a press or click means, so tests
 * set it before pressing. Marks and the label stay in the view between calls, which makes the
 * order of the presses part of each test.
 */
#include "tactical/ScanView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Windows.h"
#include "support/Fixture.h"
#include "tactical/ScanCycle.h"

namespace qv {
namespace {

class ScanViewTest : public test::GameTest {
protected:
    // Ship at (4, 4) of quadrant (5, 5), which is also the last quadrant, so the test that runs a
    // scan triggers no entry attack.
    ScanViewTest() {
        GameState& st = g.st;
        st.GameInProgress = kTrue;
        st.QuadRow = st.LastQuadRow = 5;
        st.QuadCol = st.LastQuadCol = 5;
        st.SectorRow = 4;
        st.SectorCol = 4;
        for (int s = 1; s <= 10; ++s) st.QuadEnemyStrength[s] = -1;
        for (int s = 1; s <= 5; ++s) st.QuadCloakedStrength[s] = -1;
    }
    // Code and icon are written together because labels and texts depend on the icon too: kCloaked
    // gives a strength with icon 9 and a malfunction with icon 10.
    void Put(int r, int c, int code, int icon) {
        g.st.SectorMap[r][c] = static_cast<int16_t>(code);
        g.views.scan.Icon[r][c] = static_cast<int16_t>(icon);
    }
    // Fills the list entry as well as the cell, since the label takes slot number and strength
    // from the list. Strength 0 gives the captured icon 3.
    void Enemy(int slot, int r, int c, int strength) {
        g.st.QuadEnemies[slot][1] = static_cast<int16_t>(r);
        g.st.QuadEnemies[slot][2] = static_cast<int16_t>(c);
        g.st.QuadEnemyStrength[slot] = static_cast<int16_t>(strength);
        Put(r, c, kEnemy, strength >= 1 ? 2 : 3);
    }
    // Names are padded with blanks to 20 characters, while the labels expected below have none at
    // the end. A name longer than 20 would be cut.
    void Star(int slot, int r, int c, const char* name, int visited) {
        SolarSystem& s = g.st.SolarSystems[slot][5][5];
        s.Name = name;
        s.Name.resize(20, ' ');
        s.SectorRow = static_cast<int16_t>(r);
        s.SectorCol = static_cast<int16_t>(c);
        s.Visited = visited;
        Put(r, c, kStarSystem, visited ? 5 : 4);
    }
};

// Cells lie 300 twips apart and are 330 wide: column 5 starts at 4 * 300 = 1200, row 3 at 2 * 300
// = 600. A ring of 345 centred there begins at 1200 + 165 - 172.5 = 1192.5. Halves are exact in a
// double, so plain equality works.
TEST_F(ScanViewTest, CellsAndShapesStandWhereTheGridPutsThem) {
    const TwipRect f = SectorFrame(3, 5);
    EXPECT_EQ(f.Left, 1200);
    EXPECT_EQ(f.Top, 600);
    EXPECT_EQ(f.Width, 330);
    const TwipPoint ring = CentreOnSector(345, 345, 3, 5);
    EXPECT_EQ(ring.Left, 1192.5);
    EXPECT_EQ(ring.Top, 592.5);
    const TwipRect icon = IconRect(1, 1, 15);
    EXPECT_EQ(icon.Left, 165 - 127.5 - 15);
    EXPECT_EQ(icon.Width, 255);
    // Rows and columns count from 1, cells from 0: (8, 8) is 7 * 8 + 7 = 63, and cell 10 is column
    // 10 % 8 + 1 = 3.
    EXPECT_EQ(CellOf(8, 8), 63);
    EXPECT_EQ(RowOfCell(63), 8);
    EXPECT_EQ(ColOfCell(10), 3);
}

// The position moves on before the colour is read, so 6 gives colour 7. After 7 it wraps to 1 and
// not to 0, as the table is used from 1.
TEST_F(ScanViewTest, TheShieldRingCyclesItsSevenColours) {
    g.views.scan.ShieldColourPos = 6;
    EXPECT_EQ(ShieldColourTick(g), g.st.ShieldColours[7]);
    EXPECT_EQ(ShieldColourTick(g), g.st.ShieldColours[1]);
    EXPECT_EQ(g.views.scan.ShieldColourPos, 1);
    EXPECT_EQ(g.st.ShieldColours[1], 255);  // red
}

TEST_F(ScanViewTest, PointerLabelsNameWhatTheIconShows) {
    // The slots start at 3 on purpose: the label shows the slot number, not a running count.
    Enemy(3, 1, 1, 64);
    Enemy(4, 1, 2, 0);
    Star(2, 2, 2, "Veshani Drift", 0);
    Star(1, 2, 3, "Orrin Cradle", 1234);
    g.st.QuadCloaked[2][1] = 3;
    g.st.QuadCloaked[2][2] = 3;
    g.st.QuadCloakedStrength[2] = 15;
    Put(3, 3, kCloaked, 9);
    Put(3, 4, kCloaked, 10);
    Put(6, 6, kAssimilator, 12);
    // With one already destroyed, 600000 reads as 50%, so full strength here is 1200000; measured
    // against 1000000 it would be 60%.
    g.st.AssimilatorStrength = 600000;
    g.st.AssimilatorsDestroyed = 1;
    Put(7, 7, kStarbase, 6);
    struct Case {
        int r, c;
        const char* text;
    } cases[] = {{1, 1, "3 - 64%"},         {1, 2, "4 - Captured"},  {2, 2, "Unknown Star"},
                 {2, 3, "Orrin Cradle"},    {3, 3, "2 - 15%"},       {3, 4, "Sensor Malfunction"},
                 {6, 6, "BadGuy Ship - 50%"}, {7, 7, ""},             {4, 4, ""}};
    for (const auto& c : cases) EXPECT_EQ(PointerLabelText(g, c.r, c.c), c.text) << c.r << "," << c.c;
    // The flag reveals the name of a star system that has not been visited.
    g.st.ShowStarsFlag = kTrue;
    EXPECT_EQ(PointerLabelText(g, 2, 2), "Veshani Drift");
}

// PointerOverCell answers with a change only: show for a new cell, hide when the pointer reaches a
// cell without a label. Either a hide or the timer makes the same cell count as new again.
TEST_F(ScanViewTest, ThePointerLabelShowsOncePerCellUntilItsTimerRunsOut) {
    Enemy(1, 1, 1, 80);
    PointerChange a = PointerOverCell(g, 1, 1);
    EXPECT_TRUE(a.show);
    EXPECT_EQ(a.text, "1 - 80%");
    EXPECT_FALSE(PointerOverCell(g, 1, 1).show);  // already shown, timer running
    PointerChange b = PointerOverCell(g, 5, 5);   // empty space: the label goes
    EXPECT_TRUE(b.hide);
    EXPECT_FALSE(b.show);
    EXPECT_FALSE(g.views.scan.LabelVisible);
    EXPECT_TRUE(PointerOverCell(g, 1, 1).show);
    HideLabelTick(g);
    EXPECT_FALSE(g.views.scan.LabelVisible);
    EXPECT_TRUE(PointerOverCell(g, 1, 1).show);  // same cell, the timer ran out
}

// A label goes to the right of and below its icon, one icon width of 255 away, and changes side
// only where it would leave the window. In column 8 the icon starts at 2122.5, and 2122.5 + 255 +
// 600 is past 2500, so the label ends at the icon's left edge instead.
TEST_F(ScanViewTest, LabelsStayInsideTheWindow) {
    const double winW = 2500, winH = 2500, w = 600, h = 200;
    const TwipRect middle = IconRect(4, 4, 15), right = IconRect(4, 8, 15), bottom = IconRect(8, 2, 15);
    TwipPoint p = PlaceLabel(middle, w, h, winW, winH);
    EXPECT_EQ(p.Left, middle.Left + 255);
    EXPECT_EQ(p.Top, middle.Top + 255);
    p = PlaceLabel(right, w, h, winW, winH);
    EXPECT_EQ(p.Left, right.Left - w);
    EXPECT_EQ(p.Top, right.Top + 255);
    p = PlaceLabel(bottom, w, h, winW, winH);
    EXPECT_EQ(p.Left, bottom.Left + 255);
    EXPECT_EQ(p.Top, bottom.Top - h);
    // Neither side has room for 2400, so the label is centred, with its left edge at (2500 - 2400)
    // / 2 = 50.
    p = PlaceLabel(IconRect(2, 2, 15), 2400, h, winW, winH);  // too wide for either side
    EXPECT_EQ(p.Left, (winW - 2400) / 2);
}

TEST_F(ScanViewTest, AClickExplainsTheCell) {
    Enemy(1, 1, 1, 100);
    Enemy(2, 1, 2, 0);
    Star(1, 2, 2, "A", 0);
    Star(2, 2, 3, "B", 99);
    Put(3, 1, kStarbase, 6);
    Put(3, 2, kEnemyBase, 7);
    Put(3, 3, kCloaked, 9);
    Put(3, 4, kCloaked, 10);  // a strong cloaked ship, shown by the debug option
    Put(3, 5, kAssimilator, 12);
    Put(4, 4, kShip, 1);
    // The code says enemy but the icon says unseen. The text must follow the icon, or a click
    // would give away what the scanners can't see.
    Put(8, 8, kEnemy, 11);  // out of scanner range
    struct Case {
        int r, c;
        std::string text;
    } cases[] = {
        {1, 1, "This symbol represents a Zoraki warbird attacking your ship."},
        {1, 2, "This symbol represents a Zoraki warbird attacking your ship.  This Zoraki is captured, it poses no threat."},
        {2, 2, "This symbol represents a star system which may be entered."},
        {2, 3, "This symbol represents a star system which may be entered.  You have been here before."},
        {3, 1, "This symbol represents one of your starbases."},
        {3, 2, "This symbol represents a Zoraki starbase. It is not under your control."},
        {3, 3, "This symbol represents a de-cloaked Zoraki patrol ship."},
        {3, 4, "This symbol shows that there is nothing in this sector."},
        {3, 5, "This symbol is a BadGuy ship which will assimilate whole star systems of people and dismantle ships "
               "piece by piece."},
        {4, 4, "This symbol represents your ship and has a shield around it."},
        {5, 5, "This symbol shows that there is nothing in this sector."},
        {8, 8, "This symbol shows that your scanners are out.  You may only see 2 spaces around your ship."},
    };
    for (const auto& c : cases) EXPECT_EQ(ClickText(g, c.r, c.c), c.text) << c.r << "," << c.c;
    // The icon stays 7, so the words about control come from the capture flag in the record.
    g.st.EnemyBase[0] = 1;
    EXPECT_EQ(ClickText(g, 3, 2), "This symbol represents a Zoraki starbase. It is under your control.");

    // A click outside selecting leaves icon and text in the view for the info window and then
    // opens it.
    EXPECT_TRUE(CellClicked(g, 1, 1));
    EXPECT_EQ(g.views.scan.InfoIcon, 2);
    EXPECT_EQ(g.views.scan.InfoText, cases[0].text);
    EXPECT_EQ(shell.shownWindows.back(), frmSRSInfo);
}

// While sectors are being selected the click belongs to the selection: it takes the label away and
// reports false.
TEST_F(ScanViewTest, AClickWhileSelectingOpensNothing) {
    g.st.SelectingSectors = -2;
    g.views.scan.LabelVisible = true;
    EXPECT_FALSE(CellClicked(g, 1, 1));
    EXPECT_FALSE(g.views.scan.LabelVisible);
    EXPECT_TRUE(shell.shownWindows.empty());
}

// Shift also makes the first mark, so one press on an empty cell is one torpedo. The count is kept
// in the view's mark, where a width of 2 means one torpedo.
TEST_F(ScanViewTest, ShiftAddsTorpedoesAndTheNinthPressGoesBackToOne) {
    g.st.SelectingSectors = -3;
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 1};
    for (int want : expected) {
        PressWhileSelecting(g, 2, 2, kShiftKey);
        EXPECT_TRUE(g.views.scan.Marked[2][2]);
        EXPECT_EQ(TorpedoesMarked(g.views.scan, 2, 2), want);
    }
    EXPECT_EQ(g.views.scan.MarkWidth[2][2], 2);
}

// A plain press has to come first, because Ctrl alone marks nothing. Without second-class
// torpedoes the colour stays 13; with them each Ctrl press swaps 13 and 14.
TEST_F(ScanViewTest, CtrlSwitchesTheTorpedoClassOnlyWithSecondClassAboard) {
    g.st.SelectingSectors = -3;
    PressWhileSelecting(g, 2, 2, 0);
    ASSERT_TRUE(g.views.scan.Marked[2][2]);
    PressWhileSelecting(g, 2, 2, kCtrlKey);
    EXPECT_EQ(g.views.scan.MarkColour[2][2], 13);
    g.st.Torpedoes2 = 3;
    PressWhileSelecting(g, 2, 2, kCtrlKey);
    EXPECT_EQ(g.views.scan.MarkColour[2][2], 14);
    PressWhileSelecting(g, 2, 2, kCtrlKey);
    EXPECT_EQ(g.views.scan.MarkColour[2][2], 13);
    PressWhileSelecting(g, 3, 3, kCtrlKey);  // not marked: nothing to switch
    EXPECT_FALSE(g.views.scan.Marked[3][3]);
}

// Builds a mark that differs from the default in both width and colour, so that removing it shows
// the reset. Otherwise the next mark in this cell would start with the old torpedo count and
// class.
TEST_F(ScanViewTest, APlainPressTogglesAndResetsTheMark) {
    g.st.SelectingSectors = -3;
    g.st.Torpedoes2 = 1;
    PressWhileSelecting(g, 2, 2, kShiftKey);
    PressWhileSelecting(g, 2, 2, kShiftKey);
    PressWhileSelecting(g, 2, 2, kCtrlKey);
    PressWhileSelecting(g, 2, 2, kShiftKey | kCtrlKey);  // several keys: a plain toggle
    EXPECT_FALSE(g.views.scan.Marked[2][2]);
    EXPECT_EQ(g.views.scan.MarkWidth[2][2], 2);
    EXPECT_EQ(g.views.scan.MarkColour[2][2], 13);
    g.st.SelectingSectors = -2;  // phasers: Shift alone does nothing
    PressWhileSelecting(g, 4, 4, kShiftKey);
    EXPECT_FALSE(g.views.scan.Marked[4][4]);
    // Alt has no meaning of its own here and acts as a plain press.
    PressWhileSelecting(g, 4, 4, kAltKey);
    EXPECT_TRUE(g.views.scan.Marked[4][4]);
}

// The cell number replaces the waiting value -1. Cell (3, 6) is 2 * 8 + 5 = 21 and arrives as 22;
// the added 1 keeps even cell 0 positive, apart from the negative selecting values.
TEST_F(ScanViewTest, TheCalculatorReceivesTheCellPressed) {
    g.st.SelectingSectors = -1;
    PressWhileSelecting(g, 3, 6, 0);
    EXPECT_EQ(g.st.SelectingSectors, CellOf(3, 6) + 1);
}

// The ring is 15 wider than a cell, so it starts 7.5 before the cell's edge at 3 * 300 = 900.
TEST_F(ScanViewTest, TheRingFollowsTheShipOfTheLastScan) {
    g.st.NeedTactical = kFalse;
    SRS(g);
    const TwipPoint p = ShieldRingPosition(g.views.scan);
    EXPECT_EQ(p.Left, 900 - 7.5);
    EXPECT_EQ(p.Top, 900 - 7.5);
}

}  // namespace
}  // namespace qv
