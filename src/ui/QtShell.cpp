/*
 * Carries out the rules' requests with Qt widgets. Windows are held twice: windows_ finds them by
 * id, while owned_ decides their lifetime. A list window is either set directly or left as a maker
 * that runs when Window first asks for it; calls that only touch what is already there go through
 * MadeWindow and make nothing. Modal showings, messages and pauses run nested event loops, so
 * other code of the program can run before such a call returns. Attach comes before the calls that
 * need the game or the message windows, and DestroyWindows ends the use of them all.
 */
#include "ui/QtShell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

#include "core/Game.h"
#include "core/Windows.h"
#include "persist/UserFolders.h"
#include "savegame/SaveGame.h"
#include "ui/FrmBackground.h"
#include "ui/FrmCommands.h"
#include "ui/FrmEgg.h"
#include "ui/FrmFile.h"
#include "ui/FrmGetNumber.h"
#include "ui/FrmHelp.h"
#include "ui/FrmOutput.h"
#include "ui/FrmQuiet.h"
#include "ui/FrmRespond.h"
#include "ui/FrmShowMessage.h"
#include "ui/ModalRunner.h"
#include "ui/PlaceholderWindow.h"
#include "ui/Refreshable.h"
#include "ui/SoundPlayer.h"
#include "ui/SystemBox.h"
#include "ui/Twips.h"

