// The printer's side of printing a text: lines already laid out are sent to the
// printer the player picks, a new page begun whenever one is full.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace qv::ui {

// Asks for the printer and prints; false when the player cancelled.
bool PrintLines(QWidget* parent, const std::vector<std::string>& lines);

}  // namespace qv::ui
