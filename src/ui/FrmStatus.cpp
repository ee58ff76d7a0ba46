/*
 * Builds a grid of six labels and colours them from the status panel's rules. Refresh has the
 * rules fill in the lights and then calls Paint, which copies colours, captions and spoken states
 * to the labels and starts the blink timer if needed. Clicks come in through an event filter and
 * go to the rules.
 */
#include "ui/FrmStatus.h"

#include <QEvent>
#include <QMouseEvent>

#include "core/Windows.h"
#include "displays/StatusPanel.h"
#include "ui/Accessibility.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// Spacing of the grid in twips; each light is 15 lower than its row, which leaves a thin gap
// between the rows.
constexpr int kLightW = 1575, kLightH = 615;

QColor Rgb(unsigned v) {
    // Takes red from the high byte, so 0xFF8000 becomes 255, 128, 0.
    return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

}  // namespace

FrmStatus::FrmStatus(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmStatus");
    setWindowTitle(WindowCaption(frmStatus));
    setFixedSize(TwSize(3 * kLightW, 2 * kLightH - 15));
    for (int n = 1; n <= kStatusLights; ++n) {
        // Light 5 lands in column 1, row 1, the middle of the lower row.
        const int col = (n - 1) % 3, row = (n - 1) / 3;
        auto* l = new QLabel(this);
        l->setObjectName(StatusLightName(n));
        l->setGeometry(TwRect(col * kLightW, row * kLightH, kLightW, kLightH - 15));
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setLineWidth(2);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFont(ScaledFont("Arial", 7, true));
        l->setWordWrap(true);
        // A QLabel has no clicked signal, so its mouse presses are caught in eventFilter.
        l->installEventFilter(this);
        lights[n] = l;
    }
    tmrBlink = new QTimer(this);
    tmrBlink->setObjectName("tmrBlink");
    tmrBlink->setInterval(500);
    connect(tmrBlink, &QTimer::timeout, this, [this] {
        // The rule returns false when the blink is over; Paint starts the timer again for a later
        // one.
        if (!StatusBlinkTick(g_)) tmrBlink->stop();
    });
    Paint();
}

void FrmStatus::Refresh() {
    FillStatusLights(g_);
    Paint();
}

void FrmStatus::Paint() {
    for (int n = 1; n <= kStatusLights; ++n) {
        const bool on = StatusLightOn(g_, n);
        const LightColours c = StatusLightColours(n, on);
        QPalette p = lights[n]->palette();
        p.setColor(QPalette::Window, Rgb(c.back));
        p.setColor(QPalette::WindowText, Rgb(c.fore));
        lights[n]->setPalette(p);
        lights[n]->setText(QString::fromStdString(StatusLightCaption(g_, n)));
        // Blinking takes precedence over on and off.
        SayState(lights[n], g_.views.status.BlinkPanel == n ? "blinking" : on ? "on" : "off");
    }
    // The blink runs only while the rules have one under way.
    if (g_.views.status.BlinkPanel != 0 && !tmrBlink->isActive()) tmrBlink->start();
}

bool FrmStatus::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        for (int n = 1; n <= kStatusLights; ++n)
            if (o == lights[n]) {
                StatusLightClick(g_, n);
                return true;
            }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace qv::ui
