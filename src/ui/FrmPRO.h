// The probe window: the course on its dial, its scroll bar and its box, and the
// probes left. Accept and Cancel hand the box's text to the probe rules, which
// launch the probe once the window has closed.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/Game.h"
#include "ui/FrmNAV.h"

namespace qv::ui {

class FrmPRO : public QDialog {
    Q_OBJECT
public:
    explicit FrmPRO(Game& g, QWidget* parent = nullptr);

    QGroupBox* fraCourse;
    CourseDial* gagCourse;
    QScrollBar* hsbCourse;
    QLineEdit* txtCourse;
    QLabel* lblProbesCaption;
    QLabel* lblProbes;
    QPushButton* cmdAccept;
    QPushButton* cmdCancel;

public slots:
    // Cancel, Escape and the frame's close all leave the cancel mark.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CourseScrolled(int value);
    void CourseTyped(const QString& text);
    void ShowCourse();
    void Accept();
    Game& g_;
    bool filling_ = false;
};

}  // namespace qv::ui
