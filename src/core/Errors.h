// The single handler of unexpected run-time faults. A guarded procedure names its
// location ("ZORARIV : SRS") and keeps a step text; a fault escaping it is reported
// with both, and the player may end the program, make an emergency save or go on.
// Expected conditions (a damaged system, no target) are messages, never faults.
#pragma once

#include <stdexcept>
#include <string>

#include "core/Game.h"

namespace qv {

// A run-time fault with the number the report shows.
struct RunError : std::runtime_error {
    RunError(int number, const std::string& text) : std::runtime_error(text), number(number) {}
    int number;
};

enum ErrorNo : int {
    kErrOverflow = 6,
    kErrOutOfMemory = 7,
    kErrSubscript = 9,
    kErrDivisionByZero = 11,
    kErrTypeMismatch = 13,
    kErrBadFile = 52,
    kErrFileNotFound = 53,
    kErrInputPastEnd = 62,
    kErrPathAccess = 75,
    kErrPathNotFound = 76,
};

// The report's text for an error number.
std::string ErrorText(int number);
// The number a caught exception reports as.
int ErrorNumberOf(const std::exception& e);

// The full text of the error report.
std::string ErrorReportText(int number, const std::string& location, const std::string& step,
                            const std::string& currentFolder);

// Shows the report and acts on the answer: Abort ends the program, Retry tries an
// emergency save and asks whether to go on, Ignore returns.
void ReportError(Game& g, int number, const std::string& location, const std::string& step);

// Runs `body(step)` so that a fault escaping it is reported with `location` and
// whatever `step` held at the time; the caller then carries on after the call.
template <class Body>
void Guarded(Game& g, const char* location, Body&& body, const char* firstStep = "<none>") {
    std::string step = firstStep;
    try {
        body(step);
    } catch (const ProgramEnded&) {
        throw;
    } catch (const std::exception& e) {
        ReportError(g, ErrorNumberOf(e), location, step);
    }
}

}  // namespace qv
