#include "tactical/Movement.h"

#include <ostream>

#include "cli/Autoplay.h"
#include "core/Messages.h"
#include "core/Windows.h"
#include "support/CaseName.h"
#include "support/ShipFixture.h"
#include "tactical/NavigationModel.h"

namespace qv::test {
namespace {

class MovementTest : public ShipTest {
protected:
    // The first n lines of the log (the scan and the enemies may add more after).
    std::vector<std::string> FirstLines(size_t n) const {
        const auto& l = Log();
        return {l.begin(), l.begin() + static_cast<long>(std::min(n, l.size()))};
    }
    std::vector<std::string> NavigationLines(const std::string& course, const std::string& warp) const {
        return {"", "Navigation:", "", "    Course: " + course, "    Warp Factor: " + warp};
    }
    struct Where {
        int qr, qc, sr, sc;
        bool operator==(const Where&) const = default;
    };
    Where Ship() const { return {g.st.QuadRow, g.st.QuadCol, g.st.SectorRow, g.st.SectorCol}; }
};

TEST_F(MovementTest, CourseOneWarpOneCrossesIntoTheNextQuadrant) {
    EXPECT_EQ(NavigateAccept(g, "1", "1", 8), NavResult::Moved);
    EXPECT_EQ(Ship(), (Where{4, 5, 4, 4}));
    // The move costs 18. The entry attack hands the shields to the computer, which
    // lowers them into the reserve in the empty quadrant.
    EXPECT_EQ(g.st.Energy, 3000 - 18 + 500);
    EXPECT_EQ(g.st.Shields, 0);
    EXPECT_TRUE(Logged("Shields have been lowered by the computer."));
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 29.68f);
    // The move at warp 1 made the ship harder to hit in the new quadrant's entry
    // attack, which used the warp factor up.
    EXPECT_FLOAT_EQ(g.st.EvadeChance, 0.5f);
    EXPECT_FLOAT_EQ(g.st.WarpFactor, 0.0f);
    auto expected = NavigationLines("1", "1");
    expected.push_back("");
    expected.push_back("Entering quadrant 4 , 5  Sector 4 , 4");
    EXPECT_EQ(FirstLines(7), expected);
    EXPECT_EQ(g.st.KnownGalaxy[4][5], 0);
    EXPECT_EQ(g.st.NeedTactical, kFalse);  // the new quadrant's map was built
}

struct Jump {
    const char* course;
    const char* warp;
    int qr, qc, sr, sc;
    int32_t energy;
    float days;
};
// Names the case in test listings.
void PrintTo(const Jump& c, std::ostream* os) {
    *os << "course " << c.course << " warp " << c.warp;
}

class JumpTest : public MovementTest, public ::testing::WithParamInterface<Jump> {};

// From quadrant (4,4) sector (4,4), galaxy row and column 28. The shields go down
// into the reserve after every move (no enemies about), so the energy the move
// cost is what the ship's energy and shields together lost.
TEST_P(JumpTest, EndsWhereTheCourseAndDistanceSay) {
    const Jump& j = GetParam();
    ASSERT_EQ(NavigateAccept(g, j.course, j.warp, 8), NavResult::Moved);
    EXPECT_EQ(Ship(), (Where{j.qr, j.qc, j.sr, j.sc}));
    EXPECT_EQ(g.st.Energy + g.st.Shields, j.energy + 500);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, j.days);
}

INSTANTIATE_TEST_SUITE_P(
    Courses, JumpTest,
    ::testing::Values(Jump{"3", "0.5", 3, 4, 8, 4, 2986, 29.84f}, Jump{"2", "1", 3, 5, 6, 2, 2982, 29.68f},
                      Jump{"4", "1", 3, 3, 6, 6, 2982, 29.68f}, Jump{"6", "1", 5, 3, 2, 6, 2982, 29.68f},
                      Jump{"8", "1", 5, 5, 2, 2, 2982, 29.68f}, Jump{"9", "1", 4, 5, 4, 4, 2982, 29.68f},
                      Jump{"5", "0.375", 4, 4, 4, 1, 2987, 29.88f}, Jump{"7", "0.25", 4, 4, 6, 4, 2988, 29.92f},
                      Jump{"1", "0", 4, 4, 4, 4, 2990, 30.0f}, Jump{"1", "0.3", 4, 4, 4, 6, 2987, 29.9f}));

