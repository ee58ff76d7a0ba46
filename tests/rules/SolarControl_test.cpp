// A visit to a solar system: entering and the visit's counters, the panel's
// displays, orbiting and leaving with the message sets they choose, energy
// extraction, fire on a planet, notes and the way out.
#include <gtest/gtest.h>

#include "SolarFixture.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "mission/AfterReport.h"
#include "mission/Evaluation.h"
#include "tactical/Movement.h"

namespace qv::test {
namespace {

// Section header that matches planet 2 of the fixture. Its groups are the life, script and help
// fields of the planet's code in binary: life 2 gives 10, script 1 gives 01, help 2 gives 10. If
// the fixture's code for planet 2 changes, this header must change with it.
constexpr const char* kInhabited = "[10 01 10]\n";

class SolarControlTest : public SolarVisitTest {};

TEST_F(SolarControlTest, EnteringShowsTheSystemAndCountsOnlyTheFirstVisit) {
    EnterSolarSystem(g);
    EXPECT_EQ(shell.logLines.front(), "Entering Solar System: Tessaly");
    EXPECT_TRUE(M().PanelOpen);
    EXPECT_TRUE(shell.IsVisible(frmSolarSystem));
    EXPECT_FALSE(shell.IsVisible(frmSRS));
    EXPECT_EQ(TrimBlanks(g.st.CurrentSystem.Name), "Tessaly");
    EXPECT_EQ(g.st.SystemsVisited, 1);
    EXPECT_EQ(g.st.InhabitedFound, 1);  // planet 2 is inhabited
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 29.98f);
    // The overview, as the panel opens with it.
    EXPECT_EQ(M().Display, kOverview);
    EXPECT_EQ(M().Lines[0], "Tessaly Overview");
    EXPECT_EQ(M().Lines[2], "Number of Planets: 3");
    EXPECT_EQ(M().Lines[5], "   " + g.tables.StarTypes[2]);
    EXPECT_EQ(M().Lines[6].substr(0, 12), "Star Class: ");
    EXPECT_GE(M().Lines[6][12], 'A');
    EXPECT_LE(M().Lines[6][12], 'G');
    EXPECT_EQ(M().Lines[9], "   <none>");

