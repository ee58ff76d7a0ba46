// The ship's shields: a store of energy taken from the reserve that enemy fire must
// drain before it does damage. The player sets the level in the shield window; the
// library computer can set it before and after every action by its options, and
// lowers it when danger has passed. Also the estimate of the shields a battle
// needs, which the automatic level, the gauges and the odds word use.
#pragma once

#include <string>

#include "core/Game.h"
#include "core/ShieldThreats.h"

namespace qv {

// Sets the shields to the level the "Default Shield Level" option asks for, keeping
// the energy reserve. The caller has put the shield energy back into Energy.
void AutoShieldLevel(Game& g);
// Choosing the "Default Shield Level" library option. "Energy saver" warns that it
// drops the shields, except while the options are being read from the settings.
void ChooseShieldLevel(Game& g, ShieldLevelOption option);
// The automatic shields; entering is 1 when the ship has just entered a quadrant.
void AutoShields(Game& g, int entering);
// The computer lowers the shields (danger has passed, or a planet refilled the ship).
void DropShields(Game& g);

// The shield command. Mode 0 is the SHE command and the solar system window's
// shield button; mode 1 is the question before battle, where the computer's
// level is not offered. Opens the shield window modally and reports the result.
void ShieldControl(Game& g, int mode);
// The same; kept for the scan cycle, which asks for mode 1.
void OpenShieldControl(Game& g, int mode);

// The steps of ShieldControl for front ends that drive the window themselves:
// open (false when refused inside a starbase), Accept or Cancel, then close.
// While the window is open Energy holds all the ship's energy.
bool ShieldControlOpen(Game& g, int mode);
enum class ShieldAccept { Done, Refused, NotANumber, NotOpen };
// Accept with the level typed or chosen. Refused: the reserve cannot pay for it and
// the old level was kept. NotANumber: nothing happened and the window stays open.
ShieldAccept ShieldControlAccept(Game& g, const std::string& levelText);
void ShieldControlCancel(Game& g);
// Prints what changed, plays the sound and marks a changed level as the player's.
void ShieldControlClose(Game& g);

// What the shield window shows and computes.
bool ShieldMinimumOffered(const GameState& st);      // "Minimum Shields" enabled
std::string ShieldInitialText(const GameState& st);  // txtShields on opening
std::string ShieldMaximumText(const GameState& st);  // "Maximum Shields"
std::string ShieldHalfText(const GameState& st);     // "Half Shields"
// "Minimum Shields": works the automatic level out into the window's scratch
// Shields (Energy keeps the whole energy while the window is open) and gives it
// as text.
std::string WorkOutMinimumShields(Game& g);
// The text after a change: above MaxShields it becomes MaxShields, below 0 "0".
std::string ShieldTextCorrected(const GameState& st, const std::string& text);
// A word for the player when the box's text is not taken as it stands: no number at
// "Accept", or a level below 0 put right to 0. Says nothing ("") for a usable level.
std::string ShieldTextWord(const GameState& st, const std::string& text);
// Shows that word, if any, as a message.
void SayWhyShieldTextWasNotTaken(Game& g, const std::string& text);
double ShieldBarPercent(const GameState& st, double level);
// The drag line's top inside a bar of the given height, and the level a drop at
// height y (from the bar's top) chooses; lengths in twips.
int ShieldDragLineTop(const GameState& st, double level, int barHeight);
int ShieldLevelAtDrop(const GameState& st, int y, int barHeight);

}  // namespace qv
