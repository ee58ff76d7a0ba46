/*
 * Builds the five option pages and keeps their controls and Game::opt in step. A click on a
 * control writes straight into the settings, so a choice is in Game::opt before Ok or Apply is
 * pressed; ShowSettings carries values the other way, from Game::opt to the controls. What the
 * three buttons do with the settings is left to OptionsOk, OptionsCancel and ApplyOptions. Showing
 * the window calls OptionsActivated before the controls are filled. The constructor has to build
 * the pages before its first ShowSettings, which touches controls on all of them.
 */
#include "ui/FrmOptions.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>

#include "core/Messages.h"
#include "core/Windows.h"
#include "persist/OptionsEffect.h"
#include "persist/OptionsWindow.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// These strings are both the combo box entries and the values stored in Settings::Scale, so
// ShowSettings can find the stored one by its text. If an entry is reworded, a setting that still
// holds the old text shows as Auto.
constexpr const char* kScales[] = {"Auto", "1", "1.25", "1.5", "1.75", "2", "2.5", "3"};

QLabel* Swatch(QWidget* parent, const char* name, const QRect& r) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without a filled background the label would not paint the Window colour that Fill puts in
    // its palette.
    l->setAutoFillBackground(true);
    l->setGeometry(r);
    return l;
}

// Recolours a swatch by changing the Window role in a copy of its palette and setting that copy
// back, which leaves the label's other colours alone.
void Fill(QLabel* swatch, int32_t colour) {
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, StoredColour(colour));
    swatch->setPalette(p);
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& r) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    return b;
}

// Radio buttons with the same parent exclude one another by Qt's default, so a separate group
// needs a parent of its own: the background choices sit on their page, Long and Tall inside their
// frame.
QRadioButton* Option(QWidget* parent, const char* name, const QString& caption, const QRect& r) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    o->setGeometry(r);
    return o;
}

QGroupBox* Frame(QWidget* parent, const QString& caption, const QRect& r) {
    auto* f = new QGroupBox(caption, parent);
    f->setGeometry(r);
    return f;
}

}  // namespace

FrmOptions::FrmOptions(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), g_(g) {
    setObjectName("frmOptions");
    setWindowTitle("Options");
    setFixedSize(TwSize(6600, 4500));
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName("TabStrip1");
    TabStrip1->setDrawBase(false);
    for (const char* tab : {"Background", "Output", "General", "Look / Feel", "Messages"}) TabStrip1->addTab(tab);
    TabStrip1->setGeometry(TwRect(90, 60, 6420, 360));
    pages = new QStackedWidget(this);
    pages->setGeometry(TwRect(90, 420, 6420, 3420));
    pages->setFrameStyle(QFrame::Panel | QFrame::Raised);
    for (int i = 0; i < 5; ++i) {
        picTab[i] = new QWidget(pages);
        picTab[i]->setObjectName(QString("picTab%1").arg(i));
        pages->addWidget(picTab[i]);
    }
    // Tabs and pages are matched by index alone, so the captions, picTab and the Build calls must
    // keep one order: tab 3, Look / Feel, shows picTab[3], which BuildLook fills. The link is made
    // once the tabs and pages exist, when both sides stand at index 0.
    connect(TabStrip1, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
    BuildBackground(picTab[0]);
    BuildOutput(picTab[1]);
    BuildGeneral(picTab[2]);
    BuildLook(picTab[3]);
    BuildMessages(picTab[4]);

    cmdOK = Button(this, "cmdOK", "&Ok", TwRect(2400, 3960, 1300, 400));
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", "&Cancel", TwRect(3800, 3960, 1300, 400));
    cmdApply = Button(this, "cmdApply", "&Apply", TwRect(5200, 3960, 1300, 400));
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        OptionsOk(g_);
        ShowSettings();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &FrmOptions::reject);
    connect(cmdApply, &QPushButton::clicked, this, [this] { ApplyOptions(g_); });
    // With no wave device the box is greyed but still shows Settings::Sound, which is left as it
    // is.
    if (g_.st.WaveDevices <= 0) chkSound->setEnabled(false);
    // Centring relies on the fixed size set above. With an available area of 1920 by 1040 at the
    // origin and a window of 440 by 300, the centres are 959, 519 and 219, 149, so the window goes
    // to 740, 370.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    // Goes through control pointers that have no value until the five Build calls have run, so it
    // must stay after them.
    ShowSettings();
}

