/*
 * Scores a mission in tenths of a per cent, as points for its goal plus a bonus. RatingOf adds the
 * two for the final result, while RunningRatingText passes the same bonus to RunningRating, which
 * compares the pace now needed with the pace planned at the start. The state is only read, so
 * scoring a mission in progress does not disturb it.
 */
#include "mission/Rating.h"

#include <cmath>

#include "core/Queries.h"
#include "core/Text.h"

namespace qv {

int SystemsReached(const GameState& st) {
    return st.ContactMission == 1 ? st.InhabitedFound : st.SystemsVisited;
}

MissionPoints MissionPointsOf(const GameState& st) {
    MissionPoints p;
    // A length of zero or less counts as 1, which keeps it from being a zero divisor below.
    const double length = st.GameLength > 0 ? st.GameLength : 1;
    switch (st.MissionType) {
        case kStandard:
            p.Completed = st.EnemiesLeft <= 0;
            // EnemiesLeft can go below zero, and each kill beyond the target adds 25 points: -2
            // gives 850.
            p.Points = p.Completed ? 800.0 + 25.0 * -st.EnemiesLeft
                                   : RoundEven((st.KillTarget - st.EnemiesLeft) * 10 / length);
            break;
        case kClearGalaxy:
            p.Completed = st.EnemiesLeft <= 0;
            p.Points = p.Completed ? 800.0 : RoundEven((st.EnemyTotal - st.EnemiesLeft) * 3 / length);
            break;
        case kExploratory: {
            const int s = SystemsReached(st);
            p.Completed = s >= st.SystemsTarget;
            // A system is worth 20 points when ContactMission is 1 and 10 when it is 0, shared
            // over the length: 3 contacted systems at length 2 give 30.
            p.Points = p.Completed ? 800.0 : RoundEven(s * (st.ContactMission * 10.0 + 10) / length);
            break;
        }
        default: break;
    }
    return p;
}

long long BonusPoints(const GameState& st) {
    if (st.MissionType == kPractice) return 0;
    const double q = QuadrantsSurveyed(st) - st.FirstScanQuadrants;
    // The share of days left, worth up to 50 points when no more days remain than were given; half
    // of them left adds 25.
    const double t = st.DaysTotal != 0 ? static_cast<double>(st.DaysLeft) / st.DaysTotal : 0;
    long long b = 0;
    if (st.MissionType == kExploratory) {
        b = RoundEvenInt((st.KillTarget - st.EnemiesLeft) * 4 + t * 50);
        // Rounding twice is not the same as rounding once: 10.4 becomes 10, and adding 0.4 still
        // gives 10, where 10.8 in one step would give 11.
        b = RoundEvenInt(b + 0.4 * q);
        b += st.HabitablePlanetsFound * 10 + st.TreatiesFormed * 75;
    } else {
        b = RoundEvenInt(st.EnemiesCaptured * 5 + t * 50);
        b = RoundEvenInt(b + st.SystemsVisited * 5 + 0.2 * q);
        b += st.HabitablePlanetsFound * 5 + st.TreatiesFormed * 50;
    }
    b += -25 * st.TimesDocked + 100 * st.StarbasesSaved + 50 * st.EnemyBasesCaptured;
    if (st.EnemyBase[kEnemyBaseCaptured] != 0) b += 25;
    if (st.EnemyBaseDestroyed) b += 100;
    b += -75 * st.StarbasesLost - 50 * st.StarbasesNotSaved - 10 * st.TimesShotStarbase;
    if (st.AssimilatorComing) b -= 100;
    b += -25 * st.StarsAssimilated + 200 * st.AssimilatorsDestroyed;
    return b;
}

long long RatingOf(const GameState& st) {
    return RoundEvenInt(MissionPointsOf(st).Points + static_cast<double>(BonusPoints(st)));
}

std::string RatingText(long long tenths) {
    return Fixed(static_cast<double>(tenths) / 10.0, 1) + "%";
}

double RunningRating(const GameState& st, double bonus) {
    const double l = st.DaysLeft, d = st.DaysTotal;
    // Both are divisors below, so a zero ends here and even the bonus is left out.
    if (l == 0 || d == 0) return 0;
    auto curve = [bonus](double behind) { return (1 - behind) * (1 - behind) * 800 + bonus; };
    switch (st.MissionType) {
        case kStandard:
        case kClearGalaxy: {
            const double goal = st.MissionType == kStandard ? st.KillTarget : st.EnemyTotal;
            // With 15 enemies left in 10 days against a goal of 30 in 30 days, the pace is 1.5 and
            // 1 was needed. Being 0.5 behind gives a quarter of 800, so 200 plus the bonus.
            const double pace = st.EnemiesLeft / l, needed = goal / d;
            return pace < needed + 0.1 ? 800 + bonus : curve(pace - needed);
        }
        case kExploratory: {
            const double n = st.SystemsTarget, s = SystemsReached(st);
            return n / d + 0.1 > (n - s) / l ? 800 + bonus : curve((n - s) / l - n / d);
        }
        default: return bonus;
    }
}

std::string RunningRatingText(const GameState& st) {
    if (st.MissionType == kPractice) return "N/A";
    const double r = RunningRating(st, static_cast<double>(BonusPoints(st)));
    // The fraction goes before the division, so 753.9 shows as "75.3%" and is not rounded up.
    return Fixed(static_cast<double>(Int(r)) / 10.0, 1) + "%";
}

}  // namespace qv
