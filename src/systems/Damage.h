// What damage does to the ship. Each of the eight systems carries its damage in
// days of repair time: above 0 it is damaged and refuses its commands, at 7 or more
// it is destroyed and only a starbase can mend it. A hit first drains the shields;
// what gets through turns into damage, and with every system gone, into the hull.
#pragma once

#include <string>

#include "core/Game.h"
#include "displays/DamageReport.h"

namespace qv {

// A hit of the given strength against the ship.
void TakeHit(Game& g, int hit);
// Damages a system by severity/100 days, give or take a quarter; system 0 picks
// one at random. Returns the system damaged, or 0 when only the hull was. With
// `mayDestroy` false the system is left just short of destroyed at worst.
int DamageSystem(Game& g, int severity, int system, bool mayDestroy = true);
// The most damage a system takes from a blow that must not destroy it.
inline constexpr float kWorstSurvivableDamage = 6.99f;
// Destroys one system outright: `preferred` when it still works, else one drawn at
// random among those that do. Returns the system destroyed; with none left to
// destroy the ship itself is lost and 0 comes back.
int DestroySystem(Game& g, int preferred);

}  // namespace qv
