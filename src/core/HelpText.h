// The game's manual, HELP.TXT: plain text cut into sections by heading lines
// ("*** Name ***"). The help window lists the sections and shows one at a time; the
// console's "manual" prints them; both read the file through these functions. Also
// the 80-column layout a help section is printed in.
#pragma once

#include <string>
#include <vector>

namespace qv {

// A line holding "***" anywhere starts a section.
bool IsHelpHeading(const std::string& line);
// The name of a heading line: the line without its first four and last four
// characters; a heading too short for both is the empty name.
std::string HelpSectionName(const std::string& heading);

// What the help window knows after reading the file once: whether it could be read,
// and the section names in file order.
struct HelpIndex {
    bool Available = false;
    std::vector<std::string> Sections;
};
HelpIndex ReadHelpIndex(const std::string& path);

// The lines shown for a section, read afresh from the file: its heading line, stars
// included, then every line up to the next heading or the end of the file. The first
// section of that name counts; empty when there is none or the file cannot be read.
std::vector<std::string> ReadHelpSection(const std::string& path, const std::string& name);

// The text the help window starts with, and the one it shows when the file is missing.
inline constexpr const char* kHelpChooseSection = "Choose a section from the list.";
inline constexpr const char* kHelpNotAvailable = "Help file not available!";

// The printed lines of a help text (lines joined by carriage return and line feed):
// words wrap at spaces so that none ends past column 80; a word longer than a whole
// line is printed whole.
std::vector<std::string> WrapHelpForPrint(const std::string& text);

// The file name of the manual in the program's folder.
inline constexpr const char* kHelpFileName = "HELP.TXT";
// The manual's path in a program folder.
std::string HelpFilePath(const std::string& programFolder);

// The section that explains a window, by the window's name ("frmCommands"); the
// first section of the manual for a window it does not name.
std::string HelpSectionForWindow(const std::string& windowName);

}  // namespace qv
