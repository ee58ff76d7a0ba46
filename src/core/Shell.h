// The port between the rules and everything a person sees or hears. The rules call
// only this class; the Qt program, the console and the tests each supply their own.
// The base keeps which windows are showing, so a front end without real windows
// (the console, the tests) still answers the rules' visibility questions.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/Settings.h"

namespace qv {

// Message box answers.
enum Answer : int { kOK = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7 };

// What the number window asks for: its texts, the number it starts at, the range
// and the step of its scroll bar.
struct NumberRequest {
    std::string Message, Caption, Unit;
    double Start = 0, Minimum = 0, Maximum = 0, Scale = 1;
};

// A window's place on the screen, or the screen's own, in pixels.
struct WindowRect {
    int X = 0, Y = 0, W = 0, H = 0;
};

// Thrown by shells that cannot end the process (the tests) when the rules end the program.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("program ended") {}
};

class Shell {
public:
    virtual ~Shell() = default;

    // A message with buttons (a style code as in the message rules); returns the
    // answer code. `systemBox` picks the system's standard box over the game's own
    // silent window. `number` is the message's switch number (-1 always shown),
    // passed for front ends that print it.
    virtual int ShowMessage(int number, const std::string& text, int buttons, bool systemBox, bool question) = 0;
    // Starts playing a wave file and returns at once; a new sound replaces one playing.
    virtual void PlayWave(const std::string& path) = 0;
    // Ends the program at once, saving nothing.
    virtual void EndProgram() = 0;

    // The output log gained a line / was emptied.
    virtual void LogAppended(const std::string& /*line*/) {}
    virtual void LogCleared() {}

    // Repaints.
    virtual void RepaintWindow(int /*id*/) {}
    virtual void RedrawGalaxy() {}
    virtual void Pause(int /*ms*/) {}

    // Windows of the window list.
    // A modal window has closed again by the time the call returns.
    virtual void ShowWindow(int id, bool modal) {
        if (!modal) SetShown(id, true);
    }
    virtual void HideWindow(int id) { SetShown(id, false); }
    virtual bool IsVisible(int id) const { return id >= 1 && id <= kWindowCount && shown_[id]; }
    virtual void BringToFront(int /*id*/) {}
    // The general help window, shown modally (the panel's "Help").
    virtual void ShowGeneralHelp() {}
    // The small greeting window, shown modally until it hides itself.
    virtual void ShowGreeting() {}
    // Lifts a showing window above the others without taking the keyboard from the
    // window that has it (the gauges and the information strip at each end of turn).
    virtual void RaiseWindow(int /*id*/) {}
    // The busy pointer while a turn is being worked out and while the windows come
    // back after the first main menu: one pointer, on or off.
    virtual void BusyPointer(bool /*on*/) {}

    // The number window, shown modally; returns the number it shows when closed,
    // or a number above the maximum when the player cancelled. A shell without the
    // window takes the number offered.
    virtual double EnterNumber(const NumberRequest& r) { return r.Start; }

    // Lets events run until the game's own message window has closed.
    virtual void WaitForMessageWindow() {}
    // Asks for the file of a saved game: mode 0 to load one, 1 to save one, with
    // `proposed` as the suggested name. Returns the name chosen, empty when the
    // player cancels. Front ends without a file window take the proposal.
    virtual std::string AskFileName(int /*mode*/, const std::string& proposed) { return proposed; }
    // The one-line notice ("Auto Saving..."); returns 0 or an error number.
    virtual int ShowWaitMessage(bool /*show*/, const std::string& /*text*/) { return 0; }

    // A planet's message has appeared in the solar system panel, under its caption.
    virtual void PlanetMessage(const std::string& /*caption*/, const std::string& /*text*/) {}
    // The response window with the options' captions; returns the option sent (1..)
    // or 0 when the window was closed without one.
    virtual int ChooseResponse(const std::vector<std::string>& /*options*/) { return 0; }
    // A question answered with a line of text; `answer` holds the proposal going in
    // and the reply coming out. False when the player cancels. A front end without
    // a keyboard takes the proposal.
    virtual bool AskText(const std::string& /*title*/, const std::string& /*prompt*/, std::string& /*answer*/) {
        return true;
    }
    // Where window `id` stands (its normal, not minimised place), and moving it
    // there; the base keeps the places for front ends without real windows.
    virtual WindowRect WindowPlace(int id) const { return ValidId(id) ? places_[id] : WindowRect{}; }
    virtual void PlaceWindow(int id, const WindowRect& r) {
        if (ValidId(id)) places_[id] = r;
    }
    // The screen the windows are kept on.
    virtual WindowRect ScreenArea() const { return screen_; }
    void SetScreenArea(const WindowRect& r) { screen_ = r; }
    // Puts the look of the settings on the screen: the output log's font and
    // colours, the command panel's shape and, with `background`, the background
    // window. False when the background picture could not be loaded.
    virtual bool ShowLook(const Settings& /*s*/, bool /*background*/) { return true; }

    // The player's desktop folder as the desktop itself knows it; "" when unknown.
    virtual std::string DesktopFolder() const { return ""; }
    // Opens a text file in the player's own editor; false when nothing could open it.
    virtual bool OpenTextFile(const std::string& /*path*/) { return false; }

protected:
    static bool ValidId(int id) { return id >= 1 && id <= kWindowCount; }
    void SetShown(int id, bool v) {
        if (id >= 1 && id <= kWindowCount) shown_[id] = v;
    }

private:
    bool shown_[kWindowCount + 1] = {};
    WindowRect places_[kWindowCount + 1] = {};
    WindowRect screen_{0, 0, 1024, 768};
};

}  // namespace qv
