// What the options window's buttons do. The window's controls are the settings in
// use (Game::opt); these functions change them, write them and put them into effect,
// so the window, the console and the tests share one behaviour.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

// Each activation sets the configuration name and writes the settings in use, the
// library options among them, as "Temp": the point "&Cancel" returns to.
void OptionsActivated(Game& g);
// "&Ok": apply, write under the configuration in use, hide.
void OptionsOk(Game& g);
// "&Cancel": back to "Temp", the report windows by their boxes, hide.
void OptionsCancel(Game& g);

// The spin button beside the preview letter: up without a bound, down only while
// the size is above 8 points.
void FontSizeUp(Settings& s);
void FontSizeDown(Settings& s);

// The caption of the message page's button: "Clear All" while all seventeen boxes
// are checked, else "Check All"; pressing it checks or clears them all.
std::string AllButtonCaption(const Settings& s);
void AllButtonPressed(Settings& s);

// The file the picture dialog returned (empty: cancelled, nothing changes).
void PicturePicked(Settings& s, const std::string& path);
// The label beside the picture's button: the file's name after its folder.
std::string PictureLabel(const Settings& s);

// A click on "Save configuration by name" while the window is shown: asks whether
// to undo the window's changes; on Yes stores the choice in "General" and, during a
// mission, reads the configuration now named. The box and the name keep their new
// state either way.
void ConfigByNameClicked(Game& g, bool checked);

// One key of the options window set from its stored form, as "&Ok" would keep it.
// Returns "" or why the value was not taken.
std::string SetOption(Game& g, const std::string& key, const std::string& value);

}  // namespace qv
