/*
 * Draws the small frameless strip with the starbase line and passes its title-bar buttons on to
 * the game. Refresh has FillInfoStrip update g_.views.info, then sets the text and the length of
 * the countdown line from it. Quitting goes through the game's command handling, and minimizing
 * through a separate FrmMinimize window.
 */
#include "ui/FrmInfo.h"

#include <QEvent>
#include <QStyle>
#include <QWindowStateChangeEvent>

#include "core/Panel.h"
#include "core/Windows.h"
#include "displays/InfoStrip.h"
#include "turn/Commands.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

constexpr int kWidth = 2580, kHeight = 240, kButton = 210;

QPushButton* TitleButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, int left) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setGeometry(TwRect(left, 15, kButton, kHeight - 30));
    // The icon size is taken from the button's size in pixels, so the geometry must be set first.
    b->setIconSize(b->size() - QSize(4, 4));
    // Clicking a button leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

FrmInfo::FrmInfo(Game& g, QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), g_(g) {
    setObjectName("frmInfo");
    setFixedSize(TwSize(kWidth, kHeight));
    setAutoFillBackground(true);
    QPalette p = palette();
    // The active highlight colour is set for every colour group, so the strip looks the same when
    // its window is inactive.
    p.setColor(QPalette::Window, p.color(QPalette::Active, QPalette::Highlight));
    setPalette(p);
    auto* panel = new QFrame(this);
    panel->setObjectName("pnlStarbase");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The panel is 2580 - 630 - 90 = 1860 wide and ends at 1875, which leaves 30 before the
    // leftmost button at 1905.
    panel->setGeometry(TwRect(15, 15, kWidth - 3 * kButton - 90, kHeight - 30));
    lblStarbase = new QLabel(panel);
    lblStarbase->setObjectName("lblStarbase");
    // The contents rectangle excludes the sunken frame, so it is read after the frame style and
    // the geometry are set.
    lblStarbase->setGeometry(panel->contentsRect());
    lblStarbase->setAlignment(Qt::AlignCenter);
    lblStarbase->setFont(ScaledFont("Arial", 7.5, true));
    QPalette lp = lblStarbase->palette();
    lp.setColor(QPalette::WindowText, p.color(QPalette::Active, QPalette::HighlightedText));
    lblStarbase->setPalette(lp);
    // Created after the label, so this sibling lies above it and is not covered by it.
    lnSkarridTimer = new QFrame(panel);
    lnSkarridTimer->setObjectName("lnSkarridTimer");
    lnSkarridTimer->setAutoFillBackground(true);
    QPalette rp = lnSkarridTimer->palette();
    rp.setColor(QPalette::Window, PaletteColour(12));
    lnSkarridTimer->setPalette(rp);
    lnSkarridTimer->hide();
    const int right = kWidth - 15;
    cmdClose = TitleButton(this, "cmdClose", QStyle::SP_TitleBarCloseButton, right - kButton);
    cmdMaximize = TitleButton(this, "cmdMaximize", QStyle::SP_TitleBarMaxButton, right - 2 * kButton - 30);
    cmdMinimize = TitleButton(this, "cmdMinimize", QStyle::SP_TitleBarMinButton, right - 3 * kButton - 30);
    connect(cmdClose, &QPushButton::clicked, this, [this] { RunCommand(g_, Command::Quit); });
    connect(cmdMinimize, &QPushButton::clicked, this, &FrmInfo::Minimize);
    // Runs last because it writes to the label and the countdown line.
    Refresh();
}

FrmInfo::~FrmInfo() = default;

void FrmInfo::Refresh() {
    FillInfoStrip(g_);
    const InfoModel& m = g_.views.info;
    lblStarbase->setText(QString::fromStdString(m.StarbaseLine));
    const QRect label = lblStarbase->geometry();
    // The fraction is applied to the label's width in pixels: a width of 200 and a fraction of
    // 0.25 give a line of 50. A negative result is cut to zero below.
    const int length = static_cast<int>(label.width() * m.CountdownFraction);
    // bottom() is the label's last pixel row, so starting one above it puts the two-pixel line on
    // the label's last two rows.
    lnSkarridTimer->setGeometry(label.left(), label.bottom() - 1, std::max(0, length), 2);
    lnSkarridTimer->setVisible(m.CountdownVisible);
}

void FrmInfo::Minimize() {
    // The window is made on the first use and kept for later ones. It gets no parent, so the
    // unique_ptr is what deletes it.
    if (!minimized_) minimized_ = std::make_unique<FrmMinimize>(g_);
    minimized_->MinimizeGame();
}

}  // namespace qv::ui
