/*
 * Drives a modal panel from the rules' solar model: a click or a timer tick calls a rule with g_,
 * and Refresh then copies g_.views.solar into the widgets, so what a rule changed shows up only
 * after Refresh. The flag syncing_ marks changes the panel makes itself, which the scroll bar and
 * notes handlers must ignore. The message timer starts when the panel is shown, while the lamp
 * timer is started and stopped by Refresh. OrbitalView reads the model for itself as it paints; a
 * FlagLamp is simply told its colour.
 */
#include "ui/FrmSSControl.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <cmath>

#include "core/Constants.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "planets/MessageScript.h"
#include "planets/SolarControl.h"
#include "planets/SolarSetup.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// The panel's size in twips, the unit of the numbers handed to TwRect and TwSize here. The notes
// box and the Done button are placed relative to these two, so they follow a change of size while
// the other widgets do not.
constexpr int kWidth = 5415, kHeight = 5955;
// The position in this list is the display's number: it is passed to PressDisplay and compared
// with the model's Display, so the order must match the rules.
const char* kDisplayCaptions[4] = {"System Overview", "Planet Info (Life)", "Energy Availability", "Orbital View"};
// The position is the bit number in the planet's Flags, so "A" stands for bit 0 and "T" for bit 7.
const char* kLampLetters[8] = {"A", "B", "C", "D", "E", "F", "G", "T"};

QPushButton* Button(const QString& caption, const char* name, QWidget* parent, const QRect& r) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    return b;
}

QGroupBox* Panel(const QString& title, const char* name, QWidget* parent, const QRect& r) {
    auto* f = new QGroupBox(title, parent);
    f->setObjectName(name);
    f->setGeometry(r);
    return f;
}

// A repeatable draw in [0, 1) from a seed, so a planet always shows the same face.
double Repeatable(long long seed) {
    // A negative seed wraps round to a large unsigned value, which is well defined, and the shifts
    // and multiplications then spread nearby seeds apart. The final shift by 11 leaves 53 bits, as
    // many as a double holds exactly, and dividing by 2 to the power 53 keeps the result below 1.
    uint64_t h = static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<double>(h >> 11) / 9007199254740992.0;
}

}  // namespace

OrbitalView::OrbitalView(Game& g, QWidget* parent) : QWidget(parent), g_(g) {
    setObjectName("picOrbit");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}

// The planet's picture, cut from a place of it chosen by the planet's own values
// and masked to a disc whose size follows the planet's.
void OrbitalView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const SolarModel& m = g_.views.solar;
    // The model's planet number is clamped so that it always indexes one of the entries 1 to 10,
    // and the class is clamped to 0 to 14 for the file name and the colour table.
    const int n = std::clamp(m.Planet, 1, 10);
    const Planet& pl = g_.st.CurrentSystem.Planets[n];
    const int cls = std::clamp<int>(pl.Class, 0, 14);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The picture is read again only when the class differs from the last one; loadedClass_ starts
    // at -1, so the first paint always loads. Class 7 gives PLANET07.BMP. If loading fails, a
    // plain 224 by 224 square takes its place and is kept until the class changes.
    if (cls != loadedClass_) {
        loadedClass_ = cls;
        const std::string name = "PLANET" + std::string(cls < 10 ? "0" : "") + std::to_string(cls) + ".BMP";
        if (!picture_.load(QString::fromStdString(InFolder(g_.st.PicturesFolder, name)))) {
            picture_ = QImage(224, 224, QImage::Format_RGB32);
            picture_.fill(cls >= 1 ? PaletteColour(g_.tables.PlanetColours[cls]) : Qt::black);
        }
    }
    // The seed comes from the planet's code and orbit: code 3 in orbit 2 gives -23. The offsets of
    // 1000 give separate draws for the radius, the horizontal and the vertical place, here from
    // the seeds -23, -1023 and 977.
    const long long seed = -std::llabs(static_cast<long long>(pl.Code) + pl.Orbit * 10LL);
    const double r1 = Repeatable(seed), r2 = Repeatable(seed - 1000), r3 = Repeatable(seed + 1000);
    // A planet of size 2 gets a radius between 40 and 55 pixels, depending on the first draw.
    const int radius = static_cast<int>(RoundEvenInt(pl.Size * 20 + r1 * 15));
    const int cx = width() / 2, cy = height() / 2;
    // Picks the left edge so that the cut stays inside the picture. With a width of 224 and a
    // radius of 50 there are 124 places, 0 to 123, and a draw of 0.5 gives 62. A picture narrower
    // than the disc would give a negative number, which becomes 0.
    const int sx = static_cast<int>(std::max(0.0, std::floor((picture_.width() - 2 * radius) * r2)));
    const int sy = static_cast<int>(std::max(0.0, std::floor((picture_.height() - 2 * radius) * r3)));
    QPainterPath disc;
    disc.addEllipse(QPointF(cx, cy), radius, radius);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(disc);
    p.drawImage(QPoint(cx - radius, cy - radius), picture_, QRect(sx, sy, 2 * radius + 1, 2 * radius + 1));
    QApplication::restoreOverrideCursor();
}

