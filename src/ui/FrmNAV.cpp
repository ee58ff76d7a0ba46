/*
 * Lets the player set a course and a warp factor for a move, each with a scroll bar or by typing,
 * and shows them on a dial and a fill bar. Moving a bar writes its text box and gauge, and the
 * changed text then goes through the navigation rules, which can have it reset. Typing does not
 * move the bars, so the text boxes hold the values that Accept hands to NavigateAccept. The warp
 * limit is read at each opening and serves the checks until the next one.
 */
#include "ui/FrmNAV.h"

#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <cmath>
#include <numbers>

#include "computer/TargetCalculator.h"
#include "core/Panel.h"
#include "core/Windows.h"
#include "tactical/Movement.h"
#include "tactical/NavigationModel.h"
#include "ui/Twips.h"

namespace qv::ui {

// Makes the course controls for whichever window asks and returns them through the reference
// parameters. The parent owns them, and connecting their signals is left to the caller.
void BuildCourseFrame(QWidget* parent, QGroupBox*& frame, CourseDial*& dial, QScrollBar*& bar, QLineEdit*& text) {
    frame = new QGroupBox("Course", parent);
    frame->setObjectName("fraCourse");
    frame->setGeometry(TwRect(120, 60, 2640, 2400));
    dial = new CourseDial(frame);
    dial->setObjectName("gagCourse");
    dial->setGeometry(TwRect(660, 300, 1320, 1320));
    bar = new QScrollBar(Qt::Horizontal, frame);
    bar->setObjectName("hsbCourse");
    // The bar works in whole steps and ResetCourse pairs its lowest value, 10, with the text
    // "1.0".
    bar->setRange(10, 90);
    bar->setPageStep(10);
    bar->setGeometry(TwRect(120, 1740, 2400, 255));
    text = new QLineEdit("1.0", frame);
    text->setObjectName("txtCourse");
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(TwRect(870, 2040, 900, 285));
}

CourseDial::CourseDial(QWidget* parent) : QWidget(parent) {}

void CourseDial::SetValue(double value) {
    // An unchanged value costs no repaint.
    if (value == value_) return;
    value_ = value;
    update();
}

// The face carries the eight course numbers where the course points; the needle
// turns a full circle over the gauge's 0..100.
void CourseDial::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Two pixels less than the widget, so the outline, drawn with a pen two pixels wide, is not
    // cut off at the edge.
    const double side = std::min(width(), height()) - 2;
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double radius = side / 2.0;
    p.setPen(QPen(palette().color(QPalette::Dark), 2));
    p.setBrush(PaletteColour(15));
    p.drawEllipse(centre, radius, radius);

    QFont f = font();
    f.setPixelSize(std::max(8, static_cast<int>(radius / 5)));
    p.setFont(f);
    p.setPen(PaletteColour(0));
    const double pi = std::numbers::pi;
    for (int course = 1; course <= 8; ++course) {
        // Each course is 45 degrees further counterclockwise, starting at the right: course 3
        // gives 2 / 4 * pi, straight up, and course 5 points left. The sine is negated because y
        // grows downwards on the screen.
        const double a = (course - 1) / 4.0 * pi;
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(centre + dir * (radius * 0.88), centre + dir * radius);
        const QPointF at = centre + dir * (radius * 0.72);
        // A square with sides of radius / 2.5, twice the radius / 5 taken off each coordinate, so
        // the number is centred on its point.
        const QRectF box(at.x() - radius / 5, at.y() - radius / 5, radius / 2.5, radius / 2.5);
        p.drawText(box, Qt::AlignCenter, QString::number(course));
    }