TEST_F(MovementTest, WarpZeroStaysPutAndStillMarksTheShip) {
    ASSERT_EQ(NavigateAccept(g, "5.0", "0.0", 8), NavResult::Moved);
    EXPECT_EQ(Ship(), (Where{4, 4, 4, 4}));
    EXPECT_EQ(g.st.SectorMap[4][4], kShip);
    EXPECT_EQ(FirstLines(7).back(), "Entering sector 4 , 4");
}

struct Edge {
    int qr, qc, sr, sc;
    const char* course;
    const char* warp;
};
// Names the case in test listings.
void PrintTo(const Edge& c, std::ostream* os) {
    *os << "from " << c.qr << "," << c.qc << " " << c.sr << "," << c.sc << " course " << c.course << " warp " << c.warp;
}

class GalaxyEdgeTest : public MovementTest, public ::testing::WithParamInterface<Edge> {};

TEST_P(GalaxyEdgeTest, LeavingTheGalaxyIsRefusedButPaidFor) {
    const Edge& e = GetParam();
    PlaceShip(e.qr, e.qc, e.sr, e.sc);
    const float warp = std::stof(e.warp);
    EXPECT_EQ(NavigateAccept(g, e.course, e.warp, 8), NavResult::LeftGalaxy);
    EXPECT_EQ(Ship(), (Where{e.qr, e.qc, e.sr, e.sc}));
    EXPECT_EQ(g.st.Energy, 3000 - MoveEnergyCost(warp));
    EXPECT_EQ(Messages(), std::vector<std::string>{"That would take the ship out of the galaxy!"});
    EXPECT_EQ(Log(), NavigationLines(e.course, e.warp));
    EXPECT_EQ(g.st.SectorMap[e.sr][e.sc], kShip);
}

INSTANTIATE_TEST_SUITE_P(Edges, GalaxyEdgeTest,
                         ::testing::Values(Edge{1, 1, 1, 1, "3", "1"}, Edge{1, 1, 1, 1, "5", "0.125"},
                                           Edge{8, 8, 8, 8, "7", "0.125"}, Edge{8, 8, 8, 8, "1", "0.125"},
                                           Edge{1, 8, 1, 8, "2", "0.125"}, Edge{8, 1, 8, 1, "6", "8"}));

TEST_F(MovementTest, ReachingTheLastRowIsAllowed) {
    PlaceShip(1, 1, 2, 1);
    EXPECT_EQ(NavigateAccept(g, "3", "0.125", 8), NavResult::Moved);
    EXPECT_EQ(Ship(), (Where{1, 1, 1, 1}));
}

TEST_F(MovementTest, LandingOnAnEnemyBacksOffOneSector) {
    PlaceShip(4, 4, 4, 2);
    AddEnemy(4, 6, 0);  // captured: it neither fires nor moves off the sector
    NavigateAccept(g, "1", "0.5", 8);
    EXPECT_EQ(Ship(), (Where{4, 4, 4, 5}));
    EXPECT_EQ(g.st.Energy + g.st.Shields, 3000 - 14 + 500);
    auto expected = NavigationLines("1", "0.5");
    expected.insert(expected.end(), {"", "Engine shutdown at 4 , 5 due to bad navigation.", "Entering sector 4 , 5"});
    EXPECT_EQ(FirstLines(8), expected);
    EXPECT_EQ(g.st.SectorMap[4][6], kEnemy);
}

TEST_F(MovementTest, DiagonalBackOffStepsBothWaysAndReportsOnce) {
    PlaceShip(4, 4, 2, 2);
    AddEnemy(5, 5);
    AddEnemy(4, 4);
    NavigateAccept(g, "8", "0.5", 8);
    EXPECT_EQ(Ship(), (Where{4, 4, 3, 3}));
    EXPECT_EQ(TimesLogged("Engine shutdown at 3 , 3 due to bad navigation."), 1);
}

// Course 7.5 at warp 1 from (1,1) lands on (8,4): seven down, three across. The
// steps back follow the steeper direction first, then both.
TEST_F(MovementTest, SteepBackOffFollowsTheLineBack) {
    PlaceShip(4, 4, 1, 1);
    AddEnemy(8, 4);
    AddEnemy(7, 4);
    NavigateAccept(g, "7.5", "1", 8);
    EXPECT_EQ(Ship(), (Where{4, 4, 6, 3}));
    EXPECT_TRUE(Logged("Engine shutdown at 6 , 3 due to bad navigation."));
}

