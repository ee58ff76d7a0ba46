#include "tactical/Assimilator.h"

namespace qv {

// The assimilating race is still to come: its vessel neither pulls nor moves.
void PullIn(Game&, int, int) {}
void AssimilatorShipTurn(Game&) {}

}  // namespace qv
