#include "tactical/Movement.h"

#include <cstdlib>

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Mission.h"
#include "core/Panel.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "displays/NumberText.h"
#include "planets/SolarControl.h"
#include "systems/PassTime.h"
#include "systems/Shields.h"
#include "tactical/Docking.h"
#include "tactical/LongRangeScan.h"
#include "tactical/NavigationModel.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanCycle.h"
#include "tactical/SectorDrawing.h"
#include "tactical/StarbaseEvents.h"

namespace qv {
namespace {

int GalaxyRow(const GameState& st) {
    return (st.QuadRow - 1) * 8 + st.SectorRow;
}
int GalaxyCol(const GameState& st) {
    return (st.QuadCol - 1) * 8 + st.SectorCol;
}

struct Position {
    int quadRow, quadCol, sectorRow, sectorCol;
};

// The assimilating vessel does not let the ship out of its sight: it jumps after
// it and stops a little short, on the side the ship came from.
void Pursue(GameState& st, const Position& start) {
    int16_t* a = st.AssimilatorPos;
    if (a[1] != start.quadRow || a[2] != start.quadCol) return;
    a[1] = st.QuadRow;
    a[2] = st.QuadCol;
    int dr = std::abs(start.sectorRow - a[3]) - 1, dc = std::abs(start.sectorCol - a[4]) - 1;
    if (dr < 0) dr = 0;
    if (dc < 0) dc = 0;
    if (dr == 0 && dc == 0) {
        dr = std::abs(start.sectorRow - a[3]);
        dc = std::abs(start.sectorCol - a[4]);
    }
    int row = st.SectorRow - dr, col = st.SectorCol - dc;
    if (row < 1) row += 2 * dr;
    if (col < 1) col += 2 * dc;
    if (row > 8) {
        ++a[1];
        row -= 8;
    }
    if (col > 8) {
        ++a[2];
        col -= 8;
    }
    if (a[1] > 8) a[1] = 8;
    if (a[2] > 8) a[2] = 8;
    st.AssimilatorFollowed = kTrue;
    // Within the quadrant both were in, a sector something else holds (an enemy, a
    // star, a starbase) stops it where it was, so that no two share a sector; in a
    // new quadrant its set-up finds the vessel a free sector.
    const bool stayedInQuadrant = a[1] == start.quadRow && a[2] == start.quadCol;
    const int there = st.SectorMap[row][col];
    const bool shipsOldSector = row == start.sectorRow && col == start.sectorCol;
    if (stayedInQuadrant && there != kEmpty && there != kAssimilator && !shipsOldSector) return;
    a[3] = static_cast<int16_t>(row);
    a[4] = static_cast<int16_t>(col);
}

// An energy deficit is paid from the shields while shield control works and the
// shields can pay it all; otherwise it stays for the mission's judgement.
void CoverDeficit(Game& g) {
    GameState& st = g.st;
    if (st.Energy >= 0 || st.SystemDamage[kShieldControl] > 0 || -st.Energy >= st.Shields) return;
    const std::string text = "Power from shields to complete maneuver.";
    PrintOutput(g, text);
    MessageBox(g, kMsgAlways, text);
    st.Shields = static_cast<int16_t>(st.Shields + st.Energy);
    st.Energy = 0;
}

// A sector number that left 1..8 moves into the neighbouring quadrant.
void WrapIntoQuadrant(int16_t& quadrant, int16_t& sector) {
    if (sector < 1) {
        --quadrant;
        sector = static_cast<int16_t>(sector + 8);
    } else if (sector > 8) {
        ++quadrant;
        sector = static_cast<int16_t>(sector - 8);
    }
}

bool MayStandOn(int code) {
    return code == kEmpty || code == kShip || code == kStarSystem;
}

// One sector at a time back along the line the ship came, until it stands on empty
// space, its own mark or a star system. A step over a quadrant edge takes the ship
// into that quadrant, whose map is then built so the search goes on against it.
bool BackOff(Game& g, const Position& start) {
    GameState& st = g.st;
    const int startRow = (start.quadRow - 1) * 8 + start.sectorRow;
    const int startCol = (start.quadCol - 1) * 8 + start.sectorCol;
    bool backed = false;
    while (!MayStandOn(st.SectorMap[st.SectorRow][st.SectorCol])) {
        const long long dr = GalaxyRow(st) - startRow, dc = GalaxyCol(st) - startCol;
        if (dr == 0 && dc == 0) break;  // back where it started: nowhere further to go
        const int sr = dc == 0 ? Sgn(dr) : Sgn(Int(static_cast<double>(dr) / std::llabs(dc) + 0.5));
        const int sc = dr == 0 ? Sgn(dc) : Sgn(Int(static_cast<double>(dc) / std::llabs(dr) + 0.5));
        const int oldQuadRow = st.QuadRow, oldQuadCol = st.QuadCol;
        st.SectorRow = static_cast<int16_t>(st.SectorRow - sr);
        st.SectorCol = static_cast<int16_t>(st.SectorCol - sc);
        WrapIntoQuadrant(st.QuadRow, st.SectorRow);
        WrapIntoQuadrant(st.QuadCol, st.SectorCol);
        backed = true;
        if (st.QuadRow != oldQuadRow || st.QuadCol != oldQuadCol) {
            st.KnownGalaxy[st.QuadRow][st.QuadCol] = st.Galaxy[st.QuadRow][st.QuadCol];
            st.NeedTactical = kTrue;
            MakeTactical(g);
        }
    }
    // The ship keeps its mark on the map, which a damaged scanner does not redraw.
    if (st.SectorMap[st.SectorRow][st.SectorCol] == kEmpty) st.SectorMap[st.SectorRow][st.SectorCol] = kShip;
    return backed;
}

void PrintArrival(Game& g) {
    const GameState& st = g.st;
    if (AtLastAttackQuadrant(st))
        PrintOutput(g, "Entering sector" + Str(st.SectorRow) + " ," + Str(st.SectorCol));
    else
        PrintOutput(g, "Entering quadrant" + Str(st.QuadRow) + " ," + Str(st.QuadCol) + "  Sector" + Str(st.SectorRow) +
                           " ," + Str(st.SectorCol));
}

const char* const kBattleQuestion = "Your ship is about to enter battle.  Do you want to raise shields?";

// A new quadrant (or leaving a starbase) deals with the shields: the computer raises
// them at the entry scan, or, when it may not, the player is asked before battle.
void ShieldsAtEntry(Game& g) {
    GameState& st = g.st;
    if (!st.Docked)
        for (int s = 1; s <= 10; ++s) st.QuadEnemyCaptured[s] = 0;
    st.Docked = kFalse;
    if (g.opt.SheFrequency == ShieldFrequency::NoAutomatic) {
        const bool battle = st.Galaxy[st.QuadRow][st.QuadCol] > 99 || EnemyBaseThreat(st);
        if (battle && st.Shields == 0 && st.SystemDamage[kShieldControl] <= 0 &&
            MessageQuery(g, kMsgAlways, kBattleQuestion, kButtonsYesNo + kIconQuestion) == kYes)
            OpenShieldControl(g, 1);
        return;
    }
    st.ShieldSettings[kShieldEntryScan] = 1;
    SRS(g);
}

// The computer panel's "LRS" box scans on arrival in a new quadrant.
void ArrivalLongRangeScan(Game& g, const Position& start) {
    GameState& st = g.st;
    if (!g.opt.ComputerLRS || !g.ui.IsVisible(frmCOM)) return;
    if (LastOutputLine(g) == kLrsHeading) return;
    if (st.QuadRow == start.quadRow && st.QuadCol == start.quadCol) return;
    if (st.SystemDamage[kLongRangeScanners] > 0) return;
    PrintOutput(g, kLrsHeading);
    PassTime(g, 0.1f * st.SensorRange);
    LongRangeScan(g);
    g.ui.RedrawGalaxy();
    if (g.ui.IsVisible(frmGalaxy)) g.ui.BringToFront(frmGalaxy);
}

bool Adjacent(const GameState& st, int row, int col) {
    return row >= 1 && std::abs(st.SectorRow - row) <= 1 && std::abs(st.SectorCol - col) <= 1;
}

// Inside the quadrant: next to a starbase (or the captured enemy starbase) the
// ship is offered docking. On arrival from outside: the starbase's greeting.
// Returns false when the turn has already been ended or the mission is over.
bool WelcomeOrDock(Game& g, const Position& start) {
    GameState& st = g.st;
    const bool friendly = st.QuadStarbase > 0;
    const bool enemyBase =
        st.EnemyBase[kEnemyBaseQuadRow] == st.QuadRow && st.EnemyBase[kEnemyBaseQuadCol] == st.QuadCol;
    if (!friendly && !enemyBase) return true;
    if (st.QuadRow == start.quadRow && st.QuadCol == start.quadCol) {
        int row = 0, col = 0;
        if (friendly) {
            row = st.StarbaseSectors[st.QuadStarbase][1];
            col = st.StarbaseSectors[st.QuadStarbase][2];
        } else if (st.EnemyBase[kEnemyBaseCaptured] != 0) {
            row = st.EnemyBase[kEnemyBaseSectorRow];
            col = st.EnemyBase[kEnemyBaseSectorCol];
        }
        if (!Adjacent(st, row, col)) return true;
        SRS(g);
        if (!st.GameInProgress) return false;
        if (MessageQuery(g, kMsgAlways, "Do you want to dock?", kButtonsYesNo + kIconQuestion) != kNo) {
            if (!friendly) st.QuadStarbase = 0;
            st.DockRequested = 1;
            DockAtStarbase(g);
        }
        return true;
    }
    std::string text;
    if (!friendly) {
        if (st.EnemyBase[kEnemyBaseCaptured] != 0)
            text = "The " + st.EnemyName + " Starbase welcomes you to its quadrant.";
        else if (st.EnemyBase[kEnemyBaseEnergy] > st.EnemyBaseMaxStrength / 4.0)
            text = st.EnemyName + " Starbase: Prepare to die " + st.Rank + " " + st.PlayerName + "!";
    } else if (st.StarbaseDistress[st.QuadStarbase] == 0) {
        text = "Starbase" + Str(st.QuadStarbase) + " welcomes you to its quadrant.";
    }
    if (text.empty()) {
        // A crippled enemy starbase has nothing to say; a starbase under attack is
        // too busy calling for help.
        EndTheTurn(g);
        return false;
    }
    LogAndShow(g, kMsgStarbaseWelcome, text);
    return true;
}

// Half-typed text ("", "-", ".") waits for the next key instead of a message.
bool StillTyping(const std::string& text) {
    const std::string t = TrimBlanks(text);
    return t.empty() || t == "-" || t == "." || t == "-.";
}

}  // namespace

void MoveShip(Game& g, int quadRow, int quadCol, int sectorRow, int sectorCol) {
    GameState& st = g.st;
    Guarded(
        g, "ZORARIV : MoveShip",
        [&](std::string& step) {
            step = "Init";
            const Position start{st.QuadRow, st.QuadCol, st.SectorRow, st.SectorCol};
            if (g.views.scan.TractorTimerRunning) {
                MessageBox(g, kMsgAlways,
                           "The " + st.AssimilatorName + " tractor beam prevents your ship from moving.");
            } else {
                st.QuadRow = static_cast<int16_t>(quadRow);
                st.QuadCol = static_cast<int16_t>(quadCol);
                st.SectorRow = static_cast<int16_t>(sectorRow);
                st.SectorCol = static_cast<int16_t>(sectorCol);
            }
            Pursue(st, start);
            st.AttackPending = 1;
            PrintOutput(g, "");
            const bool newQuadrant = !AtLastAttackQuadrant(st);
            if (newQuadrant) st.NeedTactical = kTrue;
            st.KnownGalaxy[st.QuadRow][st.QuadCol] = st.Galaxy[st.QuadRow][st.QuadCol];
            step = "Update";
            g.ui.RedrawGalaxy();
            CoverDeficit(g);
            if (st.Condition == "DOCKED") st.Condition = "GREEN";
            if (newQuadrant) {
                st.EnemyBaseAnnounced = kFalse;
                g.views.status.EnemyLightCaption = " " + Upper(st.EnemyName) + "S PRESENT";
            }
            step = "MakeTactical";
            if (st.NeedTactical) MakeTactical(g);
            step = "PlaceShip";
            if (BackOff(g, start))
                PrintOutput(
                    g, "Engine shutdown at" + Str(st.SectorRow) + " ," + Str(st.SectorCol) + " due to bad navigation.");
            PrintArrival(g);
            if (!AtLastAttackQuadrant(st) || st.Docked) {
                step = "Shields";
                ShieldsAtEntry(g);
            }
            UpdateCondition(g);
            step = "SRS";
            if (st.ShieldSettings[kShieldEntryScan] != 0)
                st.ShieldSettings[kShieldEntryScan] = 0;
            else
                SRS(g);
            if (!st.GameInProgress) return;
            step = "LRS";
            ArrivalLongRangeScan(g, start);
            if (st.SectorMap[st.SectorRow][st.SectorCol] == kStarSystem) {
                step = "EnterSolarSystem";
                EnterSolarSystem(g);
            } else {
                step = "Welcome/Dock";
                if (!WelcomeOrDock(g, start)) return;
            }
            EndTheTurn(g);
        },
        "Init");
}

bool CourseTextChanged(Game& g, const std::string& text) {
    if (StillTyping(text) || TrimBlanks(text) == kCourseCancelled || CourseTextInRange(text)) return false;
    MessageBox(g, kMsgAlways, "Course out of range!");
    return true;
}

bool WarpTextChanged(Game& g, const std::string& text, float warpLimit) {
    if (StillTyping(text) || WarpTextInRange(text, warpLimit)) return false;
    MessageBox(g, kMsgAlways, "Warp Factor out of range!");
    return true;
}

NavResult NavigateAccept(Game& g, const std::string& courseText, const std::string& warpText, float warpLimit) {
    GameState& st = g.st;
    if (TrimBlanks(courseText) == kCourseCancelled) return NavResult::Cancelled;
    if (!CourseTextInRange(courseText)) {
        MessageBox(g, kMsgAlways, "Course out of range!");
        return NavResult::CourseOutOfRange;
    }
    if (!WarpTextInRange(warpText, warpLimit)) {
        MessageBox(g, kMsgAlways, "Warp Factor out of range!");
        return NavResult::WarpOutOfRange;
    }
    PrintOutput(g, "");
    PrintOutput(g, "Navigation:");
    PrintOutput(g, "");
    PrintOutput(g, "    Course: " + courseText);
    PrintOutput(g, "    Warp Factor: " + warpText);
    g.ui.HideWindow(frmNAV);

    const float course = static_cast<float>(*ParseNumber(courseText));
    const float warp = static_cast<float>(*ParseNumber(warpText));
    const float distance = WarpDistance(warp);
    st.WarpFactor = distance / 8;
    PassTime(g, MoveDays(warp));
    st.Energy = static_cast<int32_t>(Int(static_cast<double>(st.Energy) - 10 - distance));

    const Displacement d = CourseDisplacement(course, distance);
    const int row = GalaxyRow(st) + d.rows, col = GalaxyCol(st) + d.cols;
    if (row < 1 || row > 64 || col < 1 || col > 64) {
        MessageBox(g, kMsgAlways, "That would take the ship out of the galaxy!");
        return NavResult::LeftGalaxy;
    }
    if (st.SectorMap[st.SectorRow][st.SectorCol] == kShip) st.SectorMap[st.SectorRow][st.SectorCol] = kEmpty;
    MoveShip(g, (row - 1) / 8 + 1, (col - 1) / 8 + 1, (row - 1) % 8 + 1, (col - 1) % 8 + 1);

    RepaintGauges(g);
    RepaintStatusLine(g);
    RepaintGeneralReport(g);
    RepaintEnemyReport(g);
    RepaintStarbaseReport(g);  // its "ATTACK" follows the ship into the enemy starbase's quadrant
    RepaintCommandButtons(g);
    g.ui.RedrawGalaxy();
    EndTheTurn(g);
    return NavResult::Moved;
}

}  // namespace qv