    ExitSolarSystem(g);
    EXPECT_EQ(g.st.SectorMap[g.st.SectorRow][g.st.SectorCol], kShip);
    EXPECT_EQ(g.st.SectorMap[4][5], kStarSystem);
    EXPECT_FALSE(M().PanelOpen);
    EXPECT_TRUE(shell.IsVisible(frmSRS));
    EXPECT_FALSE(shell.IsVisible(frmSolarSystem));
    // The visit is stamped in hundredths of a day left: 29.98 gives 2998. The second visit below
    // reckons from this stamp.
    EXPECT_EQ(System().Visited, 2998);
    // Back on the star, a second visit counts nothing more and tells when the last was.
    g.st.SectorRow = 4, g.st.SectorCol = 5;
    // Time runs down, so a smaller DaysLeft is later. Entering takes its 0.02 first, which leaves
    // 27.48, and 29.98 - 27.48 gives the 2.500 days shown. Were the charge taken after the
    // display, the line would read 2.480.
    g.st.DaysLeft = 27.5f;
    EnterSolarSystem(g);
    EXPECT_EQ(g.st.SystemsVisited, 1);
    EXPECT_EQ(g.st.InhabitedFound, 1);
    EXPECT_EQ(M().Lines[9], "   2.500 days ago");
}

// The move onto the star ends its turn with the system's windows open: the news of
// new technology that this turn would bring waits. A move onto an empty sector brings it.
// With the short range scanners destroyed no scan redraws the map, yet the ship
// that steps off the star stands on the map at once.
TEST_F(SolarControlTest, LeavingWithTheScannersDestroyedPutsTheShipOnTheMap) {
    g.st.SystemDamage[kShortRangeScanners] = 7;
    EnterSolarSystem(g);
    ExitSolarSystem(g);
    // The test asks just that the ship is off the star, then that the map agrees with its
    // coordinates and still has the star.
    EXPECT_FALSE(g.st.SectorRow == 4 && g.st.SectorCol == 5);
    EXPECT_EQ(g.st.SectorMap[g.st.SectorRow][g.st.SectorCol], kShip);
    EXPECT_EQ(g.st.SectorMap[4][5], kStarSystem);
}

TEST_F(SolarControlTest, TechnologyNewsWaitsWhileTheSystemIsVisited) {
    // The same move is made twice, first onto the star and then onto an empty sector. The state is
    // set anew in each round because the first one has moved the ship.
    for (const bool ontoTheStar : {true, false}) {
        g.st.SectorMap[4][5] = ontoTheStar ? kStarSystem : kEmpty;
        g.st.SectorRow = 4, g.st.SectorCol = 3;
        g.st.SectorMap[4][3] = kShip;
        g.st.UpgradesAllowed = kTrue;
        g.st.TechLevel = 1;
        g.st.TechTurns = 6;
        g.st.TechTurnsNeeded = 3;
        shell.messages.clear();
        if (!ontoTheStar) g.st.QuadStars = 0;
        // A distance of 0.25 is a quarter of a quadrant, two of its eight sectors, which takes the
        // ship along row 4 from column 3 to column 5.
        NavigateAccept(g, "1", "0.25", 8);
        EXPECT_EQ(M().PanelOpen, ontoTheStar);
        EXPECT_EQ(g.st.TechLevel, ontoTheStar ? 1 : 2);
        const bool news = std::any_of(shell.messages.begin(), shell.messages.end(),
                                      [](const auto& m) { return m.text.find("NEW TECHNOLOGY") != std::string::npos; });
        EXPECT_EQ(news, !ontoTheStar);
        if (ontoTheStar) ExitSolarSystem(g);
        // Clears the sector the ship ended on, so that the next round does not start with a second
        // ship on the map.
        g.st.SectorMap[g.st.SectorRow][g.st.SectorCol] = kEmpty;
    }
}

TEST_F(SolarControlTest, AnUninhabitedSystemCountsAVisitOnly) {
    // Planet 2 now has life 1 in place of 2. Plain life does not make a system inhabited, so the
    // visit is counted and the find is not.
    SetPlanet(2, 400, 2, 1, PlanetCode(0, 2, 0, 1, 1), 12);
    EnterSolarSystem(g);
    EXPECT_EQ(g.st.SystemsVisited, 1);
    EXPECT_EQ(g.st.InhabitedFound, 0);
}

TEST_F(SolarControlTest, ASystemWithoutPlanetsIsLeftAtOnceUnlessTheMessageIsSwitchedOff) {
    System().PlanetCount = 0;
    EnterSolarSystem(g);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text, "There are no planets in this system.");
    EXPECT_EQ(shell.messages[0].number, 9);
    EXPECT_FALSE(M().PanelOpen);
    // Packs both coordinates in one number, column in the tens and row in the units: the star at
    // row 4, column 5 is 54. Rows have one digit, so no other sector gives 54.
    EXPECT_NE(g.st.SectorCol * 10 + g.st.SectorRow, 54);  // off the star

    g.st.SectorRow = 4, g.st.SectorCol = 5;
    // With -1 the message box is switched off. The text then goes to the log, and the ship is not
    // sent away but stays with the panel open.
    g.st.MessageFlags[kMsgNoPlanets] = -1;
    EnterSolarSystem(g);
    EXPECT_TRUE(M().PanelOpen);
    EXPECT_EQ(shell.logLines.back(), "There are no planets in this system.");
    // The planet displays ignore a system without planets.
    PressDisplay(g, kPlanetInfo);
    EXPECT_EQ(M().Display, kOverview);
}

