/*
 * The panel turns each click into a call of one rule on the game and then redraws itself from the
 * game's state. The clicks go through Do, which moves the focus to cmdHidden, runs the rule and
 * calls Refresh, so colours, visibility and check marks follow whatever the rule changed. Two
 * kinds of press take another way in: the event filter catches those on the "K" label, and
 * mousePressEvent those on the place of a hidden button.
 */
#include "ui/FrmCOM.h"

#include <QMouseEvent>
#include <algorithm>

#include "computer/ComputerPanel.h"
#include "core/Windows.h"
#include "displays/SystemButtons.h"
#include "ui/Twips.h"
#include "ui/WindowFlags.h"

namespace qv::ui {
namespace {

constexpr int kWidth = 2300, kButtonHeight = 375, kBarHeight = 420;

// Both text roles are set because push buttons draw their captions with ButtonText and check boxes
// usually use WindowText. The look also decides whether the control is shown at all.
void Colour(QWidget* w, const ControlLook& look) {
    QPalette p = w->palette();
    p.setColor(QPalette::ButtonText, PaletteColour(look.colour));
    p.setColor(QPalette::WindowText, PaletteColour(look.colour));
    w->setPalette(p);
    w->setVisible(look.visible);
}

}  // namespace

FrmCOM::FrmCOM(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmCOM");
    setWindowTitle(WindowCaption(frmCOM));
    // A panel narrower than its caption needs is widened, its buttons with it.
    const int wide = WidthForTitle(Tw(kWidth), windowTitle(), false);
    // Six buttons of 375 and the strip of 420 for the boxes make 2670 twips.
    setFixedSize(wide, Tw(6 * kButtonHeight + kBarHeight));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, PaletteColour(7));
    setPalette(grey);
    setAutoFillBackground(true);
    int top = 0;
    // Each call puts its button below the previous one by moving top on, so the order of the calls
    // is the order on the panel. After six calls top is 2250, and the boxes below start from
    // there.
    auto button = [this, &top, wide](const char* caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(0, Tw(top), wide, Tw(kButtonHeight));
        // Push buttons in a QDialog are auto-default otherwise, and Enter would press one of them.
        b->setAutoDefault(false);
        top += kButtonHeight;
        return b;
    };
    cmdTarget = button("Target Calculator", "cmdTarget");
    cmdTorpedoes = button("Fire Torpedos", "cmdTorpedoes");
    cmdPhasers = button("Fire Phasers", "cmdPhasers");
    // As a child of cmdPhasers the label is hidden together with that button.
    pnlPK = new QLabel("K", cmdPhasers);
    pnlPK->setObjectName("pnlPK");
    pnlPK->setAlignment(Qt::AlignCenter);
    pnlPK->setFrameShape(QFrame::Panel);
    pnlPK->setFrameShadow(QFrame::Sunken);
    pnlPK->setFont(ScaledFont("Arial", 8, true));
    pnlPK->setGeometry(wide - Tw(360), Tw(60), Tw(270), Tw(kButtonHeight - 120));
    pnlPK->setCursor(Qt::PointingHandCursor);
    // A plain label passes a press on to its parent, which here would fire the phasers; the filter
    // takes it first.
    pnlPK->installEventFilter(this);
    cmdDock = button("Dock at Starbase", "cmdDock");
    cmdGalaxy = button("Galatic Record", "cmdGalaxy");
    cmdOptions = button("Library Options", "cmdOptions");
    chkSHE = new QCheckBox("SHE", this);
    chkSHE->setObjectName("chkSHE");
    chkSHE->setGeometry(TwRect(150, top + 60, 900, 300));
    chkLRS = new QCheckBox("LRS", this);
    chkLRS->setObjectName("chkLRS");
    chkLRS->setGeometry(TwRect(1250, top + 60, 900, 300));
    cmdHidden = new QPushButton(this);
    cmdHidden->setObjectName("cmdHidden");
    // With no size it cannot be seen or clicked, yet it can still hold the focus.
    cmdHidden->setGeometry(0, 0, 0, 0);

    connect(cmdTarget, &QPushButton::clicked, this, [this] { Do(ComTargetCalculator); });
    connect(cmdTorpedoes, &QPushButton::clicked, this, [this] { Do(ComFireTorpedoes); });
    connect(cmdPhasers, &QPushButton::clicked, this, [this] { Do(ComFirePhasers); });
    connect(cmdDock, &QPushButton::clicked, this, [this] { Do(ComDock); });
    connect(cmdGalaxy, &QPushButton::clicked, this, [this] { Do(ComGalacticRecord); });
    connect(cmdOptions, &QPushButton::clicked, this, [this] { Do(ComLibraryOptions); });
    // The clicked signal comes from the user's action and not from setChecked, so Refresh can set
    // the boxes without running these rules again.
    connect(chkSHE, &QCheckBox::clicked, this, [this](bool on) { Do([on](Game& g) { ComClickSHE(g, on); }); });
    connect(chkLRS, &QCheckBox::clicked, this, [this](bool on) { Do([on](Game& g) { ComClickLRS(g, on); }); });
    Refresh();
}

void FrmCOM::Refresh() {
    const GameState& st = g_.st;
    Colour(cmdTarget, ComputerControlLook(st, ComputerControl::TargetCalculator));
    Colour(cmdTorpedoes, ComputerControlLook(st, ComputerControl::FireTorpedoes));
    Colour(cmdPhasers, ComputerControlLook(st, ComputerControl::FirePhasers));
    Colour(cmdDock, ComputerControlLook(st, ComputerControl::DockAtStarbase));
    Colour(chkSHE, ComputerControlLook(st, ComputerControl::AutoShieldsBox));
    Colour(chkLRS, ComputerControlLook(st, ComputerControl::AutoScanBox));
    pnlPK->setText(PhaserRuleLetter(g_.opt));
    chkSHE->setEnabled(g_.opt.ComputerSHEEnabled);
    chkSHE->setChecked(g_.opt.ComputerSHE);
    chkLRS->setChecked(g_.opt.ComputerLRS);
}

bool FrmCOM::eventFilter(QObject* o, QEvent* e) {
    if (o == pnlPK && e->type() == QEvent::MouseButtonPress) {
        Do(ComSwitchPhaserRule);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Only the place of a missing button answers, with why it is missing.
void FrmCOM::mousePressEvent(QMouseEvent* e) {
    // A hidden button keeps its geometry, so its place can still be tested. The other two buttons
    // are left out because Refresh does not hide them.
    for (QPushButton* b : {cmdTarget, cmdTorpedoes, cmdPhasers, cmdDock})
        if (!b->isVisible() && b->geometry().contains(e->position().toPoint())) {
            ComBackgroundClick(g_);
            return;
        }
    QDialog::mousePressEvent(e);
}

}  // namespace qv::ui
