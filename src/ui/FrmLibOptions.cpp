/*
 * Edits the library computer's options on three tabs, with each control tied to an option by its
 * key. A change goes through Set, which hands key and value to ChooseLibraryOption and then calls
 * Refresh to reload the controls from g_.opt. The settings are therefore the single source of what
 * is shown, and the controls hold no state of their own. Refresh silences the controls while it
 * sets them, since a bar or spin box would otherwise report the new value as a choice. OK, Apply
 * and Cancel are handed to the library option functions.
 */
#include "ui/FrmLibOptions.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>

#include "computer/ComputerPanel.h"
#include "core/LibraryOptions.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

QGroupBox* Frame(const char* caption, QWidget* parent, const QRect& r) {
    auto* f = new QGroupBox(caption, parent);
    f->setGeometry(r);
    return f;
}

// The bar starts at 0 and moves by 10 for an arrow and 100 for a page. Its callers connect it
// after this, so setting the range cannot store an option.
QScrollBar* Bar(QWidget* parent, int maximum, const QRect& r) {
    auto* b = new QScrollBar(Qt::Horizontal, parent);
    b->setRange(0, maximum);
    b->setSingleStep(10);
    b->setPageStep(100);
    b->setGeometry(r);
    return b;
}

}  // namespace

FrmLibOptions::FrmLibOptions(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), g_(g) {
    setObjectName("frmLibOptions");
    setWindowTitle(WindowCaption(frmLibOptions));
    resize(TwSize(6000, 5200));
    tabOptions = new QTabWidget(this);
    tabOptions->setObjectName("tabOptions");
    tabOptions->setGeometry(TwRect(90, 90, 5820, 4050));
    // The pages fill the choices and boxes maps and set the label and bar pointers, so all three
    // must be built before the Refresh at the end. The tab widget takes ownership of them.
    tabOptions->addTab(ShieldsPage(), "Shields");
    tabOptions->addTab(TorpedoesPage(), "Torpedoes");
    tabOptions->addTab(PhasersPage(), "Phasers");
    lblWarning =
        PlacedLabel("Library Options will NOT be saved under the name \"General.\"", this, TwRect(90, 4200, 5820, 300));
    lblWarning->setObjectName("lblWarning");
    QPalette red = lblWarning->palette();
    red.setColor(QPalette::WindowText, PaletteColour(12));
    lblWarning->setPalette(red);
    auto button = [this](const char* caption, const char* name, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(TwRect(left, 4600, 1500, 420));
        return b;
    };
    cmdOk = button("&Ok", "cmdOk", 600);
    cmdCancel = button("&Cancel", "cmdCancel", 2250);
    cmdApply = button("&Apply", "cmdApply", 3900);
    cmdOk->setDefault(true);
    // OK runs the game's own rule instead of QDialog::accept, and the controls are then read again
    // from the settings.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        LibOptionsOk(g_);
        Refresh();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &FrmLibOptions::reject);
    connect(cmdApply, &QPushButton::clicked, this, [this] { LibOptionsApply(g_); });
    Refresh();
}

// Values travel as text whatever the control: a choice's number, "True" or "False", or a bar's
// position. The Refresh afterwards shows what the settings really hold, and updates the figures
// beside the bars.
void FrmLibOptions::Set(const std::string& key, const std::string& value) {
    ChooseLibraryOption(g_, key, value);
    Refresh();
}

void FrmLibOptions::AddChoices(QWidget* frame, const std::string& key, const std::vector<const char*>& captions,
                               int top) {
    // The buttons are kept in caption order, and Refresh relies on it: index i stands for the
    // value i + 1. With top at 300, the third caption sits at 960 and stores 3. Reordering
    // captions would change what a stored value means.
    std::vector<QRadioButton*>& list = choices[key];
    for (size_t i = 0; i < captions.size(); ++i) {
        // Radio buttons with the same parent exclude each other, so each frame may hold one set of
        // choices. A second set in the same frame would clear the first.
        auto* o = new QRadioButton(captions[i], frame);
        o->setObjectName(QString::fromStdString("opt" + key + Trim(static_cast<int>(i) + 1)));
        o->setGeometry(TwRect(150, top + static_cast<int>(i) * 330, 3800, 300));
        const std::string value = Trim(static_cast<int>(i) + 1);
        // Key and value are captured by copy because the click comes long after this call has
        // returned.
        connect(o, &QRadioButton::clicked, this, [this, key, value] { Set(key, value); });
        list.push_back(o);
    }
}

QCheckBox* FrmLibOptions::AddBox(QWidget* parent, const std::string& key, const char* caption, const QRect& r) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(QString::fromStdString("chk" + key));
    b->setGeometry(r);
    // clicked reports the player's action, not setChecked. The words must match exactly, since
    // Refresh ticks the box for "True" and nothing else.
    connect(b, &QCheckBox::clicked, this, [this, key](bool on) { Set(key, on ? "True" : "False"); });
    boxes[key] = b;
    return b;
}

QWidget* FrmLibOptions::ShieldsPage() {
    auto* page = new QWidget;
    AddChoices(Frame("Default Shield Level", page, TwRect(90, 60, 2750, 1400)), "SheLevel",
               {"Maximum shields", "Minimum shields", "Energy saver"}, 300);
    AddChoices(Frame("Frequency", page, TwRect(2900, 60, 2750, 1400)), "SheFrequency",
               {"Raise shields constantly", "Raise shields on entrance", "No automatic raising"}, 300);
    auto* reserve = Frame("Minimum Energy Reserve", page, TwRect(90, 1600, 5560, 1100));
    // The label starts empty and gets its number in Refresh.
    lblShReserve = PlacedLabel("", reserve, TwRect(150, 300, 1500, 300));
    lblShReserve->setObjectName("lblShReserve");
    hsbReserve = Bar(reserve, 1000, TwRect(150, 650, 5200, 280));
    hsbReserve->setObjectName("hsbReserve");
    // valueChanged also fires while the slider is dragged, so each new position is stored at once
    // and the label follows the drag.
    connect(hsbReserve, &QScrollBar::valueChanged, this, [this](int v) { Set("SheEnergyReserve", Trim(v)); });
    return page;
}