// The pointer to member lets one handler serve whichever bool of Settings the caller names. It
// listens to clicked, which Qt does not emit for setChecked, so the ShowSettings call inside the
// handler cannot set it off again.
QCheckBox* FrmOptions::Box(QWidget* page, const char* name, const QString& caption, const QRect& r,
                           bool Settings::*member) {
    auto* b = new QCheckBox(caption, page);
    b->setObjectName(name);
    b->setGeometry(r);
    connect(b, &QCheckBox::clicked, this, [this, member](bool on) {
        g_.opt.*member = on;
        ShowSettings();
    });
    return b;
}

void FrmOptions::BuildBackground(QWidget* page) {
    optColor = Option(page, "optColor", "Solid Color", TwRect(240, 240, 1800, 300));
    optPicture = Option(page, "optPicture", "Picture", TwRect(240, 1200, 1800, 300));
    optNone = Option(page, "optNone", "None", TwRect(240, 2160, 1800, 300));
    // The words stored here are the ones ShowSettings compares with, case included, so both places
    // must change together. Each handler holds its own std::string, since the loop variables are
    // gone by the time of a click.
    for (auto [o, value] : {std::pair{optColor, "Color"}, std::pair{optPicture, "Picture"}, std::pair{optNone, "None"}})
        connect(o, &QRadioButton::clicked, this, [this, v = std::string(value)] { g_.opt.BackGround = v; });
    pnlColor = Swatch(page, "pnlColor", TwRect(2200, 200, 1600, 380));
    cmdSelectColor = Button(page, "cmdSelectColor", "Select", TwRect(4000, 200, 1100, 380));
    connect(cmdSelectColor, &QPushButton::clicked, this,
            [this] { PickColour(g_.opt.Color, "Select Background Color"); });
    auto* pnlPictureFile = new QFrame(page);
    pnlPictureFile->setObjectName("pnlPictureFile");
    pnlPictureFile->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlPictureFile->setGeometry(TwRect(2200, 1160, 2900, 380));
    lblPictureFile = new QLabel(pnlPictureFile);
    lblPictureFile->setObjectName("lblPictureFile");
    lblPictureFile->setGeometry(TwRect(60, 30, 2780, 320));
    cmdSelectPicture = Button(page, "cmdSelectPicture", "Select", TwRect(5200, 1160, 1100, 380));
    connect(cmdSelectPicture, &QPushButton::clicked, this, &FrmOptions::PickPicture);
}

