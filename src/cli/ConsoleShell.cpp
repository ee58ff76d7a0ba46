/*
 * Prints what the game shows as bracketed lines of text and takes the player's replies from
 * queues. Answers, numbers and response options each have their own queue, used first in, first
 * out, one item per window. Nothing here waits for input, so replies must be queued before the
 * command that asks for them; an empty queue gives the default button, the number offered or a
 * closed window.
 */
#include "cli/ConsoleShell.h"

#include <algorithm>
#include <ostream>

#include "core/Messages.h"
#include "core/Text.h"

namespace qv {

std::string OneLine(const std::string& text) {
    return ReplaceNewLines(text, " | ");
}

int ConsoleShell::ShowMessage(int number, const std::string& text, int buttons, bool, bool question) {
    out_ << (question ? "[query " : "[message ") << number << "] " << OneLine(text) << "\n";
    ButtonRow row = ButtonsFor(buttons);
    int answer = row.answers[row.defaultIndex];
    // Plain messages take from this queue as well as questions, and the code is not compared with
    // the buttons shown. A script must therefore queue one code for each box in the order they
    // appear.
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    out_ << "[answer " << answer << " " << AnswerCaption(answer) << "]\n";
    out_.flush();
    return answer;
}

double ConsoleShell::EnterNumber(const NumberRequest& r) {
    double n = r.Start;
    if (!numbers_.empty()) {
        n = numbers_.front();
        numbers_.pop_front();
    }
    // std::clamp is undefined when the lower limit exceeds the upper, so a reversed pair is taken
    // as no limit. With limits 0 and 10, a queued 12 becomes 10.
    if (r.Minimum <= r.Maximum) n = std::clamp(n, r.Minimum, r.Maximum);  // typing holds it inside the limits
    out_ << "[number " << r.Caption << "] " << OneLine(r.Message) << " [" << n << " " << r.Unit << "]\n";
    return n;
}

void ConsoleShell::PlayWave(const std::string& path) {
    if (!showSounds_) return;
    auto slash = path.find_last_of("/\\");
    out_ << "[sound " << (slash == std::string::npos ? path : path.substr(slash + 1)) << "]\n";
}

void ConsoleShell::PlanetMessage(const std::string& caption, const std::string& text) {
    out_ << "[planet " << caption << "] " << OneLine(text) << "\n";
}

// The response window: its options print; the one queued is sent, none closes it.
int ConsoleShell::ChooseResponse(const std::vector<std::string>& options) {
    out_ << "[Choose a Message]\n";
    for (size_t i = 0; i < options.size(); ++i) out_ << "[option " << i + 1 << "] " << options[i] << "\n";
    int chosen = 0;
    if (!responses_.empty()) {
        chosen = responses_.front();
        responses_.pop_front();
    }
    out_ << (chosen > 0 ? "[send " + std::to_string(chosen) + "]" : std::string("[close]")) << "\n";
    return chosen;
}

void ConsoleShell::LogAppended(const std::string& line) {
    out_ << line << "\n";
}

bool ConsoleShell::OpenTextFile(const std::string& path) {
    out_ << "[open " << path << "]\n";
    return true;
}

}  // namespace qv
