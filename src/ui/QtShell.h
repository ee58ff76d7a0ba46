// The rules' port to the real program: messages in the game's own window or the
// system box, sounds through the audio back end, the 31 windows of the window list,
// repaints, and pauses that let the screen repaint while the CPU stays idle.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/GameState.h"
#include "core/Shell.h"

namespace qv {
struct Game;
}

namespace qv::ui {

class FrmEgg;
class FrmHelp;
class FrmOutput;
class FrmQuiet;
class FrmShowMessage;
class SoundPlayer;

class QtShell : public Shell {
public:
    QtShell();
    ~QtShell() override;

    // Windows are made once the game exists. The shell owns every window given to it
    // (the 31 of the window list and its own message windows) and deletes them in
    // DestroyWindows, which the program calls while the game still exists.
    void Attach(Game& g, FrmOutput* output, FrmQuiet* quiet, FrmShowMessage* wait);
    void SetWindow(int id, QWidget* w);
    // A window the game first shows later is made the first time anything asks for
    // it, and then fitted out by `WindowMade` as the windows made at start were.
    void SetWindowMaker(int id, std::function<QWidget*()> make);
    std::function<void(int id, QWidget* w)> WindowMade;
    // Takes a window that is not one of the 31 (a dialog, the message windows).
    void Adopt(QWidget* w);
    void DestroyWindows();
    // The help window the panel's "Help" opens and the greeting, each made when it
    // is first opened (and adopted then).
    void SetHelpWindows(std::function<FrmHelp*()> help, std::function<FrmEgg*()> greeting) {
        help_ = std::move(help);
        greeting_ = std::move(greeting);
    }
    // The window of the list, made now if it was waiting for its first showing.
    QWidget* Window(int id) const;
    // The window only if it has been made: what was never made shows nothing.
    QWidget* MadeWindow(int id) const { return (id >= 1 && id <= kWindowCount) ? windows_[id] : nullptr; }

    int ShowMessage(int number, const std::string& text, int buttons, bool systemBox, bool question) override;
    void PlayWave(const std::string& path) override;
    void EndProgram() override;
    void LogAppended(const std::string& line) override;
    void LogCleared() override;
    void RepaintWindow(int id) override;
    void RedrawGalaxy() override;
    void Pause(int ms) override;
    void ShowWindow(int id, bool modal) override;
    void HideWindow(int id) override;
    bool IsVisible(int id) const override;
    void BringToFront(int id) override;
    void RaiseWindow(int id) override;
    void BusyPointer(bool on) override;
    void ShowGeneralHelp() override;
    void ShowGreeting() override;
    int ShowWaitMessage(bool show, const std::string& text) override;
    // The game's file window on the saves folder, for saved games (".QVW").
    std::string AskFileName(int mode, const std::string& proposed) override;
    WindowRect WindowPlace(int id) const override;
    void PlaceWindow(int id, const WindowRect& r) override;
    WindowRect ScreenArea() const override;
    bool ShowLook(const Settings& s, bool background) override;
    void WaitForMessageWindow() override;
    double EnterNumber(const NumberRequest& r) override;
    void PlanetMessage(const std::string& caption, const std::string& text) override;
    int ChooseResponse(const std::vector<std::string>& options) override;
    bool AskText(const std::string& title, const std::string& prompt, std::string& answer) override;
    std::string DesktopFolder() const override;
    bool OpenTextFile(const std::string& path) override;

    // The sound player, which main loads once the panel is first idle.
    SoundPlayer& Sound() { return *sound_; }

    // How long one repaint of the scan view holds the picture.
    static constexpr int kScanRepaintMs = 10;

private:
    Game* g_ = nullptr;
    std::array<QWidget*, kWindowCount + 1> windows_{};
    std::array<std::function<QWidget*()>, kWindowCount + 1> makers_{};
    FrmOutput* output_ = nullptr;
    FrmQuiet* quiet_ = nullptr;
    FrmShowMessage* wait_ = nullptr;
    std::function<FrmHelp*()> help_;
    std::function<FrmEgg*()> greeting_;
    std::unique_ptr<SoundPlayer> sound_;
    std::vector<std::unique_ptr<QWidget>> owned_;  // in the order they were made
    bool busy_ = false;                            // the busy pointer is showing
};

}  // namespace qv::ui
