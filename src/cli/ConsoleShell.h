// The terminal's face of the game: log lines print as they are appended, messages
// and questions print with their number, and answers come from a queue the script
// fills (or the default button when it is empty).
#pragma once

#include <deque>
#include <functional>
#include <vector>
#include <iosfwd>

#include "core/Shell.h"

namespace qv {

class ConsoleShell : public Shell {
public:
    ConsoleShell(std::ostream& out, bool showSounds) : out_(out), showSounds_(showSounds) {}

    int ShowMessage(int number, const std::string& text, int buttons, bool systemBox, bool question) override;
    void PlayWave(const std::string& path) override;
    void EndProgram() override { throw ProgramEnded(); }
    void LogAppended(const std::string& line) override;
    // A terminal has no editor to start: it names the file for the player to open.
    bool OpenTextFile(const std::string& path) override;

    void PlanetMessage(const std::string& caption, const std::string& text) override;
    int ChooseResponse(const std::vector<std::string>& options) override;


    void QueueAnswer(int code) { answers_.push_back(code); }
    // A modal window has no face on a terminal: what the console does while it
    // would be open (the countdown's seconds, the course a command typed, the
    // destroyed ship's pictures), each command group adding its own; then the
    // window counts as closed again.
    void ShowWindow(int id, bool modal) override {
        Shell::ShowWindow(id, modal);
        if (modal)
            for (const auto& run : WhileModal) run(id);
    }
    std::vector<std::function<void(int id)>> WhileModal;
    // The number window: prints what it asks and takes the next queued number, or
    // the number offered.
    double EnterNumber(const NumberRequest& r) override;
    void QueueNumber(double n) { numbers_.push_back(n); }
    // The option the next response window sends (0: Close).
    void QueueResponse(int option) { responses_.push_back(option); }
    // The file window of the next question for a file name: given the mode, it
    // returns the name chosen ("" when the window was cancelled). Used once; without
    // one the console takes the name proposed.
    void NextFileWindow(std::function<std::string(int mode)> window) { fileWindow_ = std::move(window); }
    std::string AskFileName(int mode, const std::string& proposed) override;
    // Forgets every answer, number and option still queued.
    void ClearQueues() {
        answers_.clear();
        numbers_.clear();
        responses_.clear();
    }

private:
    std::ostream& out_;
    bool showSounds_;
    std::deque<int> answers_;
    std::deque<double> numbers_;
    std::deque<int> responses_;
    std::function<std::string(int)> fileWindow_;
};

// A message text on one line: each line break shown as " | ".
std::string OneLine(const std::string& text);

}  // namespace qv
