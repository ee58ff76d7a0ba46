// The planets' message script "MESSAGE.TXT": what the people of an orbited planet
// say, when they say it, and what their words do to the ship. Each planet reads the
// section named by its life code, script code and help factor; a message carries its
// conditions, an optional caption, its text, codes between stars and gifts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"

namespace qv {

inline constexpr const char* kMessageFileName = "MESSAGE.TXT";
inline constexpr const char* kMessageCaption = "Message from Planet:";

// The script's path in the program's folder (found without regard to case).
std::string MessageFilePath(const Game& g);
// The section a planet code reads: "10 01 11" for life 2, script 1, help 3.
std::string ScriptSection(int32_t code);

// The value of a key in the section of planet `planet` of the current system;
// "ERR" when absent, "" when the planet number is below 1.
std::string ReadScript(Game& g, const std::string& key, int planet);
// The same for the orbited planet.
std::string ReadOrbitScript(Game& g, const std::string& key);
// A count key as a number ("ERR" and "Not Used" read as 0).
int ScriptCount(Game& g, const std::string& key);

// The leading two-character condition "%NN" (without the "%"), and a code between
// stars tested as a condition.
bool PercentCondition(Game& g, std::string_view nn);
bool StarCondition(Game& g, std::string_view code);
// A text without its leading "%NN" codes.
std::string DropConditions(std::string text);
// The resource name of a "+"/"-" code: the run of capitals after the sign.
std::string ResourceName(std::string_view code);
// The codes between stars of a message or response text (gifts cut off).
std::vector<std::string> StarCodes(std::string_view text);
// Whether a message text may be chosen now: its leading conditions and star codes.
bool MessageEligible(Game& g, std::string text);

// Picks message n of the set `keyBase` + 1..count at random among the eligible
// ones; 0 when none is.
int ChooseMessage(Game& g, const std::string& keyBase, int count);

// Shows a message (in the panel, or in a box for the caption "BOX") and carries
// out its codes and gifts. Only in orbit.
void ShowPlanetMessage(Game& g, const std::string& text);
// One code between stars carried out.
void MessageAction(Game& g, const std::string& code);
// The substitutions of the people's, the player's and the races' names.
std::string Substitute(Game& g, std::string text, bool all);

// Hides the message strip and the Respond button, puts the caption back, forgets
// the message shown and starts the message timer again.
void ResetMessagePanel(Game& g);
// One tick of the message timer (every second while the panel is open).
void PlanetMessageTick(Game& g);

// The panel's Hail and Beam buttons.
void HailPlanet(Game& g);
void BeamDown(Game& g);
// Respond: builds the response window's options from the current response set,
// lets the player choose through the shell, and sends the choice.
void RespondToPlanet(Game& g);
// The same in two steps, for front ends that choose by number: the options'
// captions (false after "No responses allowed"), then the option sent (0: Close).
bool OpenResponses(Game& g, std::vector<std::string>& captions);
void SendResponse(Game& g, int option);

// Forms or breaks a treaty with the orbited planet's people.
void FormTreaty(Game& g);
void BreakTreaty(Game& g);

}  // namespace qv
