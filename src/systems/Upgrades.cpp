/*
 * Fits upgrades by raising a count in UpgradeCounts and deriving the ship's limits from it, then
 * reports the result as text. ApplyUpgrade may start the assimilator's countdown twice over,
 * before a refusal at the limit or after a successful fitting, but not while one is running. The
 * summary reads the derived limits to decide what to list and the counts for the figures in
 * brackets.
 */
#include "systems/Upgrades.h"

#include "core/Messages.h"
#include "core/Text.h"
#include "core/Windows.h"

namespace qv {
namespace {

bool Summoned(const GameState& st) {
    return st.AssimilatorCountdown != 0;
}

// Expects the count to be raised already. The first fitting sets the standard value and later ones
// add to it, so energy runs 5000, 10000, 15000 and shields 2000, 3000, 4000.
void ApplyEffect(GameState& st, int kind) {
    const int n = st.UpgradeCounts[kind];
    switch (kind) {
        case 1: st.MaxEnergy = n == 1 ? 5000 : st.MaxEnergy + 5000; break;
        case 2: st.MaxShields = static_cast<int16_t>(n == 1 ? 2000 : st.MaxShields + 1000); break;
        case 3: st.TorpedoClass = static_cast<int16_t>(n); break;
        case 4: st.SensorRange = static_cast<int16_t>(n); break;
        default: break;  // the torpedo bay works through the capacities
    }
}

// Upgrades beyond the standard fit; kinds not yet fitted count -1.
int UpgradesBeyondStandard(const GameState& st) {
    // Counts of 3, 2, 1, 1 and 0 give 2 + 1 + 0 + 0 - 1 = 2.
    int u = 0;
    for (int k = 1; k <= kUpgradeKinds; ++k) u += st.UpgradeCounts[k] - 1;
    return u;
}

std::string Count(const GameState& st, int kind) {
    return "(" + Trim(static_cast<long long>(st.UpgradeCounts[kind])) + ") ";
}

}  // namespace

// The bay gives 30 places per count, and a photon count above 1 turns some of them over to the
// second kind. Bay 3 with photon 2 gives 20 and 70; bay 1 with photon 2 gives 10 and 20; bay 3
// with photon 1 gives 0 and 90.
void RecomputeTorpedoCapacities(GameState& st) {
    const int t = st.UpgradeCounts[5], p = st.UpgradeCounts[3];
    st.MaxTorpedoes2 = static_cast<int16_t>(p > 1 ? (t > 1 ? t - 1 : t) * 10 : 0);
    st.MaxTorpedoes = static_cast<int16_t>(t * 30 - st.MaxTorpedoes2);
}

void SummonAssimilator(Game& g) {
    // At least 5, so Summoned is true from this moment.
    g.st.AssimilatorCountdown = static_cast<int16_t>(Int(g.rng.Next() * 10) + 5);
    // The strip's countdown line starts at the full width of its starbase label.
    g.views.info.CountdownStart = g.st.AssimilatorCountdown;
    g.ui.RepaintWindow(frmInfo);
    g.st.AssimilatorComing = kTrue;
}

// A ship that keeps pressing against the technology limit, or that has taken many
// upgrades for the level of the galaxy, is what draws the assimilating race in.
void ApplyUpgrade(Game& g, std::string_view code) {
    GameState& st = g.st;
    const int kind = UpgradeKind(code);
    if (kind == 0) return;
    int16_t& count = st.UpgradeCounts[kind];
    if (!Summoned(st)) {
        // The count returns to 0 and the work goes on, so a fitting that passes the limit below
        // brings it to 1 and ApplyEffect sets the standard value instead of adding to it.
        if (st.UpgradesAllowed == 0 && count > 0) {
            count = 0;
            MessageBox(g, kMsgAlways, "Your ship cannot take upgrades.");
        }
        // Tested before the refusal, so a request that is turned down can still bring the
        // assimilator. The random number is drawn only at the limit.
        if (UpgradeAtLimit(st, kind) && g.rng.Next() > 0.5f) SummonAssimilator(g);
    }
    if (UpgradeAtLimit(st, kind)) {
        MessageBox(g, kMsgAlways, UpgradeRefusal(kind));
        return;
    }
    // The count must rise first, because both calls below read it.
    ++count;
    ApplyEffect(st, kind);
    RecomputeTorpedoCapacities(st);
    if (!Summoned(st)) {
        const double r = g.rng.Next();
        // The tolerance grows with TechLevel. At level 3 and r 0.6 it is Int(10 * 0.84) = 8, so
        // the ninth extra upgrade summons; at level 1 it is 0 and the first one does.
        if (UpgradesBeyondStandard(st) > Int(5 * (st.TechLevel - 1) * (0.6 + 0.4 * r))) SummonAssimilator(g);
    }
}

std::vector<std::string> UpgradeSummaryLines(const GameState& st) {
    std::vector<std::string> lines;
    if (st.MaxEnergy <= 5000)
        lines.push_back("(1) Energy:  \t<none>");
    else
        lines.push_back(Count(st, 1) + "Energy:  \tCapacity now" + Str(static_cast<long long>(st.MaxEnergy)) +
                        " units.");
    if (st.MaxShields <= 2000)
        lines.push_back("(1) Shields: \t<none>");
    else
        lines.push_back(Count(st, 2) + "Shields: \tCapacity now" + Str(static_cast<long long>(st.MaxShields)) +
                        " units.");
    // The bay is judged by MaxTorpedoes, not by its count. Photon 2 with bay 1 leaves 20 and gets
    // the impact line alone, while bay 2 leaves 50 and adds the bay line without repeating the
    // label.
    if (st.TorpedoClass >= 2 && st.MaxTorpedoes > 30) {
        lines.push_back(Count(st, 3) + "Torpedos:\tMore destructive on impact.");
        lines.push_back(Count(st, 5) + "\t\tLarger torpedo bay.");
    } else if (st.TorpedoClass >= 2) {
        lines.push_back(Count(st, 3) + "Torpedos:\tMore destructive on impact.");
    } else if (st.MaxTorpedoes <= 30) {
        lines.push_back("(1) Torpedos:\t<none>");
    } else {
        lines.push_back(Count(st, 5) + "Torpedos:\tLarger torpedo bay.");
    }
    if (st.SensorRange < 2) {
        lines.push_back("(1) Sensors:  \t<none>");
    } else {
        lines.push_back(Count(st, 4) + "Sensors:  \tAble to track enemy ships better.");
        lines.push_back("\t\tLong Range Scanners improved.");
    }
    return lines;
}

void ShowUpgrades(Game& g, bool print) {
    if (g.st.UpgradesAllowed == 0) {
        if (print) PrintOutput(g, "Your ship cannot receive upgrades.");
        MessageBox(g, kMsgAlways, "Your ship cannot receive upgrades.");
        return;
    }
    const std::string heading = "Your ship has been given these upgrades:";
    const auto lines = UpgradeSummaryLines(g.st);
    if (print) {
        PrintOutput(g, heading);
        PrintOutput(g, "");
        for (const auto& l : lines) PrintOutput(g, l);
        PrintOutput(g, "");
    }
    std::string text = heading + kNewLine;
    // The line break comes before each entry, which leaves an empty line under the heading.
    for (const auto& l : lines) text += kNewLine + std::string(10, ' ') + l;
    MessageBox(g, kMsgAlways, text);
}

}  // namespace qv
