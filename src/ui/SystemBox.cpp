/*
 * Turns a style code into a modal Qt message box and the button pressed back into an answer code.
 * One ButtonRow drives both directions: its answers become standard buttons through StandardFor,
 * and once the box closes the same mapping finds which was clicked.
 */
#include "ui/SystemBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "core/Messages.h"
#include "ui/ScreenClamp.h"

namespace qv::ui {
namespace {

QMessageBox::StandardButton StandardFor(int answer) {
    switch (answer) {
        case kOK: return QMessageBox::Ok;
        case kCancel: return QMessageBox::Cancel;
        case kAbort: return QMessageBox::Abort;
        case kRetry: return QMessageBox::Retry;
        case kIgnore: return QMessageBox::Ignore;
        case kYes: return QMessageBox::Yes;
        case kNo: return QMessageBox::No;
        default: return QMessageBox::NoButton;
    }
}

QMessageBox::Icon IconOf(int buttons) {
    switch (IconFor(buttons)) {
        case 0: return QMessageBox::Critical;
        case 1: return QMessageBox::Question;
        case 2: return QMessageBox::Warning;
        case 3: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int ShowSystemBox(QWidget* parent, const QString& title, const QString& text, int buttons) {
    QMessageBox box(IconOf(buttons), title, text, QMessageBox::NoButton, parent);
    // Otherwise Qt could take a text holding markup for rich text and not show it as written.
    box.setTextFormat(Qt::PlainText);
    ButtonRow row = ButtonsFor(buttons);
    for (int k = 0; k < row.count; ++k) {
        auto* b = box.addButton(StandardFor(row.answers[k]));
        if (k == row.defaultIndex) box.setDefaultButton(b);
    }
    // Escape and the frame's close give the same answer; a box without one must be answered.
    if (const int a = CloseAnswer(row)) box.setEscapeButton(box.button(StandardFor(a)));
    // Must come before exec, which shows the box and returns only once it is closed.
    KeepOnScreenWhenShown(&box);
    box.exec();
    auto* clicked = box.clickedButton();
    for (int k = 0; k < row.count; ++k)
        if (clicked == box.button(StandardFor(row.answers[k]))) return row.answers[k];
    // Reached when no button of the row was clicked: the cancel answer if nonzero, else the
    // default one.
    return row.cancel ? row.cancel : row.answers[row.defaultIndex];
}

}  // namespace qv::ui
