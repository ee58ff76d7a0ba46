/*
 * Turns the damage of the ship's systems into a caption colour and a visibility for buttons. The
 * command panel and the computer panel choose a system number and a warning colour and leave the
 * rest to LookOf, which asks the damage functions anew. UpdateSystemButtons stores no looks; it
 * refreshes the gauges and asks three windows to repaint.
 */
#include "displays/SystemButtons.h"

#include "core/Windows.h"
#include "displays/Gauges.h"

namespace qv {
namespace {

// Systems whose damaged buttons are dark red; the others turn light red.
bool DarkRedSystem(int system) {
    return system == 1 || system == 2 || system == 7;
}

ControlLook LookOf(const GameState& st, int system, int damagedColour) {
    ControlLook look;
    // A number outside 1..8 keeps the default look, black and shown, and does not reach the damage
    // lookups.
    if (system < 1 || system > 8) return look;
    if (SystemDamaged(st, system)) look.colour = damagedColour;
    look.visible = !SystemDestroyed(st, system);
    return look;
}

}  // namespace

ControlLook CommandButtonLook(const GameState& st, Command c) {
    const int system = SystemOfCommand(c);
    return LookOf(st, system, DarkRedSystem(system) ? kColourDarkRed : kColourLightRed);
}

int CommandButtonColour(const GameState& st, Command c) {
    return CommandButtonLook(st, c).colour;
}

ControlLook ComputerControlLook(const GameState& st, ComputerControl c) {
    switch (c) {
        case ComputerControl::TargetCalculator:
        case ComputerControl::DockAtStarbase: return LookOf(st, 1, kColourDarkRed);
        case ComputerControl::FireTorpedoes: return LookOf(st, 5, kColourLightRed);
        case ComputerControl::FirePhasers: return LookOf(st, 4, kColourLightRed);
        case ComputerControl::AutoScanBox: return LookOf(st, 3, kColourLightRed);
        case ComputerControl::AutoShieldsBox: {
            // Two systems feed the box; either one being out marks or hides it.
            ControlLook a = LookOf(st, 2, kColourLightRed), b = LookOf(st, 6, kColourLightRed);
            // With system 2 sound and 6 damaged, a is black, so b's light red is taken; if 6 is
            // destroyed the box goes although 2 still works.
            return {a.colour != kColourBlack ? a.colour : b.colour, a.visible && b.visible};
        }
    }
    return {};
}

bool MinimumShieldsLineVisible(const GameState& st) {
    return !SystemDamaged(st, kShortRangeScanners) && !SystemDamaged(st, kShieldControl) &&
           !SystemDamaged(st, kLibraryComputer);
}

void UpdateSystemButtons(Game& g) {
    FillGauges(g);
    g.ui.RepaintWindow(frmBars);
    g.ui.RepaintWindow(frmCommands);
    g.ui.RepaintWindow(frmCOM);
}

}  // namespace qv
