/*
 * Tells the player how a mission ended, then winds it up. The success, failure and stranded
 * functions repaint the general report, build their lines from the game state and pass them to one
 * helper that logs and shows them. Ending the mission is a separate step guarded by the
 * in-progress flag: the final report is written from the state, and only then are the displays
 * blanked. That order matters, because blanking also zeroes the energy, torpedoes and days that
 * the report reads.
 */
#include "mission/Evaluation.h"

#include <string>
#include <vector>

#include "core/Messages.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "displays/GalacticRecord.h"
#include "displays/Reports.h"
#include "displays/StatusPanel.h"
#include "mission/FinalReport.h"
#include "mission/Rating.h"

namespace qv {
namespace {

// Logs every line, then shows them all in one message, each line followed by a
// line break.
void LogAndShowLines(Game& g, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) {
        PrintOutput(g, l);
        text += l + kNewLine;
    }
    MessageBox(g, kMsgAlways, text);
}

std::string Days(const GameState& st) {
    return StrSingle(st.DaysTotal);
}

}  // namespace

void MissionSuccess(Game& g) {
    const GameState& st = g.st;
    // Comes before the Practice check, so a practice mission still gets the refresh although it
    // gets no message.
    RepaintGeneralReport(g);
    if (st.MissionType == kPractice) return;
    const std::string& e = st.EnemyName;
    std::string first;
    switch (st.MissionType) {
        case kStandard: first = "You have successfully defeated enough " + e + "s!"; break;
        case kClearGalaxy: first = "You have successfully defeated all the " + e + "s!"; break;
        default: first = "You have successfully visited enough systems!"; break;
    }
    LogAndShowLines(
        g, {first, "Good work, " + st.Rank + " " + st.PlayerName + "!", "", "Your mission evaluation report follows."});
}

void MissionFailure(Game& g) {
    const GameState& st = g.st;
    RepaintGeneralReport(g);
    if (st.MissionType == kPractice) return;
    const std::string& e = st.EnemyName;
    std::vector<std::string> lines{st.Rank + ", "};
    switch (st.MissionType) {
        case kStandard:
            // No space is typed before the numbers here because Str and StrSingle lead a positive
            // number with a blank: a target of 12 reads "eliminate 12".
            lines.push_back("you could not eliminate" + Str(static_cast<long long>(st.KillTarget)) + " " + e + "s in" +
                            Days(st) + " days!");
            break;
        case kClearGalaxy:
            lines.push_back("you could not eliminate all the " + e + "s in" + Days(st) + " days!");
            break;
        default:
            lines.push_back("you could not visit " + Str(static_cast<long long>(st.SystemsTarget)) + " systems in" +
                            Days(st) + " days!");
            break;
    }
    lines.push_back("You have let the " + e + "s take over the Tarsenate!!!!!!");
    const char* civilian = "Well, civillian, how do you feel now?";
    std::string hint;
    // The first matching hint wins, so four or more dockings hide the other two. The last one
    // compares visits with kills, taken as KillTarget - EnemiesLeft: with a target of 10 and 3
    // left that is 7 kills, so 5 visits bring the hint and 7 do not.
    if (st.TimesDocked >= 4)
        hint = "It might help if you hadn't docked" + Str(static_cast<long long>(st.TimesDocked)) + " times!";
    else if (st.SystemsVisited > 15 && (st.MissionType == kStandard || st.MissionType == kClearGalaxy))
        hint = "It might help if you kept your mind off the stars!";
    else if (st.MissionType == kExploratory && st.SystemsVisited < st.KillTarget - st.EnemiesLeft)
        hint = "It might help if you kept your mind off the " + e + "!";
    if (hint.empty()) {
        lines.insert(lines.end(), {"", civilian});
    } else {
        lines.insert(lines.end(), {hint, "", civilian});
    }
    LogAndShowLines(g, lines);
}

void StrandedShip(Game& g) {
    GameState& st = g.st;
    RepaintGeneralReport(g);
    LogAndShowLines(
        g, {st.Rank + " " + st.PlayerName + "!  You have stranded your ship", "in the depths of space!", "",
            "You will be assigned to a garbage station as soon as the", "nearest starbase can send a shuttle."});
    st.Energy = 0;
}

void EndMissionWithReport(Game& g) {
    if (!g.st.GameInProgress) return;
    // Cleared before the report runs, since the report can open dialogs; a call that arrives
    // meanwhile returns at the check above.
    g.st.GameInProgress = kFalse;
    g.ui.BusyPointer(false);
    FinalReport(g);
    ClearDisplays(g);
}

// The windows' own refreshes would fill them again from the record the report
// still reads, so the cleared state is set in their models after them.
void ClearDisplays(Game& g) {
    GameState& st = g.st;
    for (auto& row : g.views.scan.Icon)
        for (auto& icon : row) icon = 0;
    g.ui.RepaintWindow(frmSRS);
    RecordModel& record = g.views.record;
    for (auto& row : record.GalaxyBack)
        for (auto& back : row) back = CellBack::Normal;
    // Set before the record is filled and redrawn, so that both steps already find the hidden
    // state.
    record.ValuesHidden = true;
    FillGalacticRecord(g);
    g.ui.RedrawGalaxy();
    for (int n = 1; n <= 6; ++n) SetStatusLight(g, n, false);
    g.ui.RepaintWindow(frmStatus);
    for (int s = 1; s <= 8; ++s) st.SystemDamage[s] = 0;
    RepaintCommandButtons(g);
    // These are the live game values, not display copies. They are zeroed ahead of the gauge
    // repaint, and must keep their values until the final report has been written.
    st.Energy = 0;
    st.Shields = st.Torpedoes = st.Torpedoes2 = st.EnemiesLeft = 0;
    st.DaysLeft = 0;
    RepaintGauges(g);
    g.views.general.MarksHidden = true;
    RefreshGeneralReport(g);
    g.views.info.StarbaseLine.clear();
    g.ui.RepaintWindow(frmInfo);
}

}  // namespace qv