TEST_F(SolarControlTest, OrbitNeedsAPlanetDisplayAPlanetAndADifferentOne) {
    EnterSolarSystem(g);
    OrbitPlanet(g);
    EXPECT_EQ(shell.messages.back().text, JoinLines({"No planet selected.", "Choose one of the planet specific",
                                                     "display buttons to choose a planet."}));
    PressDisplay(g, kEnergyInfo);
    EXPECT_TRUE(M().Orbit);
    EXPECT_FALSE(M().Leave);
    // The galaxy's record and the working copy in CurrentSystem are separate, so the class is
    // cleared in both. Class 0 is what marks the planet as destroyed.
    System().Planets[1].Class = 0;
    g.st.CurrentSystem.Planets[1].Class = 0;
    OrbitPlanet(g);
    EXPECT_EQ(shell.messages.back().text, "This planet has been destroyed.");
    ScrollToPlanet(g, 2);
    OrbitPlanet(g);
    EXPECT_EQ(M().OrbitPlanet, 2);
    EXPECT_EQ(M().OrbitCaption, "Orbiting Tessaly II");
    EXPECT_EQ(shell.logLines.back(), "Entering Orbit: Tessaly II");
    EXPECT_TRUE(M().Leave);
    EXPECT_FALSE(M().Orbit);
    OrbitPlanet(g);
    EXPECT_EQ(shell.messages.back().text, "Already orbiting that planet!");
    // The scroll bar stays on the orbited planet, whichever display is pressed.
    ScrollToPlanet(g, 3);
    EXPECT_EQ(M().Planet, 2);
    PressDisplay(g, kPlanetInfo);
    EXPECT_EQ(M().Planet, 2);
    EXPECT_EQ(M().Lines[0], "Tessaly II Information");
}

TEST_F(SolarControlTest, InOrbitTheCommandsKeepTheirStateWhateverTheDisplay) {
    EnterSolarSystem(g);
    PressDisplay(g, kOrbitalView);
    ScrollToPlanet(g, 1);
    OrbitPlanet(g);
    // The orbital view is not redrawn, but its buttons follow the orbit.
    EXPECT_FALSE(M().Orbit);
    EXPECT_TRUE(M().Leave);
    // A display press in orbit must not light this button again, so it is put out by hand and has
    // to be still out after the press.
    M().Hail = false;  // hailed already
    PressDisplay(g, kEnergyInfo);
    EXPECT_TRUE(M().Energy);
    EXPECT_TRUE(M().Beam);
    EXPECT_TRUE(M().Phaser);
    EXPECT_FALSE(M().Hail);
    EXPECT_TRUE(M().Leave);
    PressDisplay(g, kOrbitalView);
    LeaveOrbit(g);
    EXPECT_TRUE(M().Orbit);
    EXPECT_FALSE(M().Leave);
    // Out of orbit a display press puts the planet's commands out.
    PressDisplay(g, kOverview);
    EXPECT_FALSE(M().Orbit || M().Energy || M().Beam);
}

TEST_F(SolarControlTest, AnInhabitedPlanetRefusesEnergyEvenInTheOrbitalView) {
    EnterSolarSystem(g);
    PressDisplay(g, kOrbitalView);
    ScrollToPlanet(g, 2);
    // Planet 2 has energy to give, level 2, but its people have granted no days yet, so Energy
    // stays out while Hail is lit.
    OrbitPlanet(g);
    EXPECT_FALSE(M().Energy);
    EXPECT_TRUE(M().Hail);
}

TEST_F(SolarControlTest, LeavingWhenNotInOrbitSaysSo) {
    EnterSolarSystem(g);
    LeaveOrbit(g);
    EXPECT_EQ(shell.messages.back().text, "Not orbiting a planet!");
}

TEST_F(SolarControlTest, AHabitablePlanetIsEnteredInTheDatabaseOnce) {
    // Enters and orbits step by step, because EnterAndOrbit clears the messages at its end and the
    // one about the habitable planet would be lost.
    EnterSolarSystem(g);
    PressDisplay(g, kPlanetInfo);
    ScrollToPlanet(g, 3);
    OrbitPlanet(g);
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(shell.messages.back().number, kMsgHabitablePlanet);
    EXPECT_EQ(shell.messages.back().text,
              JoinLines({"This is a habitable planet, Captain.", "I will enter it in our database."}));
    EXPECT_EQ(g.st.HabitablePlanetsFound, 1);
    LeaveOrbit(g);
    // Leaving puts a stamp on the planet's record. With it in place the second orbit does not
    // raise the count.
    EXPECT_NE(System().Planets[3].OrbitStamp, 0);
    OrbitPlanet(g);
    EXPECT_EQ(g.st.HabitablePlanetsFound, 1);
    // Class 8 and below, or without life, is not habitable.
    LeaveOrbit(g);
    ScrollToPlanet(g, 1);
    OrbitPlanet(g);
    EXPECT_EQ(g.st.HabitablePlanetsFound, 1);
}

