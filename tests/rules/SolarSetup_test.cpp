/*
 * Checks how solar systems are read from SOLARSYS.TXT and placed in the galaxy, with the shipped
 * data and with small files written for one case. Setup reseeds the generator, empties the galaxy
 * and runs SetupSolarSystems; the tests then read the result from the quadrant values and slots,
 * or from the reports that the shell recorded. CheckSolarFile is tried on its own, as it returns
 * the error and its line without placing systems. A test that expects a report queues its answers
 * with IgnoreErrors before it calls Setup.
 */
#include "planets/SolarSetup.h"

#include <gtest/gtest.h>

#include <set>

#include "core/Constants.h"
#include "core/Errors.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "support/Fixture.h"
#include "support/TempHome.h"

namespace qv {
namespace {

using test::WriteFile;

class SolarTest : public test::GameTest {
protected:
    test::TempHome home;
    // Places the systems of a length on an empty galaxy.
    void Setup(int length, uint32_t seed = 3) {
        g.rng.Seed(seed);
        for (auto& row : g.st.Galaxy)
            for (auto& v : row) v = 0;
        g.st.GameLength = static_cast<int16_t>(length);
        SetupSolarSystems(g);
    }
    // Writes the text as the data file and points the rules at its folder. It must come before
    // Setup, which reads the file.
    void UseFolder(const std::string& solarText) {
        WriteFile(home.Path("prog/SOLARSYS.TXT"), solarText);
        g.ProgramFolder = home.Path("prog");
    }
    // The error reports, answered "Ignore" so the mission goes on.
    std::vector<test::ShownMessage> Reports() const {
        std::vector<test::ShownMessage> r;
        // With position 0, rfind matches at the start of the text or not at all, so other messages
        // are passed over.
        for (const auto& m : shell.messages)
            if (m.text.rfind("An error has occurred.", 0) == 0) r.push_back(m);
        return r;
    }
    // By default this queues more answers than the one report expected, so a setup that reported
    // twice would still get its answer and then fail on the count.
    void IgnoreErrors(int n = 3) {
        for (int i = 0; i < n; ++i) shell.answers.push_back(kIgnore);
    }
    const SolarSystem& Sys(int slot, int r, int c) const { return g.st.SolarSystems[slot][r][c]; }
};

// The shipped data: every file the rules read loads without a complaint, and the
// solar systems suffice for the longest missions.
TEST_F(SolarTest, EveryShippedDataFileLoadsCleanly) {
    const SolarFileCheck check = CheckSolarFile(std::string(QV_DATA_DIR) + "/SOLARSYS.TXT");
    EXPECT_EQ(check.error, 0) << check.where;
    EXPECT_GE(check.records, 256);

    shell.messages.clear();
    LoadArrayConsts(g);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_FALSE(g.tables.AlienNames[1].empty());

    // Length 9 asks for at least 90 * 9 / 2 = 405 systems, more than the 256 that 64 quadrants of
    // four slots can hold, so each quadrant must come out full.
    Setup(9);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(g.st.SystemCount, 256);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            ASSERT_EQ(SystemsOf(g.st.Galaxy[r][c]), 4);
            for (int s = 1; s <= 4; ++s) EXPECT_GT(Sys(s, r, c).Name[0], ' ') << r << "," << c << " slot " << s;
        }
}

TEST_F(SolarTest, TheShippedSystemsAreVaried) {
    Setup(9);
    std::set<int> stars, counts, classes, lives, energy, help, script;
    std::set<std::string> names;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            for (int s = 1; s <= 4; ++s) {
                const SolarSystem& sys = Sys(s, r, c);
                stars.insert(sys.StarType);
                counts.insert(sys.PlanetCount);
                names.insert(sys.Name);
                for (int p = 1; p <= sys.PlanetCount; ++p) {
                    const Planet& pl = sys.Planets[p];
                    classes.insert(pl.Class);
                    lives.insert(LifeCode(pl.Code));
                    energy.insert(EnergyLevel(pl.Code));
                    help.insert(HelpFactor(pl.Code));
                    script.insert(ScriptCode(pl.Code));
                    EXPECT_GT(pl.Orbit, 0);
                    EXPECT_LT(pl.Orbit, 1260);  // inside the solar system view
                    if (p > 1) {
                        EXPECT_GT(pl.Orbit, sys.Planets[p - 1].Orbit);
                    }
                    EXPECT_GE(pl.Size, 1);
                    // Life 2 means a people, which needs a name: index 0 is not allowed, and the
                    // index must lead to a filled entry.
                    if (LifeCode(pl.Code) == 2) {
                        EXPECT_GE(AlienIndex(pl.Code), 1);
                        EXPECT_FALSE(g.tables.AlienNames[AlienIndex(pl.Code)].empty());
                    }
                }
            }
    EXPECT_EQ(names.size(), 256u);
    EXPECT_EQ(stars.size(), 8u);
    EXPECT_EQ(classes.size(), 14u);
    EXPECT_TRUE(counts.count(0) && counts.count(10));
    // Life, energy, help and script are two-bit fields of the code, so four values are the full
    // range of each.
    EXPECT_EQ(lives.size(), 4u);
    EXPECT_EQ(energy.size(), 4u);
    EXPECT_EQ(help.size(), 4u);
    EXPECT_EQ(script.size(), 4u);
    EXPECT_GT(g.st.InhabitedCount, 40);
    EXPECT_LT(g.st.InhabitedCount, 220);
}

TEST_F(SolarTest, PlacementKeepsItsRules) {
    for (int length : {1, 2, 3})
        for (uint32_t seed = 1; seed <= 15; ++seed) {
            Setup(length, seed);
            SCOPED_TRACE(testing::Message() << "length " << length << " seed " << seed);
            int total = 0;
            for (int r = 1; r <= 8; ++r)
                for (int c = 1; c <= 8; ++c) {
                    const int n = SystemsOf(g.st.Galaxy[r][c]);
                    ASSERT_LE(n, 4);
                    total += n;
                    std::set<std::pair<int, int>> sectors;
                    for (int s = 1; s <= n; ++s) {
                        const SolarSystem& sys = Sys(s, r, c);
                        EXPECT_GE(sys.SectorRow, 1);
                        EXPECT_LE(sys.SectorCol, 8);
                        // The second part of the result is false when the pair is there already,
                        // so this fails if two systems of a quadrant share a sector.
                        EXPECT_TRUE(sectors.insert({sys.SectorRow, sys.SectorCol}).second);
                        EXPECT_EQ(sys.Name.size(), 20u);
                        EXPECT_GT(sys.Name[0], ' ');
                    }
                    // Systems fill a quadrant's slots from 1 without gaps, and a sector row of 0
                    // marks a slot as empty. Slots beyond the count must not keep a system from
                    // the placement before.
                    for (int s = n + 1; s <= 4; ++s) EXPECT_EQ(Sys(s, r, c).SectorRow, 0);
                }
            EXPECT_EQ(total, g.st.SystemCount);
            EXPECT_EQ(g.st.SystemsTarget, g.st.SystemCount);
            // (100 + -10..10) * length / 2, rounded, and at most 3 more from the last quadrant.
            EXPECT_GE(total, RoundEvenInt(90 * length / 2.0));
            EXPECT_LE(total, RoundEvenInt(110 * length / 2.0) + 3);
            EXPECT_EQ(g.st.InhabitedCount, InhabitedSystems(g.st));
            EXPECT_TRUE(shell.messages.empty());
        }
}

TEST_F(SolarTest, RecordsAreReadAsWritten) {
    // A record is a line with name, star type and planet count, then a line for each planet:
    // orbit, size, moons, code, class and a sixth value. The quotes keep the comma inside the
    // name.
    std::string text =
        "\"Comma, Named\",3,2\n150,2,1,33024,13,9\n260,1,0,0,4,0\n"
        "An Extremely Long System Name,7,0\n";
    // Eighty more records make 82, above the 58 systems that length 1 can ask for, so the file
    // does not run out.
    for (int i = 0; i < 80; ++i) text += "Filler" + std::to_string(i) + ",1,0\n";
    UseFolder(text);
    Setup(1);
    ASSERT_TRUE(shell.messages.empty());
    const SolarSystem *comma = nullptr, *longName = nullptr;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            for (int s = 1; s <= SystemsOf(g.st.Galaxy[r][c]); ++s) {
                // Names are brought to 20 characters: the short one is padded with blanks, the
                // long one cut after "Sy".
                if (Sys(s, r, c).Name == "Comma, Named        ") comma = &Sys(s, r, c);
                if (Sys(s, r, c).Name == "An Extremely Long Sy") longName = &Sys(s, r, c);
            }
    ASSERT_NE(comma, nullptr);
    ASSERT_NE(longName, nullptr);
    EXPECT_EQ(comma->StarType, 3);
    ASSERT_EQ(comma->PlanetCount, 2);
    const Planet& p = comma->Planets[1];
    EXPECT_EQ(p.Orbit, 150);
    EXPECT_EQ(p.Size, 2);
    EXPECT_EQ(p.Moons, 1);
    // The code is 2 * 16384 + 1 * 256: life 2, energy 1 and zero in the other fields. It is above
    // 32767, so a signed 16-bit field could not hold it.
    EXPECT_EQ(p.Code, 33024);
    EXPECT_EQ(LifeCode(p.Code), 2);
    EXPECT_EQ(EnergyLevel(p.Code), 1);
    EXPECT_EQ(p.Class, 13);
    // The last value of the planet's line, 9, must not end up in the stamp or the flags, which
    // start at 0.
    EXPECT_EQ(p.OrbitStamp, 0);
    EXPECT_EQ(p.Flags, 0);
    EXPECT_EQ(comma->Planets[2].Class, 4);
    EXPECT_EQ(longName->PlanetCount, 0);
    EXPECT_EQ(longName->StarType, 7);
    EXPECT_EQ(g.st.InhabitedCount, 1);
}

// Without its file setup ends at once: one report, and no nameless system on the map.
TEST_F(SolarTest, AMissingFileIsReportedOnceAndNoSystemIsPlaced) {
    g.ProgramFolder = home.Path("nowhere");
    IgnoreErrors();
    Setup(1);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].text.find("Error: File not found"), std::string::npos);
    EXPECT_NE(reports[0].text.find("Procedure: QVMAIN : SetupSolarSystems"), std::string::npos);
    EXPECT_NE(reports[0].text.find("Additional Information: " + home.Path("nowhere/SOLARSYS.TXT")), std::string::npos);
    EXPECT_EQ(g.st.ErrorRaised, kFalse);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            EXPECT_EQ(SystemsOf(g.st.Galaxy[r][c]), 0) << r << "," << c;
            for (int s = 1; s <= 4; ++s) EXPECT_EQ(Sys(s, r, c).SectorRow, 0);
        }
    EXPECT_EQ(g.st.SystemCount, 0);
}

