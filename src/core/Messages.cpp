/*
 * Sends the game's text to the log and its messages to the shell, and decodes button style codes
 * for the game's own message window. MessageBox and MessageQuery first check the player's switch
 * for the number, then choose between the system box and the own window. A style code is a sum of
 * button set, icon, default button and modality; ButtonsFor and IconFor take out their parts by
 * remainder and division. The answer functions then work on the resulting ButtonRow.
 */
#include "core/Messages.h"

#include <cctype>
#include <exception>

#include "core/Errors.h"
#include "core/Text.h"

namespace qv {
namespace {

// Indexed by message number, so the order must follow MessageNo.
constexpr const char* kOptionCaptions[17] = {
    "Damage Control Bypassed",
    "Confirm Direction / Distance",
    "Damage Control",
    "Damage Control Repair",
    "Already Completed LRS",
    "Warp Damage Warning",
    "Out of Torpedoes / Probes",
    "Self Destruct Cancelled",
    "Habitable Planet",
    "No Planets In System",
    "Too Many Sectors",
    "Allowed More Time",
    "System Destroyed",
    "Saved Starbase",
    "Galactic Technology Level",
    "Starbase Welcome",
    "Confirm Clear Output",
};

bool SwitchedOff(const Game& g, int number) {
    // The lower bound keeps kMsgAlways, which is -1, from indexing the array, so those messages
    // cannot be switched off.
    return number >= 0 && number <= 16 && g.st.MessageFlags[number] == -1;
}

bool UsesSystemBox(const Game& g, int buttons) { return buttons >= kSystemModal || g.st.QuietDialogs == 0; }

}  // namespace

const char* MessageOptionCaption(int number) { return (number >= 0 && number <= 16) ? kOptionCaptions[number] : ""; }

void PrintOutput(Game& g, const std::string& text) {
    // The log is filled before the shell hears of it, so LastOutputLine already gives the new line
    // during that call.
    g.log.Append(text);
    g.ui.LogAppended(text);
}

const std::string& LastOutputLine(const Game& g) { return g.log.Last(); }

void ClearOutput(Game& g) {
    g.log.Clear();
    g.ui.LogCleared();
}

void MessageBox(Game& g, int number, const std::string& text, int buttons) {
    try {
        if (SwitchedOff(g, number)) {
            PrintOutput(g, text);
            return;
        }
        if (UsesSystemBox(g, buttons)) {
            g.ui.ShowMessage(number, text, buttons, true, false);
            return;
        }
        // The own window gets five spaces for each tab; the system box above gets the text
        // unchanged.
        g.ui.ShowMessage(number, ReplaceChar(text, '\t', "     "), buttons, false, false);
    } catch (const ProgramEnded&) {
        // Passed on unreported, so that ending the program from inside a message is not turned
        // into an error report.
        throw;
    } catch (const std::exception& e) {
        ReportError(g, ErrorNumberOf(e), "MSGBOX : MessageBox", "<none> ");
    }
}

int MessageQuery(Game& g, int number, const std::string& text, int buttons) {
    try {
        // Unlike MessageBox, a switched-off question leaves no line in the log.
        if (SwitchedOff(g, number)) return 0;
        return g.ui.ShowMessage(number, text, buttons, UsesSystemBox(g, buttons), true);
    } catch (const ProgramEnded&) {
        throw;
    } catch (const std::exception& e) {
        ReportError(g, ErrorNumberOf(e), "MSGBOX : MessageQuery", "<none> ");
    }
    return 0;
}

int ShowWaitMessage(Game& g, bool show, const std::string& text) { return g.ui.ShowWaitMessage(show, text); }

void WaitForMessageWindow(Game& g) { g.ui.WaitForMessageWindow(); }

ButtonRow ButtonsFor(int buttons) {
    ButtonRow r;
    auto set = [&r](std::initializer_list<int> a, int cancel) {
        r.count = 0;
        for (int x : a) r.answers[r.count++] = x;
        r.cancel = cancel;
    };
    switch (buttons % 16) {
        case 1: set({kOK, kCancel}, kCancel); break;
        case 2: set({kAbort, kRetry, kIgnore}, 0); break;
        case 3: set({kYes, kNo, kCancel}, kCancel); break;
        case 4: set({kYes, kNo}, 0); break;
        case 5: set({kRetry, kCancel}, kCancel); break;
        default: set({kOK}, 0); break;
    }
    // Yes/No with the question icon and the second button as default is 4 + 32 + 256 = 292: 292 %
    // 16 gives 4, and 292 / 256 gives index 1. A third default on a two-button row falls back to
    // the first button.
    int d = (buttons % 4096) / 256;
    r.defaultIndex = d < r.count ? d : 0;
    return r;
}

int EscapeAnswer(const ButtonRow& row) {
    if (row.cancel) return row.cancel;
    return row.count == 1 && row.answers[0] == kOK ? kOK : 0;
}

int CloseAnswer(const ButtonRow& row) {
    if (const int a = EscapeAnswer(row)) return a;
    // Reached only when Escape has no answer: Yes/No closes as No, Abort/Retry/Ignore gives 0.
    for (int k = 0; k < row.count; ++k)
        if (row.answers[k] == kNo) return kNo;
    return 0;
}

int IconFor(int buttons) {
    // Style 36 gives 36 / 16 - 1 = 1, the question icon; a style without an icon gives -1.
    int i = (buttons % 256) / 16 - 1;
    return (i >= 0 && i <= 3) ? i : -1;
}

const char* AnswerCaption(int answer) {
    switch (answer) {
        case kOK: return "OK";
        case kCancel: return "Cancel";
        case kAbort: return "Abort";
        case kRetry: return "Retry";
        case kIgnore: return "Ignore";
        case kYes: return "Yes";
        case kNo: return "No";
        default: return "";
    }
}

int AnswerForLetter(char c, const ButtonRow& row) {
    int answer = 0;
    // The cast matters because toupper is undefined for a negative char.
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'O': answer = kOK; break;
        case 'C': answer = kCancel; break;
        case 'A': answer = kAbort; break;
        case 'R': answer = kRetry; break;
        case 'I': answer = kIgnore; break;
        case 'Y': answer = kYes; break;
        case 'N': answer = kNo; break;
        default: return 0;
    }
    // A known letter counts only if its button is in the row: O on Yes/No gives 0.
    for (int k = 0; k < row.count; ++k)
        if (row.answers[k] == answer) return answer;
    return 0;
}

}  // namespace qv