// The map in use is the one of the quadrant the move ended in, so a back-off can
// cross back over the edge; that quadrant's map is then built before going on.
TEST_F(MovementTest, BackOffOverAQuadrantEdgeRebuildsThatQuadrant) {
    PlaceShip(4, 4, 4, 7);
    g.st.LastQuadCol = 5;  // the enemies of (4,5) made their entry attack last
    g.st.SectorMap[4][1] = kEnemy;
    NavigateAccept(g, "1", "0.25", 8);
    EXPECT_EQ(Ship(), (Where{4, 4, 4, 8}));
    EXPECT_EQ(g.st.NeedTactical, kFalse);
    EXPECT_EQ(g.st.KnownGalaxy[4][4], g.st.Galaxy[4][4]);
    auto expected = NavigationLines("1", "0.25");
    expected.insert(expected.end(),
                    {"", "Engine shutdown at 4 , 8 due to bad navigation.", "Entering quadrant 4 , 4  Sector 4 , 8"});
    EXPECT_EQ(FirstLines(8), expected);
}

TEST_F(MovementTest, LandingOnAStarSystemStandsInIt) {
    PlaceShip(4, 4, 4, 2);
    AddStarSystem(4, 6);
    g.st.SolarSystems[1][4][4].PlanetCount = 1;  // a system without planets is left at once
    AddStarbase(1, 4, 7);                        // next to it, but the system comes first
    NavigateAccept(g, "1", "0.5", 8);
    // The ship stands on the star while the system's control panel is open.
    EXPECT_EQ(Ship(), (Where{4, 4, 4, 6}));
    EXPECT_EQ(g.st.SectorMap[4][6], kStarSystem);
    EXPECT_TRUE(Logged("Entering Solar System: Tessaly"));
    EXPECT_TRUE(g.views.solar.PanelOpen);
    EXPECT_FALSE(Logged("Engine shutdown at 4 , 5 due to bad navigation."));
    EXPECT_EQ(FirstLines(7).back(), "Entering sector 4 , 6");
    for (const auto& m : shell.messages) EXPECT_NE(m.text, "Do you want to dock?");
}

