// The page layout of a printed output log: a header line of date, title and time,
// then pages of log lines, each ending with a "Page n of m" footer. The printer
// gives its page in character cells: H lines by W characters.
#pragma once

#include <string>
#include <vector>

namespace qv {

// The page count the print question announces: lines / (H - 8), as a number
// formatted without decimals (halves to even).
std::string PrintPagesText(size_t lineCount, int pageLines);
// The question asked before printing.
std::string PrintQuestion(size_t lineCount, int pageLines);

struct PrintedPage {
    std::vector<std::string> lines;
};

// Lays out the whole document. The header stands on the first page only.
std::vector<PrintedPage> LayoutPrint(const std::vector<std::string>& log, int pageLines, int pageWidth,
                                     const std::string& date, const std::string& time, const std::string& title);

}  // namespace qv
