/*
 * Maps exceptions to numbers, numbers to wording, and both to a report the player answers. Guarded
 * calls ReportError from its catch block, so whatever ReportError does happens after the failed
 * body has been unwound. Returning from it means the game goes on from the point after the guarded
 * call.
 */
#include "core/Errors.h"

#include <filesystem>
#include <new>

#include "core/Messages.h"
#include "core/Sound.h"
#include "core/Text.h"

namespace qv {

std::string ErrorText(int number) {
    switch (number) {
        case 5: return "Invalid procedure call";
        case kErrOverflow: return "Overflow";
        case kErrOutOfMemory: return "Out of memory";
        case kErrSubscript: return "Subscript out of range";
        case kErrDivisionByZero: return "Division by zero";
        case kErrTypeMismatch: return "Type mismatch";
        case kErrBadFile: return "Bad file name or number";
        case kErrFileNotFound: return "File not found";
        case 57: return "Device I/O error";
        case kErrInputPastEnd: return "Input past end of file";
        case kErrPathAccess: return "Path/File access error";
        case kErrPathNotFound: return "Path not found";
        default: return "Application-defined or object-defined error";
    }
}

// A RunError brings its own number; standard exceptions are matched by type, so a failed at() on a
// vector reports 9, "Subscript out of range". Whatever matches no type falls back to 5.
int ErrorNumberOf(const std::exception& e) {
    if (auto* r = dynamic_cast<const RunError*>(&e)) return r->number;
    if (dynamic_cast<const std::out_of_range*>(&e)) return kErrSubscript;
    if (dynamic_cast<const std::bad_alloc*>(&e)) return kErrOutOfMemory;
    if (dynamic_cast<const std::overflow_error*>(&e)) return kErrOverflow;
    if (dynamic_cast<const std::filesystem::filesystem_error*>(&e)) return kErrPathAccess;
    return 5;
}

std::string ErrorReportText(int number, const std::string& location, const std::string& step,
                            const std::string& currentFolder) {
    return JoinLines({
        "An error has occurred.  Below is the information",
        "necessary to describe the error.  Please mail",
        "this information to:",
        "",
        "\tQuarvesk Maintainers",
        "\tBox 1024, Orbital Station Road",
        "\tNew Harbour  QV 0001",
        "",
        "or",
        "",
        "\tmaintainers@quarvesk.invalid",
        "",
        "Error: " + ErrorText(number),
        "Procedure: " + location,
        "Additional Information: " + step,
        "Current directory: " + currentFolder,
        "",
        "This error may not be fatal.  If you wish to continue,",
        "you may do so.  Choose the Abort button to end the",
        "program, Retry to attempt an emergency save, or",
        "Ignore to try to get around the error and continue",
        "your game.",
    });
}

void ReportError(Game& g, int number, const std::string& location, const std::string& step) {
    // The error_code form keeps a vanished working directory from throwing a second fault while
    // the first is being reported; the folder is then shown empty.
    std::error_code ec;
    std::string folder = std::filesystem::current_path(ec).string();
    PlaySound(g, "ERROR.WAV");
    int answer = g.ui.ShowMessage(kMsgAlways, ErrorReportText(number, location, step, folder),
                                  kButtonsAbortRetryIgnore + kDefaultSecond, true, true);
    // Set before the answer is looked at, so the flag is raised for Abort, Retry and Ignore alike.
    g.st.ErrorRaised = kTrue;
    if (answer == kAbort) {
        g.ui.EndProgram();
        return;
    }
    // Any answer other than Abort or Retry counts as Ignore and hands control back.
    if (answer != kRetry) return;
    // Without a running game or an installed hook the save is skipped, and the question below is
    // still asked. The hook fills in the file name shown, and a save that returns false brings no
    // message here.
    if (g.st.GameInProgress && g.SaveGameHook) {
        std::string file;
        if (g.SaveGameHook(g, "EMERGNCY", file))
            g.ui.ShowMessage(kMsgAlways, file + " has been created successfully", kButtonsOK, true, false);
    }
    int go = g.ui.ShowMessage(kMsgAlways, "Do you wish to continue?", kButtonsYesNo + kDefaultSecond, true, true);
    if (go == kNo) g.ui.EndProgram();
}

}  // namespace qv
