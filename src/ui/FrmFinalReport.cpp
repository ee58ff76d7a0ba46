/*
 * Shows two dialogs whose texts come from the report model in g_.views.report. For the final
 * report, Refresh copies the model into the labels, brings one mission panel to the front and
 * starts the menu timer when the model asks for it. Closing goes to FinalReportClosed, and
 * MenuTick calls FinalReportTick once the window is no longer visible. The animated report
 * advances its captions from its own timer, and its ways of closing meet in CloseAnimation.
 */
#include "ui/FrmFinalReport.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "core/Windows.h"
#include "mission/AfterReport.h"
#include "mission/FinalReport.h"
#include "turn/ReportTimer.h"
#include "ui/FrmOutput.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// All in twips. Captions run from 300 to 4200 and values from 4300 to 6600, which leaves a gap of
// 100 between them and a right margin of 300 in the width of 6900.
constexpr int kWidth = 6900, kCaptionLeft = 300, kCaptionWidth = 3900, kValueLeft = 4300, kValueWidth = 2300;
constexpr int kRow = 255;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// One line of the report: its fixed caption and its value label.
QLabel* Row(QWidget* parent, const char* caption, const char* valueName, int top, int left = kCaptionLeft) {
    // At the default left of 300 the two corrections cancel out: the caption is 3900 wide and the
    // value starts at 4300. Only the value label is returned, as the caption never changes; the
    // parent owns both.
    PlacedLabel(caption, parent, TwRect(left, top, kCaptionWidth - left + kCaptionLeft, kRow));
    QLabel* value = PlacedLabel("", parent, TwRect(kValueLeft - left + kCaptionLeft, top, kValueWidth, kRow));
    value->setObjectName(valueName);
    return value;
}

}  // namespace

FrmSkarridReport::FrmSkarridReport(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), g_(g) {
    setObjectName("frmSkarridReport");
    setModal(true);
    setFixedSize(TwSize(6300, 2700));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, PaletteColour(10));
    setPalette(p);
    setAutoFillBackground(true);
    QFont f = font();
    f.setBold(true);
    for (int i = 0; i < 12; ++i) {
        // Two labels share a line, even ones at the left and odd ones at the right. Label 5 is on
        // row 2, so it stands at 4500 across and 180 + 2 * 300 = 780 down. The last row ends at
        // 1965, above the "Close" button at 2100.
        const int row = i / 2, left = i % 2 == 0 ? 240 : 4500;
        lblAnim[i] = PlacedLabel("", this, TwRect(left, 180 + row * 300, i % 2 == 0 ? 4200 : 1600, 285));
        lblAnim[i]->setObjectName(QString("lblAnim%1").arg(i));
        lblAnim[i]->setFont(f);
        lblAnim[i]->setPalette(p);
    }
    cmdClose = new QPushButton("Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(TwRect(2550, 2100, 1200, 375));
    connect(cmdClose, &QPushButton::clicked, this, &FrmSkarridReport::CloseAnimation);
    // Takes the focus so Enter and Escape act as "Close"; it has no size to be seen.
    cmdGoat = new QPushButton(this);
    cmdGoat->setObjectName("cmdGoat");
    cmdGoat->setGeometry(0, 0, 0, 0);
    connect(cmdGoat, &QPushButton::clicked, this, &FrmSkarridReport::CloseAnimation);
    tmrAnim = new QTimer(this);
    tmrAnim->setObjectName("tmrAnim");
    tmrAnim->setInterval(75);
    connect(tmrAnim, &QTimer::timeout, this, &FrmSkarridReport::Tick);
}

// Runs at every opening, so the animation starts over each time. The captions are copied before
// the first tick, so that texts from an earlier run don't stay for 75 milliseconds.
void FrmSkarridReport::showEvent(QShowEvent* e) {
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    SkarridAnimationStart(g_);
    ShowCaptions();
    tmrAnim->start();
    cmdGoat->setFocus();
    QDialog::showEvent(e);
}

void FrmSkarridReport::ShowCaptions() {
    const SkarridAnimation& a = g_.views.report.Anim;
    for (int i = 0; i < 12; ++i) lblAnim[i]->setText(Q(a.Caption[i]));
}

