/*
 * Builds the main menu, passes what the player does to the menu rules and redraws from what those
 * rules left in the game and in s_.Menu. A handler typically calls one rule function with g_ and
 * s_, after which ShowMenuState copies the result into the controls. ShowLook goes further: it
 * asks MenuActivated for the button's caption and for what is enabled, and ends in ShowMenuState.
 * While either of them writes to the controls, updating_ is set, so the signals this causes are
 * not taken for the player's input. Two timers run alongside, one for the breaking bar and one for
 * the timed save.
 */
#include "ui/FrmMenu.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

#include "core/Constants.h"
#include "core/Windows.h"
#include "mission/BonusLevel.h"
#include "mission/DebugMode.h"
#include "mission/MenuRules.h"
#include "savegame/PackedSave.h"
#include "savegame/SaveMenu.h"
#include "savegame/TimedSave.h"
#include "ui/FrmServiceRecord.h"
#include "ui/MissionControls.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmMenu::FrmMenu(Game& g, MissionScreens& s, bool debugSwitch, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      g_(g),
      s_(s),
      debugSwitch_(debugSwitch) {
    setObjectName("frmMenu");
    setWindowTitle(WindowCaption(frmMenu));
    setModal(true);
    setFixedSize(TwSize(5400, 3900));
    auto* bar = new QMenuBar(this);
    BuildMenus(bar);
    // No layout manages this window, so every control below is shifted down by the menu bar's
    // height. The height is asked for after BuildMenus, because it depends on the entries.
    const int top = bar->sizeHint().height();

    pnlSkill = new QWidget(this);
    pnlSkill->setObjectName("pnlSkill");
    pnlSkill->setGeometry(QRect(Tw(3300), top + Tw(180), Tw(1800), Tw(2600)));
    const MissionControls mission = PlaceMissionControls(this, top, pnlSkill, QPoint(0, 0));
    lblName = mission.lblName;
    // A QLabel has no clicked signal; presses on it reach the rules through eventFilter.
    lblName->installEventFilter(this);
    txtName = mission.txtName;
    cboMissionType = mission.cboMissionType;
    chkUpgrades = mission.chkUpgrades;
    vsbSkill = mission.vsbSkill;
    vsbLength = mission.vsbLength;
    lblSkillLevel = mission.lblSkillLevel;
    lblGameLength = mission.lblGameLength;
    connect(txtName, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (updating_) return;
        NameChanged(g_, s_, t.toStdString());
        ShowMenuState();
    });
    txtPassWord = new QLineEdit(this);
    txtPassWord->setObjectName("txtPassWord");
    // The box shows plain text because ShowMenuState fills it with CodeBoxText. Typed keys never
    // enter it directly, since eventFilter takes them first.
    txtPassWord->setEchoMode(QLineEdit::Normal);
    txtPassWord->setGeometry(QRect(Tw(1200), top + Tw(150), Tw(1500), Tw(300)));
    txtPassWord->installEventFilter(this);
    txtPassWord->hide();

    connect(cboMissionType, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!updating_) MissionTypeChosen(g_, i);
    });
    connect(chkUpgrades, &QCheckBox::toggled, this, [this](bool on) {
        if (!updating_) UpgradesChecked(g_, on);
    });
    cmdNewClose = new QPushButton("&New Game", this);
    cmdNewClose->setObjectName("cmdNewClose");
    cmdNewClose->setGeometry(QRect(Tw(240), top + Tw(2250), Tw(2700), Tw(450)));
    connect(cmdNewClose, &QPushButton::clicked, this, &FrmMenu::NewOrClose);
    // Qt tabs in order of creation, and the button is made after the mission controls. The two
    // calls link it in between the upgrades box and the skill bar.
    QWidget::setTabOrder(chkUpgrades, cmdNewClose);
    QWidget::setTabOrder(cmdNewClose, vsbSkill);

    connect(vsbSkill, &QScrollBar::valueChanged, this, [this](int v) {
        if (updating_) return;
        SkillBarChanged(g_, s_, v);
        ShowMenuState();
    });
    connect(vsbLength, &QScrollBar::valueChanged, this, [this](int v) {
        if (updating_) return;
        LengthBarChanged(g_, s_, v);
        ShowMenuState();
    });

    picHand = new QLabel(pnlSkill);
    picHand->setObjectName("picHand");
    PictureOnFirstShow(picHand,
                       [this] { return QPixmap(QString::fromStdString(InFolder(g_.st.PicturesFolder, "HAND.BMP"))); });
    picHand->setScaledContents(true);
    picHand->resize(Tw(480), Tw(480));
    picHand->hide();
    picBroken = new QLabel(pnlSkill);
    picBroken->setObjectName("picBroken");
    PictureOnFirstShow(picBroken, [this] {
        const QPixmap broken(QString::fromStdString(InFolder(g_.st.PicturesFolder, "BROKENBAR.BMP")));
        return broken.transformed(QTransform().rotate(90));
    });
    // The picture is stretched over the skill bar's own rectangle, so the bar seems to break where
    // it stands.
    picBroken->setScaledContents(true);
    picBroken->setGeometry(vsbSkill->geometry());
    picBroken->hide();
    tmrBreak = new QTimer(this);
    tmrBreak->setObjectName("tmrBreak");
    connect(tmrBreak, &QTimer::timeout, this, [this] {
        // A tick may show a message; no second tick runs while it is open.
        tmrBreak->stop();
        BreakTick(g_, s_);
        // Starts the timer again, with the interval the rules now give, if BreakTimerOn is still
        // set; otherwise it stays stopped and the animation is over.
        ShowMenuState();
    });

    pnlTimedSave = new FillBar(FillBar::Flood::FromBottom, this);
    pnlTimedSave->setObjectName("pnlTimedSave");
    pnlTimedSave->setGeometry(QRect(width() - Tw(105) - Tw(30), top + Tw(300), Tw(105), Tw(1935)));
    pnlTimedSave->SetFillColour(PaletteColour(9));
    pnlTimedSave->SetPercent(100);
    pnlTimedSave->installEventFilter(this);
    pnlTimedSave->hide();
    tmrSavedGame = new QTimer(this);
    tmrSavedGame->setObjectName("tmrSavedGame");
    tmrSavedGame->setInterval(1000);
    connect(tmrSavedGame, &QTimer::timeout, this, &FrmMenu::TimedSaveTick);
    tmrSavedGame->start();

    BuildDebugPanel();
    ClickMe = PlacedLabel("", this, QRect(width() - Tw(90), height() - Tw(90), Tw(90), Tw(90)));
    ClickMe->setObjectName("ClickMe");
    ClickMe->installEventFilter(this);
    // Comes last, when every control that ShowMenuState touches exists.
    MenuLoaded(g_, s_);
}

