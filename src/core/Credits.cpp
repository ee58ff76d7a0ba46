/*
 * Assembles the credits as one text and cuts scrolled lines off its front. Both functions count
 * lines by the same carriage return and line feed pair, so a change to the line ending must be
 * made in both.
 */
#include "core/Credits.h"

namespace qv {

std::string AboutCredits(const std::string& gameTitle) {
    const std::string indent(6, ' ');
    const char* const lines[] = {
        "CREDITS",
        "",
        "Programming, Design, and Animations:",
        "@the Quarvesk developers",
        "",
        "Computer Graphics:",
        "@the Quarvesk developers;",
        "@every picture is drawn",
        "@by the game itself",
        "",
        "Sounds:",
        "@the Quarvesk developers;",
        "@every sound is made",
        "@by the game itself",
        "",
        "Some of the key testers:",
        "@the Quarvesk developers",
        "@and the captains of",
        "@the first missions",
        "",
        "Thanks to these and the many others who helped in",
        "$",
        "",
        "Fly safely, captain.",
        "",
        "May your shields hold.",
        "",
    };
    std::string text;
    for (int i = 0; i < 5; ++i) text += "\r\n";
    for (const char* l : lines) {
        std::string line = l;
        // A line holding only "$" is replaced by the sentence with the game's title; a leading "@"
        // is swapped for six blanks of indent.
        if (line == "$")
            line = "the creation of " + gameTitle + " for Windows 95.";
        else if (!line.empty() && line[0] == '@')
            line = indent + line.substr(1);
        text += line + "\r\n";
    }
    return text;
}

std::optional<std::string> CreditsAfter(const std::string& text, int lines) {
    size_t at = 0;
    for (int i = 0; i < lines; ++i) {
        const size_t end = text.find("\r\n", at);
        // Asking for exactly as many lines as there are line ends still succeeds and gives an
        // empty text; one more gives nothing.
        if (end == std::string::npos) return std::nullopt;
        at = end + 2;
    }
    return text.substr(at);
}

}  // namespace qv
