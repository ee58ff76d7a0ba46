// Putting the options into effect: sound, the silent message window, the message
// switches, the technology rule, the output log's look, the command panel's shape,
// the background window and (from the options window) the report windows.
#pragma once

#include "core/Game.h"

namespace qv {

// What the settings reader does once it has set the controls. A background picture
// that cannot be loaded is told to the player; everything else still applies.
void PutSettingsIntoEffect(Game& g);

// The options window's "&Apply" (and the first step of "&Ok").
void ApplyOptions(Game& g);

// Shows or hides the general, enemy, damage and starbase reports by their boxes.
void ShowReportsByOptions(Game& g);

}  // namespace qv