struct DockCase {
    int baseRow, baseCol;
    std::deque<int> answers;
    bool asked;
    int16_t docked;  // the times the ship docked
    const char* name;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(DockCase)

class DockOfferTest : public MovementTest, public ::testing::WithParamInterface<DockCase> {};

// The ship moves from (4,2) to (4,6).
TEST_P(DockOfferTest, NextToTheStarbaseDockingIsOffered) {
    const DockCase& d = GetParam();
    PlaceShip(4, 4, 4, 2);
    AddStarbase(1, d.baseRow, d.baseCol);
    shell.answers = d.answers;
    NavigateAccept(g, "1", "0.5", 8);
    bool asked = false;
    for (const auto& m : shell.messages)
        if (m.text == "Do you want to dock?") {
            asked = true;
            EXPECT_EQ(m.buttons, kButtonsYesNo + kIconQuestion);
            EXPECT_TRUE(m.question);
        }
    EXPECT_EQ(asked, d.asked);
    EXPECT_EQ(g.st.TimesDocked, d.docked);
    EXPECT_EQ(g.st.Docked != 0, d.docked == 1);
    EXPECT_EQ(g.st.DockRequested, kFalse);  // the flag serves one docking
}

INSTANTIATE_TEST_SUITE_P(Offers, DockOfferTest,
                         ::testing::Values(DockCase{4, 7, {kYes}, true, 1, "BesideYes"},
                                           DockCase{4, 7, {kNo}, true, 0, "BesideNo"},
                                           DockCase{5, 7, {kYes}, true, 1, "DiagonalBelow"},
                                           DockCase{3, 5, {kYes}, true, 1, "DiagonalAbove"},
                                           DockCase{4, 8, {kYes}, false, 0, "TwoAway"},
                                           DockCase{6, 6, {kYes}, false, 0, "TwoBelow"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTest, CapturedEnemyStarbaseAlsoOffersDocking) {
    PlaceShip(4, 4, 4, 2);
    AddEnemyBase(4, 7, 3000, true);
    NavigateAccept(g, "1", "0.5", 8);
    EXPECT_EQ(g.st.QuadStarbase, 0);
    EXPECT_EQ(g.st.TimesDocked, 1);
    EXPECT_EQ(Ship(), (Where{4, 4, 4, 7}));  // inside the base
    EXPECT_TRUE(Logged("We stayed at the Zoraki starbase for 1 days."));
}

class WelcomeTest : public MovementTest {
protected:
    // The ship stands at the right edge of (4,4) and jumps into (4,5).
    WelcomeTest() { PlaceShip(4, 4, 4, 8); }
    void Arrive() { MoveShip(g, 4, 5, 4, 1); }
    void StarbaseNextDoor(int number) {
        g.st.StarbaseTable[number][1] = 4;
        g.st.StarbaseTable[number][2] = 5;
        g.st.StarbaseTable[number][3] = 50000;
        g.st.Galaxy[4][5] = static_cast<int16_t>(number * 10);
    }
    void EnemyBaseNextDoor(int energy, bool captured) {
        g.st.EnemyBase[0] = captured ? 1 : 0;
        g.st.EnemyBase[1] = 4;
        g.st.EnemyBase[2] = 5;
        g.st.EnemyBase[3] = 7;
        g.st.EnemyBase[4] = 7;
        g.st.EnemyBase[5] = energy;
    }
    int Welcomes(const std::string& text) const {
        int n = 0;
        for (const auto& m : shell.messages)
            if (m.text == text) {
                EXPECT_EQ(m.number, kMsgStarbaseWelcome);
                ++n;
            }
        return n;
    }
};

TEST_F(WelcomeTest, StarbaseWelcomesTheShipToItsQuadrant) {
    StarbaseNextDoor(2);
    Arrive();
    const std::string text = "Starbase 2 welcomes you to its quadrant.";
    EXPECT_EQ(TimesLogged(text), 1);
    EXPECT_EQ(Welcomes(text), 1);
    EXPECT_EQ(g.st.DockRequested, kFalse);
}

TEST_F(WelcomeTest, SwitchedOffWelcomeIsLoggedOnceWithoutABox) {
    StarbaseNextDoor(2);
    g.st.MessageFlags[kMsgStarbaseWelcome] = -1;
    Arrive();
    EXPECT_EQ(TimesLogged("Starbase 2 welcomes you to its quadrant."), 1);
    EXPECT_EQ(Welcomes("Starbase 2 welcomes you to its quadrant."), 0);
}

TEST_F(WelcomeTest, StarbaseCallingForHelpSaysNothing) {
    StarbaseNextDoor(3);
    g.st.Galaxy[4][5] += 300;  // its besiegers are still there
    g.st.StarbaseDistress[3] = 1;
    Arrive();
    EXPECT_FALSE(Logged("Starbase 3 welcomes you to its quadrant."));
}

struct BaseGreeting {
    int energy;
    bool captured;
    const char* text;  // empty: none
};
// Names the case in test listings.
void PrintTo(const BaseGreeting& c, std::ostream* os) {
    *os << "energy " << c.energy << (c.captured ? " captured" : " held");
}

class EnemyBaseGreetingTest : public WelcomeTest, public ::testing::WithParamInterface<BaseGreeting> {};

TEST_P(EnemyBaseGreetingTest, EnemyStarbaseGreetsByItsState) {
    const BaseGreeting& b = GetParam();
    EnemyBaseNextDoor(b.energy, b.captured);
    Arrive();
    const std::string texts[] = {"The Zoraki Starbase welcomes you to its quadrant.",
                                 "Zoraki Starbase: Prepare to die Captain Tester!"};
    for (const auto& t : texts) EXPECT_EQ(TimesLogged(t), t == b.text ? 1 : 0) << t;
}

// A quarter of the enemy starbase's full 5000 is 1250. The greeting comes after the
// entry attack, in which the starbase's shot at the ship, seven sectors off, costs
// it 328 to 400: from 1700 it still threatens; from 1500 or 1250 it is left below a
// quarter in a quadrant with no enemy ships, and the ship captures it at once.
INSTANTIATE_TEST_SUITE_P(
    Greetings, EnemyBaseGreetingTest,
    ::testing::Values(BaseGreeting{5000, false, "Zoraki Starbase: Prepare to die Captain Tester!"},
                      BaseGreeting{1700, false, "Zoraki Starbase: Prepare to die Captain Tester!"},
                      BaseGreeting{1500, false, "The Zoraki Starbase welcomes you to its quadrant."},
                      BaseGreeting{1250, false, "The Zoraki Starbase welcomes you to its quadrant."},
                      BaseGreeting{100, true, "The Zoraki Starbase welcomes you to its quadrant."}));

TEST_F(MovementTest, EnergyDeficitIsPaidFromTheShields) {
    g.st.Energy = 10;
    NavigateAccept(g, "1", "1", 8);
    // The shields paid the 8 the reserve lacked; later in the turn the computer
    // lowers what is left of them into the reserve.
    EXPECT_EQ(g.st.Energy + g.st.Shields, 492);
    EXPECT_TRUE(Logged("Power from shields to complete maneuver."));
    EXPECT_EQ(Messages().at(0), "Power from shields to complete maneuver.");
}

struct Deficit {
    int16_t shields;
    float control;
    bool stranded;  // the end of turn finds the deficit uncovered
};
// Names the case in test listings.
void PrintTo(const Deficit& c, std::ostream* os) {
    *os << "shields " << c.shields << " control " << c.control;
}

class DeficitTest : public MovementTest, public ::testing::WithParamInterface<Deficit> {};

TEST_P(DeficitTest, DeficitStaysWhenShieldsCannotPayOrControlIsOut) {
    g.st.Energy = 10;
    g.st.Shields = GetParam().shields;
    g.st.SystemDamage[6] = GetParam().control;
    NavigateAccept(g, "1", "1", 8);
    EXPECT_FALSE(Logged("Power from shields to complete maneuver."));
    if (GetParam().stranded) {
        // Shields that cannot be drawn on leave the ship stranded at the end of the turn.
        EXPECT_FALSE(g.st.GameInProgress);
        EXPECT_TRUE(Logged("in the depths of space!"));
    } else {
        // The deficit stays: the move took nothing from the shields. (A working shield
        // control may still lower them into the reserve later in the turn.)
        EXPECT_EQ(g.st.Energy + g.st.Shields, -8 + GetParam().shields);
        EXPECT_TRUE(g.st.GameInProgress);
    }
}

INSTANTIATE_TEST_SUITE_P(Deficits, DeficitTest, ::testing::Values(Deficit{8, 0, false}, Deficit{500, 0.5f, true}),
                         [](const auto& info) { return info.param.stranded ? "ControlOut" : "ShieldsCover"; });

TEST_F(MovementTest, TractorBeamHoldsTheShipButTheMoveIsPaid) {
    g.views.scan.TractorTimerRunning = true;
    NavigateAccept(g, "1", "1", 8);
    EXPECT_EQ(Ship(), (Where{4, 4, 4, 4}));
    EXPECT_EQ(g.st.Energy + g.st.Shields, 2982 + 500);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 29.68f);
    EXPECT_EQ(Messages().at(0), "The BadGuy tractor beam prevents your ship from moving.");
}

struct Chase {
    int shipRow, shipCol, vesselRow, vesselCol;
    int endRow, endCol;
};
// Names the case in test listings.
void PrintTo(const Chase& c, std::ostream* os) {
    *os << "ship " << c.shipRow << "," << c.shipCol << " vessel " << c.vesselRow << "," << c.vesselCol;
}

class PursuitTest : public MovementTest, public ::testing::WithParamInterface<Chase> {};

// The ship jumps course 1, warp 1 into (4,5), keeping its sector.
TEST_P(PursuitTest, AssimilatingVesselFollowsIntoTheNewQuadrant) {
    const Chase& c = GetParam();
    PlaceShip(4, 4, c.shipRow, c.shipCol);
    g.st.AssimilatorPos[1] = 4;
    g.st.AssimilatorPos[2] = 4;
    g.st.AssimilatorPos[3] = static_cast<int16_t>(c.vesselRow);
    g.st.AssimilatorPos[4] = static_cast<int16_t>(c.vesselCol);
    g.st.SectorMap[c.vesselRow][c.vesselCol] = kAssimilator;
    NavigateAccept(g, "1", "1", 8);
    EXPECT_EQ(g.st.AssimilatorPos[1], 4);
    EXPECT_EQ(g.st.AssimilatorPos[2], 5);
    EXPECT_EQ(g.st.AssimilatorPos[3], c.endRow);
    EXPECT_EQ(g.st.AssimilatorPos[4], c.endCol);
    // The enemies' turn after the move let the vessel know it had followed: it
    // neither stepped closer nor struck, and the flag is spent.
    EXPECT_EQ(g.st.AssimilatorFollowed, kFalse);
    for (const std::string& line : Log()) EXPECT_EQ(line.find(" destroyed!"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Chases, PursuitTest,
                         ::testing::Values(Chase{4, 4, 4, 6, 4, 3}, Chase{4, 4, 4, 5, 4, 3}, Chase{1, 1, 3, 3, 2, 2},
                                           Chase{6, 6, 2, 2, 3, 3}));

// A move inside the quadrant: the place the vessel would jump to holds an enemy, so
// it stays where it was rather than share the enemy's sector; the record stays sound.
TEST_F(MovementTest, AssimilatingVesselNeverJumpsOntoAnEnemy) {
    PlaceShip(4, 4, 8, 4);
    AddEnemy(4, 2);
    g.st.AssimilatorPos[1] = g.st.AssimilatorPos[2] = 4;
    g.st.AssimilatorPos[3] = 8;
    g.st.AssimilatorPos[4] = 1;
    g.st.SectorMap[8][1] = kAssimilator;
    NavigateAccept(g, "3", "0.5", 8);
    ASSERT_EQ(Ship(), (Where{4, 4, 4, 4}));
    EXPECT_FALSE(g.st.AssimilatorPos[3] == 4 && g.st.AssimilatorPos[4] == 2);
    EXPECT_EQ(RecordProblem(g.st, false, true), "");
}

// Far off, the vessel only wanders on its own turn (at most eleven sectors): it
// stays out of reach of the ship's new quadrant.
TEST_F(MovementTest, VesselElsewhereDoesNotFollow) {
    g.st.AssimilatorPos[1] = 8;
    g.st.AssimilatorPos[2] = 8;
    g.st.AssimilatorPos[3] = 8;
    g.st.AssimilatorPos[4] = 8;
    NavigateAccept(g, "1", "1", 8);
    EXPECT_GE(g.st.AssimilatorPos[1], 7);
    EXPECT_GE(g.st.AssimilatorPos[2], 7);
    EXPECT_EQ(g.st.AssimilatorFollowed, kFalse);
}

struct BadEntry {
    const char* course;
    const char* warp;
    float limit;
    const char* message;
};
// Names the case in test listings.
void PrintTo(const BadEntry& c, std::ostream* os) {
    *os << "course " << c.course << " warp " << c.warp << " limit " << c.limit;
}

class BadEntryTest : public MovementTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(BadEntryTest, RefusedWithItsMessageAndNothingElseChanges) {
    const BadEntry& b = GetParam();
    const NavResult r = NavigateAccept(g, b.course, b.warp, b.limit);
    EXPECT_NE(r, NavResult::Moved);
    EXPECT_EQ(Ship(), (Where{4, 4, 4, 4}));
    EXPECT_EQ(g.st.Energy, 3000);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30);
    EXPECT_EQ(g.st.SectorMap[4][4], kShip);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{b.message});
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].number, kMsgAlways);
}