// The prefix chooses the message set and depends on the time since the planet was last left: a
// first orbit gives an empty prefix, a leave less than a day ago gives "Back", an older one
// "Returned".
TEST_F(SolarControlTest, OrbitingAgainPicksBackWithinADayAndReturnedLater) {
    EnterAndOrbit(2);
    EXPECT_EQ(M().MessagePrefix, "");
    LeaveOrbit(g);
    OrbitPlanet(g);
    EXPECT_EQ(M().MessagePrefix, "Back");
    LeaveOrbit(g);
    g.st.DaysLeft -= 1.5f;
    OrbitPlanet(g);
    EXPECT_EQ(M().MessagePrefix, "Returned");
    EXPECT_EQ(M().ResponsePrefix, "");
}

TEST_F(SolarControlTest, TerrasThirdPlanetIsEarth) {
    // Names are held padded with blanks, as setup stores them, so the padding belongs to the
    // value.
    System().Name = "Terra               ";
    EnterAndOrbit(3);
    EXPECT_EQ(M().MessagePrefix, "Earth");
    LeaveOrbit(g);
    OrbitPlanet(g);
    EXPECT_EQ(M().MessagePrefix, "EarthBack");
    LeaveOrbit(g);
    ScrollToPlanet(g, 2);
    OrbitPlanet(g);
    EXPECT_EQ(M().MessagePrefix, "");
}

TEST_F(SolarControlTest, LeavingWritesTheStampAndTheFlagsBack) {
    EnterAndOrbit(2);
    // Written to the working copy. The galaxy's record stays at 0 until LeaveOrbit copies the
    // flags back, so a way out of orbit that skipped it would lose them.
    g.st.CurrentSystem.Planets[2].Flags = 0x81;
    EXPECT_EQ(System().Planets[2].Flags, 0);
    LeaveOrbit(g);
    EXPECT_EQ(System().Planets[2].Flags, 0x81);
    // The 30 days less 0.02 for entering and 0.01 for the orbit leave 29.97, stamped as 2997.
    EXPECT_EQ(System().Planets[2].OrbitStamp, static_cast<int32_t>(RoundEvenInt(100.0 * 29.97f)));
    EXPECT_EQ(shell.logLines.back(), "Leaving Orbit");
    EXPECT_EQ(M().OrbitPlanet, 0);
    EXPECT_FALSE(M().OrbitPanel);
    EXPECT_FALSE(M().Hail || M().Beam || M().Energy || M().Phaser || M().Photon);
    EXPECT_TRUE(M().ScrollEnabled);
}

TEST_F(SolarControlTest, TheEnergyDisplayTellsOrbitedAndDistantPlanetsApart) {
    EnterSolarSystem(g);
    PressDisplay(g, kEnergyInfo);
    EXPECT_EQ(M().Lines[0], "Tessaly I Information");
    EXPECT_EQ(M().Lines[2], "Planet's Energy Status:");
    // From a distance the display gives a likelihood: level 3 is a probable site, while level 0,
    // planet 3 below, has little or no energy. In orbit that same level 0 becomes a definite
    // answer.
    EXPECT_EQ(M().Lines[3], "   Probable Refuel Site");
    EXPECT_EQ(M().Lines[7], "its energy possiblites.");
    ScrollToPlanet(g, 3);
    EXPECT_EQ(M().Lines[3], "   Little or No Energy");
    EXPECT_EQ(M().Lines[4], "   Possibilites");
    OrbitPlanet(g);
    EXPECT_EQ(M().Lines[3], "   No Energy Available");
    LeaveOrbit(g);
    ScrollToPlanet(g, 2);
    OrbitPlanet(g);
    // Level 2 at .3 days, divided by the help factor 2 of its people.
    EXPECT_EQ(M().Lines[3], "   Refueling Available ");
    EXPECT_EQ(M().Lines[4], "   at .15 days per 100 units");
}

