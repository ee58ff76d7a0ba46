// The information strip at the top right: the debug mode's countdown line to the
// assimilating race (the starbase line is the starbase events' own), and the
// minimize button of the game as a whole.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

// The countdown line's visibility and length into the strip's model.
void FillInfoStrip(Game& g);

// The strip's minimize button: every window of the list is remembered and hidden.
void MinimizeGame(Game& g);
// Back from the task bar: the remembered windows return, from the last one down,
// and the command panel shows.
void RestoreMinimizedGame(Game& g);
// The caption of the minimized game.
std::string MinimizedCaption(const GameState& st);

}  // namespace qv
