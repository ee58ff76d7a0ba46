/*
 * Buttons, keys and start-up all meet here and are handed to the command rules. A click goes
 * through Press, and a key through the event filter, which watches this window, its buttons and
 * whatever was given to TakeKeysFrom; both then call Refresh and park the focus on cmdScapeGoat.
 * Until Startup clears starting_, commands, panel clicks and activations are held back. Startup
 * must run in its written order, since later steps use settings, windows and measurements that
 * earlier ones supply.
 */
#include "ui/FrmCommands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include "core/Messages.h"
#include "core/Mission.h"
#include "core/Sound.h"
#include "core/Startup.h"
#include "core/Windows.h"
#include "displays/SystemButtons.h"
#include "persist/SettingsFile.h"
#include "savegame/SavedGames.h"
#include "turn/Commands.h"
#include "turn/EndOfTurn.h"
#include "ui/Accessibility.h"
#include "ui/FrmBackground.h"
#include "ui/QtShell.h"
#include "ui/Twips.h"
#include "ui/WindowFlags.h"

namespace qv::ui {
namespace {

// This is the reading order in both shapes. The buttons themselves are stored in buttons_ by the
// command's enum value, not by their place here.
constexpr Command kTallOrder[] = {Command::NAV, Command::SRS,  Command::LRS,     Command::PHA,  Command::TOR,
                                  Command::SHE, Command::DAM,  Command::COM,     Command::PRO,  Command::HYP,
                                  Command::DES, Command::Menu, Command::Options, Command::Quit, Command::Help};

// Widths in twips. The last tall row, 735 + 495 + 615, comes to 1845, the same as three ordinary
// buttons of 615, so the block has straight edges.
int ButtonWidth(Command c) {
    if (c == Command::Options) return 735;
    if (c == Command::Quit) return 495;
    return 615;
}
constexpr int kButtonHeight = 315;

}  // namespace

FrmCommands::FrmCommands(Game& g, QtShell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      g_(g),
      shell_(shell) {
    setObjectName("frmCommands");
    setWindowTitle(WindowCaption(frmCommands));
    cmdScapeGoat = new QPushButton(this);
    cmdScapeGoat->setObjectName("cmdScapeGoat");
    cmdScapeGoat->setGeometry(0, 0, 1, 1);
    cmdScapeGoat->installEventFilter(this);
    for (Command c : kTallOrder) {
        auto* b = new QPushButton(CommandCaption(c), this);
        b->setObjectName(QString("cmd") + CommandCaption(c));
        b->resize(TwSize(ButtonWidth(c), kButtonHeight));
        b->setFocusPolicy(Qt::TabFocus);  // Tab walks the buttons, Space presses one
        b->setToolTip(QString::fromStdString(CommandTip(c)));
        // A key press goes to the widget with the focus, so each button needs the filter for
        // command keys to work after Tab.
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, c] { Press(c); });
        buttons_[static_cast<int>(c)] = b;
    }
    installEventFilter(this);
    LayOut(g.opt.CommandBar);
}

// A panel narrower than its caption needs is widened, the buttons centred in it.
void FrmCommands::LayOut(const std::string& shape) {
    // Any text other than "Long" gives the tall layout.
    const bool longBar = shape == "Long";
    int x = 0, y = 0, width = 0;
    for (int i = 0; i < 15; ++i) {
        QPushButton* b = buttons_[static_cast<int>(kTallOrder[i])];
        // A new row starts before buttons 3, 6, 9 and 12, which makes five rows.
        if (!longBar && i > 0 && i % 3 == 0) {
            x = 0;
            y += Tw(kButtonHeight);
        }
        b->move(x, y);
        x += b->width();
        width = std::max(width, x);
    }
    const int wide = WidthForTitle(width, windowTitle(), true);
    // One of the sixteen slots has no button and stays null. The shift does not add up over
    // repeated calls, because the loop above has just placed every button from 0 again.
    for (QPushButton* b : buttons_)
        if (b) b->move(b->x() + (wide - width) / 2, b->y());
    setFixedSize(wide, y + Tw(kButtonHeight));
}

void FrmCommands::Refresh() {
    for (Command c : kTallOrder) {
        QPushButton* b = Button(c);
        const ControlLook look = CommandButtonLook(g_.st, c);
        b->setVisible(look.visible);
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, PaletteColour(look.colour));
        b->setPalette(p);
        // A colour other than black is also given in words, for those who cannot see it.
        SayState(b, look.colour != kColourBlack ? "damaged" : "");
    }
}