TEST_F(SolarTest, TooFewRecordsAreReportedWithTheFile) {
    UseFolder("\"One\",0,1\n100,1,0,0,1,0\n\"Two\",1,0\n");
    IgnoreErrors();
    Setup(1);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].text.find("Error: Input past end of file"), std::string::npos);
    // The step of the report is the data file's path, and nothing after it.
    EXPECT_NE(reports[0].text.find(kNewLine + "Procedure: QVMAIN : SetupSolarSystems" + kNewLine +
                                   "Additional Information: " + home.Path("prog/SOLARSYS.TXT") + kNewLine +
                                   "Current directory: "),
              std::string::npos)
        << reports[0].text;
    int named = 0, placed = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            for (int s = 1; s <= SystemsOf(g.st.Galaxy[r][c]); ++s) {
                if (Sys(s, r, c).Name[0] > ' ') ++named;
                if (Sys(s, r, c).SectorRow >= 1) ++placed;
            }
    EXPECT_EQ(named, 2);
    EXPECT_EQ(placed, g.st.SystemCount);
}

// When the file runs out, setup ends there: the galaxy holds the systems it could
// fill and no other, each quadrant's in its first slots, and every one has a name.
TEST_F(SolarTest, SetupEndsWhereTheFileRunsOut) {
    UseFolder("\"One\",0,1\n100,1,0,0,1,0\n\"Two\",1,0\n\"Three\",2,0\n");
    // Queues three answers, one for each seed below, since each setup runs past the end of the
    // file.
    IgnoreErrors();
    for (uint32_t seed : {3u, 4u, 5u}) {
        Setup(1, seed);
        std::set<std::string> names;
        int total = 0;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) {
                const int here = SystemsOf(g.st.Galaxy[r][c]);
                total += here;
                for (int s = 1; s <= 4; ++s) {
                    if (s > here) {
                        EXPECT_EQ(Sys(s, r, c).SectorRow, 0) << seed;
                        continue;
                    }
                    names.insert(TrimBlanks(Sys(s, r, c).Name));
                    EXPECT_GE(Sys(s, r, c).SectorRow, 1) << seed;
                }
            }
        EXPECT_EQ(names, (std::set<std::string>{"One", "Two", "Three"})) << seed;
        EXPECT_EQ(total, 3) << seed;
        EXPECT_EQ(g.st.SystemCount, 3) << seed;
        EXPECT_EQ(g.st.InhabitedCount, 0) << seed;
    }
}

