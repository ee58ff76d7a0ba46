// The library computer panel's one-click commands and the library options window:
// the target calculator, the automatic torpedo and phaser volleys, docking from
// anywhere in the quadrant, the galactic record, the kill-or-disable switch and the
// "SHE" and "LRS" boxes; the options window's choices with their side effects and
// its Ok, Cancel and Apply.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

// The panel's buttons. Each is refused with the refusal sound while the library
// computer is damaged; the volleys also while their own system is.
void ComTargetCalculator(Game& g);
void ComFireTorpedoes(Game& g);
void ComFirePhasers(Game& g);
void ComDock(Game& g);
void ComGalacticRecord(Game& g);
void ComLibraryOptions(Game& g);
// The "K"/"D" panel on "Fire Phasers": switches the phaser rule.
void ComSwitchPhaserRule(Game& g);
// "K" or "D" for the phaser rule in force.
const char* PhaserRuleLetter(const Settings& s);
// A click where a button is missing because its system was destroyed.
void ComBackgroundClick(Game& g);
// The "SHE" and "LRS" boxes clicked to `checked`.
void ComClickSHE(Game& g, bool checked);
void ComClickLRS(Game& g, bool checked);

// The options window: a frequency choice enables or disables "SHE"; "Energy
// saver" warns (not while the options are being loaded).
void LibChooseFrequency(Game& g, ShieldFrequency f);
void LibChooseShieldLevel(Game& g, ShieldLevelOption level);
void LibOptionsOk(Game& g);
void LibOptionsCancel(Game& g);
void LibOptionsApply(Game& g);
// Sets one option by its settings-file key as the window would (the console's
// `libopt`); false for an unknown key or a value out of range.
bool ChooseLibraryOption(Game& g, const std::string& key, const std::string& value);

}  // namespace qv