TEST_F(SolarControlTest, ThePlanetInfoShowsTheScriptsLinesAndTheClass) {
    Script(std::string(kInhabited) + "Info=Inhabited._Cloud cities._Polite.\n");
    EnterSolarSystem(g);
    PressDisplay(g, kPlanetInfo);
    ScrollToPlanet(g, 2);
    EXPECT_EQ(M().Lines[2], "Inhabited.");
    EXPECT_EQ(M().Lines[3], "Cloud cities.");
    EXPECT_EQ(M().Lines[4], "Polite.");
    EXPECT_EQ(M().Lines[7], "Number of Moons: 1");
    // Class 12 is shown as the twelfth letter, L. The description takes two lines: the table's
    // first index is the line, the second the class.
    EXPECT_EQ(M().Lines[8], "Planet Class: L");
    EXPECT_EQ(M().Lines[9], g.tables.PlanetDescriptions[0][12]);
    EXPECT_EQ(M().Lines[10], g.tables.PlanetDescriptions[1][12]);
    // A planet whose section has no "Info" still shows something.
    ScrollToPlanet(g, 1);
    EXPECT_FALSE(M().Lines[2].empty());
}

TEST_F(SolarControlTest, EnergyFromALifelessPlanetNeverOverfillsTheShip) {
    EnterAndOrbit(1);
    // EnergyStart makes the offer and EnergyStay carries it out. A new offer is needed after each
    // stay, since the longest stay depends on what the ship holds.
    const auto offer = EnergyStart(g);
    ASSERT_TRUE(offer);
    EXPECT_FLOAT_EQ(offer->pace, 0.1f);
    EXPECT_FLOAT_EQ(offer->longest, 1.51f);
    EXPECT_FALSE(offer->againstPermit);
    EXPECT_EQ(offer->message, JoinLines({"How long do you want to stay?", ".10 days per 100 units of energy.",
                                         "You have 3500 total units of energy."}));
    // At 0.1 days per 100 units, 1.51 days are worth 1510 units, but the ship stops taking energy
    // when energy and shields together reach MaxEnergy.
    EnergyStay(g, *offer, 1.51);
    EXPECT_EQ(shell.logLines.back(), "Stayed for 1.51 days.");
    EXPECT_EQ(g.st.Energy + g.st.Shields, g.st.MaxEnergy);
    EXPECT_NEAR(g.st.DaysLeft, 30 - 0.02 - 0.01 - 1.51, 0.011);
    // Full once the shields are counted: a hundredth of a day, and no more energy.
    const auto full = EnergyStart(g);
    ASSERT_TRUE(full);
    EXPECT_FLOAT_EQ(full->longest, 0.01f);
    EnergyStay(g, *full, 0.01);
    EXPECT_EQ(g.st.Energy + g.st.Shields, g.st.MaxEnergy);
    // Now energy alone is at the maximum, with no shields. This is refused outright, where a ship
    // that was full just by counting its shields still got its hundredth of a day.
    g.st.Shields = 0;
    g.st.Energy = g.st.MaxEnergy;
    EXPECT_FALSE(EnergyStart(g));
    EXPECT_EQ(shell.messages.back().text, "You have as much energy as you can hold.");
    EXPECT_FALSE(M().Energy);
}

