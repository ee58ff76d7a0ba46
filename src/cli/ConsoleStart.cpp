/*
 * Runs the start-up steps in order: a given name replaces the player's after the settings are read
 * and before the command line's game is loaded.
 */
#include "cli/ConsoleStart.h"

#include "core/Panel.h"
#include "persist/SettingsFile.h"
#include "savegame/SavedGames.h"
#include "turn/Commands.h"

namespace qv {

void StartConsoleGame(Game& g, const StartupInputs& in, const std::string& name) {
    StartupRules(g, in);
    StartupDefaults(g);
    ReadSettings(g, "General");
    InstallSavedGames(g);
    if (!name.empty()) g.st.PlayerName = name;
    LoadCommandLineGame(g, in.options);
    PanelActivateRules(g);
    FirstPanelActivation(g);
}

}  // namespace qv
