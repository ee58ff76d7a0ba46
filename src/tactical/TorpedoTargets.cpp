/*
 * Keeps the list of torpedoes to be fired and moves it between the torpedo window and the marks on
 * the scan view. TorpedoAdd and TorpedoEdit set SelectingSectors to -3 and bring the scan window
 * forward; the next activation that is not skipped turns the marks into entries through
 * TakeTorpedoMarks and sets the value back to 0. New entries and changes of class lead to a fresh
 * sort, because list order is launch order. TorpedoAccept checks the list against both stores,
 * saves it as Previous and hands over to FireTorpedoes.
 */
#include "tactical/TorpedoTargets.h"

#include <algorithm>

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "tactical/PhaserTargets.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanCycle.h"
#include "tactical/ScanView.h"
#include "tactical/TargetListRules.h"
#include "tactical/Torpedoes.h"

namespace qv {
namespace {

TorpedoTarget MakeTorpedo(const GameState& st, int row, int col, int cls) {
    TorpedoTarget t;
    t.Row = static_cast<int16_t>(row);
    t.Col = static_cast<int16_t>(col);
    t.Class = static_cast<int16_t>(cls);
    t.Dist = DistanceFromShip(st, row, col);
    return t;
}

}  // namespace

void TorpedoOpen(Game& g) {
    if (g.st.Torpedoes + g.st.Torpedoes2 > 0) {
        g.views.torpedoes.List.clear();
        g.ui.ShowWindow(frmTOR, false);
    } else {
        MessageBox(g, kMsgOutOfTorpedoes, "No Photons!");
    }
}

int TorpedoCapacity(const Game& g) {
    const int aboard = g.st.Torpedoes + g.st.Torpedoes2;
    return aboard >= kMaxTorpedoTargets ? kMaxTorpedoTargets : aboard;
}

// Can be negative: a restored list of 8 with 3 torpedoes aboard gives 3 - 8 = -5, so callers must
// treat anything below 1 as full.
int TorpedoRoom(const Game& g) {
    return TorpedoCapacity(g) - static_cast<int>(g.views.torpedoes.List.size());
}

// The line doubles as the sort key. A star sorts before "D", which puts class 2 and up first;
// distances compare as text, which agrees with their value while they have one digit before the
// point. Rewording the line can change the launch order.
std::string TorpedoEntryText(const TorpedoTarget& t) {
    std::string text = t.Class >= 2 ? "*" + Trim(t.Class) + "*" : "";
    return text + "Dist: " + Fixed(t.Dist, 2) + "   Sector:" + Str(t.Row) + "," + Trim(t.Col);
}

void SortTorpedoes(std::vector<TorpedoTarget>& list) {
    std::stable_sort(list.begin(), list.end(), [](const TorpedoTarget& a, const TorpedoTarget& b) {
        return TorpedoEntryText(a) < TorpedoEntryText(b);
    });
}

void TorpedoAdd(Game& g) {
    const int room = TorpedoRoom(g);
    if (room <= 0) {
        MessageBox(g, kMsgAlways, "Cannot target any more sectors.");
        return;
    }
    // The next TorpedoActivate then merely clears SkipActivate and returns, leaving the marks for
    // the activation after it.
    if (g.st.QuietDialogs) g.st.SkipActivate = 1;
    std::string text = "Click on up to" + Str(room) +
                       " sectors in the SRS window and then click on the Torpedo Fire window." + kNewLine +
                       "Use the SHIFT key to fire more than one torpedo to one sector.";
    if (g.st.Torpedoes2 > 0) text += kNewLine + "Use the CTRL key to switch torpedo class.";
    MessageBox(g, kMsgAlways, text);
    g.st.SelectingSectors = -3;
    g.ui.BringToFront(frmSRS);
}

bool TakeTorpedoMarks(Game& g) {
    GameState& st = g.st;
    const ScanModel& scan = g.views.scan;
    const int room = TorpedoRoom(g);
    std::vector<TorpedoTarget> taken;
    int count = 0;
    bool full = false;
    for (int cell = 0; cell < 64 && !full; ++cell) {
        const int row = RowOfCell(cell), col = ColOfCell(cell);
        if (!scan.Marked[row][col]) continue;
        const int cls = scan.MarkColour[row][col] == kMarkColourSecond ? st.TorpedoClass : 1;
        for (int n = 0; n < TorpedoesMarked(scan, row, col); ++n) {
            ++count;
            // The torpedo that exceeds the room ends both loops, but those before it are kept:
            // with room for 2 and three marked on one sector, two are taken and the message gets a
            // count of 3.
            if (count > room) {
                if (st.QuietDialogs) st.SkipActivate = 1;
                MessageBox(g, kMsgTooManySectors, TooManySectorsText(count, row, col));
                full = true;
                break;
            }
            taken.push_back(MakeTorpedo(st, row, col, cls));
        }
    }
    // The marks must be copied into taken before this scan clears them. If the scan ends the
    // mission, the list stays as it was.
    SRS(g);
    if (!st.GameInProgress) return false;
    std::vector<TorpedoTarget>& list = g.views.torpedoes.List;
    list.insert(list.end(), taken.begin(), taken.end());
    SortTorpedoes(list);
    return true;
}

void TorpedoActivate(Game& g) {
    GameState& st = g.st;
    TorpedoWindow& w = g.views.torpedoes;
    if (st.SkipActivate == 1) {
        st.SkipActivate = 0;
        return;
    }
    if (st.SelectingSectors != 0) {
        TakeTorpedoMarks(g);
    } else {
        w.AutoTargetEnabled = !SystemDamaged(st, kLibraryComputer) && !SystemDamaged(st, kShortRangeScanners);
        w.SelectAllReadsSelect = true;
        for (TorpedoTarget& t : w.List) t.Selected = false;
    }
    // Reset whatever TakeTorpedoMarks returned, so one selection is not taken twice.
    st.SelectingSectors = 0;
    w.SwitchClassVisible = st.Torpedoes2 > 0;
}

void TorpedoEdit(Game& g) {
    ScanModel& s = g.views.scan;
    for (const TorpedoTarget& t : g.views.torpedoes.List) {
        if (!OnMap(t.Row, t.Col)) continue;
        const bool wasHidden = !s.Marked[t.Row][t.Col];
        s.Marked[t.Row][t.Col] = true;
        if (t.Class >= 2) s.MarkColour[t.Row][t.Col] = kMarkColourSecond;
        // The width is one more than the number of torpedoes: an unmarked cell restarts at 1 and
        // goes to 2 for its first torpedo, and a third one there makes it 4.
        int16_t& width = s.MarkWidth[t.Row][t.Col];
        if (wasHidden) width = 1;
        ++width;
        if (width > 9) width = kMarkWidthPlain;
    }
    g.views.torpedoes.List.clear();
    g.st.SelectingSectors = -3;
    g.ui.BringToFront(frmSRS);
}

// Swaps class without looking at the stores; TorpedoAccept makes that check. The sort must follow
// because the class is part of the key.
void TorpedoSwitchClass(Game& g) {
    for (TorpedoTarget& t : g.views.torpedoes.List)
        if (t.Selected) t.Class = static_cast<int16_t>(t.Class == 1 ? g.st.TorpedoClass : 1);
    SortTorpedoes(g.views.torpedoes.List);
}

void TorpedoInfo(Game& g) {
    ShowSelectedInfo(g, g.views.torpedoes.List);
}

void TorpedoSelectAll(Game& g) {
    ToggleSelectAll(g.views.torpedoes);
}

void TorpedoRemove(Game& g) {
    RemoveSelected(g.views.torpedoes.List);
}

void TorpedoClearAll(Game& g) {
    g.views.torpedoes.List.clear();
}

void TorpedoPrevious(Game& g) {
    g.views.torpedoes.List = g.views.torpedoes.Previous;
    // Previous was saved together with its selection, which must not come back with it.
    for (TorpedoTarget& t : g.views.torpedoes.List) t.Selected = false;
}

void TorpedoCancel(Game& g) {
    g.ui.HideWindow(frmTOR);
}

TorpedoAcceptResult TorpedoAccept(Game& g) {
    int n1 = 0, n2 = 0;
    for (const TorpedoTarget& t : g.views.torpedoes.List) (t.Class == 1 ? n1 : n2)++;
    if (n1 > g.st.Torpedoes) {
        MessageBox(g, kMsgAlways, "You do not have that many Class 1 torpedos.");
        return TorpedoAcceptResult::TooManyFirstClass;
    }
    if (n2 > g.st.Torpedoes2) {
        MessageBox(g, kMsgAlways, "You do not have that many Class " + Trim(g.st.TorpedoClass) + " torpedos.");
        return TorpedoAcceptResult::TooManySecondClass;
    }
    g.ui.HideWindow(frmTOR);
    // An empty list passes both checks and gets here too; FireTorpedoes then reports it, and the
    // result is still Fired.
    g.views.torpedoes.Previous = g.views.torpedoes.List;
    FireTorpedoes(g);
    return TorpedoAcceptResult::Fired;
}

}  // namespace qv
