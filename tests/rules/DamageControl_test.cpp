/*
 * Plays through the damage report, from the bypass of damage control itself to the choice of a
 * system and the transfer of energy that mends it. DamageControl opens the report and shows its
 * messages, ChooseRepairSystem returns the terms of a transfer, and EnergyTransferAccept spends
 * the energy. They share g.st.RepairSystem: -1 lets the player choose, 0 forbids it, and a choice
 * puts the system's number there. Chance is controlled by seeding g.rng, and answers to questions
 * are queued in shell.answers beforehand.
 */
#include "systems/DamageControl.h"

#include <ostream>
#include "core/Messages.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "support/ShipFixture.h"
#include "systems/EnergyTransfer.h"

namespace qv::test {
namespace {

class DamageControlTest : public ShipTest {
protected:
    // Repairs may be chosen from the start; tests that need damage control out set it back to 0.
    DamageControlTest() { g.st.RepairSystem = -1; }
    // A seed whose first draw is a failed (below 0.6) or a working bypass.
    static uint32_t SeedForBypass(bool works) {
        // Tries seeds from 1 upwards until the first draw falls on the wanted side of 0.6. It
        // holds only if the bypass takes the first draw after seeding.
        for (uint32_t s = 1;; ++s) {
            Random r(s);
            if ((r.Next() >= 0.6f) == works) return s;
        }
    }
    // Number and text of a message, comparable so that a test can check the whole sequence at
    // once, order included.
    struct Box {
        int number;
        std::string text;
        bool operator==(const Box&) const = default;
    };
    std::vector<Box> Boxes() const {
        std::vector<Box> r;
        for (const auto& m : shell.messages) r.push_back({m.number, m.text});
        return r;
    }
    const std::string kBypassQuestion = "Damage control is out!" + kNewLine + "Do you want to bypass it?";
};

TEST_F(DamageControlTest, AllSystemsWorking) {
    DamageControl(g);
    EXPECT_TRUE(shell.IsVisible(frmDamageReport));
    EXPECT_EQ(Boxes(), (std::vector<Box>{{kMsgDamageControl, "All systems are operational."}}));
    EXPECT_TRUE(Log().empty());
}

TEST_F(DamageControlTest, DamagedSystemsInviteARepair) {
    g.st.SystemDamage[4] = 1.2f;
    DamageControl(g);
    EXPECT_EQ(Boxes(), (std::vector<Box>{{kMsgDamageControl, "Click on the system you wish to repair." + kNewLine +
                                                                  kNewLine + "You have 3000 units of power available."}}));
    EXPECT_EQ(g.st.DaysLeft, 30);  // no time passes
}

TEST_F(DamageControlTest, RefusedBypassDoesNothingMore) {
    // System 7 is damage control itself, and any damage to it brings up the bypass question.
    g.st.SystemDamage[7] = 1.5f;
    shell.answers = {kNo};
    DamageControl(g);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text, kBypassQuestion);
    EXPECT_EQ(shell.messages[0].buttons, kButtonsYesNo + kIconExclamation);
    EXPECT_FLOAT_EQ(g.st.SystemDamage[7], 1.5f);
}

TEST_F(DamageControlTest, FailedBypassDamagesSomethingAndStops) {
    g.st.SystemDamage[7] = 1.5f;
    // Seeded just before the call, so that nothing else uses up the chosen draw.
    g.rng.Seed(SeedForBypass(false));
    shell.answers = {kYes};
    DamageControl(g);
    int hurt = 0;
    // System 7 was already at 1.5, so it counts as hurt only if it rose above that.
    for (int s = 1; s <= 8; ++s)
        if (g.st.SystemDamage[s] > (s == 7 ? 1.5f : 0)) hurt = s;
    ASSERT_NE(hurt, 0);
    // A severity of at most 150 hundredths and a spread of less than 25 more keep the new damage
    // within 1.75.
    EXPECT_LE(g.st.SystemDamage[hurt] - (hurt == 7 ? 1.5f : 0), 1.75f);
    ASSERT_EQ(shell.messages.size(), 2u);
    EXPECT_EQ(shell.messages[1].number, kMsgDamageBypassed);
    EXPECT_EQ(shell.messages[1].text, "Bypass failed: " + g.tables.SystemNames[hurt] + " damaged in the attempt.");
    EXPECT_GT(g.st.SystemDamage[7], 0);
}

// The failed bypass replayed: the chance, a severity of 1..150 hundredths, then
// the damage's own draws (its amount, at least a hundredth, and the system).
TEST_F(DamageControlTest, FailedBypassDrawsInTheirOrder) {
    const uint32_t seed = SeedForBypass(false);
    // A second generator on the same seed foretells each draw the game will make.
    Random probe(seed);
    ASSERT_LT(probe.Next(), 0.6f);
    const int severity = static_cast<int>(Int(probe.Next() * 150 + 1));
    // The spread can take a small severity below zero, 1 - 25 = -24 for instance, so the amount is
    // raised to one hundredth.
    long long h = RoundEvenInt(severity + Int(probe.Next() * 50 - 25));
    if (h < 1) h = 1;
    // The draw is below 1, so this gives 0 to 7 and then a system from 1 to 8.
    const int n = static_cast<int>(Int(probe.Next() * 8)) + 1;
    g.st.SystemDamage[7] = 1.5f;
    g.rng.Seed(seed);
    shell.answers = {kYes};
    DamageControl(g);
    EXPECT_FLOAT_EQ(g.st.SystemDamage[n], (n == 7 ? 1.5f : 0.0f) + static_cast<float>(h) / 100) << n;
    EXPECT_EQ(shell.messages.back().text, "Bypass failed: " + g.tables.SystemNames[n] + " damaged in the attempt.");
    // Both generators agree here only if the game made exactly the four draws replayed above,
    // neither more nor fewer.
    EXPECT_EQ(g.rng.Next(), probe.Next());
}

TEST_F(DamageControlTest, WorkingBypassRepairsDamageControlWithEnergy) {
    g.st.SystemDamage[7] = 1.5f;
    g.st.RepairSystem = 0;  // as the panel leaves it while damage control is out
    g.rng.Seed(SeedForBypass(true));
    shell.answers = {kYes};
    DamageControl(g);
    EXPECT_EQ(g.st.SystemDamage[7], 0);
    // The bypass succeeds by mending system 7 at once, which costs 150 units; after that the
    // report goes on as usual.
    EXPECT_EQ(g.st.Energy, 3000 - 150);
    EXPECT_EQ(g.st.RepairSystem, -1);
    EXPECT_EQ(Boxes(), (std::vector<Box>{{kMsgAlways, kBypassQuestion},
                                         {kMsgDamageBypassed, "Damage Control bypassed successfully!"},
                                         {kMsgDamageRepair, "Damage Control repaired!"},
                                         {kMsgDamageControl, "All systems are operational."}}));
}

TEST_F(DamageControlTest, WorkingBypassWithoutPowerStillAllowsRepairs) {
    g.st.SystemDamage[7] = 1.5f;
    g.st.SystemDamage[2] = 0.5f;
    g.st.Energy = 150;  // not above 150
    g.st.RepairSystem = 0;
    g.rng.Seed(SeedForBypass(true));
    shell.answers = {kYes};
    DamageControl(g);
    EXPECT_FLOAT_EQ(g.st.SystemDamage[7], 1.5f);
    EXPECT_EQ(g.st.Energy, 150);
    // Damage control stays broken, yet the player may still put the 150 units into another system.
    EXPECT_EQ(g.st.RepairSystem, -1);
    ASSERT_EQ(shell.messages.size(), 3u);
    EXPECT_EQ(shell.messages[2].number, kMsgDamageRepair);
    EXPECT_EQ(shell.messages[2].text, "You can't repair Damage Control due to lack of power," + kNewLine +
                                          "but you may use the 150 units you have.");
}

TEST_F(DamageControlTest, ChoosingOnlyWhileRepairsMayBeChosenAndOnlyDamaged) {
    g.st.SystemDamage[1] = 1.37f;
    g.st.RepairSystem = 0;
    // System 1 is damaged, so it is the 0 in RepairSystem alone that refuses it.
    EXPECT_FALSE(ChooseRepairSystem(g, 1));
    EXPECT_EQ(g.st.RepairSystem, 0);
    g.st.RepairSystem = -1;
    EXPECT_FALSE(ChooseRepairSystem(g, 2));  // an inset panel does not answer
    EXPECT_EQ(g.st.RepairSystem, -1);
    g.st.SystemDamage[3] = 7.5f;
    EXPECT_FALSE(ChooseRepairSystem(g, 3));  // nor a hidden one
    // With the window already open no second transfer is returned, but the choice is still stored,
    // as the check of RepairSystem shows.
    shell.ShowWindow(frmDAM, false);
    EXPECT_FALSE(ChooseRepairSystem(g, 1));  // the transfer window is open already
    EXPECT_EQ(g.st.RepairSystem, 1);
}

TEST_F(DamageControlTest, FullRepairIsOfferedWhenAffordable) {
    g.st.SystemDamage[1] = 1.37f;
    const auto t = ChooseRepairSystem(g, 1);
    ASSERT_TRUE(t);
    // A hundred units mend one day of damage, so 1.37 needs 137.
    EXPECT_EQ(t->maximum, 137);
    EXPECT_EQ(t->energy, 3000);
    EXPECT_EQ(t->systemName, "Warp engines");
    EXPECT_EQ(t->initialAmount, "137");
    // The scroll bar runs backwards: 0 stands for the full 137 units, and 37 for 137 - 37 = 100.
    EXPECT_EQ(TransferAmountFromScroll(*t, 0), 137);
    EXPECT_EQ(TransferScrollValue(*t, 37), 100);
    EXPECT_EQ(EnergyTransferAccept(g, *t, "137"), TransferResult::Repaired);
    EXPECT_EQ(g.st.SystemDamage[1], 0);
    EXPECT_EQ(g.st.Energy, 2863);
    EXPECT_EQ(Boxes(), (std::vector<Box>{{kMsgDamageRepair, "Warp engines repaired!"}}));
    EXPECT_EQ(g.st.DaysLeft, 30);
}

// One transfer into system 4: the state before it, what the window should offer, the amount typed,
// and the state after it.
struct Transfer {
    float damage;
    int32_t energy;
    float controlDamage;
    int32_t maximum;
    const char* initial;
    const char* amount;
    TransferResult result;
    float damageAfter;
    int32_t energyAfter;
};
// Names the case in test listings.
void PrintTo(const Transfer& c, std::ostream* os) { *os << "damage " << c.damage << " energy " << c.energy << " control " << c.controlDamage << " max " << c.maximum << " initial " << c.initial << " amount " << c.amount; }


// Takes the ship and helpers from DamageControlTest and adds only the parameter.
class TransferTest : public DamageControlTest, public ::testing::WithParamInterface<Transfer> {};

TEST_P(TransferTest, HundredUnitsMendADay) {
    const Transfer& x = GetParam();
    g.st.SystemDamage[4] = x.damage;
    // Set directly and without a bypass, to reach the case where repairs are allowed but no
    // estimate is given.
    g.st.SystemDamage[7] = x.controlDamage;
    g.st.Energy = x.energy;
    const auto t = ChooseRepairSystem(g, 4);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->maximum, x.maximum);
    EXPECT_EQ(t->initialAmount, x.initial);
    EXPECT_EQ(EnergyTransferAccept(g, *t, x.amount), x.result);
    EXPECT_FLOAT_EQ(g.st.SystemDamage[4], x.damageAfter);
    EXPECT_EQ(g.st.Energy, x.energyAfter);
}

