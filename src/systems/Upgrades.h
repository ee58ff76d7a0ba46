// The ship's five upgradable systems: energy, shields, photon torpedoes, sensors and
// the torpedo bay. One upgrade operation serves the new mission's fit-out, the
// starbases, the solar systems and the loading of old saved games; it also decides
// when the ship has grown strong enough to draw the assimilating race in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"

namespace qv {

// Kinds 1..5 in their fixed order, with their codes "EN", "SH", "PT", "SN", "TB".
inline constexpr int kUpgradeKinds = 5;
const char* UpgradeCode(int kind);
// "Energy", "Shield", "Photon", "Sensor", "Torpedo bay".
const char* UpgradeName(int kind);
// The refusal at the technology limit ("You cannot take another energy upgrade.").
const char* UpgradeRefusal(int kind);
// 1..5 for a code, 0 for anything else.
int UpgradeKind(std::string_view code);

// Installs one upgrade of the kind named by its code; an unknown code does nothing.
void ApplyUpgrade(Game& g, std::string_view code);

// A kind is at its limit when its count has reached the technology level.
bool UpgradeAtLimit(const GameState& st, int kind);
// The fill colour of a kind's mark in the general report (16-colour palette number),
// or -1 for the plain button colour (count 1, the standard fit).
int UpgradeMarkColour(int count);
// Its border is dark grey (8) once the kind is at its limit; black (0) before.
int UpgradeMarkBorder(const GameState& st, int kind);

// The torpedo capacities that follow from the photon and torpedo bay counts.
void RecomputeTorpedoCapacities(GameState& st);
// Starts the assimilating race's countdown (5 to 14 days).
void SummonAssimilator(Game& g);

// The summary lines, a tab between the two halves of each line.
std::vector<std::string> UpgradeSummaryLines(const GameState& st);
// Shows the summary (and logs it when `print`); without upgrades, says so instead.
void ShowUpgrades(Game& g, bool print);

}  // namespace qv
