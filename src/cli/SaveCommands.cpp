// The console's saved games: "save NAME" and "load PATH", through the game's own
// SaveGame and LoadGame, files in the saves folder unless a folder is given.
#include <ostream>

#include "cli/Console.h"
#include "savegame/LoadGame.h"
#include "savegame/SaveGame.h"

namespace qv {

void AddSaveCommands(Console& c, Game& g) {
    Console* con = &c;
    Game* game = &g;
    c.Add("save", "save NAME            save the mission as NAME.QVW and NAME.LOG",
          [con, game](const std::vector<std::string>& a) {
              if (a.size() != 1) return con->Error("usage: save NAME");
              if (!game->st.GameInProgress) return con->Error("there is no mission in progress to save");
              if (!SaveGame(*game, a[0])) return con->Error("the mission was not saved");
              con->Out() << "[saved " << WithoutExtension(a[0]) << ".QVW]\n";
          });
    c.Add("load", "load PATH            load a saved game (a bad file is reported; the mission goes on)",
          [con, game](const std::vector<std::string>& a) {
              if (a.size() != 1) return con->Error("usage: load PATH");
              const LoadResult r = LoadGame(*game, a[0]);
              if (!r.loaded) return con->Error(r.problem);
              con->Out() << "[loaded " << game->st.SaveName << "]\n";
          });
}

}  // namespace qv
