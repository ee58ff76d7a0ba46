// The printer's side of printing a text: lines already laid out are sent to the
// printer the player picks (through the print plugin), a new page begun whenever
// one is full.
#pragma once

#include <string>
#include <vector>

#include "core/Game.h"

class QWidget;

namespace qv::ui {

// Asks for the printer and prints; false when the player cancelled or printing is
// not available.
bool PrintLines(Game& g, QWidget* parent, const std::vector<std::string>& lines);

}  // namespace qv::ui
