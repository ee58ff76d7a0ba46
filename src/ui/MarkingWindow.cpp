/*
 * Gives tool dialogs their common behaviour around marking sectors in the scan view. The game
 * state carries the exchange: SelectingSectors is non-zero while marking goes on, and SkipActivate
 * is cleared before a deliberate call of Activated. That call comes from three places: a change of
 * activation, a click on a watched control, or ReturnFromMarking.
 */
#include "ui/MarkingWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/Twips.h"

namespace qv::ui {
namespace {

// The previous-list button's picture: a curved arrow turning back, drawn here.
QIcon BackArrow() {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(PaletteColour(1), 2.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath arc;
    arc.moveTo(19, 18);
    arc.cubicTo(20, 6, 10, 4, 6, 10);
    p.drawPath(arc);
    p.setBrush(PaletteColour(1));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(2, 7), QPointF(10, 7), QPointF(5, 14)}));
    return QIcon(pm);
}

}  // namespace

// The decision is kept in busy_ because the game state may change before the destructor runs.
// Override cursors stack, so each one set needs exactly one restore.
BusyWhileTakingMarks::BusyWhileTakingMarks(const Game& g, int skipCode)
    : busy_(g.st.SelectingSectors != 0 && g.st.SkipActivate != skipCode) {
    if (busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyWhileTakingMarks::~BusyWhileTakingMarks() {
    if (busy_) QApplication::restoreOverrideCursor();
}

MarkingWindow::MarkingWindow(Game& g, int selectingCode, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      g_(g),
      selectingCode_(selectingCode),
      skipCode_(selectingCode == -2 ? 2 : 1) {}

void MarkingWindow::ReturnFromMarking() {
    if (g_.st.SelectingSectors == 0) return;
    show();
    raise();
    activateWindow();
    // Activating the window may already have run Activated through changeEvent and ended the
    // marking, so the state is tested again.
    if (g_.st.SelectingSectors != 0) {
        g_.st.SkipActivate = 0;
        Activated();
        SettleSkippedActivation();
    }
}

void MarkingWindow::SettleSkippedActivation() {
    // Lets a waiting activation change arrive while the skip code still stands, then drops the
    // code. Only this window's own code is cleared: with skipCode_ at 2, a 1 is left alone.
    QCoreApplication::processEvents();
    if (g_.st.SkipActivate == skipCode_) g_.st.SkipActivate = 0;
}

void MarkingWindow::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The event also comes when the window loses activation, hence the test.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) Activated();
}

// A click anywhere on the window while the scan view is being marked brings the
// player back, and does nothing else.
bool MarkingWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && g_.st.SelectingSectors == selectingCode_) {
        g_.st.SkipActivate = 0;
        Activated();
        SettleSkippedActivation();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void MarkingWindow::WatchControls() {
    installEventFilter(this);
    // Covers only children that exist by now, so it must follow the making of the controls. The
    // search is recursive and reaches the viewports inside lists, where clicks land.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

QPushButton* MarkingWindow::Button(const QString& caption, const char* name, const QRect& r) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setGeometry(r);
    // Otherwise Enter in the dialog could press this button.
    b->setAutoDefault(false);
    return b;
}

QToolButton* MarkingWindow::PreviousButton(const QRect& r) {
    auto* b = new QToolButton(this);
    b->setObjectName("cmdPrevious");
    b->setIcon(BackArrow());
    b->setIconSize(QSize(r.height() - 6, r.height() - 6));
    b->setToolTip("Previous targets");
    b->setGeometry(r);
    return b;
}

QListWidget* MarkingWindow::List(const char* name, const QRect& r) {
    auto* l = new QListWidget(this);
    l->setObjectName(name);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setGeometry(r);
    QFont f("Monospace");
    f.setStyleHint(QFont::TypeWriter);
    l->setFont(f);
    return l;
}

}  // namespace qv::ui