// The button asks the stay in the game's number window; a cancel changes nothing.
TEST_F(SolarControlTest, TheEnergyButtonAsksTheStayInTheNumberWindow) {
    EnterAndOrbit(1);
    const int32_t energy = g.st.Energy;
    const float days = g.st.DaysLeft;
    shell.numbers.push_back(2.0);  // above the longest stay: the window's cancel
    EnergyPressed(g);
    ASSERT_EQ(shell.numberRequests.size(), 1u);
    const NumberRequest& r = shell.numberRequests[0];
    EXPECT_EQ(r.Caption, "");
    EXPECT_EQ(r.Unit, "days");
    EXPECT_EQ(r.Start, 1);
    EXPECT_EQ(r.Minimum, 0);
    // The limit comes from single-precision arithmetic, so it is compared as a float; 1.51 as a
    // double would not match it.
    EXPECT_FLOAT_EQ(static_cast<float>(r.Maximum), 1.51f);
    EXPECT_EQ(r.Scale, 0.01);
    EXPECT_EQ(g.st.Energy, energy);
    EXPECT_EQ(g.st.DaysLeft, days);
    shell.numbers.push_back(1.51);  // the bar's top, above the single-precision 1.51f
    EnergyPressed(g);
    EXPECT_EQ(shell.logLines.back(), "Stayed for 1.51 days.");
    EXPECT_EQ(g.st.Energy + g.st.Shields, g.st.MaxEnergy);
}

TEST_F(SolarControlTest, APlanetWithoutEnergyRefuses) {
    EnterAndOrbit(3);
    EXPECT_FALSE(EnergyStart(g));
    EXPECT_EQ(shell.messages.back().text, "You cannot extract any energy from this planet.");
    EXPECT_FALSE(M().Energy);
}

TEST_F(SolarControlTest, InhabitedPlanetsGiveEnergyOnlyForTheDaysTheyGrant) {
    EnterAndOrbit(2);
    EXPECT_FALSE(M().Energy);  // no permit yet
    MessageAction(g, "A1");
    EXPECT_TRUE(M().Energy);
    EXPECT_EQ(M().EnergyPermit, 1);
    auto offer = EnergyStart(g);
    ASSERT_TRUE(offer);
    // The one day granted is the limit here, not the room left in the ship.
    EXPECT_FLOAT_EQ(offer->longest, 1.0f);
    EXPECT_TRUE(offer->againstPermit);
    EnergyStay(g, *offer, 1.0);
    EXPECT_EQ(M().EnergyPermit, 0);
    EXPECT_FALSE(M().Energy);
    // One day at 0.15 days per 100 units gives 666.67, rounded to 667, so 3000 becomes 3667.
    EXPECT_EQ(g.st.Energy, 3000 + static_cast<int>(RoundEvenInt(1.0 / 0.15f * 100)));
}

TEST_F(SolarControlTest, PhaserFireNeedsEnergyAndAYes) {
    // The set Phaser has its size under MessagesPhaser and its text under MessagePhaser1. The part
    // between the dollar signs is handed on apart from the rest of the text. BackPhaser is a
    // second set; there is none for ReturnedPhaser, on which the end of the test relies.
    Script(std::string(kInhabited) +
           "MessagesPhaser=1\nMessagePhaser1=$Sky$Ouch.\nMessagesBackPhaser=1\nMessageBackPhaser1=Again?\n");
    EnterAndOrbit(2);
    // One unit short: a shot costs 500 and the reserve has to remain after it.
    g.st.Energy = 500 + g.opt.SheEnergyReserve - 1;
    PhaserPlanet(g);
    EXPECT_EQ(shell.messages.back().text, "You do not have enough energy to fire phasers.");
    g.st.Energy = 3000;
    shell.answers.push_back(kNo);
    PhaserPlanet(g);
    EXPECT_EQ(shell.messages.back().text, "Are you sure you wish to fire phasers this planet?");
    EXPECT_EQ(shell.messages.back().buttons, 36);
    EXPECT_EQ(g.st.Energy, 3000);
    shell.answers.push_back(kYes);
    PhaserPlanet(g);
    EXPECT_EQ(g.st.Energy, 2500);
    EXPECT_EQ(shell.sounds.back().substr(shell.sounds.back().size() - 10), "PHASER.WAV");
    EXPECT_EQ(M().MessagePrefix, "Phaser");
    // The shot chooses the message set, but the message itself comes with the next tick of the
    // message timer.
    Ticks(1);
    ASSERT_FALSE(shell.planetMessages.empty());
    EXPECT_EQ(shell.planetMessages.back(), std::make_pair(std::string("Sky"), std::string("Ouch.")));
    // With a set of its own the phaser set follows the prefix; without, "Phaser".
    LeaveOrbit(g);
    OrbitPlanet(g);
    shell.answers.push_back(kYes);
    PhaserPlanet(g);
    EXPECT_EQ(M().MessagePrefix, "BackPhaser");
    LeaveOrbit(g);
    // Two days away make the orbit's prefix "Returned". The script has no set of that name for
    // phasers, so the shot falls back to the plain one.
    g.st.DaysLeft -= 2;
    OrbitPlanet(g);
    shell.answers.push_back(kYes);
    PhaserPlanet(g);
    EXPECT_EQ(M().MessagePrefix, "Phaser");
}

