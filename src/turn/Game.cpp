// Every game starts wired to the rules of the top floor, so a move ends its turn and
// a hit on the sensors re-runs the scan, whoever built the game.
#include "core/Game.h"

#include "mission/Evaluation.h"
#include "tactical/ScanCycle.h"
#include "tactical/StarbaseEvents.h"
#include "turn/EndOfTurn.h"

namespace qv {

Game::Game(Shell& shell, uint32_t seed) : rng(seed), ui(shell) {
    above.EndOfTurn = [](Game& g) { EndOfTurn(g); };
    above.ScanCycle = [](Game& g) { SRS(g); };
    above.EndMission = [](Game& g) { EndMissionWithReport(g); };
    above.CheckEnemyBase = [](Game& g) { CheckEnemyBase(g); };
}

}  // namespace qv
