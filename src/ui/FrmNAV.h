// The navigation window: the course on its dial and scroll bar, the warp factor on
// its bar and scroll bar, and the two boxes the player may also type into. Accept
// hands both texts to the move rules; every range check and every figure shown
// comes from the navigation rules.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "core/Game.h"
#include "ui/FillBar.h"

namespace qv::ui {

// A round gauge with a needle. Its value runs 0..100 once round the dial: 0 points
// left, 25 up, 50 right, 75 down.
class CourseDial : public QWidget {
    Q_OBJECT
public:
    explicit CourseDial(QWidget* parent = nullptr);
    void SetValue(double value);
    double Value() const { return value_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    double value_ = 50;
};

// The "Course" frame the navigation and probe windows share: the dial, the scroll
// bar (courses 1.0 to 9.0 in tenths) and the text box, at their places in `parent`.
void BuildCourseFrame(QWidget* parent, QGroupBox*& frame, CourseDial*& dial, QScrollBar*& bar, QLineEdit*& text);

class FrmNAV : public QDialog {
    Q_OBJECT
public:
    explicit FrmNAV(Game& g, QWidget* parent = nullptr);

    QGroupBox* fraCourse;
    CourseDial* gagCourse;
    QScrollBar* hsbCourse;
    QLineEdit* txtCourse;
    QGroupBox* fraWarpFactor;
    FillBar* pnlWarp;
    QScrollBar* vsbWarp;
    QLineEdit* txtWarp;
    QPushButton* cmdAuto;
    QPushButton* cmdAccept;
    QPushButton* cmdCancel;

public slots:
    // Cancel, Escape and the frame's close all leave the cancel mark and hide.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Open();
    void CourseScrolled(int value);
    void WarpScrolled(int value);
    void CourseTyped(const QString& text);
    void WarpTyped(const QString& text);
    void ResetCourse();
    void ResetWarp();
    void Accept();
    void AutoTarget();
    Game& g_;
    float warpLimit_ = 8;
};

}  // namespace qv::ui
