// The buttons the phaser and torpedo windows share over their target lists: the
// information on each selected entry, "Select All" (which reads "Deselect All" after
// use) and "Remove" of the selected entries. Both lists hold entries with Row, Col
// and Selected.
#pragma once

#include <vector>

#include "core/Game.h"
#include "tactical/PhaserTargets.h"  // ShowTargetInfo

namespace qv {

// The list is copied first: an information message may let the window change it.
template <class Target>
void ShowSelectedInfo(Game& g, const std::vector<Target>& shown) {
    const std::vector<Target> list = shown;
    for (const Target& t : list)
        if (t.Selected) ShowTargetInfo(g, t.Row, t.Col);
}

template <class Window>
void ToggleSelectAll(Window& w) {
    const bool select = w.SelectAllReadsSelect;
    for (auto& t : w.List) t.Selected = select;
    w.SelectAllReadsSelect = !select;
}

template <class Target>
void RemoveSelected(std::vector<Target>& list) {
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].Selected) list.erase(list.begin() + static_cast<long>(i));
}

}  // namespace qv