FlagLamp::FlagLamp(const QString& letter, QWidget* parent) : QWidget(parent), letter_(letter) {}

// Refresh sets all eight lamps each time it runs, so an unchanged colour returns early and saves a
// repaint. An invalid colour means unlit and is painted in the button colour.
void FlagLamp::SetColour(const QColor& c) {
    if (c == colour_) return;
    colour_ = c;
    update();
}

void FlagLamp::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The disc takes at most half the width, which leaves the other half for the letter. A lamp 24
    // wide and 22 high gets a disc 10 across, and its letter starts at x = 14.
    const int d = std::min(width() / 2, height()) - 2;
    p.setPen(Qt::black);
    p.setBrush(colour_.isValid() ? colour_ : palette().color(QPalette::Button));
    p.drawEllipse(QRect(1, (height() - d) / 2, d, d));
    p.drawText(QRect(d + 4, 0, width() - d - 4, height()), Qt::AlignVCenter, letter_);
}

FrmSSControl::FrmSSControl(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmSSControl");
    setWindowTitle(WindowCaption(frmSSControl));
    setModal(true);
    setFixedSize(TwSize(kWidth, kHeight));

    fraLines = new QFrame(this);
    fraLines->setObjectName("fraLines");
    fraLines->setGeometry(TwRect(105, 105, 3135, 2580));
    // The selector names the frame's object name because QLabel is itself a QFrame; without it the
    // eleven labels inside would get the border and background too.
    fraLines->setStyleSheet("QFrame#fraLines { background: black; border: 2px solid gray; border-radius: 10px; }");
    QFont lineFont = font();
    lineFont.setBold(true);
    lineFont.setPointSizeF(8.25 * LayoutScale());
    for (int i = 0; i <= 10; ++i) {
        LineNumber[i] = PlacedLabel("", fraLines, TwRect(120, 75 + i * 210, 2900, 210));
        LineNumber[i]->setObjectName(QString("LineNumber%1").arg(i));
        LineNumber[i]->setFont(lineFont);
        LineNumber[i]->setStyleSheet("color: rgb(192, 192, 192); background: transparent;");
    }
    // Shares the black frame with the text lines. Refresh shows either this view or the labels,
    // depending on the model's DrawingBox.
    picOrbit = new OrbitalView(g, fraLines);
    picOrbit->setGeometry(TwRect(210, 140, 2715, 2295));
    picOrbit->hide();

    fraDisplays = Panel("Displays", "fraDisplays", this, TwRect(3345, 45, 1965, 1770));
    for (int i = 0; i < 4; ++i) {
        Display[i] = Button(kDisplayCaptions[i], "", fraDisplays, TwRect(120, 270 + i * 360, 1725, 330));
        Display[i]->setObjectName(QString("Display%1").arg(i));
        Display[i]->setCheckable(true);
        connect(Display[i], &QPushButton::clicked, this, [this, i](bool down) { DisplayPressed(i, down); });
    }

    fraInspect = Panel("Inspect Planet", "fraInspect", this, TwRect(3345, 1860, 1965, 825));
    lblPlanet = PlacedLabel("1", fraInspect, TwRect(120, 255, 1725, 225));
    lblPlanet->setObjectName("lblPlanet");
    lblPlanet->setAlignment(Qt::AlignCenter);
    hsbPlanet = new QScrollBar(Qt::Horizontal, fraInspect);
    hsbPlanet->setObjectName("hsbPlanet");
    hsbPlanet->setGeometry(TwRect(120, 510, 1725, 240));
    hsbPlanet->setRange(1, 1);
    hsbPlanet->setSingleStep(1);
    hsbPlanet->setPageStep(1);
    // While dragging only the number follows; the planet is shown when the bar settles.
    connect(hsbPlanet, &QScrollBar::sliderMoved, this, [this](int v) { lblPlanet->setText(QString::number(v)); });
    // With tracking on, a drag changes the value at each step, so changes are ignored while the
    // slider is held. Arrow and page clicks pass through here at once. The syncing_ test stops
    // Refresh from calling the rule again when it sets the bar itself.
    connect(hsbPlanet, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_ || hsbPlanet->isSliderDown()) return;
        ScrollToPlanet(g_, v);
        Refresh();
    });
    // Ends a drag: moving from 2 to 5 calls ScrollToPlanet once, with 5, and not for the planets
    // in between.
    connect(hsbPlanet, &QScrollBar::sliderReleased, this, [this] {
        ScrollToPlanet(g_, hsbPlanet->value());
        Refresh();
    });
    fraInspect->hide();

    fraCommands = Panel("Commands", "fraCommands", this, TwRect(3345, 2730, 1965, 2175));
    QFont small = font();
    small.setPointSizeF(7 * LayoutScale());
    // Lays the commands on a grid of three columns with a pitch of 600 twips, leaving gaps of 45.
    // Row 1, column 2 lands at x = 1320, y = 870 inside the frame.
    auto square = [this, small](const char* caption, const char* name, int row, int col) {
        QPushButton* b = Button(caption, name, fraCommands, TwRect(120 + col * 600, 270 + row * 600, 555, 555));
        b->setFont(small);
        return b;
    };
    cmdOrbit = square("&Orbit", "cmdOrbit", 0, 0);
    cmdLeave = square("&Leave", "cmdLeave", 0, 1);
    cmdHail = square("&Hail", "cmdHail", 0, 2);
    cmdBeam = square("&Beam", "cmdBeam", 1, 0);
    cmdEnergy = square("&Energy", "cmdEnergy", 1, 1);
    cmdExit = square("E&xit", "cmdExit", 1, 2);
    cmdPhaser = square("Ph&aser", "cmdPhaser", 2, 0);
    cmdPhoton = square("&Photon", "cmdPhoton", 2, 1);
    cmdShields = square("&Shields", "cmdShields", 2, 2);
    // Ties a button to a rule that needs nothing but the game. A rule may leave the panel hidden,
    // and Refresh could then start the lamp timer again on a hidden panel, hence the visibility
    // test.
    auto run = [this](QPushButton* b, void (*rule)(Game&)) {
        connect(b, &QPushButton::clicked, this, [this, rule] {
            rule(g_);
            if (isVisible()) Refresh();
        });
    };
    run(cmdOrbit, &OrbitPlanet);
    run(cmdLeave, &LeaveOrbit);
    run(cmdHail, &HailPlanet);
    run(cmdBeam, &BeamDown);
    run(cmdPhaser, &PhaserPlanet);
    run(cmdPhoton, &PhotonPlanet);
    run(cmdShields, &SolarShields);
    run(cmdExit, &ExitSolarSystem);
    connect(cmdEnergy, &QPushButton::clicked, this, &FrmSSControl::Energy);

    lblOrbit = PlacedLabel("", this, TwRect(105, 2775, 3135, 315));
    lblOrbit->setObjectName("lblOrbit");
    lblOrbit->setFrameShape(QFrame::Panel);
    lblOrbit->setFrameShadow(QFrame::Sunken);
    lblOrbit->setAlignment(Qt::AlignCenter);
    lblOrbit->hide();

    fraMessage = Panel(kMessageCaption, "fraMessage", this, TwRect(105, 3150, 3135, 2250));
    lblMessage = PlacedLabel("", fraMessage, TwRect(120, 270, 2895, 1440));
    lblMessage->setObjectName("lblMessage");
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    cmdRespond = Button("&Respond", "cmdRespond", fraMessage, TwRect(1020, 1785, 1100, 360));
    run(cmdRespond, &RespondToPlanet);
    fraMessage->hide();

    cmdNotes = Button("&Notes", "cmdNotes", this, TwRect(3345, 5010, 1965, 420));
    connect(cmdNotes, &QPushButton::clicked, this, &FrmSSControl::OpenNotes);

    pnlFlags = new QWidget(this);
    pnlFlags->setObjectName("pnlFlags");
    pnlFlags->setGeometry(TwRect(105, 5475, 3135, 330));
    for (int i = 0; i < 8; ++i) {
        shpFlag[i] = new FlagLamp(kLampLetters[i], pnlFlags);
        shpFlag[i]->setObjectName(QString("shpFlag%1").arg(i));
        shpFlag[i]->setGeometry(TwRect(i * 390, 0, 375, 330));
    }
    pnlFlags->hide();

    txtNotes = new QPlainTextEdit(this);
    txtNotes->setObjectName("txtNotes");
    txtNotes->setGeometry(TwRect(0, 0, kWidth - 90, kHeight - 600));
    txtNotes->setTabChangesFocus(false);
    connect(txtNotes, &QPlainTextEdit::textChanged, this, &FrmSSControl::NotesChanged);
    txtNotes->hide();
    cmdDone = Button("&Done", "cmdDone", this, TwRect(kWidth / 2 - 600, kHeight - 540, 1200, 420));
    connect(cmdDone, &QPushButton::clicked, this, [this] {
        NotesDone(g_, txtNotes->toPlainText().toStdString());
        Refresh();
    });
    cmdDone->hide();

    tmrMessage = new QTimer(this);
    tmrMessage->setObjectName("tmrMessage");
    tmrMessage->setInterval(1000);
    connect(tmrMessage, &QTimer::timeout, this, &FrmSSControl::MessageTick);
    tmrFlags = new QTimer(this);
    tmrFlags->setObjectName("tmrFlags");
    tmrFlags->setInterval(500);
    connect(tmrFlags, &QTimer::timeout, this, &FrmSSControl::LampTick);
}

