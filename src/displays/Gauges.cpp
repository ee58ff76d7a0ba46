/*
 * Turns the game state into the five bars and their explanations. GaugeFraction gives the clamped
 * share of a bar, and FillGauges derives percent, colour and line position from it for the
 * window's model. UpdateGauges is the refresh: it first sets the shield ring's timer and the
 * energy figures of the general report, then fills and repaints the bars. GaugeExplanation works
 * from the game state alone, so it needs no earlier fill.
 */
#include "displays/Gauges.h"

#include "core/Messages.h"
#include "core/ShieldThreats.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/SystemButtons.h"

namespace qv {
namespace {

// A zero or negative whole gives 0, so a limit not yet set draws an empty bar instead of dividing
// by zero. The result is not clamped: 120 of 100 gives 1.2.
double Share(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}
double Clamp01(double f) {
    return f < 0 ? 0 : (f > 1 ? 1 : f);
}
bool Practice(const GameState& st) {
    return st.MissionType == 3;
}
int TorpedoCapacity(const GameState& st) {
    return st.MaxTorpedoes + st.MaxTorpedoes2;
}

// A contact mission counts the inhabited systems found; other missions count the systems visited.
int SystemsReached(const GameState& st) {
    return st.ContactMission ? st.InhabitedFound : st.SystemsVisited;
}

// The figures line: current, maximum and the percent, a tab between them.
std::string Figures(long long current, const std::string& max, double fraction) {
    return Trim(current) + "\t" + max + "\t" + Fixed(fraction * 100, 0) + "%";
}

// The tabs here must match those in Figures, since each explanation puts the two lines one under
// the other as columns.
constexpr const char* kHeadings = "Current\tMax\tPercent";
// Shared by the energy, torpedo and time texts. The shield text breaks its lines elsewhere and
// spells the ranges out itself, so a change of the limits must be made in both places.
constexpr const char* kColours[] = {"you have left.  The color is green for", "67%-100%, yellow for 34%-67%, and",
                                    "red for 0%-33%."};

}  // namespace

// Mission type 2 is measured in systems, the others in enemies. With a target of 10 systems and 4
// reached, 0.6 is left. Passing the target makes the result negative, so callers that draw it
// clamp it.
double MissionLeftFraction(const GameState& st) {
    if (st.MissionType == 2)
        return st.SystemsTarget < 1 ? 0 : Share(st.SystemsTarget - SystemsReached(st), st.SystemsTarget);
    return st.KillTarget < 1 ? 0 : Share(st.EnemiesLeft, st.KillTarget);
}

// An unknown bar number gives 0. The clamp at the end matters for the time bar, where bonus days
// can lift the share above 1.
double GaugeFraction(const GameState& st, int bar) {
    double f = 0;
    switch (bar) {
        case 0: f = Share(st.Energy, st.MaxEnergy); break;
        case 1: f = Share(st.Shields, st.MaxShields); break;
        case 2: f = Share(st.Torpedoes + st.Torpedoes2, TorpedoCapacity(st)); break;
        case 3:
            f = Practice(st) ? Share(st.SystemsVisited, st.SystemCount)
                             : Share(static_cast<double>(st.DaysLeft) + st.BonusDays, st.DaysTotal);
            break;
        case 4:
            f = Practice(st) ? (st.EnemyTotal < 1 ? 0 : Share(st.KillTarget - st.EnemiesLeft, st.EnemyTotal))
                             : MissionLeftFraction(st);
            break;
        default: break;
    }
    return Clamp01(f);
}

int GaugeLevelColour(double fraction) {
    static const int colours[] = {0, 12, 14, 2};
    // Adding just under 1 before cutting off the fraction rounds up, so each third includes its
    // upper end. 0.33 gives 1.9899, level 1, red; 0.34 gives 2.0199, level 2, yellow; 0.67 gives
    // 3.0099, level 3, green. Exactly 0 stays at level 0, black.
    long long m = Int(Clamp01(fraction) * 3 + 0.9999);
    return colours[m < 0 ? 0 : (m > 3 ? 3 : m)];
}

// The scale runs downwards: a full share lies at 60, an empty one at 1440, and one half at 60 +
// 690 = 750.
int GaugeLineTop(double fraction) {
    return static_cast<int>(Int(60 + (1 - Clamp01(fraction)) * 1380 + 0.5));
}

void FillGauges(Game& g) {
    const GameState& st = g.st;
    GaugesModel& m = g.views.gauges;
    // A maximum energy of 0 means that no ship is set up. The bars then keep their former values,
    // and Set tells that they do not count.
    m.Set = st.MaxEnergy != 0;
    if (!m.Set) return;
    const bool practice = Practice(st);
    static const char* const labels[] = {"EN", "SH", "PT", "TI", "MI"};
    for (int bar = 0; bar < 5; ++bar) {
        Gauge& b = m.Bars[bar];
        b.Label = labels[bar];
        b.Fraction = GaugeFraction(st, bar);
        b.Percent = static_cast<int>(Int(b.Fraction * 100 + 0.5));
        // The mission bar, and in practice the systems bar as well, has a fixed colour because its
        // level is no warning.
        const bool cyan = bar == 4 || (practice && bar == 3);
        b.Colour = cyan ? 3 : GaugeLevelColour(b.Fraction);
        b.LineVisible = true;
    }
    // The lines of the last two bars are crossed: the time bar carries the mission share and the
    // mission bar the time share, so the player can compare progress with time. Both fractions
    // come from the loop above, which must therefore run first. Energy plus shields can exceed the
    // maximum energy and is clamped below.
    const double lines[] = {Share(static_cast<double>(st.Energy) + st.Shields, st.MaxEnergy),
                            Share(MinimumShields(st), st.MaxShields), Share(st.Torpedoes2, TorpedoCapacity(st)),
                            m.Bars[4].Fraction, m.Bars[3].Fraction};
    for (int bar = 0; bar < 5; ++bar) {
        m.Bars[bar].LineFraction = Clamp01(lines[bar]);
        m.Bars[bar].LineTop = GaugeLineTop(lines[bar]);
    }
    // The loop above made every line visible, so the exceptions have to come after it.
    m.Bars[1].LineVisible = MinimumShieldsLineVisible(st);
    m.Bars[2].LineTop = GaugeLineTop(Share(st.Torpedoes2, TorpedoCapacity(st)));
    m.Bars[3].LineTop = GaugeLineTop(m.Bars[4].Fraction);
    m.Bars[4].LineTop = GaugeLineTop(m.Bars[3].Fraction);
    // Practice has no time limit or mission target to compare, so both bars get other labels and
    // lose their lines.
    if (practice) {
        m.Bars[3].Label = "SS";
        m.Bars[4].Label = "ZL";
        m.Bars[3].LineVisible = m.Bars[4].LineVisible = false;
    }
}

void UpdateGauges(Game& g) {
    const GameState& st = g.st;
    if (st.MaxEnergy == 0) return;
    // The shield ring turns faster the weaker the shields are.
    int k = st.MaxShields / 1000;
    // Keeps small ships from dividing by zero. The divisor scales the interval to the ship: full
    // shields of 5000 give 5000 / 5 = 1000, and full shields of 2000 also give 1000.
    if (k < 1) k = 1;
    g.views.scan.ShieldTimerInterval =
        st.Shields < 0 ? 0 : static_cast<int>(Int(st.Shields / static_cast<double>(k) + 0.5));
    GeneralReportModel& r = g.views.general;
    r.Energy.Value = Trim(static_cast<long long>(st.Energy));
    r.Shields.Value = Trim(static_cast<long long>(st.Shields));
    // Widened before adding, so the sum cannot overflow an int.
    r.TotalEnergy.Value = Trim(static_cast<long long>(st.Energy) + st.Shields);
    g.ui.RepaintWindow(frmGeneralReport);
    FillGauges(g);
    g.ui.RepaintWindow(frmBars);
}

// Builds the text for one bar, with the figures line taken from the same counts as the bar. An
// unknown bar gives the empty text, which ShowGaugeExplanation takes as nothing to show.
std::string GaugeExplanation(const Game& g, int bar) {
    const GameState& st = g.st;
    const bool practice = Practice(st);
    const double f = GaugeFraction(st, bar);
    const std::string enemies = st.EnemyName + "s";
    switch (bar) {
        case 0:
            return JoinLines({"This gauge shows how much energy", kColours[0], kColours[1], kColours[2], "", kHeadings,
                              Figures(st.Energy, Trim(static_cast<long long>(st.MaxEnergy)), f), "",
                              "The black line indicates your total", "energy (including shields)."});
        case 1:
            return JoinLines({"This gauge shows how much of your", "shields you have left.  The color is",
                              "green for 67%-100%, yellow for 34%-67%,", "and red for 0%-33%.", "", kHeadings,
                              Figures(st.Shields, Trim(static_cast<long long>(st.MaxShields)), f), "",
                              "The black line indicates the minimum", "shields the computer has determined",
                              "you need this round."});
        case 2:
            return JoinLines(
                {"This gauge shows how many torpedos", kColours[0], kColours[1], kColours[2], "", kHeadings,
                 Figures(st.Torpedoes + st.Torpedoes2, Trim(static_cast<long long>(TorpedoCapacity(st))), f), "",
                 "The black line indicates the division",
                 "between Class 1 and Class " + Trim(static_cast<long long>(st.TorpedoClass)) + " torpedos."});
        case 3:
            // The practice texts do not mention a black line, because FillGauges hides it there.
            if (practice)
                return JoinLines({"This gauge shows how many solar", "systems you have explored relative to",
                                  "all systems that can be explored.", "The color does not change.", "", kHeadings,
                                  Figures(st.SystemsVisited, Trim(static_cast<long long>(st.SystemCount)), f)});
            return JoinLines({"This gauge shows how much time", kColours[0], kColours[1], kColours[2], "", kHeadings,
                              Figures(Int(st.DaysLeft), TrimSingle(st.DaysTotal), Share(st.DaysLeft, st.DaysTotal)), "",
                              "The black line indicates the", "percentage of your mission completed."});
        case 4: {
            if (practice)
                return JoinLines(
                    {"This gauge shows how many " + enemies, "you have killed or captured out of",
                     "all the " + enemies + " in the area.", "The color does not change.", "", kHeadings,
                     Figures(st.EnemyTotal - st.EnemiesLeft, Trim(static_cast<long long>(st.EnemyTotal)), f)});
            long long left = st.EnemiesLeft, total = st.KillTarget;
            // The same choice as in MissionLeftFraction, so that the two counts shown agree with
            // the percent beside them.
            if (st.MissionType == 2) {
                left = st.SystemsTarget - SystemsReached(st);
                total = st.SystemsTarget;
            }
            return JoinLines({"This gauge shows how much of your", "mission you have left to complete.",
                              "The color does not change.", "", kHeadings, Figures(left, Trim(total), f), "",
                              "The black line indicates the percentage", "of your time left."});
        }
        default: return "";
    }
}

void ShowGaugeExplanation(Game& g, int bar) {
    const std::string text = GaugeExplanation(g, bar);
    if (!text.empty()) MessageBox(g, kMsgAlways, text);
}

}  // namespace qv
