// The number window: a message, an upside-down scroll bar (the top is the largest
// number), the number it shows with its unit, and a box to type it into. OK keeps
// the number shown; Cancel marks the window as cancelled.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/Shell.h"
#include "systems/NumberEntry.h"

namespace qv::ui {

class FrmGetNumber : public QDialog {
    Q_OBJECT
public:
    explicit FrmGetNumber(QWidget* parent = nullptr);
    // Shows the window modally; returns the number shown when it closed, or a
    // number above the maximum when cancelled.
    double Run(const NumberRequest& r);

    QLabel* lblMessage;
    QScrollBar* vsbNumber;
    QLabel* lblNumber;
    QLabel* lblUnit;
    QLineEdit* txtNumber;
    QLabel* ScaleFactor;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

public slots:
    void reject() override;

private:
    void Show(double n);
    void Scrolled(int value);
    void Typed(const QString& text);
    NumberRequest request_;
    NumberBar bar_;
    double shown_ = 0;
    bool busy_ = false;
};

}  // namespace qv::ui
