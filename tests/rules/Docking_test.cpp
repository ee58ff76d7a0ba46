#include "tactical/Docking.h"

#include <cmath>
#include <map>
#include <regex>

#include "core/Messages.h"
#include "core/Random.h"
#include "core/Text.h"
#include "support/CaseName.h"
#include "support/ShipFixture.h"
#include "systems/Upgrades.h"

namespace qv::test {
namespace {

// The ship at (4,4) with starbase 1 right beside it at (4,5), asked for next to it.
class DockingTest : public ShipTest {
protected:
    DockingTest() {
        g.st.MaxEnergy = 10000;
        g.st.Energy = 4500;
        g.st.Shields = 500;
        g.st.MaxProbes = 10;
        g.st.Probes = 10;
        g.st.TechLevel = 3;
        for (int k = 1; k <= 5; ++k) g.st.UpgradeCounts[k] = 1;
        g.st.UpgradesAllowed = kFalse;  // no offer unless a test wants one
        g.st.TurnDone = 1;
        // Starbases recharge too slowly to notice during one stay, and the galaxy's
        // technology stands still, so each figure shows what the docking did.
        g.st.BaseRechargeDays = 1e9f;
        g.st.TechTurnsNeeded = 10000;
    }
    void BaseBeside(int energy = 50000) { AddStarbase(1, 4, 5, energy); }
    void Dock(bool requested = true) {
        g.st.DockRequested = requested ? kTrue : kFalse;
        DockAtStarbase(g);
    }
    int32_t BaseEnergy() const { return g.st.StarbaseTable[1][3]; }
    // The stay the log reports, in days; -1 when none was reported.
    float StayReported() const {
        static const std::regex stay("We stayed at .* for ?(-?[0-9]*\\.?[0-9]*) days\\.");
        std::smatch m;
        for (const auto& l : Log())
            if (std::regex_match(l, m, stay)) return std::stof(m[1].str());
        return -1;
    }
    bool Asked(const std::string& start) const {
        for (const auto& m : shell.messages)
            if (m.question && m.text.rfind(start, 0) == 0) return true;
        return false;
    }
};

struct StayCase {
    const char* name;
    float damage[9];  // by system, 1..8
    float stay;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(StayCase)

class StayTest : public DockingTest, public ::testing::WithParamInterface<StayCase> {};

// 5000 of 10000 energy (shields included): a twentieth of a day for the filling, and
// a quarter of every system's damage, destroyed ones too.
TEST_P(StayTest, TheStayGrowsWithTheRepairs) {
    const StayCase& c = GetParam();
    BaseBeside();
    for (int s = 1; s <= 8; ++s) g.st.SystemDamage[s] = c.damage[s];
    const float daysBefore = g.st.DaysLeft;
    Dock();
    EXPECT_FLOAT_EQ(StayReported(), c.stay);
    EXPECT_NEAR(daysBefore - g.st.DaysLeft, c.stay, 0.005);
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(g.st.SystemDamage[s], 0) << s;
    EXPECT_TRUE(Logged("All systems functioning."));
    EXPECT_EQ(g.st.Docked, kTrue);
    EXPECT_EQ(g.st.TimesDocked, 1);
    EXPECT_EQ(g.st.Shields, 0);
    EXPECT_EQ(g.st.Energy, 10000);
    EXPECT_EQ(BaseEnergy(), 45000);
}

INSTANTIATE_TEST_SUITE_P(
    Stays, StayTest,
    ::testing::Values(StayCase{"Undamaged", {}, 1.05f}, StayCase{"TwoDaysOfDamage", {0, 0.8f, 0, 0, 1.2f}, 1.55f},
                      StayCase{"ADestroyedSystem", {0, 0, 0, 0, 0, 0, 7.0f}, 2.8f},
                      StayCase{"EverySystemALittle", {0, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 1.25f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DockingTest, DockingLowersTheShieldsAndMovesTheShipIntoTheBase) {
    BaseBeside();
    Dock();
    EXPECT_EQ(g.st.SectorRow, 4);
    EXPECT_EQ(g.st.SectorCol, 5);
    EXPECT_EQ(g.st.SectorMap[4][4], kEmpty);
    EXPECT_EQ(g.st.SectorMap[4][5], kStarbase);
    EXPECT_TRUE(SoundPlayed("DOCK.WAV"));
    EXPECT_TRUE(Logged("Shields have been lowered for docking."));
    EXPECT_TRUE(Logged("We stayed at starbase 1 for 1.05 days."));
    EXPECT_FALSE(Logged("The starbase's shields will protect you."));
    EXPECT_EQ(g.st.Condition, "DOCKED");
    EXPECT_EQ(g.st.DockRequested, kFalse);
}

struct StoreCase {
    const char* name;
    int32_t store;  // the starbase's energy
    int32_t energyAfter, storeAfter;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(StoreCase)

class StoreTest : public DockingTest, public ::testing::WithParamInterface<StoreCase> {};

// The ship needs 5000. A starbase with less gives what it has and keeps nothing; its
// store never goes below 0 and the ship is never filled beyond its capacity.
TEST_P(StoreTest, APoorStarbaseGivesWhatItHas) {
    const StoreCase& c = GetParam();
    BaseBeside(c.store);
    Dock();
    EXPECT_EQ(g.st.Energy, c.energyAfter);
    EXPECT_EQ(BaseEnergy(), c.storeAfter);
    EXPECT_GE(BaseEnergy(), 0);
    EXPECT_LE(g.st.Energy, g.st.MaxEnergy);
    EXPECT_FLOAT_EQ(StayReported(), 1.05f);  // counted from what the ship lacked
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreTest,
                         ::testing::Values(StoreCase{"Poor", 3000, 8000, 0}, StoreCase{"JustEnough", 5000, 10000, 0},
                                           StoreCase{"OneShort", 4999, 9999, 0},
                                           StoreCase{"Rich", 50000, 10000, 45000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RestockCase {
    const char* name;
    int16_t torpedoClass, torpedoes, max1, torpedoes2, max2, probes, maxProbes;
    int16_t torpedoesAfter, torpedoes2After, probesAfter;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(RestockCase)

class RestockTest : public DockingTest, public ::testing::WithParamInterface<RestockCase> {};

TEST_P(RestockTest, TheStoresFillUpToTheirCapacity) {
    const RestockCase& c = GetParam();
    g.st.TorpedoClass = c.torpedoClass;
    g.st.Torpedoes = c.torpedoes;
    g.st.MaxTorpedoes = c.max1;
    g.st.Torpedoes2 = c.torpedoes2;
    g.st.MaxTorpedoes2 = c.max2;
    g.st.Probes = c.probes;
    g.st.MaxProbes = c.maxProbes;
    BaseBeside();
    Dock();
    EXPECT_EQ(g.st.Torpedoes, c.torpedoesAfter);
    EXPECT_EQ(g.st.Torpedoes2, c.torpedoes2After);
    EXPECT_EQ(g.st.Probes, c.probesAfter);
}

INSTANTIATE_TEST_SUITE_P(Restocks, RestockTest,
                         ::testing::Values(RestockCase{"Empty", 1, 0, 30, 0, 0, 0, 10, 20, 0, 2},
                                           RestockCase{"NearlyFull", 1, 25, 30, 0, 0, 9, 10, 30, 0, 10},
                                           RestockCase{"Full", 1, 30, 30, 0, 0, 10, 10, 30, 0, 10},
                                           RestockCase{"SecondClass", 2, 5, 20, 0, 10, 3, 10, 20, 3, 5},
                                           RestockCase{"SecondClassNearlyFull", 2, 20, 20, 8, 10, 10, 10, 20, 10, 10},
                                           RestockCase{"NoSecondClassTubes", 1, 0, 30, 2, 10, 0, 10, 20, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DriftCase {
    const char* name;
    int baseRow, baseCol;
    int32_t energy;
    int16_t shields;
    int32_t storeAfter;  // what the filling took shows what the drift cost
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(DriftCase)

class DriftTest : public DockingTest, public ::testing::WithParamInterface<DriftCase> {};

// From across the quadrant the ship pays the rounded distance plus 10 to drift in.
TEST_P(DriftTest, DriftingInCostsTheDistanceAndTen) {
    const DriftCase& c = GetParam();
    g.st.Energy = c.energy;
    g.st.Shields = c.shields;
    AddStarbase(1, c.baseRow, c.baseCol);
    Dock(false);
    EXPECT_EQ(BaseEnergy(), c.storeAfter);
    EXPECT_EQ(g.st.TimesDocked, 1);
    EXPECT_EQ(g.st.SectorRow, c.baseRow);
    EXPECT_EQ(g.st.SectorCol, c.baseCol);
    EXPECT_FALSE(Logged("Energy has run out!"));
}

INSTANTIATE_TEST_SUITE_P(Drifts, DriftTest,
                         ::testing::Values(DriftCase{"Beside", 4, 5, 4500, 500, 50000 - 5000 - 11},
                                           DriftCase{"Corner", 1, 1, 4500, 500, 50000 - 5000 - 14},  // sqrt 18 = 4.24
                                           DriftCase{"FarCorner", 8, 8, 4500, 500, 50000 - 5000 - 16},  // 5.66
                                           DriftCase{"ShieldsPay", 1, 1, 5, 500, 50000 - 10000 + 491}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DockingTest, DockedNextToItTheDriftIsFree) {
    AddStarbase(1, 1, 1);
    Dock(true);
    EXPECT_EQ(BaseEnergy(), 45000);
}

struct TowCase {
    const char* name;
    float warpDamage;
    int32_t energy;
    int16_t shields;
    const char* impact;
    float towDays;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(TowCase)

class TowTest : public DockingTest, public ::testing::WithParamInterface<TowCase> {};

// With the engines damaged, or out of power with nothing in the shields to pay, the
// starbase brings the ship in by tractor beam: eight lines, each in its own box.
TEST_P(TowTest, TheEmergencyTowInEightLines) {
    const TowCase& c = GetParam();
    g.st.SystemDamage[1] = c.warpDamage;
    g.st.Energy = c.energy;
    g.st.Shields = c.shields;
    AddStarbase(2, 1, 1);  // 4 away: 14 to drift
    const float daysBefore = g.st.DaysLeft;
    Dock(false);
    const std::vector<std::string> lines = {"Energy has run out!",
                                            "No enegry to reverse engines.",
                                            "EMERGENCY MESSAGE TO STARBASE 2",
                                            "This is the Corsavel.",
                                            "We are drifting toward you uncontrollably.",
                                            std::string("Impact in") + c.impact + " days.",
                                            "Be prepared to bring us in by tractor beam.",
                                            "Starbase 2 tractor beam locked on."};
    const auto shown = Messages();
    ASSERT_GE(shown.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 8), lines);
    for (const auto& l : lines) EXPECT_EQ(TimesLogged(l), 1) << l;
    EXPECT_TRUE(SoundPlayed("MESSAGE.WAV"));
    EXPECT_EQ(g.st.TimesDocked, 1);
    EXPECT_NEAR(daysBefore - g.st.DaysLeft, c.towDays + StayReported(), 0.005);
}

INSTANTIATE_TEST_SUITE_P(Tows, TowTest,
                         ::testing::Values(TowCase{"EnginesDamaged", 2.0f, 4500, 500, " 0",
                                                   0},                                     // power left: no drift time
                                           TowCase{"OutOfPower", 0, 5, 0, " .45", 0.45f},  // 9 short: .45 day
                                           TowCase{"ShieldsTooWeak", 0, 5, 8, " .45", 0.45f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DockingTest, WithoutDamageOrDeficitThereIsNoTow) {
    AddStarbase(2, 1, 1);
    Dock(false);
    EXPECT_FALSE(Logged("Energy has run out!"));
}

struct RefusalCase {
    const char* name;
    int32_t store;
    const char* text;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(RefusalCase)

class RefusalTest : public DockingTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ARefusalCostsTheTurnAndDocksNothing) {
    const RefusalCase& c = GetParam();
    BaseBeside(c.store);
    Dock();
    if (c.text[0] == '\0') {
        EXPECT_EQ(g.st.TimesDocked, 1);
        return;
    }
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), c.text);
    EXPECT_EQ(g.st.TimesDocked, 0);
    EXPECT_EQ(g.st.Docked, kFalse);
    EXPECT_EQ(g.st.Energy, 4500);
    EXPECT_EQ(g.st.DockRequested, kFalse);  // a later docking from afar still pays its way
}

// 5 per cent of 50000 is 2500.
INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest,
                         ::testing::Values(RefusalCase{"MustRepair", 2499, "Starbase must repair first!"},
                                           RefusalCase{"JustEnough", 2500, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// With enemies about, a starbase refuses on its first draw above 0.6, and one below
// 30 per cent of its energy also on its second draw above 0.4: about four times in
// ten for a full starbase, three in four for a weak one.
TEST_F(DockingTest, WithEnemiesAboutTheStarbaseOftenRefuses) {
    // Disabled, the enemy stays put and the starbase does not shoot at it, so it is
    // still about at every try however the enemies' turns go.
    AddEnemy(8, 8, 19);
    struct Band {
        int32_t store;
        bool weak;
        double low, high;
    } bands[] = {{50000, false, 0.30, 0.50}, {14999, true, 0.66, 0.86}, {15000, false, 0.30, 0.50}};
    for (const auto& band : bands) {
        int refused = 0;
        const int runs = 300;
        for (int seed = 1; seed <= runs; ++seed) {
            g.rng.Seed(static_cast<uint32_t>(seed));
            Random probe = g.rng;  // the two draws the starbase decides by
            const float r1 = probe.Next(), r2 = probe.Next();
            const bool refuses = r1 > 0.6f || (band.weak && r2 > 0.4f);
            g.st.Docked = kFalse;
            g.st.StarbaseTable[1][3] = band.store;
            if (g.st.QuadStarbase == 0) BaseBeside(band.store);
            g.st.SectorRow = g.st.SectorCol = 4;
            shell.messages.clear();
            Dock();
            const auto shown = Messages();
            const bool said = !shown.empty() && shown.front() == "Starbase refuses to lower shields!";
            EXPECT_EQ(said, refuses) << band.store << " seed " << seed;
            EXPECT_EQ(g.st.Docked != 0, !refuses) << band.store << " seed " << seed;
            refused += said ? 1 : 0;
        }
        const double share = static_cast<double>(refused) / runs;
        EXPECT_GT(share, band.low) << band.store;
        EXPECT_LT(share, band.high) << band.store;
    }
}

TEST_F(DockingTest, EnemiesAboutTheStarbaseShieldTheShip) {
    AddEnemy(8, 8, 19);  // disabled: still there after the starbase has fired
    BaseBeside();
    for (uint32_t seed = 1; seed < 50 && g.st.TimesDocked == 0; ++seed) {
        g.rng.Seed(seed);
        Dock();
    }
    ASSERT_EQ(g.st.TimesDocked, 1);
    EXPECT_TRUE(Logged("The starbase's shields will protect you."));
    EXPECT_EQ(g.st.Condition, "*RED*");
}

TEST_F(DockingTest, NothingToDockAt) {
    Dock();
    EXPECT_EQ(Messages(), std::vector<std::string>{"No starbase!"});
    BaseBeside();
    Dock();
    shell.messages.clear();
    Dock();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Already docked!"});
    EXPECT_EQ(g.st.TimesDocked, 1);
}

TEST_F(DockingTest, TheTractorBeamHoldsTheShip) {
    g.st.AssimilatorName = "BadGuy";
    g.views.scan.TractorTimerRunning = true;
    BaseBeside();
    Dock();
    EXPECT_EQ(Messages(), std::vector<std::string>{"The BadGuy tractor beam prevents your ship from docking."});
    EXPECT_EQ(g.st.Docked, kFalse);
}

TEST_F(DockingTest, AnEnemyStarbaseMustBeOurs) {
    AddEnemyBase(4, 5, 1000, false);
    Dock();
    EXPECT_EQ(Messages(), std::vector<std::string>{"That starbase is not under our control!"});
    EXPECT_EQ(g.st.Docked, kFalse);
}

// Its stay counts from the reserve it left: here it could fill the ship.
TEST_F(DockingTest, AtTheCapturedEnemyStarbase) {
    g.st.UpgradesAllowed = kTrue;
    g.st.SystemDamage[3] = 2;
    g.st.EnemyBaseMaxStrength = 50000;
    AddEnemyBase(4, 5, 20000, true);
    Dock();
    EXPECT_EQ(g.st.Docked, kTrue);
    EXPECT_EQ(g.st.Energy, 10000);
    EXPECT_EQ(g.st.EnemyBase[5], 15000);
    EXPECT_TRUE(Logged("We stayed at the Zoraki starbase for 1.5 days."));
    EXPECT_FALSE(Asked("The starbase has the following"));  // it never offers upgrades
    EXPECT_EQ(g.st.SectorCol, 5);
}

TEST_F(DockingTest, APoorCapturedEnemyStarbaseGivesWhatItHas) {
    AddEnemyBase(4, 5, 1000, true);
    Dock();
    EXPECT_EQ(g.st.Energy, 6000);
    EXPECT_EQ(g.st.EnemyBase[5], 0);
    EXPECT_TRUE(Logged("We stayed at the Zoraki starbase for 1.04 days."));
}

// The offer as the question states it: kind name to number offered.
std::map<std::string, int> OfferedIn(const std::string& question) {
    std::map<std::string, int> offered;
    static const std::regex line("([0-9]+) (Energy|Shield|Photon|Sensor|Torpedo bay) upgrades?");
    for (auto it = std::sregex_iterator(question.begin(), question.end(), line); it != std::sregex_iterator(); ++it)
        offered[(*it)[2].str()] = std::stoi((*it)[1].str());
    return offered;
}

class UpgradeOfferTest : public DockingTest {
protected:
    UpgradeOfferTest() {
        g.st.UpgradesAllowed = kTrue;
        g.st.AssimilatorCountdown = 50;  // already summoned, still far off: no summoning draws
    }
    const ShownMessage* Offer() const {
        for (const auto& m : shell.messages)
            if (m.question && m.text.rfind("The starbase has the following", 0) == 0) return &m;
        return nullptr;
    }
};

// Over many starbases: every kind offered is installed exactly as many times as the
// question said, with the line the log gives it, and nothing passes the technology
// level, not even the kind already at it.
TEST_F(UpgradeOfferTest, AcceptedUpgradesAreInstalledAsOffered) {
    int offers = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        g.st.AssimilatorCountdown = 50;
        g.st.Docked = kFalse;
        g.st.SectorRow = g.st.SectorCol = 4;
        g.st.Energy = 4500;
        g.st.Shields = 500;
        for (int k = 1; k <= 5; ++k) g.st.UpgradeCounts[k] = 1;
        g.st.UpgradeCounts[2] = 3;  // shields at the limit of level 3
        g.st.MaxEnergy = 10000;
        g.st.MaxShields = 4000;
        g.st.TorpedoClass = 1;
        RecomputeTorpedoCapacities(g.st);
        if (g.st.QuadStarbase == 0) BaseBeside();
        g.st.StarbaseTable[1][3] = 50000;
        shell.messages.clear();
        g.log.Clear();
        shell.answers = {kYes};
        g.rng.Seed(seed);
        Dock();
        const ShownMessage* offer = Offer();
        if (offer == nullptr) {
            EXPECT_FLOAT_EQ(StayReported(), 1.05f) << seed;
            continue;
        }
        ++offers;
        EXPECT_EQ(offer->buttons, kButtonsYesNo);
        const auto offered = OfferedIn(offer->text);
        EXPECT_EQ(offered.count("Shield"), 0u) << offer->text;
        int total = 0;
        for (int k = 1; k <= 5; ++k) {
            const auto it = offered.find(UpgradeName(k));
            const int n = it == offered.end() ? 0 : it->second;
            total += n;
            EXPECT_EQ(g.st.UpgradeCounts[k], (k == 2 ? 3 : 1) + n) << UpgradeName(k) << " seed " << seed;
            EXPECT_LE(g.st.UpgradeCounts[k], 3);
            EXPECT_EQ(TimesLogged(std::to_string(n) + " " + UpgradeName(k) + " upgrade(s) have been installed."),
                      n > 0 ? 1 : 0);
        }
        EXPECT_GT(total, 0);
        // A larger reserve is filled from the starbase at once.
        EXPECT_EQ(g.st.Energy, g.st.MaxEnergy);
        EXPECT_EQ(g.st.MaxEnergy, 10000 + 5000 * (g.st.UpgradeCounts[1] - 1));
        EXPECT_GT(StayReported(), 1.05f + total / 2.0f - 0.01f);
    }
    EXPECT_GT(offers, 20);
}

TEST_F(UpgradeOfferTest, TheQuestionReadsAsTheStarbaseSaysIt) {
    BaseBeside();
    for (uint32_t seed = 1; seed <= 40 && Offer() == nullptr; ++seed) {
        g.st.Docked = kFalse;
        g.rng.Seed(seed);
        shell.answers = {kNo};
        Dock();
    }
    const ShownMessage* offer = Offer();
    ASSERT_NE(offer, nullptr);
    const std::string nl = kNewLine;
    const std::string& t = offer->text;
    EXPECT_EQ(t.rfind("The starbase has the following" + nl + " upgrades available:" + nl + nl, 0), 0u) << t;
    static const std::regex tail("[\\s\\S]*" + nl + nl + "Would you like these installed" + nl +
                                 "in your ship\\?  They will" + nl +
                                 "take [0-9]+\\.[0-9][0-9] more days to install\\.");
    EXPECT_TRUE(std::regex_match(t, tail)) << t;
    // Refused: nothing installed, the stay is the plain one.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.st.UpgradeCounts[k], 1);
    EXPECT_FLOAT_EQ(StayReported(), 1.05f);
}

// At the level's limit in every kind the starbase has nothing to offer.
TEST_F(UpgradeOfferTest, NothingPastTheTechnologyLimit) {
    for (int k = 1; k <= 5; ++k) g.st.UpgradeCounts[k] = 3;
    BaseBeside();
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        g.st.Docked = kFalse;
        g.rng.Seed(seed);
        Dock();
    }
    EXPECT_EQ(Offer(), nullptr);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.st.UpgradeCounts[k], 3);
}

TEST_F(UpgradeOfferTest, AShipThatMayNotTakeUpgradesIsNotOfferedAny) {
    g.st.UpgradesAllowed = kFalse;
    BaseBeside();
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        g.st.Docked = kFalse;
        g.rng.Seed(seed);
        Dock();
    }
    EXPECT_EQ(Offer(), nullptr);
}

// Refused at the limit, an upgrade may still draw the assimilating race in: half the
// time, with a countdown of 5 to 14 days.
TEST_F(UpgradeOfferTest, ARefusedUpgradeCanStillSummonTheAssimilatingRace) {
    int summoned = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        g.st.AssimilatorCountdown = 0;
        g.st.AssimilatorComing = kFalse;
        g.st.UpgradeCounts[2] = 3;
        g.rng.Seed(seed);
        Random probe = g.rng;  // above 0.5 summons, then the countdown's draw
        const bool summons = probe.Next() > 0.5f;
        const int countdown = summons ? static_cast<int>(Int(probe.Next() * 10) + 5) : 0;
        shell.messages.clear();
        ApplyUpgrade(g, "SH");
        EXPECT_EQ(g.st.AssimilatorCountdown, countdown) << seed;
        EXPECT_EQ(g.st.UpgradeCounts[2], 3);
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), "You cannot take another shields upgrade.");
        if (g.st.AssimilatorCountdown != 0) {
            ++summoned;
            EXPECT_GE(g.st.AssimilatorCountdown, 5);
            EXPECT_LE(g.st.AssimilatorCountdown, 14);
            EXPECT_EQ(g.st.AssimilatorComing, kTrue);
            EXPECT_EQ(g.views.info.CountdownStart, g.st.AssimilatorCountdown);
        }
    }
    EXPECT_GT(summoned, 70);
    EXPECT_LT(summoned, 130);
}

}  // namespace
}  // namespace qv::test
