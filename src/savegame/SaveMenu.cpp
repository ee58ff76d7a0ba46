/*
 * Runs the menu's file saves and loads around SaveGame and a load function passed in, so that each
 * load entry shares the same questions before and after. A refusal or failure at any step returns
 * false.
 */
#include "savegame/SaveMenu.h"

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Text.h"
#include "persist/SettingsFile.h"
#include "savegame/LoadGame.h"
#include "savegame/SaveGame.h"

namespace qv {

bool ReadyForFiles(Game& g, MissionScreens& s) {
    if (s.Menu.BreakTimerOn) return false;
    // The trimmed name stays in the state even when the check then fails.
    g.st.PlayerName = TrimBlanks(g.st.PlayerName);
    if (g.st.PlayerName.empty()) {
        MessageBox(g, kMsgAlways, "Enter a Name.");
        return false;
    }
    return true;
}

bool SaveFilePressed(Game& g, MissionScreens& s) {
    if (!ReadyForFiles(g, s)) return false;
    const std::string proposed = g.st.SaveName.empty() ? g.st.PlayerName : g.st.SaveName;
    return SaveGame(g, g.ui.AskFileName(1, proposed));
}

bool LoadThroughMenu(Game& g, MissionScreens& s, const std::function<LoadResult(Game&)>& load) {
    if (!ReadyForFiles(g, s)) return false;
    // Only a remark; the load goes on.
    if (g.st.SkillLevel > 10) MessageBox(g, kMsgAlways, "Chicken!");
    if (g.st.GameInProgress && g.st.UnsavedChanges) {
        const int answer =
            MessageQuery(g, kMsgAlways, "Do you want to save before loading?", kButtonsYesNoCancel + kIconQuestion);
        // Cancel gives up the load, while No goes on and lets the unsaved mission be replaced.
        if (answer == kCancel) return false;
        // A mission the player wants kept is not thrown away unsaved.
        if (answer == kYes && !SaveBeforeLeaving(g)) return false;
    }
    // Kept before loading, because the load can replace `PlayerName` with the name in the file.
    const std::string captain = g.st.PlayerName;
    const LoadResult result = load(g);
    if (!result.loaded) return false;
    const std::string loaded = g.st.PlayerName;
    if (loaded != captain) {
        const int answer =
            MessageQuery(g, kMsgAlways, "This file was originally created by " + loaded + ".  Are you " + loaded + "?",
                         kButtonsYesNo);
        if (answer == kNo) g.st.PlayerName = captain;
    }
    // Comes after the question, so the configuration is chosen with the captain's name already
    // settled.
    g.opt.ConfigName = ConfigurationFor(g);
    ReadSettings(g, g.opt.ConfigName);
    return true;
}

bool LoadFilePressed(Game& g, MissionScreens& s) {
    return LoadThroughMenu(g, s, [](Game& game) { return LoadGame(game, game.ui.AskFileName(0, "")); });
}

}  // namespace qv