// Panel and view stand side by side, centred together on the screen.
void FrmSSControl::showEvent(QShowEvent* e) {
    if (QScreen* s = screen()) {
        const QRect desk = s->availableGeometry();
        const int viewWidth = view_ ? view_->frameGeometry().width() : 0;
        // Panel and view are centred as one block. On a desktop 1920 wide, a panel of 400 and a
        // view of 800 put the panel at 360 and the view at 760. Without a view its width counts as
        // 0 and the panel is centred alone.
        const int left = desk.left() + desk.width() / 2 - (frameGeometry().width() + viewWidth) / 2;
        move(left, desk.top() + (desk.height() - frameGeometry().height()) / 2);
        if (view_)
            view_->move(left + frameGeometry().width(),
                        desk.top() + (desk.height() - view_->frameGeometry().height()) / 2);
    }
    // The timer must start before Refresh, which stops it again if the model says the panel is not
    // open. Refresh itself never starts it, so it runs again only at the next showing.
    tmrMessage->start();
    Refresh();
    QDialog::showEvent(e);
}

// The four buttons are one group: pressing the one that is down leaves it down.
// A closed panel keeps no timer running.
void FrmSSControl::hideEvent(QHideEvent* e) {
    tmrMessage->stop();
    tmrFlags->stop();
    QDialog::hideEvent(e);
}