void FrmMenu::BuildMenus(QMenuBar* bar) {
    QMenu* game = bar->addMenu("&Game");
    mnuNew = game->addAction("&New", this, [this] {
        NewGameFromMenu(g_, s_, ChoiceFromControls());
        ShowMenuState();
    });
    QMenu* load = game->addMenu("&Load");
    load->addAction("&File", this, [this] {
        // Only a load that returns true redraws, and it needs the whole ShowLook: ShowMenuState
        // alone sets neither the mission type, the upgrades box nor the button's caption.
        if (LoadFilePressed(g_, s_)) ShowLook();
    });
    load->addAction("&Temp", this, [this] {
        if (LoadTempPressed(g_, s_)) ShowLook();
    });
    QMenu* save = game->addMenu("&Save");
    save->addAction("&File", this, [this] { SaveFilePressed(g_, s_); });
    save->addAction("&Temp", this, [this] { SaveTempPressed(g_, s_); });
    // The submenu's own action is kept, so that disabling it in ShowLook greys the whole Save
    // entry with both its choices.
    mnuSave = save->menuAction();
    mnuEndMission = game->addAction("&End Mission", this, [this] { EndMissionPressed(g_); });
    game->addSeparator();
    game->addAction("Service &Record", this, [this] {
        FrmServiceRecord record(this);
        record.exec();
    });
    mnuExit = game->addAction("E&xit", this, &FrmMenu::Exit);
    QMenu* help = bar->addMenu("&Help");
    const char* pages[] = {"&Windows Controls", "&Game", "&Strategy", "&Diplomacy"};
    for (int page = 0; page < 4; ++page)
        help->addAction(pages[page], this, [this, page] {
            // The callback is looked up at the click and not when the menu is built, so it may be
            // set after construction; until then the entry does nothing.
            if (OpenHelpPage) OpenHelpPage(page);
        });
    help->addSeparator();
    help->addAction("&About", this, [this] {
        if (OpenAbout) OpenAbout();
    });
}

