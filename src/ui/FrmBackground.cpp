/*
 * Paints a screen-sized window that is either a backdrop, with a colour and an optional picture,
 * or the stage of the briefing. RunModal sets Briefing.Running and waits in a local event loop
 * while the timer calls Tick; Tick turns each action from BriefingTick into the line and grey that
 * paintEvent draws, and on Finish hides the window and ends the loop. Input during the show only
 * sets stop_, which the next tick hands on; outside it, a click or activation sends the window
 * back down.
 */
#include "ui/FrmBackground.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "core/Text.h"
#include "core/Windows.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmBackground::FrmBackground(MissionScreens& s, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint), s_(s) {
    setObjectName("frmBackground");
    setWindowTitle(WindowCaption(frmBackground));
    // paintEvent fills the whole rectangle itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (QScreen* sc = QGuiApplication::primaryScreen()) setGeometry(sc->geometry());
    tmrScroll = new QTimer(this);
    tmrScroll->setObjectName("tmrScroll");
    tmrScroll->setInterval(100);
    connect(tmrScroll, &QTimer::timeout, this, &FrmBackground::Tick);
}

// Only notes the path; Picture() does the reading. The scaled copy is dropped too, or the old
// picture could still be drawn.
void FrmBackground::LoadPicture(const QString& path) {
    picture_ = QImage();
    waiting_ = path;
    scaled_ = QImage();
    update();
}

void FrmBackground::RemovePicture() {
    picture_ = QImage();
    waiting_.clear();
    scaled_ = QImage();
    update();
}

// A missing picture leaves the plain colour.
const QImage& FrmBackground::Picture() const {
    // The path is cleared whether or not the load works, so a file that cannot be read is tried
    // once and not at every repaint.
    if (!waiting_.isEmpty()) {
        picture_.load(waiting_);
        waiting_.clear();
    }
    return picture_;
}

void FrmBackground::SetColour(const QColor& c) {
    colour_ = c;
    update();
}

// Briefing lines are Arial 24 bold on a 1024-pixel-wide screen, in proportion on others.
QFont FrmBackground::BriefingFont() const {
    QFont f("Arial");
    f.setBold(true);
    int w = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().width() : 1024;
    // A screen 1280 pixels wide gives 30 points.
    f.setPointSizeF(w * 24.0 / 1024.0);
    return f;
}

void FrmBackground::RunModal() {
    show_ = BriefingShowState{};
    stop_ = false;
    drawing_ = false;
    // Set before the window is shown and activated, because changeEvent would otherwise answer the
    // activation by lowering it.
    s_.Briefing.Running = true;
    show();
    raise();
    activateWindow();
    setFocus();
    tmrScroll->start();
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    // The loop lives on this stack frame, so the pointer must not outlast it.
    loop_ = nullptr;
    s_.Briefing.Running = false;
}

void FrmBackground::Tick() {
    BriefingAction a = BriefingTick(show_, s_.Briefing.Lines, stop_);
    switch (a.Step) {
        // Nothing has changed on the screen, so the repaint below is skipped.
        case BriefingStep::Nothing: return;
        case BriefingStep::Draw:
            drawing_ = true;
            line_ = a.Line;
            grey_ = a.Grey;
            break;
        case BriefingStep::Erase: drawing_ = false; break;
        case BriefingStep::Finish:
            tmrScroll->stop();
            drawing_ = false;
            stop_ = false;
            // Hidden before the loop is told to quit, so RunModal returns with the window already
            // gone.
            hide();
            if (loop_) loop_->quit();
            return;
    }
    update();
}

void FrmBackground::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool briefing = s_.Briefing.Running;
    p.fillRect(rect(), briefing && s_.Briefing.BlackBackground ? QColor(Qt::black) : colour_);
    if (!(briefing && s_.Briefing.BlackBackground) && !Picture().isNull()) {
        if (scaled_.size() != size()) scaled_ = picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage((width() - scaled_.width()) / 2, (height() - scaled_.height()) / 2, scaled_);
    }
    // The index was stored by an earlier tick, so it is checked against the current list before
    // use.
    if (!drawing_ || line_ >= s_.Briefing.Lines.size()) return;
    // The line stands centred as its label would, each row from the label's left edge.
    QStringList rows = MessageText(s_.Briefing.Lines[line_]).split(QChar('\n'));
    p.setFont(BriefingFont());
    QFontMetrics fm(p.font());
    int w = 0;
    for (const QString& r : rows) w = std::max(w, fm.horizontalAdvance(r));
    const int h = fm.height() * static_cast<int>(rows.size());
    // drawText takes the baseline, hence the ascent. In a window 1000 high, two rows of height 40
    // and ascent 32 have baselines at 492 and 532.
    int x = width() / 2 - w / 2, y = height() / 2 - h / 2 + fm.ascent();
    p.setPen(QColor(grey_, grey_, grey_));
    for (const QString& r : rows) {
        p.drawText(x, y, r);
        y += fm.height();
    }
}

void FrmBackground::mousePressEvent(QMouseEvent*) {
    if (s_.Briefing.Running)
        stop_ = true;
    else
        StepBack();
}

// Covers activation without a click, such as by switching windows; during the briefing the window
// has to stay in front.
void FrmBackground::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !s_.Briefing.Running) StepBack();
}

void FrmBackground::StepBack() {
    lower();
    if (Touched) Touched();
}

// Keys other than Escape are swallowed here, and Escape counts only while the briefing runs.
void FrmBackground::keyPressEvent(QKeyEvent* e) {
    if (s_.Briefing.Running && e->key() == Qt::Key_Escape) stop_ = true;
}

}  // namespace qv::ui
