// A visit to a solar system: the ship stops on a star, the system view shows the
// star and its planets, and the control panel beside it lets the player look the
// planets over, orbit one, draw its energy, fire on it, keep notes and leave. The
// talking with the planets' people is the message script's (MessageScript.h).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Game.h"

namespace qv {

// Displays of the panel.
enum SolarDisplay : int { kOverview = 0, kPlanetInfo = 1, kEnergyInfo = 2, kOrbitalView = 3 };

// Called by the movement when the ship stops on a star system: logs the entry and
// shows the system view, whose activation does the rest.
void EnterSolarSystem(Game& g);
// The view's activation: copies the system, draws the planets' angles, counts the
// first visit, lets time pass and shows the control panel modally. When the panel
// has closed, the view is put away and the turn ends.
void ActivateSolarView(Game& g);
// The panel's activation: overview shown, no orbit, the message timer started.
void ActivateSolarPanel(Game& g);
// After the panel has closed: the view cleared and hidden, the scan shown, the turn ended.
void SolarViewClosed(Game& g);
// A visit the end of the mission cut short: the view and its panel close and the
// visit is forgotten, without the move off the star or the turn an exit makes.
void ForgetSolarVisit(Game& g);

// The master record of the system being visited.
SolarSystem& VisitedSystem(Game& g);
// The planet's name in its system: "Name IV".
std::string PlanetName(const Game& g, int planet);

// A display button pressed (0..3); going up only clears (`down` false).
void PressDisplay(Game& g, int display, bool down = true);
// The planet scroll bar moved to a planet.
void ScrollToPlanet(Game& g, int planet);
// Shows the selected planet in the current planet display.
void ShowPlanet(Game& g);

void OrbitPlanet(Game& g);
void LeaveOrbit(Game& g);

// Energy extraction: what the number window offers, then the stay chosen.
struct EnergyOffer {
    float pace = 0;     // days per 100 units
    float longest = 0;  // days
    bool againstPermit = false;
    std::string message;
};
std::optional<EnergyOffer> EnergyStart(Game& g);
void EnergyStay(Game& g, const EnergyOffer& offer, double days);
// The "&Energy" button whole: the offer, the stay asked in the number window (no
// caption, unit "days", 0 to the longest stay in steps of 0.01, starting at 1),
// then the stay; a cancel or 0 days changes nothing.
void EnergyPressed(Game& g);

void PhaserPlanet(Game& g);
void PhotonPlanet(Game& g);
// The panel's shield button.
void SolarShields(Game& g);

// The notes box: the system's notes, then the text the player leaves ("&Done").
std::string NotesText(Game& g);
void NotesDone(Game& g, const std::string& text);
// The notes box's limit.
inline constexpr size_t kNotesMax = 1000;

// "E&xit": leaves orbit, stamps the visit, moves the ship off the star, hides the panel.
void ExitSolarSystem(Game& g);

// The colour of flag lamp i (0..7) when set, as red, green, blue.
std::array<int, 3> FlagLampColour(int bit);
// One tick of the flag lamps: hides the strip and stops the timer out of orbit.
void FlagLampTick(Game& g);

}  // namespace qv
