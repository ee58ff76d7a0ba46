// Console command that passes the turn: the end of a turn that provokes the enemies,
// as a refused docking or any other command that costs a turn ends it, so the
// enemies of the quadrant fire and everything hostile in the galaxy moves.
#include "cli/Console.h"
#include "turn/EndOfTurn.h"

namespace qv {

void AddTurnCommands(Console& c, Game& g) {
    Console* con = &c;
    Game* game = &g;
    c.Add("turn", "turn                 end the turn: the enemies fire and move", [con, game](const auto& a) {
        if (!a.empty()) return con->Error("usage: turn");
        if (game->st.GameInProgress == 0) return con->Error("no mission is in progress");
        game->st.AttackPending = 1;
        EndOfTurn(*game);
    });
}

}  // namespace qv