void FrmOptions::BuildOutput(QWidget* page) {
    QGroupBox* size = Frame(page, "Font Size", TwRect(120, 90, 1800, 1700));
    lblPreviewSize = new QLabel("A", size);
    lblPreviewSize->setObjectName("lblPreviewSize");
    lblPreviewSize->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblPreviewSize->setAlignment(Qt::AlignCenter);
    lblPreviewSize->setAutoFillBackground(true);
    lblPreviewSize->setGeometry(TwRect(120, 330, 1100, 1200));
    spnFontUp = new QToolButton(size);
    spnFontUp->setObjectName("spnFontSizeUp");
    spnFontUp->setArrowType(Qt::UpArrow);
    spnFontUp->setGeometry(TwRect(1300, 330, 360, 580));
    spnFontDown = new QToolButton(size);
    spnFontDown->setObjectName("spnFontSizeDown");
    spnFontDown->setArrowType(Qt::DownArrow);
    spnFontDown->setGeometry(TwRect(1300, 950, 360, 580));
    // The arrows do no arithmetic themselves: the size is changed by FontSizeUp or FontSizeDown,
    // and ShowSettings redraws the sample letter from the result.
    connect(spnFontUp, &QToolButton::clicked, this, [this] {
        FontSizeUp(g_.opt);
        ShowSettings();
    });
    connect(spnFontDown, &QToolButton::clicked, this, [this] {
        FontSizeDown(g_.opt);
        ShowSettings();
    });
    QGroupBox* style = Frame(page, "Font Style", TwRect(2040, 90, 1700, 1100));
    chkBold = Box(style, "chkBold", "Bold", TwRect(150, 330, 1400, 300), &Settings::OutputFontBold);
    chkItalics = Box(style, "chkItalics", "Italics", TwRect(150, 700, 1400, 300), &Settings::OutputFontItalics);
    QGroupBox* colours = Frame(page, "Colors", TwRect(3860, 90, 2440, 1700));
    PlacedLabel("Background", colours, TwRect(120, 330, 1200, 300));
    pnlBackColor = Swatch(colours, "pnlBackColor", TwRect(120, 650, 1000, 300));
    cmdSelBack = Button(colours, "cmdSelBack", "Pick", TwRect(1250, 620, 1000, 360));
    PlacedLabel("Foreground", colours, TwRect(120, 1000, 1200, 300));
    pnlForeColor = Swatch(colours, "pnlForeColor", TwRect(120, 1320, 1000, 300));
    cmdSelFore = Button(colours, "cmdSelFore", "Pick", TwRect(1250, 1290, 1000, 360));
    connect(cmdSelBack, &QPushButton::clicked, this,
            [this] { PickColour(g_.opt.OutputBackColor, "Select Background Color"); });
    connect(cmdSelFore, &QPushButton::clicked, this,
            [this] { PickColour(g_.opt.OutputForeColor, "Select Text Color"); });
    cmdClear = Button(page, "cmdClear", "Clear Output", TwRect(2040, 1350, 1700, 420));
    connect(cmdClear, &QPushButton::clicked, this, [this] { ClearOutput(g_); });
}

void FrmOptions::BuildGeneral(QWidget* page) {
    chkSound = Box(page, "chkSound", "Sound", TwRect(240, 200, 4000, 300), &Settings::Sound);
    chkSuppress =
        Box(page, "chkSuppress", "Enable Theme Dialog Sounds", TwRect(240, 600, 4000, 300), &Settings::ThemeSounds);
    // Not made with Box, because its click goes through ConfigByNameClicked instead of writing a
    // bool directly. ShowSettings then sets the tick and the name from whatever that call left in
    // the settings.
    chkNameConfig = new QCheckBox("Save configuration by name", page);
    chkNameConfig->setObjectName("chkNameConfig");
    chkNameConfig->setGeometry(TwRect(240, 1000, 4000, 300));
    connect(chkNameConfig, &QCheckBox::clicked, this, [this](bool on) {
        // This asks about the dialog, not the box: a click raised by code while the window is
        // hidden changes no setting.
        if (!isVisible()) return;
        ConfigByNameClicked(g_, on);
        ShowSettings();
    });
    lblConfigNameLabel = PlacedLabel("Current name:", page, TwRect(600, 1360, 1400, 300));
    lblConfigNameLabel->setObjectName("lblConfigNameLabel");
    lblConfigName = PlacedLabel("General", page, TwRect(2000, 1360, 3800, 300));
    lblConfigName->setObjectName("lblConfigName");
    PlacedLabel("Window size (from the next start):", page, TwRect(240, 2000, 3400, 300));
    cboScale = new QComboBox(page);
    cboScale->setObjectName("cboScale");
    for (const char* s : kScales) cboScale->addItem(s);
    cboScale->setGeometry(TwRect(3700, 1960, 1300, 360));
    // Qt emits activated for the player's choice but not for setCurrentIndex, so ShowSettings
    // cannot write the setting through this handler. The clamp keeps the index inside the table, 0
    // to 7; an index of -1 would read entry 0.
    connect(cboScale, &QComboBox::activated, this,
            [this](int i) { g_.opt.Scale = kScales[std::clamp(i, 0, static_cast<int>(std::size(kScales)) - 1)]; });
}

