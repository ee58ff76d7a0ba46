// The timed save: every five minutes of a mission the game is saved as TIMESAVE,
// after the previous TIMESAVE has been kept as TIMESAVE-1, so a save that lands just
// before a disaster can be undone. The main menu's timer calls the tick once a
// second; the console's `timesave` calls it by hand.
#pragma once

#include "core/Game.h"
#include "views/MissionScreens.h"

namespace qv {

inline constexpr int kTimedSaveSeconds = 300;
inline constexpr const char* kTimedSaveName = "TIMESAVE";
inline constexpr const char* kTimedSaveBackup = "TIMESAVE-1";

// One second of the timer. A save that falls due while a modal window keeps the
// notice from showing is tried again five seconds later.
void TimedSaveTick(Game& g, MenuState& m);
// A click on the bar: what it means.
void TimedSaveBarClicked(Game& g);

}  // namespace qv
