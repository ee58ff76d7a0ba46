// The status window's six lights: which are on, their captions and colours, the
// refresh that sets them all from the game, and the blink of the enemy light when
// cloaked ships are about. Lights 1 to 4 open a report when clicked.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

inline constexpr int kStatusLights = 6;

// The stored caption of a light ("ATTACK ON BASE", the enemy light's own, ...).
std::string StatusLightCaption(const Game& g, int light);
// The control name of a light ("pnlAttackBase" ...), "" outside 1..6.
const char* StatusLightName(int light);

struct LightColours {
    unsigned back = 0, fore = 0;  // 0xRRGGBB
};
// A light's back and caption colours: red or green when on, their dark shades when
// off; white captions on, light grey off.
LightColours StatusLightColours(int light, bool on);

// Sets a light; other numbers do nothing. A light is on exactly when it shows its
// on colour.
void SetStatusLight(Game& g, int light, bool on);
// Whether a light is on; other numbers answer off.
bool StatusLightOn(const Game& g, int light);

// The lights as the game state has them, without side effects (the window's repaint
// reads these). A light that is blinking keeps what the blink shows.
void FillStatusLights(Game& g);
// The refresh: sets every light, changes the enemy light's caption (starting its
// blink when cloaked ships appear), runs the enemy starbase's check between the
// docked light and the captured light, and repaints.
void UpdateStatusPanel(Game& g);

// One tick of the 500 ms blink; false once it has finished (the timer then stops).
void StartStatusBlink(Game& g, int light);
bool StatusBlinkTick(Game& g);
// Ends a blink at once; the light then follows the state again at the next fill.
// A front end without the blink timer (the console) shows the lights this way.
void EndStatusBlink(Game& g);

// A click on a light: the starbase, enemy, damage or general report opens.
void StatusLightClick(Game& g, int light);

}  // namespace qv