void FrmOptions::BuildLook(QWidget* page) {
    QGroupBox* reports = Frame(page, "Show Reports", TwRect(120, 90, 2600, 1800));
    chkGeneral = Box(reports, "chkGeneral", "General", TwRect(150, 330, 2200, 300), &Settings::ReportGeneral);
    chkZoraki = Box(reports, "chkZoraki", "Zoraki", TwRect(150, 680, 2200, 300), &Settings::ReportZoraki);
    chkDamage = Box(reports, "chkDamage", "Damage", TwRect(150, 1030, 2200, 300), &Settings::ReportDamage);
    chkStarbase = Box(reports, "chkStarbase", "Starbase", TwRect(150, 1380, 2200, 300), &Settings::ReportStarbase);
    QGroupBox* bar = Frame(page, "Command Bar", TwRect(2900, 90, 2000, 1100));
    optLong = Option(bar, "optLong", "Long", TwRect(150, 330, 1600, 300));
    optTall = Option(bar, "optTall", "Tall", TwRect(150, 680, 1600, 300));
    // No ShowSettings is needed after these two, as the click itself has already moved the mark to
    // the pressed button.
    connect(optLong, &QRadioButton::clicked, this, [this] { g_.opt.CommandBar = "Long"; });
    connect(optTall, &QRadioButton::clicked, this, [this] { g_.opt.CommandBar = "Tall"; });
    chkKeepTech = Box(page, "chkKeepTech", "Keep Galactic Technology Level Advancing", TwRect(120, 2200, 6000, 300),
                      &Settings::KeepTech);
}

void FrmOptions::BuildMessages(QWidget* page) {
    for (int i = 0; i < kSwitchableMessages; ++i) {
        // Indexes 0 to 8 fill the left column and the rest go to the right one: i = 8 gives column
        // 0, row 8, while i = 12 gives column 1, row 3, and so x 3270, y 1140.
        const int column = i <= 8 ? 0 : 1, row = i <= 8 ? i : i - 9;
        auto* b = new QCheckBox(MessageOptionCaption(i), page);
        b->setObjectName(QString("chkMessage%1").arg(i));
        b->setGeometry(TwRect(90 + column * 3180, 60 + row * 360, 3150, 330));
        // The index is captured by value because the handler outlives the loop. ShowSettings also
        // renews the caption of cmdAll, which is worked out from the settings.
        connect(b, &QCheckBox::clicked, this, [this, i](bool on) {
            g_.opt.Messages[i] = on;
            ShowSettings();
        });
        chkMessage[i] = b;
    }
    // This is row 8 of the right column, the place a box with index 17 would get, so with more
    // than 17 switchable messages the button has to move.
    cmdAll = Button(page, "cmdAll", "Clear All", TwRect(3270, 60 + 8 * 360, 1100, 300));
    QFont small = cmdAll->font();
    small.setPointSizeF(6.75 * LayoutScale());
    cmdAll->setFont(small);
    connect(cmdAll, &QPushButton::clicked, this, [this] {
        AllButtonPressed(g_.opt);
        ShowSettings();
    });
}