void FrmSkarridReport::Tick() {
    // Read before the tick, so that the decision below rests on the state in which the tick began,
    // whatever the call does to the model. When the tick reports no more work, the timer stops in
    // either case, but the dialog ends only if a stop was already asked for.
    const bool stopping = g_.views.report.Anim.Stop;
    const bool more = SkarridAnimationTick(g_);
    ShowCaptions();
    if (more) return;
    tmrAnim->stop();  // resting: the captions stay until "Close"
    if (stopping) QDialog::accept();
}

// Closing is a request to the animation, and the dialog itself ends in Tick. While the timer runs,
// its next tick follows within 75 milliseconds; once it rests no tick would come, so one is made
// here by hand.
void FrmSkarridReport::CloseAnimation() {
    SkarridAnimationClose(g_);
    if (!tmrAnim->isActive()) Tick();
}

// QDialog's own ways out, such as a close request from the window system, arrive here and take the
// same path as the button.
void FrmSkarridReport::reject() { CloseAnimation(); }

void FrmSkarridReport::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        CloseAnimation();
        return;
    }
    QDialog::keyPressEvent(e);
}

// All four panels get the same rectangle and a filled background, so the front one hides the rest.
// The height is 3 * 255 + 120 = 885: the rows start at 60, 315 and 570, and the panel ends at
// 2385, above the first common row at 2550.
QWidget* FrmFinalReport::MissionPanel(int index) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QString("picMission%1").arg(index));
    panel->setGeometry(TwRect(0, 1500, kWidth, 3 * kRow + 120));
    panel->setAutoFillBackground(true);
    picMission[index] = panel;
    return panel;
}

