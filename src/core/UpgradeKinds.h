// The five kinds of upgrade a ship can take, in their fixed order, and how a kind's
// count reads in the general report's marks.
#pragma once

#include <string_view>

#include "core/GameState.h"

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

// A kind is at its limit when its count has reached the technology level.
bool UpgradeAtLimit(const GameState& st, int kind);
// The fill colour of a kind's mark in the general report (16-colour palette number),
// or -1 for the plain button colour (count 1, the standard fit).
int UpgradeMarkColour(int count);
// Its border is dark grey (8) once the kind is at its limit; black (0) before.
int UpgradeMarkBorder(const GameState& st, int kind);

}  // namespace qv
