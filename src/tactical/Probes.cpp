/*
 * Launches a probe and plays its flight across the galactic record. LaunchProbe opens the window,
 * waits for it to close and calls ProbeFlight, which takes its course from
 * g.views.probe.CourseText. That text is the link between the two: accepting stores the player's
 * course there, cancelling stores a mark that the flight refuses. The probe and its energy are
 * charged in the flight, after the enemies have fired.
 */
#include "tactical/Probes.h"

#include <cmath>
#include <numbers>

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/GalacticRecord.h"
#include "displays/NumberText.h"
#include "systems/PassTime.h"
#include "systems/Shields.h"
#include "tactical/EnemyFire.h"
#include "tactical/Movement.h"
#include "tactical/NavigationModel.h"
#include "tactical/Quadrant.h"

namespace qv {
namespace {

constexpr int kProbeSteps = 12;
constexpr int32_t kProbeEnergy = 40;
constexpr int kProbeStepMs = 120;

// Sets bar and text together so they agree; bar 10 is course 1.
void SetCourse(Game& g, int bar) {
    g.views.probe.CourseBar = bar;
    g.views.probe.CourseText = CourseTextAt(bar);
}

}  // namespace

std::vector<QuadrantStep> ProbePath(double course, int row, int col) {
    const double theta = (course - 1) / 4 * std::numbers::pi;
    // Sizes come from sine and cosine, signs from the course: rows shrink between 1 and 5, columns
    // between 3 and 7. Course 2 from quadrant 4,4 moves 0.707 each way per step and reports 3,5,
    // then 3,5 again, then 2,6.
    double dRow = std::fabs(std::sin(theta)), dCol = std::fabs(std::cos(theta));
    if (course > 1 && course < 5) dRow = -dRow;
    if (course > 3 && course < 7) dCol = -dCol;
    std::vector<QuadrantStep> path;
    double r = row, c = col;
    for (int i = 1; i <= kProbeSteps; ++i) {
        r += dRow;
        c += dCol;
        const QuadrantStep q{static_cast<int>(RoundEvenInt(r)), static_cast<int>(RoundEvenInt(c))};
        if (!OnMap(q.row, q.col)) break;
        if (i == kProbeSteps) break;  // the twelfth step reports nothing
        path.push_back(q);
    }
    return path;
}

bool ProbeWindowOpen(Game& g) {
    if (g.st.Probes <= 0) {
        MessageBox(g, kMsgOutOfTorpedoes, "No probes!");
        return false;
    }
    g.ui.ShowWindow(frmGalaxy, false);
    RefreshGalacticRecord(g);
    SetCourse(g, 11);
    SetCourse(g, 10);
    g.views.probe.ProbesLeft = g.st.Probes;
    return true;
}

void ProbeCourseScrolled(Game& g, int bar) {
    SetCourse(g, bar);
}

// An accepted text is stored as typed and leaves the course bar where it was.
bool ProbeCourseTyped(Game& g, const std::string& text) {
    if (CourseTextChanged(g, text)) {
        SetCourse(g, 10);
        return true;
    }
    g.views.probe.CourseText = text;
    return false;
}

void ProbeAccept(Game& g, const std::string& courseText) {
    g.views.probe.CourseText = courseText;
    PrintOutput(g, "");
    PrintOutput(g, "Probe lanched.  Course: " + courseText);
    // Just the number shown; ProbeFlight lowers the real count.
    g.views.probe.ProbesLeft = g.st.Probes - 1;
    for (int i = 0; i < 5; ++i) RefreshView(g);
}

void ProbeCancel(Game& g) {
    g.views.probe.CourseText = kCourseCancelled;
}

void ProbeFlight(Game& g) {
    GameState& st = g.st;
    // The cancel mark parses as negative and a text that is no number becomes 0, so both return
    // before the enemies fire or anything is charged.
    const double course = ParseNumber(g.views.probe.CourseText).value_or(0);
    if (course <= 0) return;
    HitShip(g);
    if (!st.GameInProgress) return;
    st.AttackPending = 0;
    --st.Probes;
    st.Energy -= kProbeEnergy;
    PlaySound(g, "TORPEDO.WAV");
    for (int i = 0; i < 9; ++i) RefreshView(g);
    const std::vector<QuadrantStep> path = ProbePath(course, st.QuadRow, st.QuadCol);
    for (const QuadrantStep& q : path) {
        PlaySound(g, "PROBE.WAV");
        st.KnownGalaxy[q.row][q.col] = st.Galaxy[q.row][q.col];
        g.views.record.GalaxyBack[q.row][q.col] = CellBack::Highlight;
        FillGalacticRecord(g);
        g.ui.RedrawGalaxy();
        g.ui.Pause(kProbeStepMs);
    }
    PlaySound(g, "PROBE.WAV");  // the last step: out of the galaxy, or out of range
    FillGalacticRecord(g);
    g.ui.RedrawGalaxy();
    PassTime(g, 0.2f);
    AutoShields(g, 0);
    EndTheTurn(g);
}

void LaunchProbe(Game& g) {
    if (!ProbeWindowOpen(g)) return;
    // Shown blocking, because ProbeFlight reads the course as soon as this returns.
    g.ui.ShowWindow(frmPRO, true);
    ProbeFlight(g);
}

}  // namespace qv