TEST_F(SolarControlTest, PhotonsDestroyAPlanetThatStaysListed) {
    EnterAndOrbit(2);
    g.st.Torpedoes = 1;
    PhotonPlanet(g);
    EXPECT_EQ(shell.messages.back().text, "You don't have enough Class 1 torpedos to destroy this planet.");
    EXPECT_FALSE(M().Photon);
    // The refusal above put the button out, so it is lit again by hand before the next try.
    M().Photon = true;
    g.st.Torpedoes = 5;
    shell.answers.push_back(kNo);
    PhotonPlanet(g);
    EXPECT_EQ(shell.messages.back().text, "Are you sure you wish to DESTROY this planet?");
    EXPECT_EQ(shell.messages.back().buttons, 52);
    EXPECT_EQ(g.st.Torpedoes, 5);
    shell.sounds.clear();
    shell.answers.push_back(kYes);
    PhotonPlanet(g);
    EXPECT_EQ(g.st.Torpedoes, 3);
    EXPECT_EQ(shell.sounds.size(), 3u);  // two torpedoes and the explosion
    // The planet keeps its slot and PlanetCount stays 3, so planet 3 keeps its number. The record
    // is emptied instead, and its class may come out as 0 or 4.
    const Planet& p = System().Planets[2];
    EXPECT_EQ(p.Orbit, 0);
    EXPECT_EQ(p.Size, 0);
    EXPECT_EQ(p.Code, 0);
    EXPECT_EQ(p.OrbitStamp, -1000);
    EXPECT_TRUE(p.Class == 0 || p.Class == 4);
    EXPECT_EQ(System().PlanetCount, 3);
    EXPECT_NE(std::find(shell.logLines.begin(), shell.logLines.end(), "We destroyed Tessaly II!"),
              shell.logLines.end());
    EXPECT_EQ(M().OrbitPlanet, 0);
    EXPECT_EQ(M().Planet, 3);
    EXPECT_TRUE(M().PanelOpen);
}

TEST_F(SolarControlTest, DestroyingTheOnlyPlanetLeavesTheSystem) {
    System().PlanetCount = 1;
    EnterAndOrbit(1);
    shell.answers.push_back(kYes);
    PhotonPlanet(g);
    EXPECT_EQ(shell.messages.back().text, "There are no more planets in this system.");
    EXPECT_FALSE(M().PanelOpen);
}

TEST_F(SolarControlTest, ExitPutsTheShipOnAnEmptyNeighbourNeverTheStar) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // The exit sector depends on the random generator, so twenty seeds are tried; a single one
        // could hit the free sector by luck.
        g.rng = Random(seed);
        g.st.SectorRow = 4, g.st.SectorCol = 5;
        // Every neighbour but one is taken.
        for (int r = 3; r <= 5; ++r)
            for (int c = 4; c <= 6; ++c) g.st.SectorMap[r][c] = kEnemy;
        // The loop above has overwritten the star as well, so it is put back before the one free
        // sector (5,6) is opened. Opening it also wipes the ship that the round before left there.
        g.st.SectorMap[4][5] = kStarSystem;
        g.st.SectorMap[5][6] = kEmpty;
        EnterSolarSystem(g);
        ExitSolarSystem(g);
        EXPECT_EQ(g.st.SectorRow, 5) << seed;
        EXPECT_EQ(g.st.SectorCol, 6) << seed;
    }
}