// A click has already toggled the checkable button when this runs, so the down state is ignored.
// Refresh then checks only the button that matches the model, which also undoes the toggle when
// the current display is pressed again.
void FrmSSControl::DisplayPressed(int id, bool) {
    if (g_.views.solar.Display != id) PressDisplay(g_, id);
    Refresh();
}

void FrmSSControl::Energy() {
    EnergyPressed(g_);
    Refresh();
}

void FrmSSControl::OpenNotes() {
    // Filling the box emits textChanged; the flag keeps NotesChanged from treating the stored text
    // as typing.
    syncing_ = true;
    txtNotes->setPlainText(QString::fromStdString(NotesText(g_)));
    syncing_ = false;
    txtNotes->selectAll();
    Refresh();
    txtNotes->setFocus();
}

// The box holds at most its limit; a key that would go beyond it only beeps.
void FrmSSControl::NotesChanged() {
    if (syncing_) return;
    const QString text = txtNotes->toPlainText();
    if (text.size() <= static_cast<int>(kNotesMax)) return;
    QApplication::beep();
    // Replacing the text emits textChanged again, so the flag is raised around it. setPlainText
    // also puts the cursor at the start, so it is moved to the end for typing to go on there. A
    // long paste is cut to the limit in the same way as a single key.
    syncing_ = true;
    txtNotes->setPlainText(text.left(static_cast<int>(kNotesMax)));
    txtNotes->moveCursor(QTextCursor::End);
    syncing_ = false;
}

