/*
 * Eight clickable panels show the rows that DamageReport returns, and a click on one leads to an
 * energy transfer. SystemPanel draws its own caption and reports its system number; Choose asks
 * the rules whether that system may be repaired, then prepares and opens the transfer window.
 * Systems count from 1 to 8, while the widget arrays count from 0. The window places itself on its
 * first showing only.
 */
#include "ui/FrmDamageReport.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "core/Windows.h"
#include "systems/Damage.h"
#include "systems/EnergyTransfer.h"
#include "ui/FrmDAM.h"
#include "ui/ScreenClamp.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// Rows are 330 apart and 315 high, which leaves 15 between them. The eighth ends at 360 + 7 * 330
// + 315 = 2985, within the window's 3045.
constexpr int kWidth = 4200, kRowTop = 360, kRowPitch = 330, kRowHeight = 315;
constexpr int kNameLeft = 420, kDamageLeft = 2700;

}  // namespace

SystemPanel::SystemPanel(int system, QWidget* parent) : QFrame(parent), system_(system) {
    setFrameShape(QFrame::Panel);
    setLineWidth(2);
    SetRaised(false);
}

void SystemPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void SystemPanel::SetRaised(bool raised) {
    setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken);
}

void SystemPanel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    // The caption is painted after the frame, inside its contents and 45 twips from the left edge;
    // name and damage are separate child labels further right.
    p.drawText(contentsRect().adjusted(Tw(45), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

// The labels on the panel let their clicks through, so this sees them too.
void SystemPanel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit clicked(system_);
}

FrmDamageReport::FrmDamageReport(Game& g, FrmDAM& transfer, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      g_(g),
      transfer_(transfer) {
    setObjectName("frmDamageReport");
    setWindowTitle(WindowCaption(frmDamageReport));
    setFixedSize(TwSize(kWidth, kRowTop + 8 * kRowPitch + 45));
    PlacedLabel("#", this, TwRect(120, 60, 300, 255));
    PlacedLabel("System Name", this, TwRect(60 + kNameLeft, 60, 2100, 255));
    PlacedLabel("Est. Time", this, TwRect(60 + kDamageLeft, 60, 1300, 255));
    for (int i = 0; i < 8; ++i) {
        // The panel carries the system's number, so index 0 sends 1 when clicked.
        auto* panel = new SystemPanel(i + 1, this);
        panel->setObjectName(QString("pnlSystem%1").arg(i));
        panel->setGeometry(TwRect(60, kRowTop + i * kRowPitch, kWidth - 120, kRowHeight));
        pnlSystem[i] = panel;
        lblSystemName[i] = PlacedLabel("", panel, TwRect(kNameLeft, 30, kDamageLeft - kNameLeft - 60, kRowHeight - 60));
        lblSystemName[i]->setObjectName(QString("lblSystemName%1").arg(i));
        lblSysDamage[i] =
            PlacedLabel("", panel, TwRect(kDamageLeft, 30, kWidth - 120 - kDamageLeft - 90, kRowHeight - 60));
        lblSysDamage[i]->setObjectName(QString("lblSysDamage%1").arg(i));
        connect(panel, &SystemPanel::clicked, this, &FrmDamageReport::Choose);
    }
}

void FrmDamageReport::Refresh() {
    const DamageReportRows rows = DamageReport(g_);
    for (int s = 1; s <= 8; ++s) {
        const DamageReportRow& r = rows[s];
        SystemPanel* panel = pnlSystem[s - 1];
        panel->setVisible(r.visible);
        panel->SetRaised(r.raised);
        panel->SetCaption(QString::fromStdString(r.caption));
        lblSystemName[s - 1]->setText(QString::fromStdString(r.name));
        lblSysDamage[s - 1]->setText(QString::fromStdString(r.damage));
    }
}

// A chosen panel goes in and out before the transfer window opens over it.
void FrmDamageReport::Choose(int system) {
    const std::optional<EnergyTransfer> t = ChooseRepairSystem(g_, system);
    // No transfer offered means the click changes nothing on this window.
    if (!t) return;
    SystemPanel* panel = pnlSystem[system - 1];
    panel->SetRaised(false);
    // The sunken frame has to be drawn at once, because the pause follows directly; an update left
    // to the event loop could come too late to be seen.
    panel->repaint();
    g_.ui.Pause(120);
    // This puts back the raised or sunken look that the report gives the panel.
    Refresh();
    // The transfer window must have its system and limit before it is shown.
    transfer_.Prepare(*t);
    g_.ui.ShowWindow(frmDAM, true);
}

void FrmDamageReport::Place() {
    QScreen* s = status_ ? status_->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect screen = s->availableGeometry();
    // On a screen wider than 801 pixels with a status window, the frame goes just right of that
    // window and down to the bottom of the available area. With bottom 1079 and a frame 300 high,
    // the top is 1080 - 300 = 780. Otherwise it is centred.
    if (s->geometry().width() > 801 && status_)
        MoveFrameTo(this, FrameRect(status_).right() + 1, screen.bottom() + 1 - FrameSize(this).height());
    else
        MoveFrameTo(this, screen.center() - QRect(QPoint(), FrameSize(this)).center());
}

void FrmDamageReport::showEvent(QShowEvent* e) {
    if (!placed_) {
        // Later showings skip Place, so the window stays where the player has moved it.
        placed_ = true;
        Place();
    }
    QWidget::showEvent(e);
}

}  // namespace qv::ui
