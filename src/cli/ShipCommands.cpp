// Console commands of the ship's systems: navigation, shields, damage control.
#include "cli/Console.h"

namespace qv {

void AddShipCommands(Console&, Game&) {}

}  // namespace qv
