// The system's standard message box, used when the player wants dialog sounds and
// for system-modal messages such as the error report.
#pragma once

#include <QString>
#include <QWidget>

namespace qv::ui {

// Shows the box for a style code and returns the answer code.
int ShowSystemBox(QWidget* parent, const QString& title, const QString& text, int buttons);

}  // namespace qv::ui
