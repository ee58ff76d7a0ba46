/*
 * Lays out the target calculator and keeps its controls in step with g_.views.calculator. A click
 * runs one of the calculator's rules through Do, and Refresh then copies the whole model back into
 * the circles, labels and timers. The controls hold no choice of their own: whatever a click did
 * to a circle, the model decides how it ends up.
 */
#include "ui/FrmTargetCalculator.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>

#include "computer/TargetCalculator.h"
#include "core/Windows.h"
#include "ui/FrmStars.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

QPushButton* Button(const QString& caption, const char* name, QWidget* parent, const QRect& r) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    // Push buttons in a QDialog are auto-default, so without this Enter could press whichever one
    // has the focus.
    b->setAutoDefault(false);
    return b;
}

// The circles are set by the rules alone, so none unchecks another by itself.
QRadioButton* Circle(const QString& caption, const QString& name, QWidget* parent, const QRect& r) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    o->setAutoExclusive(false);
    o->setGeometry(r);
    return o;
}

// A target label: a sunken panel with a large bold row and column.
QLabel* TargetLabel(const char* name, QWidget* parent, const QRect& r) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setFont(ScaledFont("Arial", 14, true));
    // The label acts as a button, and the hand cursor tells the player so.
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

// The star list window is only borrowed and may be null; nothing here deletes it.
FrmTargetCalculator::FrmTargetCalculator(Game& g, FrmStars* stars, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g), stars_(stars) {
    setObjectName("frmTargetCalculator");
    setWindowTitle(WindowCaption(frmTargetCalculator));
    setFixedSize(TwSize(6300, 3900));

    auto* fraBase = new QGroupBox("Starbase", this);
    fraBase->setGeometry(TwRect(90, 60, 1300, 2150));
    const char* baseCaptions[4] = {"Z", "1", "2", "3"};
    // The index is the base's number in the model and the row is its place on the screen. Bases 1
    // to 3 take rows 0 to 2 and index 0, captioned Z, goes last in row 3, at y 300 + 3 * 360 =
    // 1380.
    for (int i : {1, 2, 3, 0}) {
        const int row = i == 0 ? 3 : i - 1;
        optBase[i] =
            Circle(baseCaptions[i], QString("optBase%1").arg(i), fraBase, TwRect(250, 300 + row * 360, 800, 300));
        // Uses clicked, not toggled: clicked answers the player alone, while toggled would also
        // fire on the setChecked calls in Refresh and run the rules again.
        connect(optBase[i], &QRadioButton::clicked, this,
                [this, i](bool on) { Do([=](Game& gm) { ChooseBase(gm, i, on); }); });
    }
    cmdNearestBase = Button("Closest", "cmdNearestBase", fraBase, TwRect(100, 1700, 1100, 345));
    // Rules that need only the game are passed to Do as plain functions.
    connect(cmdNearestBase, &QPushButton::clicked, this, [this] { Do(ClosestBase); });

    auto* fraLRS = new QGroupBox("Long Range Scan", this);
    fraLRS->setGeometry(TwRect(1480, 60, 2300, 2150));
    const int cellX[3] = {300, 950, 1600}, cellY[3] = {330, 780, 1230};
    // Row and column of each neighbour, read left to right and top to bottom with the middle cell
    // left out. Index 3 is row 1, column 0, so its circle stands at x 300 + 100 = 400, y 780;
    // index 4 skips the middle and stands at x 1700.
    const int place[8][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (int i = 0; i < 8; ++i) {
        optLRS[i] = Circle("", QString("optLRS%1").arg(i), fraLRS,
                           TwRect(cellX[place[i][1]] + 100, cellY[place[i][0]], 300, 300));
        connect(optLRS[i], &QRadioButton::clicked, this,
                [this, i](bool on) { Do([=](Game& gm) { ChooseNeighbour(gm, i, on); }); });
    }
    lblQuadrant = new QLabel(fraLRS);
    lblQuadrant->setObjectName("lblQuadrant");
    lblQuadrant->setAlignment(Qt::AlignCenter);
    // Fills the middle cell that the eight circles leave free.
    lblQuadrant->setGeometry(TwRect(800, 780, 700, 300));
    cmdZorakis = Button("Zorakis", "cmdZorakis", fraLRS, TwRect(60, 1700, 760, 345));
    cmdStars = Button("Stars", "cmdStars", fraLRS, TwRect(830, 1700, 640, 345));
    cmdSafety = Button("Safety", "cmdSafety", fraLRS, TwRect(1480, 1700, 760, 345));
    // These three buttons share one rule and differ only in how it picks among the neighbours.
    connect(cmdZorakis, &QPushButton::clicked, this,
            [this] { Do([](Game& gm) { PickNeighbour(gm, NeighbourRule::MostEnemies); }); });
    connect(cmdStars, &QPushButton::clicked, this,
            [this] { Do([](Game& gm) { PickNeighbour(gm, NeighbourRule::MostStars); }); });
    connect(cmdSafety, &QPushButton::clicked, this,
            [this] { Do([](Game& gm) { PickNeighbour(gm, NeighbourRule::Safest); }); });

    auto* fraMisc = new QGroupBox("Misc.", this);
    fraMisc->setGeometry(TwRect(3870, 60, 2340, 2150));
    optPrev = Circle("Previous Quadrant", "optPrev", fraMisc, TwRect(90, 400, 2200, 300));
    connect(optPrev, &QRadioButton::clicked, this, [this](bool on) { Do([=](Game& gm) { ChoosePrevious(gm, on); }); });
    cmdStarCharts = Button("Star List", "cmdStarCharts", fraMisc, TwRect(400, 1700, 1540, 345));
    // The star list is the calculator's to open, and holds the game until it closes.
    if (stars_) stars_->setWindowModality(Qt::ApplicationModal);
    connect(cmdStarCharts, &QPushButton::clicked, this, [this] {
        // Without a star list window the button does nothing.
        if (stars_) stars_->Open();
    });

    PlacedLabel("Target:", this, TwRect(150, 2450, 800, 400));
    lblQuad = TargetLabel("lblQuad", this, TwRect(950, 2350, 1000, 520));
    PlacedLabel("/", this, TwRect(2030, 2450, 150, 400));
    lblSect = TargetLabel("lblSect", this, TwRect(2230, 2350, 1000, 520));
    // Labels have no clicked signal, so presses on these two are caught in eventFilter.
    lblQuad->installEventFilter(this);
    lblSect->installEventFilter(this);
    cmdClosestSector = Button("Closest", "cmdClosestSector", this, TwRect(3400, 2430, 1100, 345));
    connect(cmdClosestSector, &QPushButton::clicked, this, [this] { Do(ClosestSector); });

    cmdAccept = Button("&Accept", "cmdAccept", this, TwRect(500, 3150, 1500, 450));
    cmdCancel = Button("&Cancel", "cmdCancel", this, TwRect(2400, 3150, 1500, 450));
    cmdHelp = Button("Help", "cmdHelp", this, TwRect(4300, 3150, 1500, 450));
    connect(cmdAccept, &QPushButton::clicked, this, [this] { Do(CalculatorAccept); });
    connect(cmdCancel, &QPushButton::clicked, this, &FrmTargetCalculator::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { Do(CalculatorHelp); });

    // Both timers are created stopped; Refresh starts them when the model asks for it. Their ticks
    // call the rules directly instead of through Do, so a tick does not by itself rewrite every
    // control.
    tmrCheckSRS = new QTimer(this);
    tmrCheckSRS->setObjectName("tmrCheckSRS");
    tmrCheckSRS->setInterval(100);
    connect(tmrCheckSRS, &QTimer::timeout, this, [this] { CalculatorCheckSRS(g_); });
    tmrCheckCOM = new QTimer(this);
    tmrCheckCOM->setObjectName("tmrCheckCOM");
    tmrCheckCOM->setInterval(50);
    connect(tmrCheckCOM, &QTimer::timeout, this, [this] { CalculatorCheckCOM(g_); });
}

void FrmTargetCalculator::Refresh() {
    const CalculatorModel& m = g_.views.calculator;
    for (int i = 0; i < 4; ++i) {
        // Auto-exclusion is off, so each circle must be set from the model, and all of them may be
        // clear at once.
        optBase[i]->setChecked(m.Base[i]);
        QPalette p = optBase[i]->palette();
        p.setColor(QPalette::WindowText, PaletteColour(0));
        optBase[i]->setPalette(p);
    }
    for (int i = 0; i < 8; ++i) optLRS[i]->setChecked(m.Neighbour[i]);
    optPrev->setChecked(m.Previous);
    lblQuadrant->setText(QString::fromStdString(m.ShipQuadrant));
    lblQuad->setText(QString::fromStdString(m.Quadrant));
    lblSect->setText(QString::fromStdString(m.Sector));
    // The timers run exactly while the calculator waits for clicks.
    if (m.TimersOn != tmrCheckSRS->isActive()) {
        // Reached only when the wanted state differs from the present one. Calling start on a
        // running timer begins its interval again, so frequent refreshes could keep putting off
        // the tick. Testing one timer is enough because the two start and stop together.
        if (m.TimersOn) {
            tmrCheckSRS->start();
            tmrCheckCOM->start();
        } else {
            tmrCheckSRS->stop();
            tmrCheckCOM->stop();
        }
    }
}

void FrmTargetCalculator::reject() {
    // Escape and the Cancel button both come here. The base class's reject is not called, so
    // hiding the dialog is left to the rule, and Refresh then brings the timers in line with the
    // model.
    CalculatorCancel(g_);
    Refresh();
}

bool FrmTargetCalculator::eventFilter(QObject* o, QEvent* e) {
    // The filter sees every event of the two labels; all but mouse presses go on to the base
    // class.
    if (e->type() == QEvent::MouseButtonPress && (o == lblQuad || o == lblSect)) {
        if (o == lblQuad)
            OpenQuadrantGrid(g_);
        else
            OpenSectorGrid(g_);
        // The grid may have changed the target, so the labels are filled again before the press is
        // reported as handled.
        Refresh();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void FrmTargetCalculator::showEvent(QShowEvent* e) {
    // Centred at every showing, so a place the player moved it to is not kept.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

}  // namespace qv::ui
