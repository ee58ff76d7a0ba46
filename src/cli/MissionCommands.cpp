// Console commands of a mission's start and the short range scan.
#include "cli/Console.h"

namespace qv {

void AddMissionCommands(Console&, Game&) {}

}  // namespace qv