void FrmMenu::BuildDebugPanel() {
    pnlDebug = new QWidget(this);
    pnlDebug->setObjectName("pnlDebug");
    // Only a starting place: ShowDebugPanel moves the panel beside the skill panel before it is
    // shown.
    pnlDebug->setGeometry(QRect(Tw(3000), Tw(600), Tw(2300), Tw(2700)));
    pnlDebug->hide();
    auto box = [this](const char* name, const char* caption, int y, DebugOption o) {
        auto* c = new QCheckBox(caption, pnlDebug);
        c->setObjectName(name);
        c->setGeometry(QRect(0, Tw(y), Tw(1800), Tw(285)));
        // The option is captured by value, because the helper's parameter is gone long before the
        // box is toggled.
        connect(c, &QCheckBox::toggled, this, [this, o](bool on) {
            if (updating_) return;
            SetDebugOption(g_, s_, o, on);
            ShowMenuState();
        });
        return c;
    };
    chkUpAll = box("chkUpAll", "Upgrade All", 0, DebugOption::UpgradeAll);
    chkCapAll = box("chkCapAll", "Capture All", 330, DebugOption::CaptureAll);
    chkShowCloak = box("chkShowCloak", "Show Cloak", 660, DebugOption::ShowCloak);
    chkShowStars = box("chkShowStars", "Show Stars", 990, DebugOption::ShowStars);
    chkLengthInc = box("chkLengthInc", "Length Increase", 1320, DebugOption::LengthIncrease);
    spnUp = new QToolButton(pnlDebug);
    spnUp->setObjectName("spnMaxUpUp");
    spnUp->setArrowType(Qt::UpArrow);
    spnUp->setGeometry(QRect(0, Tw(1700), Tw(300), Tw(240)));
    spnDown = new QToolButton(pnlDebug);
    spnDown->setObjectName("spnMaxUpDown");
    spnDown->setArrowType(Qt::DownArrow);
    spnDown->setGeometry(QRect(0, Tw(1940), Tw(300), Tw(240)));
    lblMaxUp = PlacedLabel("3", pnlDebug, QRect(Tw(400), Tw(1800), Tw(400), Tw(285)));
    lblMaxUp->setObjectName("lblMaxUp");
    connect(spnUp, &QToolButton::clicked, this, [this] {
        SpinTech(g_, s_, +1);
        ShowMenuState();
    });
    connect(spnDown, &QToolButton::clicked, this, [this] {
        SpinTech(g_, s_, -1);
        ShowMenuState();
    });
    Bonus = PlacedLabel("20", pnlDebug, QRect(Tw(1200), Tw(1800), Tw(400), Tw(285)));
    Bonus->setObjectName("Bonus");
    Bonus->installEventFilter(this);
}

void FrmMenu::FillNames() {
    // Keeps a refill of the list from reaching NameChanged as if the player had typed.
    updating_ = true;
    ShowCaptainNames(txtName, s_.Names.Menu);
    updating_ = false;
}

NewGameChoice FrmMenu::ChoiceFromControls() const {
    NewGameChoice c;
    c.Name = txtName->currentText().toStdString();
    c.MissionType = cboMissionType->currentIndex();
    // Skill and length come from the game and not from the bars: a bar's position is a scale of
    // its own, which the rules have already turned into these values.
    c.Skill = g_.st.SkillLevel;
    c.Length = g_.st.GameLength;
    c.Upgrades = chkUpgrades->isChecked();
    return c;
}

void FrmMenu::NewOrClose() {
    NewOrClosePressed(g_, s_, ChoiceFromControls());
    ShowMenuState();
}

void FrmMenu::Exit() {
    ExitPressed(g_);
}

