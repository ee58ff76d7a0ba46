// How a mission is scored: the points for its goal, the bonus for how it was
// flown, the final rating in tenths of a per cent (never capped, may be negative)
// and the running rating the general report shows while the mission goes on.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

enum MissionKind : int { kStandard = 0, kClearGalaxy = 1, kExploratory = 2, kPractice = 3 };

// The mission's goal points and whether the goal was reached (Practice has neither).
struct MissionPoints {
    double Points = 0;
    bool Completed = false;
};
MissionPoints MissionPointsOf(const GameState& st);

// Systems that count for an Exploratory goal: those contacted in a contact
// mission, else those visited.
int SystemsReached(const GameState& st);

// The bonus part of the rating, in whole points; 0 for Practice.
long long BonusPoints(const GameState& st);

// Goal points plus bonus, rounded: tenths of a per cent.
long long RatingOf(const GameState& st);
// A rating in tenths of a per cent as the report shows it: "75.3%".
std::string RatingText(long long tenths);

// The projected score of the mission in progress, in tenths of a per cent.
double RunningRating(const GameState& st, double bonus);
// The general report's score: "N/A" in Practice, else the integer part of the
// running rating over ten, with one decimal and "%".
std::string RunningRatingText(const GameState& st);

}  // namespace qv
