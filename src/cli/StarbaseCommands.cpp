// Console commands of the starbases: docking as the library computer's "Dock at
// Starbase" does it, from anywhere in the quadrant. The questions it asks (the
// upgrade offer among them) take their answers from `answer`.
#include "cli/Console.h"
#include "tactical/Docking.h"
#include "turn/EndOfTurn.h"

namespace qv {

void AddStarbaseCommands(Console& c, Game& g) {
    Console* con = &c;
    Game* game = &g;
    c.Add("dock", "dock                 dock at the quadrant's starbase (the library computer's button)",
          [con, game](const auto& a) {
              if (!a.empty()) return con->Error("usage: dock");
              DockAtStarbase(*game);
              EndOfTurn(*game);
          });
}

}  // namespace qv