// Puts the controls where the rules say they stand.
void FrmMenu::ShowMenuState() {
    // Stays set until the last control is written. Without it a setValue or setText here would
    // call the rules again, and they would change the state being shown.
    updating_ = true;
    MenuState& m = s_.Menu;
    ShowCaptainNames(txtName, s_.Names.Menu);
    // The name as the rules left it (a new mission trims it).
    if (txtName->currentText().toStdString() != g_.st.PlayerName)
        txtName->setEditText(QString::fromStdString(g_.st.PlayerName));
    vsbSkill->setValue(m.SkillBar);
    // Both conditions must hold: the rules can lock this bar alone, and ShowLook can lock all the
    // settings. settingsEnabled_ remembers the latter, since this method has no MenuLook.
    vsbSkill->setEnabled(m.SkillBarEnabled && settingsEnabled_);
    // The maximum goes before the value, because a scroll bar clips its value to the current
    // range. With an old maximum of 20, a new value of 25 would stay at 20.
    vsbLength->setMaximum(m.LengthMax);
    vsbLength->setValue(m.LengthBar);
    lblSkillLevel->setText(QString::fromStdString(m.SkillLabel));
    lblGameLength->setText(QString::number(g_.st.GameLength));
    txtPassWord->setVisible(m.CodeBoxVisible);
    txtPassWord->setText(QString::fromStdString(CodeBoxText(m)));
    // Compared with isHidden, the panel's own flag, because isVisible is also false while the
    // whole menu is hidden. A refresh at such a time would then shift and widen everything a
    // second time.
    if (m.DebugPanelVisible && pnlDebug->isHidden())
        ShowDebugPanel();
    else if (!m.DebugPanelVisible && !pnlDebug->isHidden())
        HideDebugPanel();
    lblMaxUp->setText(QString::number(m.TechSpinner));
    picHand->setVisible(m.HandVisible);
    // The hand stands at the skill bar's right edge. HandTop counts from the window's top, while
    // the label is a child of pnlSkill, so the panel's own offset is taken off.
    picHand->move(vsbSkill->x() + vsbSkill->width(), Tw(m.HandTop) - pnlSkill->y());
    picBroken->setVisible(m.BrokenShowing);
    if (m.BreakTimerOn) {
        tmrBreak->setInterval(m.BreakInterval);
        if (!tmrBreak->isActive()) tmrBreak->start();
    } else {
        tmrBreak->stop();
    }
    updating_ = false;
    // Done after updating_ is cleared, so that whatever a focus change sets off is handled
    // normally.
    TakeFocus(m);
}

// The skill panel steps 180 twips to the left and the debug panel stands beside it;
// the window widens to hold both, its corner label going with the corner.
void FrmMenu::ShowDebugPanel() {
    // Remembered before widening, so that HideDebugPanel can go back to it.
    plainWidth_ = width();
    pnlSkill->move(pnlSkill->x() - Tw(180), pnlSkill->y());
    // QRect::right() is left + width - 1, hence the + 1. In twips, before rounding to pixels: the
    // skill panel moves from 3300 to 3120 and ends at 4920, the debug panel starts at 4980 and
    // ends at 7280, and the window becomes 7400 wide.
    pnlDebug->move(pnlSkill->geometry().right() + 1 + Tw(60), pnlSkill->y());
    setFixedSize(pnlDebug->geometry().right() + 1 + Tw(120), height());
    ClickMe->move(width() - ClickMe->width(), height() - ClickMe->height());
    pnlDebug->show();
}

// Debug mode ended (from the help pages): the menu as it was without the panel.
void FrmMenu::HideDebugPanel() {
    pnlDebug->hide();
    pnlSkill->move(pnlSkill->x() + Tw(180), pnlSkill->y());
    // Zero means the panel was never shown and there is no width to go back to. The resize comes
    // before the corner label's move, which reads the new width.
    if (plainWidth_ > 0) setFixedSize(plainWidth_, height());
    ClickMe->move(width() - ClickMe->width(), height() - ClickMe->height());
}

// The control the rules sent the player to ("Enter a Name." and the name box).
void FrmMenu::TakeFocus(MenuState& m) {
    const MenuFocus to = m.Focus;
    // The request is cleared before it is served, so it counts once; otherwise each later refresh
    // would pull the focus back to this control.
    m.Focus = MenuFocus::None;
    if (to == MenuFocus::Name)
        txtName->setFocus();
    else if (to == MenuFocus::MissionList)
        cboMissionType->setFocus();
}

