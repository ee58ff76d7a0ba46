/*
 * Answers from the button value alone, and ends a run by throwing.
 */
#include "support/QuietShell.h"

#include "core/Messages.h"

namespace qv::test {

int QuietShell::ShowMessage(int, const std::string&, int buttons, bool, bool) {
    // The remainder ignores anything added in steps of 16, such as another default button.
    if (buttons % 16 == kButtonsAbortRetryIgnore) return kIgnore;
    const ButtonRow row = ButtonsFor(buttons);
    return row.answers[row.defaultIndex];
}

void QuietShell::EndProgram() {
    throw ProgramEnded();
}

}  // namespace qv::test
