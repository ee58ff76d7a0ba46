/*
 * Lays a log out as text pages for a printer measured in character cells. PrintPagesText works out
 * the page total, which the question and the footers share, and LayoutPrint fills the pages from
 * the log in order.
 */
#include "core/PrintLayout.h"

#include "core/Text.h"

namespace qv {
namespace {

// A run of blanks whose length comes from a sum with halves in it (half a page
// width, half a title): the count is rounded, halves to the even neighbour.
std::string Spaces(double n) {
    // 2.5 becomes 2 and 3.5 becomes 4. A narrow page can make the count negative, which must give
    // no blanks rather than a huge size_t.
    const long long k = RoundEvenInt(n);
    return std::string(k > 0 ? static_cast<size_t>(k) : 0, ' ');
}

}  // namespace

std::string PrintPagesText(size_t lineCount, int pageLines) {
    // Eight lines of each page are held back from the log; the floor of 1 avoids dividing by zero
    // on very short pages.
    int per = pageLines - 8;
    if (per < 1) per = 1;
    return Fixed(RoundEven(static_cast<double>(lineCount) / per), 0);
}

std::string PrintQuestion(size_t lineCount, int pageLines) {
    return "This will take " + PrintPagesText(lineCount, pageLines) + " pages.  Do you want to print it?";
}

std::vector<PrintedPage> LayoutPrint(const std::vector<std::string>& log, int pageLines, int pageWidth,
                                     const std::string& date, const std::string& time, const std::string& title) {
    const double W = pageWidth;
    const double t = static_cast<double>(title.size());
    std::vector<PrintedPage> pages(1);
    // With W = 80, a 10-character date and a 10-character title, the first gap is 40 - 10 - 5 - 8
    // = 17 blanks.
    pages[0].lines.push_back(date + Spaces(W / 2 - static_cast<double>(date.size()) - t / 2 - 8) + title +
                             Spaces(W / 2 - static_cast<double>(time.size()) - t / 2 - 9) + time);
    pages[0].lines.push_back("");
    const size_t per = static_cast<size_t>(pageLines - 8 > 0 ? pageLines - 8 : 1);
    const std::string total = PrintPagesText(log.size(), pageLines);
    size_t next = 0;
    int pageNo = 1;
    // An empty log skips the loop and leaves one page with the header and no footer.
    while (next < log.size()) {
        if (pageNo > 1) pages.emplace_back();
        PrintedPage& p = pages.back();
        // Blank lines pad a short last page, so its footer keeps its place.
        for (size_t k = 0; k < per; ++k, ++next) p.lines.push_back(next < log.size() ? log[next] : "");
        p.lines.push_back("");
        p.lines.push_back(Spaces(W / 2 - 14) + "Page " + std::to_string(pageNo) + " of " + total);
        ++pageNo;
    }
    return pages;
}

}  // namespace qv