INSTANTIATE_TEST_SUITE_P(Entries, BadEntryTest,
                         ::testing::Values(BadEntry{"abc", "1", 8, "Course out of range!"},
                                           BadEntry{"0.9", "1", 8, "Course out of range!"},
                                           BadEntry{"9.01", "1", 8, "Course out of range!"},
                                           BadEntry{"", "1", 8, "Course out of range!"},
                                           BadEntry{"1x", "1", 8, "Course out of range!"},
                                           BadEntry{"1", "-0.1", 8, "Warp Factor out of range!"},
                                           BadEntry{"1", "8.1", 8, "Warp Factor out of range!"},
                                           BadEntry{"1", "0.6", 0.5f, "Warp Factor out of range!"},
                                           BadEntry{"1", "fast", 8, "Warp Factor out of range!"},
                                           BadEntry{"1", "", 8, "Warp Factor out of range!"}));

TEST_F(MovementTest, CancelMarkInTheCourseBoxDoesNothingAtAll) {
    EXPECT_EQ(NavigateAccept(g, "-32767", "1", 8), NavResult::Cancelled);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(g.st.Energy, 3000);
}

TEST_F(MovementTest, DamagedEnginesStillGoHalfWarp) {
    g.st.SystemDamage[1] = 2;
    EXPECT_FLOAT_EQ(MaxWarp(g.st), 0.5f);
    EXPECT_EQ(NavigateAccept(g, "1", "0.5", MaxWarp(g.st)), NavResult::Moved);
    EXPECT_EQ(Ship(), (Where{4, 4, 4, 8}));
}

