// The player's own folders: settings in the config folder, saved games and other
// files the player makes in the data folder. One variable, QUARVESK_HOME, moves both
// under one root (the tests point it at a fresh folder so they never touch a real
// player's files); otherwise the desktop's usual places are used.
#pragma once

#include <string>

namespace qv {

// $QUARVESK_HOME/config, else $XDG_CONFIG_HOME/quarvesk, else ~/.config/quarvesk;
// created when missing (a folder that cannot be created is still returned, and the
// files in it then fail with a message of their own).
std::string ConfigFolder();
// $QUARVESK_HOME/data, else $XDG_DATA_HOME/quarvesk, else ~/.local/share/quarvesk.
std::string DataFolder();
// Saved games, EMERGNCY and TIMESAVE: "saves" in the data folder, created when missing.
std::string SavesFolder();
// The settings file, QUARVESK.INI in the config folder.
std::string SettingsFile();
// The packed-save store, QUARVESK.SAV beside the settings file.
std::string PackedStoreFile();
// Where the high-score file goes: $QUARVESK_HOME/Desktop, else the desktop folder
// the shell names, else ~/Desktop, else the home folder; created when missing.
std::string DesktopFolder(const std::string& shellDesktop);

// The path of `name` in `folder`, matched without regard to case as players'
// file names always were; folder + name when nothing matches.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// A name without its extension: everything of the file's name from its first "." on
// is dropped ("MYGAME.TXT" gives "MYGAME"); a folder's own dots are kept.
std::string WithoutExtension(const std::string& name);
// Where a name or path lives: as given when it names a folder, else in the saves folder.
std::string SavedGamePath(const std::string& nameOrPath);

}  // namespace qv