namespace qv::ui {

QtShell::QtShell() : sound_(std::make_unique<SoundPlayer>()) {}
QtShell::~QtShell() {
    DestroyWindows();
}

void QtShell::Attach(Game& g, FrmOutput* output, FrmQuiet* quiet, FrmShowMessage* wait) {
    g_ = &g;
    output_ = output;
    quiet_ = quiet;
    wait_ = wait;
    Adopt(quiet);
    Adopt(wait);
}

void QtShell::Adopt(QWidget* w) {
    if (!w) return;
    // A widget can arrive twice, through Attach and through SetWindow; two owners of one pointer
    // would delete it twice.
    for (const auto& o : owned_)
        if (o.get() == w) return;
    owned_.emplace_back(w);
}

void QtShell::SetWindow(int id, QWidget* w) {
    if (id < 1 || id > kWindowCount) return;
    windows_[id] = w;
    Adopt(w);
}

void QtShell::SetWindowMaker(int id, std::function<QWidget*()> make) {
    // A maker is ignored once the id has a window, so it cannot replace one in use.
    if (id < 1 || id > kWindowCount || windows_[id]) return;
    makers_[id] = std::move(make);
}

// Asking for a window is what makes it: every caller sees a real window, and one
// the player never opens costs nothing at start.
QWidget* QtShell::Window(int id) const {
    if (id < 1 || id > kWindowCount) return nullptr;
    if (windows_[id] || !makers_[id]) return windows_[id];
    auto* self = const_cast<QtShell*>(this);
    // The maker is taken out of its slot before it runs: if it asks for the same id meanwhile, it
    // gets null and not a second window. SetWindow then comes before WindowMade, so the hook can
    // already find the window by its id.
    auto make = std::move(self->makers_[id]);
    self->makers_[id] = nullptr;
    QWidget* w = make();
    self->SetWindow(id, w);
    if (w && WindowMade) WindowMade(id, w);
    return w;
}

// The last made goes first: a window may point at one made before it.
void QtShell::DestroyWindows() {
    // Every pointer and maker is dropped before the first deletion, so a call that comes back here
    // from a window's destructor finds nothing to touch and makes nothing new. A second call, as
    // from the destructor, finds the lists empty and does no harm.
    windows_.fill(nullptr);
    makers_.fill(nullptr);
    help_ = nullptr;
    greeting_ = nullptr;
    WindowMade = nullptr;
    output_ = nullptr;
    quiet_ = nullptr;
    wait_ = nullptr;
    while (!owned_.empty()) owned_.pop_back();
}

int QtShell::ShowMessage(int, const std::string& text, int buttons, bool systemBox, bool) {
    // Without the message window, as before Attach, the system box takes every message.
    if (systemBox || !quiet_) {
        QWidget* parent = QApplication::activeWindow();
        return ShowSystemBox(parent, "Quarvesk", MessageText(text), buttons);
    }
    quiet_->PrepareMessageWindow(MessageText(text), buttons);
    // Run gives the answer before the window is cleared for the next message.
    int answer = quiet_->Run();
    quiet_->ClearMessageWindow();
    return answer;
}

void QtShell::PlayWave(const std::string& path) {
    sound_->Play(QString::fromStdString(path));
}

void QtShell::EndProgram() {
    // _Exit runs no destructors or exit handlers and need not flush the C streams, so they are
    // flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
}

void QtShell::LogAppended(const std::string& line) {
    if (output_) output_->Append(QString::fromStdString(line));
}

void QtShell::LogCleared() {
    if (output_) output_->ClearLines();
}

// A repaint of the scan view is also the beat of its animations (a beam stays up
// for a few repaints): each one holds the picture for a moment, idly.
void QtShell::RepaintWindow(int id) {
    QWidget* w = MadeWindow(id);  // one not made yet is refreshed as it is first shown
    if (!w) return;
    // A hidden window is refreshed too; just the painting and the pause below are left out for it.
    if (auto* r = dynamic_cast<Refreshable*>(w)) r->Refresh();
    if (!w->isVisible()) return;
    // repaint() paints at once, where update() would wait for the event loop and could merge
    // several steps of an animation into one.
    w->repaint();
    if (id == frmSRS) Pause(kScanRepaintMs);
}

void QtShell::RedrawGalaxy() {
    RepaintWindow(frmGalaxy);
}

void QtShell::Pause(int ms) {
    if (g_ && g_->st.FastMode) ms = 0;
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // Timers and repaints go on during the wait; clicks and keys are held back and delivered
    // afterwards, so the player cannot start another command in the middle of a pause.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtShell::ShowWindow(int id, bool modal) {
    if (id == frmEgg) {  // outside the window list: its own modal showing
        ShowGreeting();
        return;
    }
    QWidget* w = Window(id);
    if (!w) return;
    if (auto* p = dynamic_cast<PlaceholderWindow*>(w); p && p->IsCommandWindow()) return;
    if (auto* r = dynamic_cast<Refreshable*>(w)) r->Refresh();
    // A window with its own RunModal is tried before the dialog case. One that is neither is shown
    // modeless even if modal was asked for, and the call returns at once.
    if (auto* m = dynamic_cast<ModalRunner*>(w); m && modal) {
        m->RunModal();
        return;
    }
    auto* d = dynamic_cast<QDialog*>(w);
    if (modal && d) {
        d->exec();
        return;
    }
    w->show();
    w->raise();
}

void QtShell::HideWindow(int id) {
    if (QWidget* w = MadeWindow(id)) w->hide();
}

bool QtShell::IsVisible(int id) const {
    QWidget* w = MadeWindow(id);
    return w && w->isVisible();
}

void QtShell::BringToFront(int id) {
    // Window makes the window if need be, while HideWindow and RaiseWindow leave an unmade one
    // alone.
    if (QWidget* w = Window(id)) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void QtShell::RaiseWindow(int id) {
    if (QWidget* w = MadeWindow(id); w && w->isVisible()) w->raise();
}

// The pointer is one state, as the game sees it: turning it on twice needs one off.
void QtShell::BusyPointer(bool on) {
    // Qt stacks override cursors, so a repeated set would need as many restores.
    if (on == busy_) return;
    busy_ = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtShell::ShowGeneralHelp() {
    if (help_) help_()->Open();
}

void QtShell::ShowGreeting() {
    if (greeting_) greeting_()->Open();
}

std::string QtShell::AskFileName(int mode, const std::string& proposed) {
    if (mode != 0 && mode != 1) return "";
    if (!g_) return "";
    FrmFile window(*g_, QApplication::activeWindow());
    return window.Ask(mode, proposed);
}

WindowRect QtShell::WindowPlace(int id) const {
    QWidget* w = Window(id);
    if (!w) return Shell::WindowPlace(id);
    const QRect r = w->isMinimized() || w->isMaximized() ? w->normalGeometry() : w->frameGeometry();
    return {r.x(), r.y(), w->frameGeometry().width(), w->frameGeometry().height()};
}

void QtShell::PlaceWindow(int id, const WindowRect& r) {
    QWidget* w = Window(id);
    if (!w) return Shell::PlaceWindow(id, r);
    // Done before the move, so that the new place applies to the window in its normal state.
    if (w->isMinimized() || w->isMaximized()) w->showNormal();
    w->move(r.X, r.Y);
    // Only the output log keeps its size; the others have the size of their layout.
    if (id == frmOutput && r.W > 0 && r.H > 0) {
        // resize() takes the size without the frame, while the stored size includes it. With a
        // frame adding 8 by 34, a stored 400 by 300 becomes 392 by 266.
        const QSize frame = w->frameGeometry().size() - w->size();
        w->resize(std::max(1, r.W - frame.width()), std::max(1, r.H - frame.height()));
    }
}

WindowRect QtShell::ScreenArea() const {
    QScreen* s = QGuiApplication::primaryScreen();
    const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    return {r.x(), r.y(), r.width(), r.height()};
}

bool QtShell::ShowLook(const Settings& s, bool background) {
    if (output_)
        output_->SetLook(s.OutputFontSize, s.OutputFontBold, s.OutputFontItalics, StoredColour(s.OutputBackColor),
                         StoredColour(s.OutputForeColor));
    // Window and not MadeWindow, so the command window is made here if it was still waiting.
    if (auto* commands = dynamic_cast<FrmCommands*>(Window(frmCommands))) commands->LayOut(s.CommandBar);
    auto* back = dynamic_cast<FrmBackground*>(Window(frmBackground));
    // The result is false in one case: a picture was wanted and the background has none after
    // loading. Settings other than "Picture" and "Color" just remove the picture.
    if (!background || !back) return true;
    if (s.BackGround == "Picture") {
        back->LoadPicture(QString::fromStdString(s.Picture));
        back->repaint();
        return back->HasPicture();
    }
    if (s.BackGround == "Color") {
        back->RemovePicture();
        back->SetColour(StoredColour(s.Color));
    } else {
        back->RemovePicture();
    }
    return true;
}

int QtShell::ShowWaitMessage(bool show, const std::string& text) {
    if (!wait_) return 0;
    if (!show) {
        wait_->hide();
        return 0;
    }
    // A modeless notice cannot show over a modal window.
    if (QApplication::activeModalWidget()) return 401;
    // An empty text keeps the words of the previous notice.
    if (!text.empty()) wait_->lblMessage->setText(QString::fromStdString(text));
    wait_->show();
    // Painted now, as the caller may go on working without returning to the event loop.
    wait_->repaint();
    return 0;
}

}  // namespace qv::ui

namespace qv::ui {

// The panel shows the message from its model.
void QtShell::PlanetMessage(const std::string&, const std::string&) {
    RepaintWindow(frmSSControl);
}

int QtShell::ChooseResponse(const std::vector<std::string>& options) {
    QWidget* panel = MadeWindow(frmSSControl);
    FrmRespond window(options, panel && panel->isVisible() ? panel : nullptr);
    window.exec();
    return window.Chosen();
}

// Sleeps until an event comes, then looks again. quiet_ is tested each time round because an event
// may have led to DestroyWindows.
void QtShell::WaitForMessageWindow() {
    while (quiet_ && quiet_->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace qv::ui

namespace qv::ui {

// The number window is made for each question and goes when it is answered.
double QtShell::EnterNumber(const NumberRequest& r) {
    FrmGetNumber dialog(QApplication::activeWindow());
    return dialog.Run(r);
}

bool QtShell::AskText(const std::string& title, const std::string& prompt, std::string& answer) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(title),
                              QString::fromStdString(prompt), QLineEdit::Normal, QString::fromStdString(answer), &ok);
    // answer is both the proposed text and the result; on Cancel it keeps what the caller passed
    // in.
    if (!ok) return false;
    answer = text.toStdString();
    return true;
}

std::string QtShell::DesktopFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
}

// The player's own editor, through the desktop: a file URL, never a command line.
bool QtShell::OpenTextFile(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace qv::ui
