// The autoplayer's checks of the record: a sound mission passes, and each kind of
// damage it is there to catch is named.
#include <gtest/gtest.h>

#include <functional>

#include "cli/Autoplay.h"
#include "support/CaseName.h"
#include "support/TestGame.h"
#include "turn/Commands.h"

namespace qv {
namespace {

// An empty sector of the quadrant, away from everything.
std::pair<int, int> EmptySector(const GameState& st) {
    // Searches row by row and returns the first empty sector. Sectors count from 1, so the {0, 0}
    // of a full quadrant is not a real place.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            if (st.SectorMap[r][c] == kEmpty) return {r, c};
    return {0, 0};
}

// One way to spoil a sound record, together with a piece of the text that must report it.
struct Damage {
    const char* name;
    std::function<void(GameState&)> damage;
    const char* named;  // what the problem says
};
QV_PRINTS_CASE_NAME(Damage)

class RecordChecks : public ::testing::TestWithParam<Damage> {};

TEST_P(RecordChecks, NameWhatIsWrong) {
    test::TestGame t;
    ASSERT_TRUE(test::StartTestMission(t.g, "Tavish", 0, 5));
    AfterMenuClosed(t.g);  // the panel takes over: the first scan sets up the quadrant
    GameState& st = t.g.st;
    // Checked before the damage is done, so that a problem found afterwards can only come from the
    // damage.
    ASSERT_EQ(RecordProblem(st, false, false), "") << "a fresh mission is sound";
    GetParam().damage(st);
    // Only part of the text is matched, since the counts and positions around it depend on the
    // mission.
    EXPECT_NE(RecordProblem(st, false, false).find(GetParam().named), std::string::npos)
        << RecordProblem(st, false, false);
}

// Each case changes as little as it can: the two over-the-top cases, for instance, go just one
// above the ship's own maximum.
INSTANTIATE_TEST_SUITE_P(
    Autoplay, RecordChecks,
    ::testing::Values(
        Damage{"GalaxyDigit", [](GameState& st) { st.Galaxy[2][3] = 1005; }, "galaxy value 1005 of quadrant (2,3)"},
        Damage{"EnemyNotListed",
               [](GameState& st) {
                   auto [r, c] = EmptySector(st);
                   // Only the map is changed; no warship is entered in the list, so the two
                   // disagree.
                   st.SectorMap[r][c] = kEnemy;
               },
               "sectors of enemies on the map"},
        Damage{"SecondShip",
               [](GameState& st) {
                   auto [r, c] = EmptySector(st);
                   st.SectorMap[r][c] = kShip;
               },
               "2 ships on the map"},
        Damage{"SystemOffItsStar",
               [](GameState& st) {
                   auto [r, c] = EmptySector(st);
                   // The quadrant may have no star, and system 1 must count as present for its
                   // position to be checked.
                   if (st.QuadStars < 1) st.QuadStars = 1;
                   SolarSystem& sys = st.SolarSystems[1][st.QuadRow][st.QuadCol];
                   // Clears the old sector if the system had one; a row of 0 means it has no place
                   // to clear.
                   if (sys.SectorRow > 0) st.SectorMap[sys.SectorRow][sys.SectorCol] = kEmpty;
                   sys.SectorRow = static_cast<int16_t>(r);
                   sys.SectorCol = static_cast<int16_t>(c);
                   // The system now points at a sector whose map entry is empty.
                   st.SectorMap[r][c] = kEmpty;
               },
               "solar systems 1 at"},
        Damage{"StarbaseOffItsSector",
               [](GameState& st) {
                   auto [r, c] = EmptySector(st);
                   st.QuadStarbase = 2;
                   // Starbase 2 is said to be here, but the map shows nothing at the sector given
                   // for it.
                   st.StarbaseSectors[2][1] = static_cast<int16_t>(r);
                   st.StarbaseSectors[2][2] = static_cast<int16_t>(c);
               },
               "starbases 1 at"},
        Damage{"StarbaseNumber", [](GameState& st) { st.QuadStarbase = 7; }, "starbase number 7"},
        Damage{"EnemyStarbaseNotHere",
               [](GameState& st) {
                   auto [r, c] = EmptySector(st);
                   // Moves the starbase's record to another row that is still within 1 to 8: row 3
                   // becomes 4 and row 8 becomes 1. The one drawn on the map below is then not
                   // listed here.
                   st.EnemyBase[kEnemyBaseQuadRow] = static_cast<int16_t>(st.QuadRow % 8 + 1);
                   st.SectorMap[r][c] = kEnemyBase;
               },
               "sectors of enemy starbases on the map, 0 listed"},
        Damage{"TorpedoesOverTheTop", [](GameState& st) { st.Torpedoes = static_cast<int16_t>(st.MaxTorpedoes + 1); },
               "torpedoes"},
        Damage{"EnergyOverTheTop", [](GameState& st) { st.Energy = st.MaxEnergy + 1; }, "energy"}));

}  // namespace
}  // namespace qv