    // The gauge starts at the left and runs clockwise, against the direction of the course
    // numbers: 0 gives 180 degrees, 25 gives 90 (up), 50 gives 0 (right, at course 1). Callers
    // must therefore convert a course before SetValue.
    const double a = (180.0 - value_ * 3.6) / 180.0 * pi;
    const QPointF tip = centre + QPointF(std::cos(a), -std::sin(a)) * (radius * 0.55);
    p.setPen(QPen(PaletteColour(12), std::max(2.0, radius / 18), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(PaletteColour(0));
    p.drawEllipse(centre, radius / 12, radius / 12);
}

FrmNAV::FrmNAV(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmNAV");
    setWindowTitle(WindowCaption(frmNAV));
    setFixedSize(TwSize(4500, 3075));

    BuildCourseFrame(this, fraCourse, gagCourse, hsbCourse, txtCourse);

    fraWarpFactor = new QGroupBox("Warp Factor", this);
    fraWarpFactor->setObjectName("fraWarpFactor");
    fraWarpFactor->setGeometry(TwRect(2880, 60, 1500, 2400));
    pnlWarp = new FillBar(FillBar::Flood::FromBottom, fraWarpFactor);
    pnlWarp->setObjectName("pnlWarp");
    pnlWarp->setGeometry(TwRect(300, 300, 375, 1620));
    vsbWarp = new QScrollBar(Qt::Vertical, fraWarpFactor);
    vsbWarp->setObjectName("vsbWarp");
    // A provisional range; Open sets the maximum again for the current warp limit.
    vsbWarp->setRange(0, WarpScrollMaximum(8));
    vsbWarp->setPageStep(10);
    vsbWarp->setGeometry(TwRect(855, 300, 255, 1620));
    txtWarp = new QLineEdit("5.0", fraWarpFactor);
    txtWarp->setObjectName("txtWarp");
    txtWarp->setAlignment(Qt::AlignCenter);
    txtWarp->setGeometry(TwRect(300, 2040, 900, 285));

    cmdAuto = new QPushButton("Auto Target", this);
    cmdAuto->setObjectName("cmdAuto");
    cmdAuto->setGeometry(TwRect(120, 2580, 1340, 375));
    cmdAccept = new QPushButton("Accept", this);
    cmdAccept->setObjectName("cmdAccept");
    cmdAccept->setGeometry(TwRect(1580, 2580, 1340, 375));
    cmdAccept->setDefault(true);
    cmdCancel = new QPushButton("Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(TwRect(3040, 2580, 1340, 375));

    // Connected only after the first texts and ranges are in place, so building the window does
    // not run the navigation rules.
    connect(hsbCourse, &QScrollBar::valueChanged, this, &FrmNAV::CourseScrolled);
    connect(vsbWarp, &QScrollBar::valueChanged, this, &FrmNAV::WarpScrolled);
    connect(txtCourse, &QLineEdit::textChanged, this, &FrmNAV::CourseTyped);
    connect(txtWarp, &QLineEdit::textChanged, this, &FrmNAV::WarpTyped);
    connect(cmdAccept, &QPushButton::clicked, this, &FrmNAV::Accept);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmNAV::reject);
    connect(cmdAuto, &QPushButton::clicked, this, &FrmNAV::AutoTarget);
}

// Each opening starts from course 1 and warp 0 under the limit the warp engines
// allow now. Each bar is moved off its place and back so both boxes are rewritten
// even when the bar already stood there.
void FrmNAV::Open() {
    warpLimit_ = MaxWarp(g_.st);
    // Warp 0 lies at the bar's maximum, because a vertical bar has its maximum at the bottom;
    // moving it up raises the warp.
    const int top = WarpScrollMaximum(warpLimit_);
    vsbWarp->setMaximum(top);
    vsbWarp->setValue(top - 1);
    vsbWarp->setValue(top);
    hsbCourse->setValue(11);
    hsbCourse->setValue(10);
}

void FrmNAV::showEvent(QShowEvent* e) {
    Open();
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    cmdAuto->setEnabled(!SystemDamaged(g_.st, kLibraryComputer));
    txtCourse->setFocus();
    // With the text selected, the first key typed replaces it.
    txtCourse->selectAll();
    QDialog::showEvent(e);
}

void FrmNAV::CourseScrolled(int value) {
    // Changing the text also fires CourseTyped, so a scrolled course passes the same check as a
    // typed one.
    txtCourse->setText(QString::fromStdString(CourseTextAt(value)));
    gagCourse->SetValue(CourseGaugeAt(value));
}

void FrmNAV::WarpScrolled(int value) {
    // The maximum is passed along because the warp is counted from that end of the bar.
    txtWarp->setText(QString::fromStdString(WarpTextAt(value, vsbWarp->maximum())));
    pnlWarp->SetPercent(WarpFillAt(value, vsbWarp->maximum()));
}

void FrmNAV::CourseTyped(const QString& text) {
    // True means the rules refused the text. The return keeps the refused text from reaching the
    // dial, which ResetCourse has just set through the new text.
    if (CourseTextChanged(g_, text.toStdString())) {
        ResetCourse();
        return;
    }
    // Text that yields no gauge value leaves the needle where it is.
    if (const auto gauge = CourseGaugeForText(text.toStdString())) gagCourse->SetValue(*gauge);
}

void FrmNAV::WarpTyped(const QString& text) {
    if (WarpTextChanged(g_, text.toStdString(), warpLimit_)) ResetWarp();
}

void FrmNAV::ResetCourse() {
    // The text is written explicitly because typing leaves the bar alone: if it still stands at
    // 10, setValue emits nothing and the refused text would stay.
    txtCourse->setText("1.0");
    hsbCourse->setValue(10);
}

void FrmNAV::ResetWarp() {
    txtWarp->setText("0.0");
    vsbWarp->setValue(vsbWarp->maximum());
}

// The move rules hide the window once the move is under way; a box they refuse
// (only half-typed text gets this far) is put back as its own check would.
void FrmNAV::Accept() {
    switch (NavigateAccept(g_, txtCourse->text().toStdString(), txtWarp->text().toStdString(), warpLimit_)) {
        case NavResult::CourseOutOfRange: ResetCourse(); break;
        case NavResult::WarpOutOfRange: ResetWarp(); break;
        // Calls the base class directly, passing over this window's own reject, which would write
        // kCourseCancelled into the course box.
        case NavResult::Cancelled: QDialog::reject(); break;
        case NavResult::Moved:
        case NavResult::LeftGalaxy: break;
    }
}

void FrmNAV::reject() {
    // Writing the box sends this text through CourseTyped to the course rules before the window
    // closes. Escape takes this path too.
    txtCourse->setText(kCourseCancelled);
    QDialog::reject();
}

// The target calculator takes over the move from here.
void FrmNAV::AutoTarget() {
    // Hidden and not rejected, so no cancelled course is written.
    hide();
    OpenCalculator(g_);
}

}  // namespace qv::ui
