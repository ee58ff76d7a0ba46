/*
 * Leads from the closed final report to the main menu. ReportMenuTick waits until the report
 * window is hidden, then AfterReport runs three stages in a fixed order: the files, the bonus
 * offer, the menu. The last two share ExtraSkillEarned: a refusal clears it, and if it is still
 * set the menu stage starts the bonus animation.
 */
#include "mission/AfterReport.h"

#include <filesystem>
#include <string>

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "mission/BonusLevel.h"
#include "persist/UserFolders.h"

namespace qv {
namespace {

// The saved game's name without an extension of four characters ("VOYAGE.QVW"),
// where the saved games keep it.
std::string SavedGameBase(const std::string& saveName) {
    std::string base = saveName;
    // "VOYAGE.QVW" has its dot fourth from the end and becomes "VOYAGE". The size test comes first
    // so that the index cannot fall below zero.
    if (base.size() > 4 && base[base.size() - 4] == '.') base.resize(base.size() - 4);
    return SavedGamePath(base);
}

bool RemoveIfThere(const std::string& path) {
    // With the error code a missing or locked file gives false instead of an exception, so the
    // questions that follow are still asked.
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

void OfferToDeleteSavedGame(Game& g) {
    if (g.st.SaveName.empty()) return;
    if (MessageQuery(g, kMsgAlways, "Would you like to delete the saved game file?", kButtonsYesNo + kIconQuestion) !=
        kYes)
        return;
    const std::string base = SavedGameBase(g.st.SaveName);
    RemoveIfThere(base + ".QVW");
    const std::string log = base + ".LOG";
    // Reached only when the saved game was given up. Deleting the log returns at once, so opening
    // it is offered only for a log that was kept.
    if (MessageQuery(g, kMsgAlways, "Would you like to delete the log file?", kButtonsYesNo + kIconQuestion) == kYes) {
        RemoveIfThere(log);
        return;
    }
    if (MessageQuery(g, kMsgAlways, "Would you like to open the log file?", kButtonsYesNo + kIconQuestion) != kYes)
        return;
    std::error_code ec;
    if (!std::filesystem::exists(log, ec)) return;
    if (!g.ui.OpenTextFile(log)) MessageBox(g, kMsgAlways, "The log file " + log + " could not be opened.");
}

void OfferBonusLevel(Game& g) {
    GameState& st = g.st;
    if (!st.ExtraSkillEarned) return;
    const std::string& nl = kNewLine;
    const std::string text = "You have earned a great honor!" + nl + "You may try the extra skill level." + nl + nl +
                             "And you thought Level 10 was the worst!" + nl + nl +
                             "Can you save the Tarsenate from a losing battle?" + nl + nl + "Would you like to try it?";
    // Only an explicit No clears the flag; otherwise it stays set for BackToTheMenu.
    if (MessageQuery(g, kMsgAlways, text, kButtonsYesNo) == kNo) st.ExtraSkillEarned = kFalse;
}

void BackToTheMenu(Game& g) {
    GameState& st = g.st;
    FinalReportModel& r = g.views.report;
    for (int id = 2; id <= 29; ++id)
        if (r.WindowWasVisible[id])
            g.ui.ShowWindow(id, false);
        else
            g.ui.HideWindow(id);
    // Cleared before the menu opens, because the skill bar below is set only when no game is in
    // progress.
    st.GameInProgress = kFalse;
    g.ui.ShowWindow(frmCommands, false);
    MissionScreens& s = g.views.screens;
    if (st.ExtraSkillEarned && !s.Menu.BrokenShowing) {
        BonusClicked(g, s);
        st.ExtraSkillEarned = kFalse;
    }
    // Skill 20, which BreakTick sets for the broken bar, leaves the bar disabled; 10 and below
    // enable it.
    if (!st.GameInProgress) s.Menu.SkillBarEnabled = st.SkillLevel <= 10;
    g.ui.ShowWindow(frmMenu, true);
}

}  // namespace

bool ReportMenuTick(Game& g) {
    FinalReportModel& r = g.views.report;
    // A mission started while the report stood open (the console allows it) is not
    // ended by the old report's closing.
    if (r.MenuTimerOn && g.st.GameInProgress) r.MenuTimerOn = false;
    if (!r.MenuTimerOn || g.ui.IsVisible(frmFinalReport)) return false;
    AfterReport(g);
    return true;
}

void AfterReport(Game& g) {
    // Switched off before the first question, so that a tick arriving while a message box is open
    // does not start the steps again.
    g.views.report.MenuTimerOn = false;
    Guarded(g, "frmFinalReport : AfterReport", [&](std::string& step) {
        step = "Delete";
        OfferToDeleteSavedGame(g);
    });
    Guarded(g, "frmFinalReport : AfterReport", [&](std::string& step) {
        step = "Bonus";
        OfferBonusLevel(g);
    });
    Guarded(g, "frmFinalReport : AfterReport", [&](std::string& step) {
        step = "Menu";
        BackToTheMenu(g);
    });
}

void FinalReportClosed(Game& g) {
    g.ui.HideWindow(frmFinalReport);
    g.ui.ShowWindow(frmCommands, false);
}

}  // namespace qv