TEST_F(SolarControlTest, ExitAtTheEdgeOfTheQuadrantStaysInside) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        g.rng = Random(seed);
        g.st.SectorMap[4][5] = kEmpty;
        System().SectorRow = 1, System().SectorCol = 8;
        g.st.SectorMap[1][8] = kStarSystem;
        g.st.SectorRow = 1, g.st.SectorCol = 8;
        EnterSolarSystem(g);
        ExitSolarSystem(g);
        // In this corner a step can leave the quadrant past row 1 or past column 8, so these two
        // bounds are the ones to check.
        EXPECT_GE(g.st.SectorRow, 1);
        EXPECT_LE(g.st.SectorCol, 8);
        EXPECT_FALSE(g.st.SectorRow == 1 && g.st.SectorCol == 8) << seed;
    }
}

TEST_F(SolarControlTest, ExitLeavesOrbitAndEndsTheTurn) {
    EnterAndOrbit(2);
    g.st.CurrentSystem.Planets[2].Flags = 4;
    // Called while still in orbit. The flags found in the record afterwards show that the exit
    // writes the working copy back, as LeaveOrbit does.
    ExitSolarSystem(g);
    EXPECT_EQ(System().Planets[2].Flags, 4);
    EXPECT_EQ(M().OrbitPlanet, 0);
    EXPECT_FALSE(M().MessageTimer);
    EXPECT_EQ(System().Visited, static_cast<int32_t>(RoundEvenInt(100.0 * g.st.DaysLeft)));
}

TEST_F(SolarControlTest, NotesAreKeptTrimmedAndAtMostAThousandCharacters) {
    EnterSolarSystem(g);
    EXPECT_EQ(NotesText(g), "");
    EXPECT_TRUE(M().NotesOpen);
    NotesDone(g, "  Friendly traders on II.  ");
    EXPECT_FALSE(M().NotesOpen);
    EXPECT_EQ(System().Notes, "Friendly traders on II.");
    // A text that is too long is cut to kNotesMax, not refused.
    NotesDone(g, std::string(1200, 'x'));
    EXPECT_EQ(System().Notes.size(), kNotesMax);
}

TEST_F(SolarControlTest, FlagLampsHaveTheirOwnColours) {
    EXPECT_EQ(FlagLampColour(0), (std::array<int, 3>{254, 1, 2}));
    EXPECT_EQ(FlagLampColour(3), (std::array<int, 3>{247, 15, 16}));
    EXPECT_EQ(FlagLampColour(7), (std::array<int, 3>{127, 255, 255}));
    g.st.DebugMode = kTrue;
    EnterAndOrbit(2);
    EXPECT_TRUE(M().LampTimer);
    LeaveOrbit(g);
    // Once the orbit has ended, the next tick must find the timer off or stop it, so that the
    // lamps do not go on without a planet.
    FlagLampTick(g);
    EXPECT_FALSE(M().LampTimer);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// A mission that ends while the ship visits a solar system (out of time while it
// draws a planet's energy, say) takes the visit with it: after the report the view
// and its panel stay closed, the scan is back, and the next mission's exit cannot
// put a second ship on its map.
TEST_F(SolarControlTest, AMissionEndingDuringAVisitEndsTheVisit) {
    EnterSolarSystem(g);
    ASSERT_TRUE(g.ui.IsVisible(frmSolarSystem));
    // These calls follow the order of an ending: the mission ends with its report, the report is
    // closed, then the menu's timer ticks. The windows are checked after the last of them.
    EndMissionWithReport(g);
    FinalReportClosed(g);
    ASSERT_TRUE(ReportMenuTick(g));
    EXPECT_FALSE(g.ui.IsVisible(frmSolarSystem));
    EXPECT_FALSE(g.ui.IsVisible(frmSSControl));
    EXPECT_TRUE(g.ui.IsVisible(frmSRS));
    // Slot 0 stands for no system, since a quadrant's slots count from 1.
    EXPECT_EQ(g.views.solar.Slot, 0);
    EXPECT_FALSE(g.views.solar.MessageTimer);
}

}  // namespace
}  // namespace qv::test