TEST_F(MovementTest, ComputerScansOnArrivalInANewQuadrantOnly) {
    g.opt.ComputerLRS = true;
    shell.ShowWindow(frmCOM, false);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) g.st.Galaxy[r][c] = static_cast<int16_t>(r == 5 && c == 6 ? 3 : 0);
    NavigateAccept(g, "3", "0.25", 8);  // inside the quadrant
    EXPECT_FALSE(Logged("* Long Range Scan *"));
    NavigateAccept(g, "1", "1", 8);
    EXPECT_TRUE(Logged("* Long Range Scan *"));
    EXPECT_EQ(g.st.KnownGalaxy[5][6], 3);
    EXPECT_EQ(g.st.KnownGalaxy[6][6], -1);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30 - 0.08f - 0.32f - 0.1f);
}

TEST_F(MovementTest, ComputerScanNeedsItsPanelAndTheScanners) {
    g.opt.ComputerLRS = true;
    NavigateAccept(g, "1", "1", 8);  // the panel is not showing
    EXPECT_FALSE(Logged("* Long Range Scan *"));
    shell.ShowWindow(frmCOM, false);
    g.st.SystemDamage[3] = 1;
    NavigateAccept(g, "1", "1", 8);
    EXPECT_FALSE(Logged("* Long Range Scan *"));
}