QWidget* FrmLibOptions::TorpedoesPage() {
    auto* page = new QWidget;
    AddChoices(Frame("Photons per Zoraki", page, TwRect(90, 60, 1500, 1400)), "TorZorakis", {"One", "Two", "Maximum"},
               300);
    auto* base = Frame("", page, TwRect(1650, 60, 4000, 1900));
    AddBox(base, "TorZorakiStarbase", "Fire at Zoraki Starbase", TwRect(90, 60, 3300, 300));
    // The choices start at 420 to leave room for the check box above. The third ends at 1380, just
    // clear of the check box placed at 1450.
    AddChoices(base, "TorZSBAmount",
               {"All torpedos available", "Priority targeting (Fire only at base)", "Same as warbirds"}, 420);
    AddBox(base, "TorZSBFireDisabled", "Don't fire if it's disabled", TwRect(150, 1450, 3300, 300));
    auto* spread = Frame("", page, TwRect(90, 2050, 5560, 1500));
    AddBox(spread, "TorSpread", "Spread", TwRect(90, 60, 1500, 300));
    AddChoices(spread, "TorSpreadType", {"Random", "Even"}, 420);
    PlacedLabel("Situation", spread, TwRect(2600, 420, 1200, 300));
    spnSituation = new QSpinBox(spread);
    spnSituation->setObjectName("spnSituation");
    spnSituation->setRange(1, 9);
    spnSituation->setGeometry(TwRect(3800, 380, 900, 380));
    // Unlike clicked, this signal also fires when the code sets a value, which is why Refresh has
    // to block it.
    connect(spnSituation, &QSpinBox::valueChanged, this, [this](int v) { Set("TorSpreadZorakis", Trim(v)); });
    return page;
}

QWidget* FrmLibOptions::PhasersPage() {
    auto* page = new QWidget;
    AddChoices(Frame("Default Phaser Setting for Zoraki Warbirds", page, TwRect(90, 60, 5560, 1100)),
               "PhaKillOrDisable", {"Kill", "Disable"}, 300);
    auto* base = Frame("", page, TwRect(90, 1300, 5560, 1300));
    AddBox(base, "PhaZorakiStarbase", "Fire at Zoraki Starbase Every Turn", TwRect(90, 60, 4500, 300));
    lblPhaEnergy = PlacedLabel("", base, TwRect(150, 420, 1500, 300));
    lblPhaEnergy->setObjectName("lblPhaEnergy");
    hsbPhaEnergy = Bar(base, 2000, TwRect(150, 800, 5200, 280));
    hsbPhaEnergy->setObjectName("hsbPhaEnergy");
    // Works as the reserve bar on the shields page does, with a range of 0 to 2000.
    connect(hsbPhaEnergy, &QScrollBar::valueChanged, this, [this](int v) { Set("PhaZSBEnergyFire", Trim(v)); });
    return page;
}

// The controls take the options in force without reacting to being set.
void FrmLibOptions::Refresh() {
    const Settings& s = g_.opt;
    for (auto& [key, list] : choices) {
        const std::string value = LibraryOptionValue(s, key);
        for (size_t i = 0; i < list.size(); ++i) {
            QSignalBlocker block(list[i]);
            // Checking the matching button is what clears the old one, because Qt does not let the
            // checked button of an exclusive group be unchecked directly. A value that matches no
            // button leaves the mark where it was.
            list[i]->setChecked(value == Trim(static_cast<int>(i) + 1));
        }
    }
    for (auto& [key, box] : boxes) {
        QSignalBlocker block(box);
        box->setChecked(LibraryOptionValue(s, key) == "True");
    }
    {
        // Without the blockers, each setValue could store an option and start another Refresh
        // inside this one. They also keep a clamped position from being written back: a stored
        // reserve of 1500 puts the bar at 1000, while the setting and the label keep 1500. The
        // blocks end with this scope.
        QSignalBlocker a(hsbReserve), b(spnSituation), c(hsbPhaEnergy);
        hsbReserve->setValue(s.SheEnergyReserve);
        spnSituation->setValue(s.TorSpreadZorakis);
        hsbPhaEnergy->setValue(s.PhaZSBEnergyFire);
    }
    lblShReserve->setText(QString::number(s.SheEnergyReserve));
    lblPhaEnergy->setText(QString::number(s.PhaZSBEnergyFire));
    // The name is compared without regard to case, so "GENERAL" brings up the warning too.
    lblWarning->setVisible(EqualsNoCase(s.ConfigName, "General"));
}

// Reached from the Cancel button and the Escape key. The base reject is not called;
// LibOptionsCancel acts on the options, and Refresh brings the controls back in line with them.
void FrmLibOptions::reject() {
    LibOptionsCancel(g_);
    Refresh();
}

// QDialog's own handler would call reject. This one does not, so closing from the title bar hides
// the window without running LibOptionsCancel.
void FrmLibOptions::closeEvent(QCloseEvent* e) {
    hide();
    e->accept();
}

// The window is centred on the primary screen each time it is shown. The controls are reloaded as
// well, since the settings may have changed while it was hidden.
void FrmLibOptions::showEvent(QShowEvent* e) {
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    Refresh();
    QDialog::showEvent(e);
}

}  // namespace qv::ui
