/*
 * Rebuilds the galactic record's model from the game state and has the front end redraw it.
 * FillGalacticRecord does the core work: it writes each cell's code, resets its colour, lets
 * Colour apply the chosen tab and lays the distress blink on top. The refresh, the blink functions
 * and an explaining click go through it, so Blinking and BlinkBright must be set before the call.
 * Quadrant numbers pack three digits: 215 means 2 enemies, starbase 1 and 5 stars.
 */
#include "displays/GalacticRecord.h"

#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "core/Windows.h"

namespace qv {
namespace {

constexpr int kLightGreen = 10, kLightRed = 12, kYellow = 14, kLightCyan = 11, kRed = 4;

bool OnGrid(int row, int col) {
    return row >= 1 && row <= 8 && col >= 1 && col <= 8;
}

// A negative energy rules the base out; an energy of exactly 0 still counts as existing.
bool EnemyBaseExists(const GameState& st) {
    return st.EnemyBase[kEnemyBaseEnergy] >= 0 &&
           OnGrid(st.EnemyBase[kEnemyBaseQuadRow], st.EnemyBase[kEnemyBaseQuadCol]);
}

bool ShipQuadrantValid(const GameState& st) {
    return OnGrid(st.QuadRow, st.QuadCol);
}

// How many of a quadrant's star systems the ship has visited.
int VisitedSystems(const GameState& st, int row, int col) {
    int n = 0;
    for (int s = 1; s <= SystemsOf(st.Galaxy[row][col]) && s <= 4; ++s)
        if (st.SolarSystems[s][row][col].Visited != 0) ++n;
    return n;
}

void Colour(RecordModel& m, const GameState& st) {
    switch (m.Tab) {
        case RecordTab::Starbase:
            if (EnemyBaseExists(st))
                m.CodeColour[st.EnemyBase[kEnemyBaseQuadRow]][st.EnemyBase[kEnemyBaseQuadCol]] =
                    st.EnemyBase[kEnemyBaseCaptured] != 0 ? kLightGreen : kLightRed;
            // Runs after the enemy base, so a starbase in the same quadrant decides the colour.
            for (int i = 1; i <= 3; ++i) {
                const int r = st.StarbaseTable[i][kBaseQuadRow], c = st.StarbaseTable[i][kBaseQuadCol];
                if (st.StarbaseTable[i][kBaseEnergy] < 0 || !OnGrid(r, c)) continue;
                // Below 100 the enemy digit is zero. This reads the true galaxy, not the known
                // one, so the colour can reveal enemies that the code does not yet show.
                m.CodeColour[r][c] = st.Galaxy[r][c] < 100 ? kLightGreen : kLightRed;
            }
            break;
        case RecordTab::Zoraki:
            // Only known contents count here: an unscanned quadrant holds -1 and stays uncoloured.
            for (int r = 1; r <= 8; ++r)
                for (int c = 1; c <= 8; ++c)
                    if (st.KnownGalaxy[r][c] >= 100) m.CodeColour[r][c] = kLightRed;
            // Unlike the starbase tab, this one shows a captured base in light red too.
            if (EnemyBaseExists(st))
                m.CodeColour[st.EnemyBase[kEnemyBaseQuadRow]][st.EnemyBase[kEnemyBaseQuadCol]] = kLightRed;
            break;
        case RecordTab::Stars:
            for (int r = 1; r <= 8; ++r)
                for (int c = 1; c <= 8; ++c) {
                    const int systems = SystemsOf(st.Galaxy[r][c]);
                    if (systems == 0 || st.KnownGalaxy[r][c] < 0) continue;
                    const int visited = VisitedSystems(st, r, c);
                    // With 3 systems, no visits give yellow, 1 or 2 light cyan and 3 light green.
                    m.CodeColour[r][c] = visited == 0 ? kYellow : (visited < systems ? kLightCyan : kLightGreen);
                }
            break;
        case RecordTab::Off: break;
    }
}

}  // namespace

std::string QuadrantCode(const GameState& st, int row, int col) {
    if (!OnGrid(row, col)) return "";
    const int v = st.KnownGalaxy[row][col];
    if (v < 0) return "";
    std::string code = Padded3(v);
    if (EnemyBaseExists(st) && st.EnemyBase[kEnemyBaseQuadRow] == row && st.EnemyBase[kEnemyBaseQuadCol] == col) {
        // Before capture the enemy digit is masked as well, so 305 becomes ?Z5; afterwards only
        // the middle digit changes, giving 3Z5.
        if (st.EnemyBase[kEnemyBaseCaptured] == 0)
            code = "?Z" + code.substr(code.size() - 1);
        else
            code[code.size() - 2] = 'Z';
    }
    return code;
}

void FillGalacticRecord(Game& g) {
    const GameState& st = g.st;
    RecordModel& m = g.views.record;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            // Before the first mission has set the ship up the record shows nothing.
            m.Code[r][c] = st.MaxEnergy == 0 || m.ValuesHidden ? std::string() : QuadrantCode(st, r, c);
            // Clearing the colour here removes what another tab or an ended blink left behind.
            m.CodeColour[r][c] = 0;
            m.Sunken[r][c] = ShipQuadrantValid(st) && r == st.QuadRow && c == st.QuadCol;
        }
    Colour(m, st);
    // A calling starbase's code switches between light red and red, whatever the tab.
    if (m.Blinking)
        for (int i = 1; i <= 3; ++i) {
            const int r = st.StarbaseTable[i][kBaseQuadRow], c = st.StarbaseTable[i][kBaseQuadCol];
            if (st.StarbaseTable[i][kBaseEnergy] > 0 && st.StarbaseDistress[i] != 0 && OnGrid(r, c))
                m.CodeColour[r][c] = m.BlinkBright ? kRed : kLightRed;
        }
}

