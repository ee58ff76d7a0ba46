/*
 * Lays out the general status report at fixed twip positions and fills it from the game's report
 * model. The constructor creates the labels and frames with empty figures. Refresh has
 * FillGeneralReport update g_.views.general, then copies that model into the labels. The event
 * filter reads the same model when an upgrade mark is clicked, so the mark under the pointer and
 * the entry it explains share one index.
 */
#include "ui/FrmGeneralReport.h"

#include <QEvent>

#include "core/Windows.h"
#include "displays/Reports.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// Height of a text line in twips, and also the step between the store rows in the right column.
constexpr int kRow = 255;

// Colour 0 stands for the parent's own text colour, not for palette entry 0. It is fetched from
// the parent on each call, so a figure that was coloured earlier goes back to normal.
void SetColour(QLabel* l, int colour) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText,
               colour == 0 ? l->parentWidget()->palette().color(QPalette::WindowText) : PaletteColour(colour));
    l->setPalette(p);
}

// A caption at the left and its figure right-aligned after it.
QLabel* Figure(QWidget* parent, const QString& caption, int left, int top, int width, const char* name) {
    // The caption takes three fifths of the width and the figure the rest. A width of 1800 gives a
    // caption of 1080 and a figure of 720 that starts at left + 1080. Only the figure is returned,
    // since the caption never changes.
    PlacedLabel(caption, parent, TwRect(left, top, width * 3 / 5, kRow));
    QLabel* value = PlacedLabel("", parent, TwRect(left + width * 3 / 5, top, width * 2 / 5, kRow));
    value->setObjectName(name);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return value;
}

}  // namespace

// The constructor takes its size from here too, so a placement worked out before the window exists
// matches the real window.
QSize FrmGeneralReport::FixedSize() {
    return TwSize(3975, 3100);
}

