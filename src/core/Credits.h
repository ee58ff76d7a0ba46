// The about window's credits: who made the game, scrolled up line by line through
// a small window and started again from the top when they run out.
#pragma once

#include <optional>
#include <string>

namespace qv {

// The whole credits text: five empty lines, then its lines each ended by a carriage
// return and line feed.
std::string AboutCredits(const std::string& gameTitle);
// The text left once `lines` lines have scrolled away; nothing when the text holds
// fewer line ends than that (the end has been reached).
std::optional<std::string> CreditsAfter(const std::string& text, int lines);

}  // namespace qv
