// Self-destruct: after the captain's yes and a ten-second countdown that a click
// can stop, the ship blows up and takes everything in its quadrant with it. The
// countdown window's timer ticks through CountdownTick, so the console and the
// tests count down the same way.
#pragma once

#include "core/Game.h"

namespace qv {

// The DES command, and the stranded ship's way out.
void SelfDestruct(Game& g);

// Its stages. The question; false on No.
bool SelfDestructAsked(Game& g);
// The countdown window comes up: the warning, the caption "0:10" and the timer.
void CountdownActivate(Game& g);
// One second: the caption counts down; at "0:00" the timer stops and the window goes.
void CountdownTick(Game& g);
// A click on the countdown: the timer waits for the answer to "cancel?". Yes puts
// the caption back to "0:10" and closes the window; No lets the count go on.
void CountdownClicked(Game& g);
// After the window: nothing when cancelled, else the end of the ship and of
// everything in its quadrant.
void SelfDestructEnd(Game& g);

}  // namespace qv
