/*
 * Turns the manual's text file into section names, section lines and printed lines. Nothing is
 * kept between calls: ReadHelpIndex and ReadHelpSection each load the whole file through
 * ReadLines, and a section is found again by its name alone. Both use the same heading test, so a
 * name taken from the index leads back to a heading. WrapHelpForPrint works on text already joined
 * and touches no file, while HelpSectionForWindow picks a section name from a fixed table.
 */
#include "core/HelpText.h"

#include <fstream>

#include "core/Constants.h"

namespace qv {
namespace {

// Reads the file's lines, a carriage return before each line end dropped; false
// when the file cannot be opened or read.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    // Binary mode hands over the line ends untouched, so dropping the carriage return below gives
    // the same lines for either style of line end.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // The loop also stops at the normal end of the file, so only a true read error counts as
    // failure here.
    return !in.bad();
}

}  // namespace

bool IsHelpHeading(const std::string& line) {
    return line.find("***") != std::string::npos;
}

std::string HelpSectionName(const std::string& heading) {
    // "*** Reports ***" has 15 characters, so 7 are kept from position 4: "Reports". Without this
    // test a shorter line would make the unsigned length wrap round.
    if (heading.size() <= 8) return "";
    return heading.substr(4, heading.size() - 8);
}

HelpIndex ReadHelpIndex(const std::string& path) {
    HelpIndex index;
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) return index;
    index.Available = true;
    for (const auto& line : lines)
        if (IsHelpHeading(line)) index.Sections.push_back(HelpSectionName(line));
    return index;
}

std::vector<std::string> ReadHelpSection(const std::string& path, const std::string& name) {
    std::vector<std::string> lines, shown;
    if (!ReadLines(path, lines)) return shown;
    size_t i = 0;
    while (i < lines.size() && !(IsHelpHeading(lines[i]) && HelpSectionName(lines[i]) == name)) ++i;
    if (i == lines.size()) return shown;
    shown.push_back(lines[i]);
    // Steps past the heading first, or the loop would stop on it at once.
    for (++i; i < lines.size() && !IsHelpHeading(lines[i]); ++i) shown.push_back(lines[i]);
    return shown;
}

// Walks the text once, keeping the line being built and where it began. At a space
// the next word is measured up to the following space or line end; when it would
// end past column 80 the line is printed and the space dropped.
std::vector<std::string> WrapHelpForPrint(const std::string& text) {
    std::vector<std::string> printed;
    std::string current;
    size_t start = 0;  // where the current line began in the text
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            printed.push_back(current);
            current.clear();
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        } else if (c == ' ') {
            const size_t next = text.find_first_of(" \r", i + 1);
            const size_t wordEnd = next == std::string::npos ? text.size() : next;
            // A line begun at 0 whose word ends at 80 holds exactly 80 characters and stays; 81
            // breaks. Lines break only at spaces, so an overlong word is never cut.
            if (wordEnd > start + 80) {
                printed.push_back(current);
                current.clear();
                start = i + 1;
            } else {
                current += c;
            }
        } else {
            current += c;
        }
    }
    // The last line may have no line end to flush it; empty text therefore yields one empty line.
    printed.push_back(current);
    return printed;
}

std::string HelpFilePath(const std::string& programFolder) {
    return InFolder(programFolder, kHelpFileName);
}

std::string HelpSectionForWindow(const std::string& windowName) {
    struct Entry {
        const char* window;
        const char* section;
    };
    // ReadHelpSection compares names exactly, so a section string finds its text only if it
    // matches the manual's heading letter for letter.
    static constexpr Entry kSections[] = {
        {"frmOutput", "The Output Log"},
        {"frmBaseReport", "Reports"},
        {"frmDamageReport", "Damage Control"},
        {"frmCommands", "Commands"},
        {"frmCOM", "The Library Computer"},
        {"frmZorakiReport", "Reports"},
        {"frmGalaxy", "Long Range Scan and the Galactic Record"},
        {"frmGeneralReport", "Reports"},
        {"frmOptions", "Options"},
        {"frmStatus", "Status Lights and Gauges"},
        {"frmSRS", "Short Range Scan"},
        {"frmTOR", "Photon Torpedoes"},
        {"frmPHA", "Phasers"},
        {"frmSHE", "Shields"},
        {"frmBars", "Status Lights and Gauges"},
        {"frmDAM", "Damage Control"},
        {"frmDES", "Self-Destruct"},
        {"frmDifficulty", "Starting a Mission"},
        {"frmLibOptions", "The Library Computer"},
        {"frmInfo", "Status Lights and Gauges"},
        {"frmMenu", "Starting a Mission"},
        {"frmNAV", "Navigation"},
        {"frmPRO", "Probes"},
        {"frmQuadSelect", "The Library Computer"},
        {"frmSSControl", "Solar Systems and Planets"},
        {"frmSolarSystem", "Solar Systems and Planets"},
        {"frmSRSInfo", "Short Range Scan"},
        {"frmTargetCalculator", "The Library Computer"},
        {"frmFinalReport", "Scoring"},
        {"frmStars", "The Library Computer"},
        {"frmRespond", "Diplomacy"},
        {"frmHelp", "Using This Manual"},
    };
    for (const Entry& e : kSections)
        if (windowName == e.window) return e.section;
    return "Welcome";
}

}  // namespace qv