void FrmCommands::Press(Command c) {
    if (starting_) return;
    RunCommand(g_, c);
    Refresh();
    cmdScapeGoat->setFocus();
}

void FrmCommands::TakeKeysFrom(QWidget* w) {
    w->installEventFilter(this);
    // Only children that exist at the time of the call are covered, so call this once the window
    // is built.
    for (QWidget* child : w->findChildren<QWidget*>()) child->installEventFilter(this);
}

void FrmCommands::ComeForward() {
    if (!isVisible()) return;
    raise();
    activateWindow();
}

bool FrmCommands::eventFilter(QObject* o, QEvent* e) {
    // The briefing show takes its own keys (Escape ends it).
    if (e->type() == QEvent::KeyPress && !g_.views.screens.Briefing.Running) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Escape is set to 27 by hand; other keys count only if they produce exactly one
        // character. Arrow and function keys, which have no text, give 0 and pass on.
        int key = k->key() == Qt::Key_Escape ? 27 : (k->text().size() == 1 ? k->text()[0].unicode() : 0);
        // A key without a command goes on to the widget that has the focus.
        if (key && CommandForKey(key) != Command::None && !starting_) {
            PanelKeyPress(g_, key);
            Refresh();
            cmdScapeGoat->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void FrmCommands::mousePressEvent(QMouseEvent*) {
    if (!starting_) PanelClick(g_);
}

void FrmCommands::changeEvent(QEvent* e) {
    // The event also comes when the window loses activation, hence the isActiveWindow test.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !starting_) PanelActivateRules(g_);
    QWidget::changeEvent(e);
}

void FrmCommands::ShowStartupWindows() {
    const int order[] = {frmSRS, frmOutput, frmStatus, frmGalaxy, frmBars, frmInfo, frmCOM};
    for (int id : order) {
        if (QWidget* w = shell_.Window(id)) {
            w->show();
            // repaint draws at once; start-up is still running, and an ordinary update would wait
            // for the event loop.
            w->repaint();
        }
    }
}

void FrmCommands::Startup(const StartOptions& options, bool noMenu) {
    // Steps 1 to 5 and 7 (switches, folders, devices, seed, tables) ran in the rules
    // before the windows were made; here the windows' share follows in order.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().left(), y());
    ReadSettings(g_, "General");
    // The constructor laid the buttons out before the settings were read, so it is done again with
    // the shape just loaded.
    LayOut(g_.opt.CommandBar);
    auto* background = dynamic_cast<FrmBackground*>(shell_.Window(frmBackground));
    if (background) {
        if (!options.NoPic && !background->HasPicture())
            background->LoadPicture(QString::fromStdString(g_.st.PicturesFolder + "INTRO.BMP"));
        background->SetColour(PaletteColour(0));
        background->show();
        background->repaint();
    }
    PlaySound(g_, "SPACE.WAV");
    show();
    ShowStartupWindows();
    // The frame's size is known only once the window is on screen, so this must come after show.
    // It is the whole frame height less the client height, in twips.
    g_.st.TitleBarHeight = static_cast<int16_t>(ToTwips(frameGeometry().height() - geometry().height()));
    // After the title picture the background is what the settings say.
    shell_.ShowLook(g_.opt, true);
    if (background && g_.opt.BackGround == "None") background->hide();
    StartupDefaults(g_);
    // Calling an empty std::function would throw, so it is optional.
    if (FillNameLists) FillNameLists();
    LoadCommandLineGame(g_, options);
    // From here on commands and activations get through, with defaults set and any named game
    // loaded.
    starting_ = false;
    Refresh();
    raise();
    activateWindow();
    cmdScapeGoat->setFocus();
    if (noMenu) {
        emit StartupDone();
        return;
    }
    // The zero timer lets Startup return to the event loop first; the signal goes out before the
    // first activation. With noMenu the signal is sent directly and PanelActivate is not called
    // here.
    QTimer::singleShot(0, this, [this] {
        emit StartupDone();
        PanelActivate();
    });
}

void FrmCommands::PanelActivate() {
    PanelActivateRules(g_);
    if (activatedOnce_) return;
    // Set before the call below, so that an activation arriving while it runs does not start it a
    // second time.
    activatedOnce_ = true;
    FirstPanelActivation(g_);
    Refresh();
}

}  // namespace qv::ui
