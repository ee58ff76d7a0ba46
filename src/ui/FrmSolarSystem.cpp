/*
 * Draws the current star system from the game state and starts the visit when the window is shown
 * with an activation due. Refresh sets the name and asks for a repaint; paintEvent reads the model
 * afresh, so nothing drawn is kept here but the star strip. Slot 0 means no visit, which leaves a
 * black window without a name.
 */
#include "ui/FrmSolarSystem.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

#include "core/Constants.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "planets/SolarControl.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// Twips: the drawing is centred at 1260 both ways, half the width, and the extra 315 of height
// makes room for the name.
constexpr int kWidth = 2520, kHeight = 2835, kCentre = 1260;

}  // namespace

FrmSolarSystem::FrmSolarSystem(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmSolarSystem");
    setWindowTitle(WindowCaption(frmSolarSystem));
    setFixedSize(TwSize(kWidth, kHeight));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    lblName = PlacedLabel("", this, TwRect(0, kHeight - 330, kWidth, 255));
    lblName->setObjectName("lblName");
    lblName->setAlignment(Qt::AlignCenter);
    QPalette lp = lblName->palette();
    lp.setColor(QPalette::WindowText, Qt::white);
    lblName->setPalette(lp);
    // Loaded far off the screen; the activation moves it beside the panel.
    move(-10000, -10000);
}

void FrmSolarSystem::Refresh() {
    const bool visiting = g_.views.solar.Slot != 0;
    lblName->setText(visiting ? QString::fromStdString(TrimBlanks(g_.st.CurrentSystem.Name)) : QString());
    update();
}

// The move that brought the ship here finishes first; then the visit begins.
void FrmSolarSystem::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!g_.views.solar.ActivationDue) return;
    // Cleared before the visit is queued, so a second show event cannot start it twice.
    g_.views.solar.ActivationDue = false;
    // If loading fails the pixmap stays null: paintEvent draws a yellow disc instead, and the next
    // due activation tries again.
    if (stars_.isNull()) stars_.load(QString::fromStdString(InFolder(g_.st.PicturesFolder, "STARS.BMP")));
    QTimer::singleShot(0, this, [this] { ActivateSolarView(g_); });
}

void FrmSolarSystem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const SolarModel& m = g_.views.solar;
    if (m.Slot == 0) return;
    const SolarSystem& sys = g_.st.CurrentSystem;
    const QPointF centre(Tw(kCentre), Tw(kCentre));
    if (!stars_.isNull()) {
        // Type 5 picks column 1, row 1 of the strip; the clamp keeps other values inside the eight
        // cells.
        const int cw = stars_.width() / 4, ch = stars_.height() / 2, type = std::clamp<int>(sys.StarType, 0, 7);
        const QRect cell((type % 4) * cw, (type / 4) * ch, cw, ch);
        p.drawPixmap(QPointF(centre.x() - cw / 2.0, centre.y() - ch / 2.0), stars_, cell);
    } else {
        p.setBrush(QColor(255, 220, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(centre, Tw(90), Tw(90));
    }
    p.setRenderHint(QPainter::Antialiasing);
    // Planets count from 1, and no more than ten are drawn.
    for (int n = 1; n <= std::min<int>(sys.PlanetCount, 10); ++n) {
        const Planet& pl = sys.Planets[n];
        p.setBrush(Qt::NoBrush);
        p.setPen(PaletteColour(3));
        p.drawEllipse(centre, Tw(pl.Orbit), Tw(pl.Orbit));
        // An orbit of 600 at angle 0 puts the planet at x 1860, y 1260. Since y grows downwards,
        // larger angles run clockwise.
        const double x = kCentre + pl.Orbit * std::cos(m.Angles[n]);
        const double y = kCentre + pl.Orbit * std::sin(m.Angles[n]);
        const int cls = std::clamp<int>(pl.Class, 0, 14);
        const QColor colour = cls >= 1 ? PaletteColour(g_.tables.PlanetColours[cls]) : PaletteColour(8);
        p.setPen(colour);
        p.setBrush(colour);
        const double r = Tw(pl.Size * 15);
        p.drawEllipse(QPointF(Tw(static_cast<int>(RoundEvenInt(x))), Tw(static_cast<int>(RoundEvenInt(y)))), r, r);
    }
}

}  // namespace qv::ui