// Typed amounts are rounded to whole units: "50.4" spends 50 and brings 2.25 down to 1.75. With
// only 100 units for a damage of 1.5 the window starts at "0", as a full repair is out of reach.
// Without an estimate too much can be spent: 250 units go into a damage of 2.0, which needed 200,
// and none come back.
INSTANTIATE_TEST_SUITE_P(
    Transfers, TransferTest,
    ::testing::Values(
        Transfer{1.5f, 3000, 0, 150, "150", "50", TransferResult::Mended, 1.0f, 2950},
        Transfer{2.25f, 3000, 0, 225, "225", "50.4", TransferResult::Mended, 1.75f, 2950},
        Transfer{1.5f, 100, 0, 100, "0", "100", TransferResult::Mended, 0.5f, 0},
        // Damage control out: no estimate, all the energy may go in.
        Transfer{2.0f, 3000, 1, 3000, "0", "250", TransferResult::Repaired, 0, 2750},
        Transfer{1.5f, 3000, 0, 150, "150", "0", TransferResult::Nothing, 1.5f, 3000},
        // Amounts the window cannot hold change nothing.
        Transfer{1.5f, 3000, 0, 150, "150", "151", TransferResult::OutOfRange, 1.5f, 3000},
        Transfer{1.5f, 3000, 0, 150, "150", "-5", TransferResult::OutOfRange, 1.5f, 3000},
        Transfer{1.5f, 3000, 0, 150, "150", "lots", TransferResult::NotANumber, 1.5f, 3000},
        Transfer{1.5f, 3000, 0, 150, "150", "", TransferResult::NotANumber, 1.5f, 3000}));

TEST_F(DamageControlTest, RepairedComputerBringsTheAutomaticShieldsBack) {
    // Shields are under the computer's control but down, and can only come up again once system 8
    // works.
    g.st.ShieldsManual = kFalse;
    g.st.Shields = 0;
    AddEnemy(4, 7);  // three sectors away: minimum shields 400
    g.st.SystemDamage[8] = 1;
    const auto t = ChooseRepairSystem(g, 8);
    ASSERT_TRUE(t);
    // A hundred units clear the damage of 1 completely, which is what sets off the shields.
    EnergyTransferAccept(g, *t, "100");
    EXPECT_EQ(g.st.Shields, 400);
    // The shields draw their 400 units from the same store that paid for the repair.
    EXPECT_EQ(g.st.Energy, 3000 - 100 - 400);
    EXPECT_TRUE(Logged("* Shields raised to 400 *"));
    EXPECT_TRUE(SoundPlayed("SHIELDUP.WAV"));
}

}  // namespace
}  // namespace qv::test
