// The ship's five upgradable systems: energy, shields, photon torpedoes, sensors and
// the torpedo bay. One upgrade operation serves the new mission's fit-out, the
// starbases, the solar systems and the loading of old saved games; it also decides
// when the ship has grown strong enough to draw the assimilating race in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "core/UpgradeKinds.h"

namespace qv {

// Installs one upgrade of the kind named by its code; an unknown code does nothing.
void ApplyUpgrade(Game& g, std::string_view code);

// The torpedo capacities that follow from the photon and torpedo bay counts.
void RecomputeTorpedoCapacities(GameState& st);
// Starts the assimilating race's countdown (5 to 14 days).
void SummonAssimilator(Game& g);

// The summary lines, a tab between the two halves of each line.
std::vector<std::string> UpgradeSummaryLines(const GameState& st);
// Shows the summary (and logs it when `print`); without upgrades, says so instead.
void ShowUpgrades(Game& g, bool print);

}  // namespace qv
