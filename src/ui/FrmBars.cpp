/*
 * The constructor builds the five bars once, each carrying its label and its line as children, and
 * Refresh then fills them as often as it is called. Refresh has FillGauges bring g_.views.gauges
 * up to date before it reads the model, so that order matters. Mouse presses reach the window
 * through the event filter, which turns the bar that was hit back into its index.
 */
#include "ui/FrmBars.h"

#include <QEvent>

#include "displays/Gauges.h"
#include "ui/Accessibility.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

constexpr int kBarW = 375, kBarH = 1515, kTop = 60;
// Left edges in twips, 420 apart: 375 of bar and 45 of gap. The fifth bar ends at 1740 + 375 =
// 2115, inside the window's 2190.
constexpr int kLefts[] = {60, 480, 900, 1320, 1740};
const char* const kLineNames[] = {"linTotal", "linMinShields", "linClass1", "linMission", "linTime"};

}  // namespace

FrmBars::FrmBars(Game& g, QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), g_(g) {
    setObjectName("frmBars");
    setFixedSize(TwSize(2190, 1635));
    auto* back = new QFrame(this);
    back->setFrameStyle(QFrame::Panel | QFrame::Raised);
    back->setGeometry(rect());
    for (int i = 0; i < 5; ++i) {
        auto* bar = new FillBar(FillBar::Flood::FromBottom, this);
        bar->setObjectName(QString("pnlBar%1").arg(i));
        bar->setGeometry(TwRect(kLefts[i], kTop, kBarW, kBarH));
        bar->installEventFilter(this);
        pnlBar[i] = bar;
        auto* label = new QLabel(bar);
        label->setObjectName(QString("lblBar%1").arg(i));
        label->setGeometry(0, bar->height() / 2 - Tw(120), bar->width(), Tw(240));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(ScaledFont("Arial", 8.25, true));
        // The press falls through the label to the bar beneath, so the event filter has only the
        // bars to compare with.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        lblBar[i] = label;
        auto* line = new QFrame(bar);
        line->setObjectName(kLineNames[i]);
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        QPalette p = line->palette();
        p.setColor(QPalette::Window, Qt::black);
        line->setPalette(p);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        lines[i] = line;
    }
    Refresh();
}

void FrmBars::Refresh() {
    FillGauges(g_);
    const GaugesModel& m = g_.views.gauges;
    for (int i = 0; i < 5; ++i) {
        const Gauge& b = m.Bars[i];
        // While the model is not set the bar stands empty, its label blank and its line hidden.
        pnlBar[i]->SetPercent(m.Set ? b.Percent : 0);
        pnlBar[i]->SetFillColour(PaletteColour(b.Colour));
        lblBar[i]->setText(QString::fromStdString(m.Set ? b.Label : std::string()));
        // The line runs across its bar from 60 to 300 twips.
        lines[i]->setGeometry(Tw(60), Tw(b.LineTop), Tw(240), std::max(1, Tw(15)));
        lines[i]->setVisible(m.Set && b.LineVisible);
        SayGauge(pnlBar[i], b, m.Set);
    }
}

bool FrmBars::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 5; ++i)
            if (o == pnlBar[i]) {
                ShowGaugeExplanation(g_, i);
                // Returning true ends the press here, and the bar itself does not get it.
                return true;
            }
    return QWidget::eventFilter(o, e);
}

}  // namespace qv::ui
