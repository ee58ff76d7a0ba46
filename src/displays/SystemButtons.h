// How damage shows on the command panel and the library computer panel: a damaged
// system's buttons take a warning colour, a destroyed system's buttons disappear.
// Everything here is worked out from SystemDamage each time it is asked, so the
// buttons can never disagree with the damage itself.
#pragma once

#include "core/Game.h"
#include "core/GameState.h"
#include "core/Panel.h"

namespace qv {

// Colours of the 16-colour palette a button caption can take.
constexpr int kColourBlack = 0, kColourDarkRed = 4, kColourLightRed = 12;

// The controls of the library computer panel that follow the damage of a system.
enum class ComputerControl {
    TargetCalculator,  // warp engines
    FireTorpedoes,     // tubes
    FirePhasers,       // phaser control
    DockAtStarbase,    // warp engines
    AutoShieldsBox,    // "SHE": short range scanners and shield control
    AutoScanBox,       // "LRS": long range scanners
};

struct ControlLook {
    int colour = kColourBlack;
    bool visible = true;
};

// The caption colour and visibility of a command panel button. Commands without a
// system behind them (Menu, Help, ...) are always black and shown.
ControlLook CommandButtonLook(const GameState& st, Command c);
int CommandButtonColour(const GameState& st, Command c);
ControlLook ComputerControlLook(const GameState& st, ComputerControl c);
// The black line on the shield gauge that marks the minimum shields: hidden while
// the short range scanners, shield control or the library computer are out.
bool MinimumShieldsLineVisible(const GameState& st);

// Repaints the command panel, the library computer panel and the shield gauge's
// line, which all follow the damage above.
void UpdateSystemButtons(Game& g);

}  // namespace qv