void FrmMenu::Refresh() {
    // Does not go through ShowLook, so a refresh in the middle of a rule does not run
    // MenuActivated.
    ShowMenuState();
}

void FrmMenu::ShowLook() {
    MenuLook look = MenuActivated(g_, s_);
    updating_ = true;
    cmdNewClose->setText(QString::fromStdString(look.Caption));
    settingsEnabled_ = look.SettingsEnabled;
    // The skill bar is left out on purpose: ShowMenuState, called at the end, enables it from
    // settingsEnabled_ together with the rules' own condition.
    for (QWidget* w : std::initializer_list<QWidget*>{cboMissionType, chkUpgrades, vsbLength, txtName})
        w->setEnabled(look.SettingsEnabled);
    mnuSave->setEnabled(look.SaveEnabled);
    mnuEndMission->setEnabled(look.EndMissionEnabled);
    txtName->setEditText(QString::fromStdString(g_.st.PlayerName));
    cboMissionType->setCurrentIndex(g_.st.MissionType);
    chkUpgrades->setChecked(g_.st.UpgradesAllowed != 0);
    updating_ = false;
    ShowMenuState();
}

void FrmMenu::showEvent(QShowEvent* e) {
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // Must come before the focus is set below: a disabled name box cannot take the focus, and this
    // call is what enables it.
    ShowLook();
    QDialog::showEvent(e);
    // A player at the menu first names a captain; during a mission "&Close" waits.
    if (g_.st.GameInProgress)
        cmdNewClose->setFocus();
    else
        txtName->setFocus();
}

// The close box never just closes: during a mission it is "&Close", else "E&xit".
void FrmMenu::closeEvent(QCloseEvent* e) {
    // A close event counts as accepted unless ignored, and Qt would then hide the window whatever
    // the rules decide.
    e->ignore();
    if (g_.st.GameInProgress)
        ClosePressed(g_);
    else
        Exit();
}

void FrmMenu::keyPressEvent(QKeyEvent* e) {
    // QDialog would answer Escape with reject() and hide the window. Other keys keep their usual
    // meaning in a dialog.
    if (e->key() == Qt::Key_Escape) return;  // Escape does not close the menu
    QDialog::keyPressEvent(e);
}

void FrmMenu::TimedSaveTick() {
    // A tick that shows a message runs alone.
    tmrSavedGame->stop();
    // The qv:: is needed: without it the name would find this member function, which takes no
    // arguments.
    qv::TimedSaveTick(g_, s_.Menu);
    pnlTimedSave->setVisible(s_.Menu.TimedSaveBarShown);
    pnlTimedSave->SetPercent(s_.Menu.TimedSaveBarPercent);
    // Restarted only now, so a full second passes after the tick has ended, however long a message
    // stayed open.
    tmrSavedGame->start();
}

// Serves the controls that have no signal of their own for these events, and the code box.
// Returning true stops the event there; whatever is not handled goes on to QDialog.
bool FrmMenu::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == lblName) {
            NameLabelClicked(g_, s_, debugSwitch_);
            ShowMenuState();
            // The click may just have made the code box appear, and ShowMenuState has to show it
            // before it can take the focus.
            if (txtPassWord->isVisible()) txtPassWord->setFocus();
            return true;
        }
        if (o == pnlTimedSave) {
            TimedSaveBarClicked(g_);
            return true;
        }
        if (o == Bonus || o == ClickMe) {
            BonusClicked(g_, s_);
            ShowMenuState();
            return true;
        }
    }
    if (o == txtPassWord && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The rules get one number per key: 8 for Backspace, 13 for either Enter key, else the
        // character's code, so "A" arrives as 65. Zero means there is nothing to pass on, as for
        // Shift or an arrow key, whose text is empty.
        int key = 0;
        if (k->key() == Qt::Key_Backspace)
            key = 8;
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            key = 13;
        else if (k->text().size() == 1)
            key = k->text()[0].unicode();
        if (key) {
            CodeBoxKey(g_, s_, key);
            ShowMenuState();
        }
        return true;  // the box shows only what the rules put there
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace qv::ui