void FrmSSControl::MessageTick() {
    // The timer ticks each second whether or not a message is timed; the model's MessageTimer
    // decides if the tick reaches the rules.
    if (!g_.views.solar.MessageTimer) return;
    PlanetMessageTick(g_);
    if (isVisible()) Refresh();
}

void FrmSSControl::LampTick() {
    FlagLampTick(g_);
    Refresh();
}

void FrmSSControl::Refresh() {
    const SolarModel& m = g_.views.solar;
    // Setting the range or value of the bar below can emit valueChanged, which would call
    // ScrollToPlanet and then Refresh again from inside this one. The flag stays up until the last
    // line.
    syncing_ = true;
    for (int i = 0; i <= 10; ++i) LineNumber[i]->setText(QString::fromStdString(m.Lines[i]));
    for (QLabel* l : LineNumber) l->setVisible(m.LinesVisible && !m.DrawingBox);
    picOrbit->setVisible(m.DrawingBox);
    if (m.DrawingBox) picOrbit->update();
    for (int i = 0; i < 4; ++i) Display[i]->setChecked(m.Display == i);
    fraInspect->setVisible(m.PlanetPanel);
    // The upper end is kept at 1 or more, so the range stays valid even when the model reports no
    // planets.
    hsbPlanet->setRange(1, std::max(1, m.PlanetMax));
    hsbPlanet->setValue(m.Planet);
    hsbPlanet->setEnabled(m.ScrollEnabled);
    lblPlanet->setText(QString::number(m.Planet));
    // Seven commands follow the model. Exit and Shields are not set here, so they stay enabled.
    cmdOrbit->setEnabled(m.Orbit);
    cmdLeave->setEnabled(m.Leave);
    cmdHail->setEnabled(m.Hail);
    cmdBeam->setEnabled(m.Beam);
    cmdEnergy->setEnabled(m.Energy);
    cmdPhaser->setEnabled(m.Phaser);
    cmdPhoton->setEnabled(m.Photon);
    lblOrbit->setVisible(m.OrbitPanel);
    lblOrbit->setText(QString::fromStdString(m.OrbitCaption));
    fraMessage->setVisible(m.MessagePanel);
    fraMessage->setTitle(QString::fromStdString(m.MessageCaption));
    lblMessage->setText(MessageText(m.Message));
    cmdRespond->setVisible(m.RespondButton);
    txtNotes->setVisible(m.NotesOpen);
    cmdDone->setVisible(m.NotesOpen);
    if (m.NotesOpen) {
        // The notes box covers most of the panel and must lie above it. Done overlaps the lamp
        // strip, so it is raised as well.
        txtNotes->raise();
        cmdDone->raise();
    }
    // An OrbitPlanet of 0 means no planet is orbited, and then there are no flags to show even if
    // the lamp timer is on.
    const bool lamps = m.LampTimer && m.OrbitPlanet != 0;
    pnlFlags->setVisible(lamps);
    if (lamps) {
        const int flags = g_.st.CurrentSystem.Planets[std::clamp(m.OrbitPlanet, 1, 10)].Flags;
        for (int i = 0; i < 8; ++i) {
            const auto c = FlagLampColour(i);
            // Lamp i shows bit i: flags of 5 light lamps 0 and 2, lettered A and C. The others get
            // an invalid colour, which means unlit.
            shpFlag[i]->SetColour((flags & (1 << i)) ? QColor(c[0], c[1], c[2]) : QColor());
        }
    }
    // Starting an active timer would begin its half second anew, and frequent calls of Refresh
    // could then hold the tick off for good.
    if (m.LampTimer && !tmrFlags->isActive()) tmrFlags->start();
    if (!m.LampTimer) tmrFlags->stop();
    if (!m.PanelOpen) tmrMessage->stop();
    syncing_ = false;
}

}  // namespace qv::ui