// Copies the settings to the controls and never the reverse. Handlers call it after a change so
// that dependent displays, such as the sample letter and the cmdAll caption, follow. The setters
// used on the check boxes, radio buttons and combo box raise neither clicked nor activated, so no
// handler writes back while it runs.
void FrmOptions::ShowSettings() {
    const Settings& s = g_.opt;
    const QSignalBlocker block(this);
    // Qt will not uncheck the marked button of an exclusive group directly. Going from Color to
    // Picture, the first line leaves optColor marked, and the second marks optPicture and thereby
    // clears it.
    optColor->setChecked(s.BackGround == "Color");
    optPicture->setChecked(s.BackGround == "Picture");
    optNone->setChecked(s.BackGround == "None");
    Fill(pnlColor, s.Color);
    lblPictureFile->setText(QString::fromStdString(PictureLabel(s)));
    QFont preview("Arial");
    // Scaled the way FrmOutput::SetLook scales the log's font, so the letter previews its size: 10
    // points at a layout scale of 1.5 become 15.
    preview.setPointSizeF(s.OutputFontSize * LayoutScale());
    preview.setBold(s.OutputFontBold);
    preview.setItalic(s.OutputFontItalics);
    lblPreviewSize->setFont(preview);
    QPalette p = lblPreviewSize->palette();
    p.setColor(QPalette::Window, StoredColour(s.OutputBackColor));
    p.setColor(QPalette::WindowText, StoredColour(s.OutputForeColor));
    lblPreviewSize->setPalette(p);
    chkBold->setChecked(s.OutputFontBold);
    chkItalics->setChecked(s.OutputFontItalics);
    Fill(pnlBackColor, s.OutputBackColor);
    Fill(pnlForeColor, s.OutputForeColor);
    chkSound->setChecked(s.Sound);
    chkSuppress->setChecked(s.ThemeSounds);
    chkNameConfig->setChecked(s.SaveConfigByName);
    lblConfigName->setText(QString::fromStdString(s.ConfigName));
    // A stored scale that is not in the list, such as "1.3", gives -1 and shows as Auto; the
    // setting itself stays until the player picks an entry.
    const int scale = cboScale->findText(QString::fromStdString(s.Scale));
    cboScale->setCurrentIndex(scale < 0 ? 0 : scale);
    chkGeneral->setChecked(s.ReportGeneral);
    chkZoraki->setChecked(s.ReportZoraki);
    chkDamage->setChecked(s.ReportDamage);
    chkStarbase->setChecked(s.ReportStarbase);
    optLong->setChecked(s.CommandBar == "Long");
    // Anything but "Long" counts as Tall, so one of the pair is marked whatever the setting holds.
    optTall->setChecked(s.CommandBar != "Long");
    chkKeepTech->setChecked(s.KeepTech);
    for (int i = 0; i < kSwitchableMessages; ++i) chkMessage[i]->setChecked(s.Messages[i]);
    cmdAll->setText(QString::fromStdString(AllButtonCaption(s)));
}

// Edits the setting in place through the reference, which must stay valid while the modal colour
// dialog is open. The choice is packed with red in the lowest byte, then green, then blue: red
// 255, green 128, blue 0 gives 255 + 32768 = 33023.
void FrmOptions::PickColour(int32_t& colour, const QString& title) {
    const QColor chosen = QColorDialog::getColor(StoredColour(colour), this, title);
    // A cancelled dialog leaves the colour it was opened with.
    if (chosen.isValid()) colour = chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
    ShowSettings();
}

void FrmOptions::PickPicture() {
    const QString start = QString::fromStdString(g_.opt.Picture);
    const QString chosen = QFileDialog::getOpenFileName(this, "Select Background Picture", start);
    // A cancelled file dialog returns an empty name, and that is passed on too; what becomes of it
    // is decided in PicturePicked.
    PicturePicked(g_.opt, chosen.toStdString());
    ShowSettings();
}

void FrmOptions::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Each showing is the point "&Cancel" comes back to.
    OptionsActivated(g_);
    // Comes after OptionsActivated so that the controls show the settings as that call left them.
    ShowSettings();
    // Opened from the command panel's key or button, it takes the keyboard, so that
    // Escape cancels it rather than reaching the panel.
    activateWindow();
}

// QDialog's own closeEvent would call reject, and with it OptionsCancel. Not calling the base
// class is what leaves the player's clicks standing in Game::opt.
void FrmOptions::closeEvent(QCloseEvent* e) {
    // The close box hides the window; nothing is applied, saved or undone.
    e->accept();
    hide();
}

// Reached from the Cancel button and from Escape, which QDialog turns into a call of reject.
// OptionsCancel runs first, so that ShowSettings puts its result on the controls.
void FrmOptions::reject() {
    OptionsCancel(g_);
    ShowSettings();
    hide();
}

}  // namespace qv::ui
