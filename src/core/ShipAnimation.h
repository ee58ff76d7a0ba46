// The last moments of a destroyed ship: its pictures, SHIP01.BMP onwards, follow
// one another every half second over a field of stars; the last one holds a second
// longer, then the player is told what became of the ship and the window closes.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

inline constexpr const char* kShipDebrisText = "Your ship has been reduced to flaming debris!";
inline constexpr int kShipFrameMs = 500, kShipHoldMs = 1000;

struct ShipAnimationState {
    int Frame = 0;
    int Interval = kShipFrameMs;
};

// What the window does at one tick of its timer.
struct ShipAnimationStep {
    int Show = 0;  // the picture to show (1..n), 0 none
    int Hide = 0;  // the picture to hide, 0 none
    int NextInterval = kShipFrameMs;
    bool Finished = false;  // stop the timer, tell the player, close the window
};

// The number of "ship??.bmp" pictures in the pictures folder (names compared
// without regard to case); 0 when the folder cannot be read.
int CountShipFrames(const std::string& picturesFolder);
// The file of picture i (1..): "SHIP" + two digits + ".BMP" in that folder.
std::string ShipFramePath(const std::string& picturesFolder, int i);

// One tick over `frames` pictures. At the finish the state is back at its start.
ShipAnimationStep ShipAnimationTick(ShipAnimationState& s, int frames);
// The message that ends the animation.
void ShipDebrisMessage(Game& g);
// The whole animation without a screen (the console): its ticks to the end, then
// the message.
void RunShipAnimation(Game& g);

}  // namespace qv
