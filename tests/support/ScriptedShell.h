// A shell for rules tests: records every message, sound and window call, and
// answers questions from a queue (the default button when the queue is empty).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Messages.h"
#include "core/Shell.h"

namespace qv::test {

struct ShownMessage {
    int number;
    std::string text;
    int buttons;
    bool systemBox;
    bool question;
};

class ScriptedShell : public Shell {
public:
    int ShowMessage(int number, const std::string& text, int buttons, bool systemBox, bool question) override {
        messages.push_back({number, text, buttons, systemBox, question});
        if (!answers.empty()) {
            int a = answers.front();
            answers.pop_front();
            return a;
        }
        ButtonRow row = ButtonsFor(buttons);
        return row.answers[row.defaultIndex];
    }
    void PlayWave(const std::string& path) override { sounds.push_back(path); }
    // The number window: the next queued number, or the one offered.
    double EnterNumber(const NumberRequest& r) override {
        numberRequests.push_back(r);
        if (numbers.empty()) return r.Start;
        const double n = numbers.front();
        numbers.pop_front();
        return n;
    }
    void EndProgram() override {
        ended = true;
        throw ProgramEnded();
    }
    void LogAppended(const std::string& line) override { logLines.push_back(line); }
    void RedrawGalaxy() override { ++galaxyRedraws; }
    void RepaintWindow(int id) override { repaints.push_back(id); }
    void RaiseWindow(int id) override { raised.push_back(id); }
    void BusyPointer(bool on) override { pointer.push_back(on); }
    void ShowWindow(int id, bool modal) override {
        shownWindows.push_back(id);
        Shell::ShowWindow(id, modal);
        if (modal && whileModal) whileModal(id);
    }

    void PlanetMessage(const std::string& caption, const std::string& text) override {
        planetMessages.push_back({caption, text});
    }
    int ChooseResponse(const std::vector<std::string>& options) override {
        responseWindows.push_back(options);
        if (responses.empty()) return 0;
        const int r = responses.front();
        responses.pop_front();
        return r;
    }
    // Text questions: the next queued reply (nullopt cancels); the proposal when empty.
    bool AskText(const std::string& title, const std::string& prompt, std::string& answer) override {
        textPrompts.push_back(title + "|" + prompt + "|" + answer);
        if (textAnswers.empty()) return true;
        std::optional<std::string> a = textAnswers.front();
        textAnswers.pop_front();
        if (!a) return false;
        answer = *a;
        return true;
    }
    bool OpenTextFile(const std::string& path) override {
        openedFiles.push_back(path);
        return true;
    }
    // What the player does in a modal window before it returns (a test's stand-in
    // for the window's controls).
    std::function<void(int id)> whileModal;

    // The file window: answered from `fileNames` (the proposal when it is empty);
    // each call's proposal is kept.
    std::string AskFileName(int mode, const std::string& proposed) override {
        fileRequests.push_back({mode, proposed});
        if (fileNames.empty()) return proposed;
        std::string name = fileNames.front();
        fileNames.pop_front();
        return name;
    }

    std::deque<int> answers;
    std::deque<double> numbers;
    std::vector<NumberRequest> numberRequests;
    std::deque<std::string> fileNames;
    std::vector<std::pair<int, std::string>> fileRequests;
    // Options the response window sends, in order (0: Close); empty closes it.
    std::deque<int> responses;
    std::vector<std::pair<std::string, std::string>> planetMessages;  // caption, text
    std::vector<std::vector<std::string>> responseWindows;
    std::deque<std::optional<std::string>> textAnswers;
    std::vector<std::string> textPrompts;
    std::vector<std::string> openedFiles;
    std::vector<ShownMessage> messages;
    std::vector<std::string> sounds;
    std::vector<std::string> logLines;
    std::vector<int> shownWindows;
    int galaxyRedraws = 0;
    std::vector<int> repaints;  // windows repainted, in order
    std::vector<int> raised;    // windows lifted to the top, in order
    std::vector<bool> pointer;  // the busy pointer switched on (true) and off, in order
    bool ended = false;
};

}  // namespace qv::test