TEST_F(SolarTest, AMalformedValueNamesItsLine) {
    struct Case {
        const char* text;
        int error;
        int line;
    } cases[] = {
        {"\"A\",0,1\n100,1,0,0,1,0\n\"B\",x,0\n", kErrTypeMismatch, 3},
        {"\"A\",9,0\n", kErrSubscript, 1},
        {"\"A\",0,11\n", kErrSubscript, 1},
        {"\"A\",0,1\n\n\n100,1,0,0,15,0\n", kErrSubscript, 4},
        {"\"A\",0,1\n100,1,0,-5,3,0\n", kErrSubscript, 2},
        {"\"A\",0,1\n100,1,0,99999999999,3,0\n", kErrSubscript, 2},
        {"\"A\",0,1\n100,,0,0,3,0\n", kErrTypeMismatch, 2},
    };
    for (const auto& c : cases) {
        WriteFile(home.Path("bad.txt"), c.text);
        const SolarFileCheck check = CheckSolarFile(home.Path("bad.txt"));
        EXPECT_EQ(check.error, c.error) << c.text;
        EXPECT_EQ(check.where, home.Path("bad.txt") + ", line " + std::to_string(c.line)) << c.text;
    }
}

TEST_F(SolarTest, ADamagedRecordChangesNothingInItsSlot) {
    // The first line of "Bad" is valid; its planet's class 99 is not. A reader that stored values
    // as it went would leave the name in the slot, so a record has to be read whole before it is
    // stored.
    UseFolder("\"Good\",2,0\n\"Bad\",1,1\n100,1,0,0,99,0\n");
    IgnoreErrors();
    Setup(1);
    ASSERT_EQ(Reports().size(), 1u);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            for (int s = 1; s <= 4; ++s) EXPECT_NE(Sys(s, r, c).Name.rfind("Bad", 0), 0u);
}

}  // namespace
}  // namespace qv