FrmFinalReport::FrmFinalReport(Game& g, FrmOutput* output, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      g_(g),
      output_(output) {
    setObjectName("frmFinalReport");
    setWindowTitle(WindowCaption(frmFinalReport));
    setFixedSize(TwSize(kWidth, 7900));
    lblTitle = PlacedLabel("Quarvesk", this, TwRect(0, 120, kWidth, 480));
    lblTitle->setObjectName("lblTitle");
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont big = lblTitle->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    lblTitle->setFont(big);
    Name = PlacedLabel("", this, TwRect(0, 660, kWidth, kRow));
    Name->setObjectName("Name");
    Name->setAlignment(Qt::AlignCenter);
    Rating = Row(this, "Rating:", "Rating", 1020);

    // The four mission panels stand on one another; the mission's own is in front.
    const int t0 = 60, t1 = t0 + kRow, t2 = t1 + kRow;
    // Panels 0 and 1 have the same three rows and differ only in the first caption. The array
    // index is the panel's number, not a running count.
    for (int m = 0; m <= 1; ++m) {
        QWidget* p = MissionPanel(m);
        Killed[m] = Row(p, m == 0 ? "Zorakis killed / to be killed" : "Zorakis killed / total",
                        m == 0 ? "Killed0" : "Killed1", t0);
        Captured[m] = Row(p, "Zorakis captured", m == 0 ? "Captured0" : "Captured1", t1);
        TimeUsed[m] = Row(p, "Time used", m == 0 ? "TimeUsed0" : "TimeUsed1", t2);
    }
    {
        QWidget* p = MissionPanel(2);
        // Placed by hand where Row would do for the position, because the caption labels are kept
        // as members here and Row returns only the value.
        lblSSMain = PlacedLabel("Solar Systems visited / to be visited", p, TwRect(kCaptionLeft, t0, kCaptionWidth, kRow));
        lblSSMain->setObjectName("lblSSMain");
        SolarSystemsFound[0] = PlacedLabel("", p, TwRect(kValueLeft, t0, kValueWidth, kRow));
        SolarSystemsFound[0]->setObjectName("SolarSystemsFound0");
        lblSSNext = PlacedLabel("Inhabited Solar Systems", p, TwRect(kCaptionLeft, t1, kCaptionWidth, kRow));
        lblSSNext->setObjectName("lblSSNext");
        Habitable = PlacedLabel("", p, TwRect(kValueLeft, t1, kValueWidth, kRow));
        Habitable->setObjectName("Habitable");
        TimeUsed[2] = Row(p, "Time used", "TimeUsed2", t2);
    }
    {
        QWidget* p = MissionPanel(3);
        // Panel 3 has no captured row and panel 2 neither killed nor captured, so those array
        // entries stay null and Refresh must test for them.
        Killed[3] = Row(p, "Zorakis killed / total", "Killed3", t0);
        SolarSystemsFound[1] = Row(p, "Solar Systems visited / total", "SolarSystemsFound1", t1);
        TimeUsed[3] = Row(p, "Time used", "TimeUsed3", t2);
    }

    // The running top is advanced inside the calls, so each row uses the value after the addition:
    // 2550, 2805, 3060 and so on. Between blocks it moves by 375, a row and a gap of 120, which
    // puts the next block at 4200. A row added or removed shifts everything below it, but not the
    // button at 7300.
    int top = 2550;
    SbCalled = Row(this, "Starbases that called", "SbCalled", top);
    SbSaved = Row(this, "Starbases saved", "SbSaved", top += kRow);
    SbNotSaved = Row(this, "Starbases not saved", "SbNotSaved", top += kRow);
    SbLost = Row(this, "Starbases lost in battle", "SbLost", top += kRow);
    SbShot = Row(this, "Times you shot a starbase", "SbShot", top += kRow);
    SbDocked = Row(this, "Times docked", "SbDocked", top += kRow);
    top += kRow + 120;
    ZsbCaptured = Row(this, "Zoraki starbase captured", "ZsbCaptured", top);
    ZsbDestroyed = Row(this, "Zoraki starbase destroyed", "ZsbDestroyed", top += kRow);
    ZsbState = Row(this, "State of Zoraki starbase", "ZsbState", top += kRow);
    top += kRow + 120;
    // Kept because top moves on with the rows, while the panel that covers them needs the first
    // row's place.
    const int storesTop = top;
    Energy = Row(this, "Energy remaining", "Energy", top);
    Photons = Row(this, "Photons remaining", "Photons", top += kRow);
    Probes = Row(this, "Probes remaining", "Probes", top += kRow);
    // Covers the stores when the ship was lost.
    pnlShipDestroyed = PlacedLabel("SHIP DESTROYED", this, TwRect(kCaptionLeft, storesTop, kWidth - 2 * kCaptionLeft, 3 * kRow));
    pnlShipDestroyed->setObjectName("pnlShipDestroyed");
    pnlShipDestroyed->setAlignment(Qt::AlignCenter);
    pnlShipDestroyed->setFrameShape(QFrame::Panel);
    pnlShipDestroyed->setFrameShadow(QFrame::Sunken);
    pnlShipDestroyed->setAutoFillBackground(true);
    QPalette red = pnlShipDestroyed->palette();
    red.setColor(QPalette::Window, Qt::black);
    red.setColor(QPalette::WindowText, PaletteColour(12));
    pnlShipDestroyed->setPalette(red);
    QFont bold = pnlShipDestroyed->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    pnlShipDestroyed->setFont(bold);
    pnlShipDestroyed->hide();
    top += kRow + 120;
    Surveyed = Row(this, "Quadrants surveyed", "Surveyed", top);
    SSX = Row(this, "Solar systems explored", "SSX", top += kRow);
    MClass = Row(this, "Habitable planets found", "MClass", top += kRow);
    Treaties = Row(this, "Treaties formed", "Treaties", top += kRow);

    cmdSkarridReport = new QPushButton(this);
    cmdSkarridReport->setObjectName("cmdSkarridReport");
    cmdSkarridReport->setGeometry(TwRect(kWidth / 2 - 1500, 7300, 3000, 405));
    cmdSkarridReport->hide();
    skarrid = new FrmSkarridReport(g, this);
    // The animated report is made once and run modally at each click, and its showEvent resets it.
    connect(cmdSkarridReport, &QPushButton::clicked, this, [this] { skarrid->exec(); });
    // Takes the focus so no other control is highlighted; it has no size to be seen.
    cmdGoat = new QPushButton(this);
    cmdGoat->setObjectName("cmdGoat");
    cmdGoat->setGeometry(0, 0, 0, 0);
    // As the default button it also receives Enter, and no click handler is connected to it here,
    // so Enter doesn't open the animated report by chance.
    cmdGoat->setDefault(true);

    tmrMenu = new QTimer(this);
    tmrMenu->setObjectName("tmrMenu");
    tmrMenu->setInterval(500);
    // Only connected here; Refresh starts the timer.
    connect(tmrMenu, &QTimer::timeout, this, &FrmFinalReport::MenuTick);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void FrmFinalReport::Refresh() {
    const FinalReportModel& r = g_.views.report;
    Name->setText(Q(r.Name));
    Rating->setText(Q(r.Rating));
    for (int m = 0; m < 4; ++m) {
        // Not every mission panel has these two figures, but each has a time used.
        if (Killed[m]) Killed[m]->setText(Q(r.Killed[m]));
        if (Captured[m]) Captured[m]->setText(Q(r.Captured[m]));
        TimeUsed[m]->setText(Q(r.TimeUsed[m]));
    }
    SolarSystemsFound[0]->setText(Q(r.SolarSystemsFound[0]));
    SolarSystemsFound[1]->setText(Q(r.SolarSystemsFound[1]));
    Habitable->setText(Q(r.Habitable));
    // Pairs of label and pointer to the model's string, so no text is copied for the table. The
    // pointers are used only within this call. A new figure needs a line here, or its label stays
    // empty.
    const std::pair<QLabel*, const std::string*> values[] = {
        {SbCalled, &r.SbCalled},       {SbSaved, &r.SbSaved},       {SbNotSaved, &r.SbNotSaved},
        {SbLost, &r.SbLost},           {SbShot, &r.SbShot},         {SbDocked, &r.SbDocked},
        {ZsbCaptured, &r.ZsbCaptured}, {ZsbDestroyed, &r.ZsbDestroyed}, {ZsbState, &r.ZsbState},
        {Energy, &r.Energy},           {Photons, &r.Photons},       {Probes, &r.Probes},
        {Surveyed, &r.Surveyed},       {SSX, &r.SSX},               {MClass, &r.MClass},
        {Treaties, &r.Treaties},
    };
    for (const auto& [label, text] : values) label->setText(Q(*text));
    pnlShipDestroyed->setVisible(r.ShipDestroyedShown);
    // Raised above the store labels, which are its siblings and would otherwise depend on the
    // order of creation.
    if (r.ShipDestroyedShown) pnlShipDestroyed->raise();
    // The ampersand makes the name's first letter the button's Alt shortcut.
    cmdSkarridReport->setText("&" + Q(g_.st.AssimilatorName) + " Report");
    cmdSkarridReport->setVisible(r.SkarridButtonVisible);
    // The clamp keeps the index within the four panels: -1 would show panel 0 and 7 would show
    // panel 3.
    picMission[std::clamp(r.MissionPanel, 0, 3)]->raise();
    // Starting a running timer restarts its interval, so refreshes closer together than half a
    // second would keep putting off the tick.
    if (r.MenuTimerOn && !tmrMenu->isActive()) tmrMenu->start();
}

void FrmFinalReport::showEvent(QShowEvent* e) {
    Refresh();
    // The output window's print control is offered only while the report is open; closeEvent takes
    // it back. There may be no output window, so the pointer is tested.
    if (output_) output_->SetPrintVisible(true);
    cmdGoat->setFocus();
    QDialog::showEvent(e);
}

// The close box only hides the report; the menu timer notices and goes on.
void FrmFinalReport::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps Qt from closing the window itself; what the click leads to is left
    // to FinalReportClosed.
    e->ignore();
    if (output_) output_->SetPrintVisible(false);
    FinalReportClosed(g_);
}

void FrmFinalReport::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;  // only the close box closes the report
    QDialog::keyPressEvent(e);
}

// Polls every half second with three outcomes: the model has switched the timer off and it stops,
// the report is still on screen and it waits, or the report is gone and the next step runs.
void FrmFinalReport::MenuTick() {
    if (!g_.views.report.MenuTimerOn) {
        tmrMenu->stop();
        return;
    }
    if (isVisible()) return;
    // Stopped before the call, so that the step can't be started a second time while it is still
    // running, for instance if it opens a modal window.
    tmrMenu->stop();
    FinalReportTick(g_);
}

}  // namespace qv::ui