FrmGeneralReport::FrmGeneralReport(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), g_(g) {
    setObjectName("frmGeneralReport");
    setWindowTitle(WindowCaption(frmGeneralReport));
    setFixedSize(FixedSize());
    setFont(ScaledFont("Arial", 8));
    lblCondition = PlacedLabel("", this, TwRect(60, 60, 1800, 420));
    lblCondition->setObjectName("lblCondition");
    lblCondition->setAlignment(Qt::AlignCenter);
    lblCondition->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblCondition->setAutoFillBackground(true);
    lblCondition->setFont(ScaledFont("Arial", 12, true));
    fraMission = new QGroupBox(this);
    fraMission->setObjectName("fraMission");
    fraMission->setGeometry(TwRect(60, 540, 1800, 1720));
    // Rows are 270 apart, so the fifth starts at 1380 and ends at 1635, inside the frame's height
    // of 1720. A sixth row would need a taller frame.
    for (int i = 0; i < 5; ++i) {
        lblMissionCaption[i] = PlacedLabel("", fraMission, TwRect(90, 300 + i * 270, 1000, kRow));
        lblMissionValue[i] = PlacedLabel("", fraMission, TwRect(1090, 300 + i * 270, 620, kRow));
        lblMissionValue[i]->setObjectName(QString("lblMission%1").arg(i));
        lblMissionValue[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblSkill = Figure(this, "Skill Level:", 60, 2380, 1800, "lblSkill");
    lblScore = Figure(this, "Rating:", 60, 2680, 1800, "lblScore");
    // The right column ends at 2040 + 1860 = 3900, within the window's width of 3975. Its first
    // three rows start at 60, 315 and 570; the next three are shifted by another 60, which sets
    // them apart as a group.
    const int right = 2040, w = 1860;
    lblEnergy = Figure(this, "Energy:", right, 60, w, "lblEnergy");
    lblShields = Figure(this, "Shields:", right, 60 + kRow, w, "lblShields");
    lblTotal = Figure(this, "Total Energy:", right, 60 + 2 * kRow, w, "lblTotal");
    lblPT = Figure(this, "Torpedoes:", right, 60 + 3 * kRow + 60, w, "lblPT");
    lblPO = Figure(this, "Probes:", right, 60 + 4 * kRow + 60, w, "lblPO");
    lblDam = Figure(this, "Systems Out:", right, 60 + 5 * kRow + 60, w, "lblDam");
    pnlUpgrades = new QGroupBox("Upgrades", this);
    pnlUpgrades->setObjectName("pnlUpgrades");
    pnlUpgrades->setGeometry(TwRect(right, 1700, w, 640));
    pnlUpgrades->installEventFilter(this);
    // Marks are 320 wide at steps of 350, so the last ends at 1810 inside the 1860 frame. They get
    // their object names in Refresh, because the name comes from the model's code.
    for (int i = 0; i < 5; ++i) {
        auto* mark = PlacedLabel("", pnlUpgrades, TwRect(90 + i * 350, 260, 320, 300));
        mark->setAlignment(Qt::AlignCenter);
        mark->setAutoFillBackground(true);
        mark->setFont(ScaledFont("Arial", 8, true));
        // A QLabel has no click signal, so the window watches the mark's events instead.
        mark->installEventFilter(this);
        lblUpgrade[i] = mark;
    }
    lblQ = Figure(this, "Quadrant:", right, 2380, w, "lblQ");
    lblS = Figure(this, "Sector:", right, 2680, w, "lblS");
}

void FrmGeneralReport::Refresh() {
    // The model has to be filled before anything below reads it; the reference m looks straight
    // into the game's views.
    FillGeneralReport(g_);
    const GeneralReportModel& m = g_.views.general;
    lblCondition->setText(QString::fromStdString(m.Condition));
    QPalette cp = lblCondition->palette();
    // An empty condition takes the plain button colour, so ConditionBack counts only when there is
    // a text to show.
    cp.setColor(QPalette::Window,
                m.Condition.empty() ? palette().color(QPalette::Button) : PaletteColour(m.ConditionBack));
    cp.setColor(QPalette::WindowText, PaletteColour(m.ConditionFore));
    lblCondition->setPalette(cp);
    fraMission->setTitle(QString::fromStdString(m.MissionCaption));
    // The mission may have fewer figures than the five rows. With three, rows 0 to 2 are filled
    // and rows 3 and 4 are blanked, which removes what an earlier mission left there.
    for (size_t i = 0; i < lblMissionValue.size(); ++i) {
        const bool shown = i < m.Mission.size();
        lblMissionCaption[i]->setText(shown ? QString::fromStdString(m.Mission[i].Caption) : QString());
        lblMissionValue[i]->setText(shown ? QString::fromStdString(m.Mission[i].Value) : QString());
    }
    auto show = [](QLabel* l, const ReportFigure& f) {
        l->setText(QString::fromStdString(f.Value));
        SetColour(l, f.Colour);
    };
    show(lblSkill, m.Skill);
    show(lblScore, m.Rating);
    show(lblEnergy, m.Energy);
    show(lblShields, m.Shields);
    show(lblTotal, m.TotalEnergy);
    show(lblPT, m.Torpedoes);
    show(lblPO, m.Probes);
    show(lblDam, m.SystemsOut);
    show(lblQ, m.Quadrant);
    show(lblS, m.Sector);
    for (int i = 0; i < 5; ++i) {
        const UpgradeMark& u = m.Upgrades[i];
        QLabel* l = lblUpgrade[i];
        l->setObjectName(QString("lbl%1").arg(QString::fromStdString(u.Code)));
        l->setText(QString::fromStdString(u.Code));
        l->setVisible(u.Visible);
        // A negative fill means no colour of its own, and the mark blends in with the button
        // colour.
        const QColor fill = u.Fill < 0 ? palette().color(QPalette::Button) : PaletteColour(u.Fill);
        // The style sheet sets fill and border together and takes precedence over the label's
        // palette, so changing the palette would not recolour a mark.
        l->setStyleSheet(
            QString("background: %1; border: 2px solid %2;").arg(fill.name(), PaletteColour(u.Border).name()));
    }
}

// A press on a mark is consumed here after its explanation is shown. All other events go on to the
// base class.
bool FrmGeneralReport::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 5; ++i)
            if (o == lblUpgrade[i]) {
                ShowUpgradeMark(g_, g_.views.general.Upgrades[i].Code);
                return true;
            }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace qv::ui