TEST_F(MovementTest, WithoutAutomaticRaisingThePlayerIsAskedBeforeBattle) {
    g.opt.SheFrequency = ShieldFrequency::NoAutomatic;
    g.st.Shields = 0;
    g.st.Galaxy[4][5] = 100;
    shell.answers = {kNo};
    NavigateAccept(g, "1", "1", 8);
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(shell.messages[0].text, "Your ship is about to enter battle.  Do you want to raise shields?");
    EXPECT_EQ(shell.messages[0].buttons, kButtonsYesNo + kIconQuestion);
    EXPECT_EQ(std::count(shell.shownWindows.begin(), shell.shownWindows.end(), frmSHE), 0);
}

TEST_F(MovementTest, YesBeforeBattleOpensShieldControlInItsBattleMode) {
    g.opt.SheFrequency = ShieldFrequency::NoAutomatic;
    g.st.Shields = 0;
    g.st.Galaxy[4][5] = 100;
    shell.answers = {kYes};
    NavigateAccept(g, "1", "1", 8);
    EXPECT_EQ(std::count(shell.shownWindows.begin(), shell.shownWindows.end(), frmSHE), 1);
    EXPECT_EQ(g.views.shields.Mode, 1);
    EXPECT_TRUE(Logged("* Shields unchanged *"));  // the window was closed without a choice
    EXPECT_EQ(g.st.Energy, 2982);
}

TEST_F(MovementTest, LeavingAStarbaseUndocks) {
    g.st.Docked = kTrue;
    g.st.Condition = "DOCKED";
    g.st.QuadEnemyCaptured[3] = 1;
    NavigateAccept(g, "3", "0.25", 8);
    EXPECT_EQ(g.st.Docked, kFalse);
    EXPECT_NE(g.st.Condition, "DOCKED");
    EXPECT_EQ(g.st.QuadEnemyCaptured[3], 1);  // captures stay while in the same quadrant
}

TEST_F(MovementTest, ANewQuadrantForgetsTheCapturesOfTheOld) {
    g.st.QuadEnemyCaptured[3] = 1;
    NavigateAccept(g, "1", "1", 8);
    EXPECT_EQ(g.st.QuadEnemyCaptured[3], 0);
    EXPECT_EQ(g.views.status.EnemyLightCaption, " ZORAKIS PRESENT");
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST_F(MovementTest, BoxesComplainAsTheyAreTyped) {
    EXPECT_FALSE(CourseTextChanged(g, "4.5"));
    EXPECT_FALSE(CourseTextChanged(g, ""));
    EXPECT_FALSE(CourseTextChanged(g, "-32767"));
    EXPECT_TRUE(CourseTextChanged(g, "12"));
    EXPECT_FALSE(WarpTextChanged(g, "0.5", 0.5f));
    EXPECT_TRUE(WarpTextChanged(g, "0.6", 0.5f));
    EXPECT_FALSE(WarpTextChanged(g, "-", 8));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Course out of range!", "Warp Factor out of range!"}));
    EXPECT_TRUE(Log().empty());
}

}  // namespace
}  // namespace qv::test
