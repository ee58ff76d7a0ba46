// The autoplayer: whole missions played through the console with seeded random but
// legal commands (every verb the console has, answers to every question, saves and
// loads at random points), the game record checked after every command.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/GameState.h"

namespace qv {

// What is wrong with the record of a mission in progress: a galaxy digit out of
// range, a quadrant list that disagrees with the sector map, two objects on one
// sector, energy, torpedoes or probes outside their bounds. "" when sound.
// `inSystem`: the ship is visiting a solar system; `turnEnded`: the turn has just
// ended, so the mission has been judged.
std::string RecordProblem(const GameState& st, bool inSystem, bool turnEnded);

// Plays `missions` missions from `seed` in a folder of its own (no player's file is
// touched) and prints one summary line to `out`, each failure before it with the
// seed and the command that broke it. Returns the number of failures.
int Autoplay(int missions, uint32_t seed, const std::string& programFolder, std::ostream& out);

}  // namespace qv
