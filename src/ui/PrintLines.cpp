/*
 * Splits laid-out lines into pages of the chosen printer's height and hands them over in one call.
 */
#include "ui/PrintLines.h"

#include "ui/Printing.h"

namespace qv::ui {

bool PrintLines(Game& g, QWidget* parent, const std::vector<std::string>& lines) {
    PrintBackend* printer = Printer(g);
    if (!printer) return false;
    if (!printer->Choose(parent)) return false;
    int pageLines = 60, pageWidth = 80;
    printer->PageCells(pageLines, pageWidth);
    // Keeps the modulo below from dividing by zero.
    if (pageLines < 1) pageLines = 1;
    std::vector<std::vector<std::string>> pages;
    for (size_t i = 0; i < lines.size(); ++i) {
        // With 60 lines to a page, 130 lines give pages of 60, 60 and 10; no lines give no pages.
        if (i % static_cast<size_t>(pageLines) == 0) pages.emplace_back();
        pages.back().push_back(lines[i]);
    }
    printer->Print(pages);
    return true;
}

}  // namespace qv::ui
