/*
 * Builds the end-of-mission report from the game state, writing each section to the output log and
 * filling the report window's model alongside it. The completion result is worked out once and
 * passed to the sections that need it; the heading also picks the panel index that the mission
 * figures use. High-score dialogs can appear while the log is being written, before the report
 * window is shown. After that the other windows are hidden and their visibility remembered. The
 * animated report is then typed out tick by tick from texts stored in the same model.
 */
#include "mission/FinalReport.h"

#include <string>

#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "mission/HighScore.h"
#include "mission/Rating.h"
#include "mission/ServiceRecord.h"
#include "planets/SolarControl.h"

namespace qv {
namespace {

const std::string kIndent = "         ";

// Drops the leading blank that S keeps, so "/" + S(40) and "/ " + T(40) both read "/ 40".
std::string T(long long n) {
    return Trim(n);
}
std::string S(long long n) {
    return Str(n);
}

std::string LengthLetter(int length) {
    return length <= 1 ? "S" : length == 2 ? "M" : "L";
}

// The last two characters of the blank-led skill: " 5", "10", "20".
std::string SkillDigits(int skill) {
    const std::string s = Str(static_cast<long long>(skill));
    return s.size() > 2 ? s.substr(s.size() - 2) : s;
}

// "00%": the fraction as a whole per cent of at least two digits.
std::string TwoDigitPercent(double p) {
    // A fraction of 0.05 gives the single digit 5 and is padded to "05%"; 1.2 gives "120%", as
    // nothing caps the value at 100.
    const std::string digits = T(RoundEvenInt(p * 100));
    return (digits.size() < 2 ? "0" + digits : digits) + "%";
}

void Log(Game& g, const std::string& line) {
    PrintOutput(g, line);
}

void LogOutcome(Game& g, const MissionPoints& points) {
    GameState& st = g.st;
    // Reset ahead of the Practice exit, so that an extra skill earned in an earlier mission does
    // not carry over. It is set again only for a completed mission at skill level 10 exactly.
    st.ExtraSkillEarned = kFalse;
    if (st.MissionType == kPractice) return;
    Log(g, "");
    if (points.Completed) {
        Log(g, "Misson successfully completed!");
        if (st.SkillLevel == 10) st.ExtraSkillEarned = kTrue;
    } else {
        Log(g, "Misson not completed!");
    }
    Log(g, "");
}

void LogHeading(Game& g, FinalReportModel& r) {
    const GameState& st = g.st;
    r.Name = st.Rank + " " + st.PlayerName;
    r.Rating = RatingText(RatingOf(st));
    Log(g, r.Name);
    Log(g, "Rating: " + r.Rating);
    Log(g, "");
    Log(g, "Skill Level:" + SkillDigits(st.SkillLevel) + LengthLetter(st.GameLength));
    Log(g, "");
    Log(g, "Final Mission Report");
    Log(g, "");
    // LogMissionFigures indexes the model's arrays with this, so a mission type outside 0 to 3
    // falls back to 0. The heading therefore has to run before the figures.
    r.MissionPanel = st.MissionType >= 0 && st.MissionType <= 3 ? st.MissionType : 0;
}

void LogMissionFigures(Game& g, FinalReportModel& r) {
    const GameState& st = g.st;
    const int type = r.MissionPanel;
    const std::string& e = st.EnemyName;
    if (type != kExploratory) {
        // Kills are not read from a counter but derived from what is left. EnemiesLeft is
        // subtracted from the whole enemy count in the clear-galaxy and practice missions, and
        // from KillTarget otherwise: a total of 40 with 12 left gives "28 / 40".
        const bool ofAll = type == kClearGalaxy || type == kPractice;
        const long long i = ofAll ? st.EnemyTotal : st.KillTarget;
        const long long kills = i - st.EnemiesLeft;
        Log(g, kIndent + e + "s killed / " + (ofAll ? "total......." : "to be killed") + "........... " + T(kills) +
                   " /" + S(i));
        r.Killed[type] = T(kills) + " / " + T(i);
        if (type == kStandard || type == kClearGalaxy) {
            Log(g, kIndent + e + "s captured........................ " + T(st.EnemiesCaptured));
            r.Captured[type] = T(st.EnemiesCaptured);
        }
    }
    if (type == kExploratory || type == kPractice) {
        // Inhabited systems are what counts only in an exploratory mission whose ContactMission is
        // not 0. Practice compares the visits with all the systems there are, and a ContactMission
        // of 0 counts plain visits as well.
        long long i = st.SystemsTarget, count = st.InhabitedFound;
        if (type == kPractice) i = st.SystemCount, count = st.SystemsVisited;
        if (st.ContactMission == 0) count = st.SystemsVisited;
        Log(g, kIndent + "Solar Systems visited / " + (type == kPractice ? "total........" : "to be visited") +
                   ".... " + T(count) + " /" + S(i));
        // Only two mission types reach this array, so the index is shifted down by two to start at
        // slot 0.
        r.SolarSystemsFound[type - 2] = T(count) + " / " + T(i);
        Log(g, kIndent + "Inhabited Solar Systems.................. " + T(st.InhabitedFound));
        r.Habitable = st.ContactMission == 1 ? T(st.SystemsVisited) : T(st.InhabitedFound);
    }
    const std::string timeUsed = kIndent + "Time used................................ ";
    if (type == kPractice) {
        // Practice shows no day limit: the time used is DaysLeft with its sign turned, so a
        // DaysLeft of -12.5 is reported as 12.5 days. The other missions subtract DaysLeft from
        // DaysTotal.
        r.TimeUsed[type] = Fixed(-static_cast<double>(st.DaysLeft), 2);
        Log(g, timeUsed + r.TimeUsed[type]);
    } else {
        const std::string used = Fixed(static_cast<double>(st.DaysTotal) - st.DaysLeft, 2);
        Log(g, timeUsed + used + "/" + StrSingle(st.DaysTotal));
        r.TimeUsed[type] = used + " / " + TrimSingle(st.DaysTotal);
    }
    Log(g, "");
}

void LogStarbases(Game& g, FinalReportModel& r) {
    const GameState& st = g.st;
    // A call still open when the mission ends is in neither the saved nor the not-saved count, so
    // it is added from the distress slots: 2 saved, 1 not saved and 1 still calling make 4 that
    // called.
    int calling = 0;
    for (int i = 1; i <= 3; ++i)
        if (st.StarbaseDistress[i] != 0) ++calling;
    r.SbCalled = T(st.StarbasesSaved + st.StarbasesNotSaved + calling);
    r.SbSaved = T(st.StarbasesSaved);
    r.SbNotSaved = T(st.StarbasesNotSaved);
    r.SbLost = T(st.StarbasesLost);
    r.SbShot = T(st.TimesShotStarbase);
    r.SbDocked = T(st.TimesDocked);
    Log(g, kIndent + "Starbases that called.................... " + r.SbCalled);
    Log(g, kIndent + "Starbases saved.......................... " + r.SbSaved);
    Log(g, kIndent + "Starbases not saved...................... " + r.SbNotSaved);
    Log(g, kIndent + "Starbases lost in battle................. " + r.SbLost);
    if (st.TimesShotStarbase > 0) Log(g, kIndent + "Times you shot a starbase................ " + r.SbShot);
    Log(g, kIndent + "Times docked............................. " + r.SbDocked);

    // Blanked before the early return, so the window shows no texts from an earlier report. Below
    // skill 3 the galaxy is made without an enemy starbase, and there is nothing to say about one.
    r.ZsbCaptured = r.ZsbDestroyed = r.ZsbState = "";
    if (st.SkillLevel < 3) return;
    const std::string& e = st.EnemyName;
    Log(g, "");
    r.ZsbCaptured = T(st.EnemyBasesCaptured);
    if (st.EnemyBasesCaptured > 0) Log(g, kIndent + e + " starbase captured................ " + r.ZsbCaptured);
    r.ZsbDestroyed = st.EnemyBaseDestroyed ? "YES" : "NO";
    Log(g, kIndent + e + " starbase destroyed............... " + r.ZsbDestroyed);
    // FRIEND or FOE is given only for a base that still stands; for a destroyed one the label
    // stays blank.
    if (!st.EnemyBaseDestroyed) {
        r.ZsbState = st.EnemyBase[kEnemyBaseCaptured] != 0 ? "FRIEND" : "FOE";
        Log(g, kIndent + "State of " + e + " starbase................ " + r.ZsbState);
    }
}

void LogShip(Game& g, FinalReportModel& r) {
    const GameState& st = g.st;
    Log(g, "");
    r.ShipDestroyedShown = st.ShipDestroyed != 0;
    if (r.ShipDestroyedShown) {
        Log(g, "                          SHIP DESTROYED");
        // The model outlives a mission, so the store labels are emptied here rather than left with
        // the figures of an earlier report.
        r.Energy = r.Photons = r.Probes = "";
    } else {
        const long long torpedoes = st.Torpedoes + st.Torpedoes2, maxTorpedoes = st.MaxTorpedoes + st.MaxTorpedoes2;
        Log(g, kIndent + "Energy remaining......................... " + T(st.Energy + st.Shields) + " /" +
                   S(st.MaxEnergy));
        r.Energy = T(st.Energy) + " / " + T(st.MaxEnergy);
        Log(g, kIndent + "Photons remaining........................ " + T(torpedoes) + " /" + S(maxTorpedoes));
        r.Photons = T(torpedoes) + " / " + T(maxTorpedoes);
        r.Probes = T(st.Probes);
        Log(g, kIndent + "Probes remaining......................... " + r.Probes);
    }
    Log(g, "");
    r.Surveyed = T(QuadrantsSurveyed(st));
    r.SSX = T(st.SystemsVisited);
    r.MClass = T(st.HabitablePlanetsFound);
    r.Treaties = T(st.TreatiesFormed);
    Log(g, kIndent + "Quadrants surveyed....................... " + r.Surveyed);
    Log(g, kIndent + "Solar systems explored................... " + r.SSX);
    Log(g, kIndent + "Habitable planets found.................. " + r.MClass);
    Log(g, kIndent + "Treaties formed.......................... " + r.Treaties);
    Log(g, "");
}

// The assimilating race's part of the report, the animated window's pairs and the
// high-score posting.
void LogAssimilator(Game& g, FinalReportModel& r, bool completed) {
    GameState& st = g.st;
    SkarridAnimation& a = r.Anim;
    r.SkarridButtonVisible = false;
    // Done before the return below, so a mission without the assimilator leaves neither old texts
    // nor a visible button. That return also skips the high-score posting.
    for (auto& t : a.Tag) t.clear();
    if (!st.AssimilatorComing) return;
    const std::string& name = st.AssimilatorName;
    r.SkarridButtonVisible = true;
    Log(g, kIndent + "Brought the " + name + " into the area........... YES");
    Log(g, kIndent + "Number of Stars Assimilated.............. " + T(st.StarsAssimilated));
    // Even slots hold a label and the odd slot after each holds its value. The animation types the
    // twelve slots in index order, so the numbering fixes the order on screen.
    a.Tag[0] = "Number of Stars Assimilated";
    a.Tag[1] = S(st.StarsAssimilated);
    Log(g, kIndent + "Starbases Assimilated.................... " + T(st.StarbasesAssimilated));
    a.Tag[2] = "Starbases Assimilated";
    a.Tag[3] = S(st.StarbasesAssimilated);
    Log(g, kIndent + name + " Ships Destroyed..................... " + T(st.AssimilatorsDestroyed));
    a.Tag[4] = name + " Ships Destroyed";
    a.Tag[5] = S(st.AssimilatorsDestroyed);
    a.Tag[6] = name + " Ship's Last Known Strength";
    if (st.AssimilatorCountdown == -1) {
        // The full strength grows by 200000 for each ship destroyed, from a base of 1000000. With
        // 3 destroyed it is 1600000, so a remaining strength of 400000 shows as 25%. The constant
        // part keeps the divisor from being zero when none was destroyed.
        const double p = static_cast<double>(st.AssimilatorStrength) / (st.AssimilatorsDestroyed * 200000.0 + 1000000);
        Log(g, kIndent + name + " Ship's Last Known Strength.......... " + TwoDigitPercent(p));
        a.Tag[7] = " " + TwoDigitPercent(p);
    } else {
        Log(g, kIndent + name + " Ship's Last Known Strength.......... N/A");
        a.Tag[7] = " N/A";
    }
    // This may ask the player for a name and a comment and write the score file, so the log lines
    // below wait until those dialogs are closed.
    const HighScorePosting posting = PostHighScore(g, completed);
    Log(g, kIndent + "Qualified for High Score Posting......... " + (posting.Qualified ? "YES" : "NO"));
    a.Tag[8] = "Qualified for High Score Posting";
    a.Tag[9] = posting.Qualified ? "YES" : "NO";
    Log(g, kIndent + "High Score Code.......................... " + posting.Code);
    a.Tag[10] = "High Score Code";
    a.Tag[11] = posting.Qualified ? posting.Code : "SORRY";
    Log(g, "");
}

}  // namespace

void FinalReport(Game& g) {
    GameState& st = g.st;
    FinalReportModel& r = g.views.report;
    // Taken before anything is logged; the outcome lines, the high-score code and the service
    // record all use this one result and so cannot disagree.
    const MissionPoints points = MissionPointsOf(st);
    LogOutcome(g, points);
    LogHeading(g, r);
    LogMissionFigures(g, r);
    LogStarbases(g, r);
    LogShip(g, r);
    LogAssimilator(g, r, points.Completed);
    RecordFinishedMission(g, points.Completed);

    g.ui.ShowWindow(frmFinalReport, false);
    for (int id = 2; id <= 29; ++id) {
        // Visibility has to be read before the window is hidden, or each entry would be remembered
        // as not visible.
        r.WindowWasVisible[id] = g.ui.IsVisible(id);
        g.ui.HideWindow(id);
    }
    // A solar system visit ends with the mission: its windows do not come back with
    // the others, the short range scan does in their place.
    if (r.WindowWasVisible[frmSolarSystem] || r.WindowWasVisible[frmSSControl]) {
        ForgetSolarVisit(g);
        r.WindowWasVisible[frmSolarSystem] = r.WindowWasVisible[frmSSControl] = false;
        r.WindowWasVisible[frmSRS] = true;
    }
    r.MenuTimerOn = true;
    g.ui.RepaintWindow(frmFinalReport);  // the window starts its timer
}

// Leaves Label, Chars and the captions alone; they go back to the start only when a tick handles
// Stop.
void SkarridAnimationStart(Game& g) {
    SkarridAnimation& a = g.views.report.Anim;
    a.Running = true;
    a.Stop = false;
}

// Each tick lengthens the current caption by one character. For the text "YES", three ticks show
// Y, YE and YES, and a fourth shows nothing new but moves on to the next slot, which makes a short
// pause. An empty text takes just that one tick. When slot 11 is done Label becomes 12 and the
// result is false.
bool SkarridAnimationTick(Game& g) {
    SkarridAnimation& a = g.views.report.Anim;
    if (a.Stop) {
        // The texts stay for the next showing; the typing starts over.
        for (auto& c : a.Caption) c.clear();
        a.Label = 0;
        a.Chars = 0;
        a.Running = a.Stop = false;
        return false;
    }
    if (!a.Running || a.Label >= 12) return false;
    ++a.Chars;
    if (a.Chars > a.Tag[a.Label].size()) {
        ++a.Label;
        a.Chars = 0;
        return a.Label < 12;
    }
    a.Caption[a.Label] = a.Tag[a.Label].substr(0, a.Chars);
    return true;
}

// Only raises a flag: the captions are cleared by the next tick, so one more tick has to come
// after this call.
void SkarridAnimationClose(Game& g) {
    g.views.report.Anim.Stop = true;
}

}  // namespace qv