void RefreshGalacticRecord(Game& g) {
    GameState& st = g.st;
    RecordModel& m = g.views.record;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            m.GalaxyBack[r][c] = CellBack::Normal;
            m.Selected[r][c] = false;
        }
    // Must come before the fill, so that the present contents of the ship's own quadrant appear in
    // this redraw.
    if (ShipQuadrantValid(st)) st.KnownGalaxy[st.QuadRow][st.QuadCol] = st.Galaxy[st.QuadRow][st.QuadCol];
    FillGalacticRecord(g);
    g.ui.RedrawGalaxy();
}

bool StarbaseAlarmWanted(const GameState& st) {
    for (int i = 1; i <= 3; ++i)
        if (st.StarbaseTable[i][kBaseEnergy] > 0 && st.StarbaseDistress[i] != 0) return true;
    return false;
}

void UpdateGalaxyBlink(Game& g) {
    RecordModel& m = g.views.record;
    const bool wanted = StarbaseAlarmWanted(g.st);
    // Returning when nothing changed leaves the blink phase alone, so the end of a turn does not
    // disturb a running blink.
    if (wanted == m.Blinking) return;
    m.Blinking = wanted;
    m.BlinkBright = false;
    FillGalacticRecord(g);
    g.ui.RedrawGalaxy();
}

bool GalaxyBlinkTick(Game& g) {
    RecordModel& m = g.views.record;
    m.Blinking = StarbaseAlarmWanted(g.st);
    // Flips the phase on each tick while a starbase calls, so the first tick after
    // UpdateGalaxyBlink starts the blink shows red. Once the calls end, the fill below restores
    // the tab's colours and the false result reports that blinking is over.
    m.BlinkBright = m.Blinking && !m.BlinkBright;
    FillGalacticRecord(g);
    g.ui.RedrawGalaxy();
    return m.Blinking;
}

std::string QuadrantCodeExplanation(const GameState& st, const std::string& code) {
    const std::string enemies = st.EnemyName + "s";
    // The checks for an empty code matter for the last digit, where size() - 1 would wrap round
    // and make substr throw.
    const std::string h = code.empty() ? "" : code.substr(0, 1);
    const std::string t = code.empty() ? "" : code.substr(code.size() - 1);
    const std::string mid = code.size() >= 2 ? code.substr(1, 1) : "";
    std::string base;
    if (mid == "1" || mid == "2" || mid == "3")
        base = mid + " Starbase " + mid + " is here";
    else if (mid == "Z")
        base = "Z " + st.EnemyName + " starbase is here";
    else
        base = mid + " No starbase";
    return JoinLines({"These panels contain information about", "the quadrants they represent.  The first",
                      "digit of the number is the number of", enemies + " in that quadrant.  The second",
                      "digit is not 0 if there is a starbase in", "that quadrant.  It could be 1, 2, 3, or Z.",
                      "The third digit is the number of stars", "in the system.", "",
                      std::string(14, ' ') + code + "\t" + h + " " + enemies, "              | | |\t" + base,
                      "             /  |  \\\t" + t + " Stars", enemies + " | Stars", "                |",
                      "         Starbase"});
}

void ClickQuadrant(Game& g, int cell) {
    if (cell < 0 || cell > 63) return;
    // Cells count from 0 along the rows: cell 10 is row 2, column 3.
    const int row = cell / 8 + 1, col = cell % 8 + 1;
    RecordModel& m = g.views.record;
    if (g.st.SelectingQuadrant != 0) {
        // The stored choice is 1 to 64, never 0, so selection stays on and a later click can
        // replace it.
        g.st.SelectingQuadrant = static_cast<Flag>(cell + 1);
        for (auto& line : m.Selected)
            for (bool& s : line) s = false;
        m.Selected[row][col] = true;
        g.ui.RedrawGalaxy();
        return;
    }
    // Refilled first so the explanation matches the present state; a hidden or unscanned quadrant
    // has an empty code and gets no message.
    FillGalacticRecord(g);
    if (m.Code[row][col].empty()) return;
    MessageBox(g, kMsgAlways, QuadrantCodeExplanation(g.st, m.Code[row][col]));
}

}  // namespace qv
