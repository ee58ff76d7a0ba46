/*
 * Turns lines of text into calls of command handlers. The constructor fills one table with the
 * built-in commands and those of each command group, and Execute looks up a line's first word
 * there and passes the handler the remaining words. Handlers report mistakes through Error, which
 * prints a line and lets the session go on. Quitting only sets a flag, which Execute hands back as
 * its result once the handler and the after-command hooks have run.
 */
#include "cli/Console.h"

#include <ostream>

#include "core/Fields.h"
#include "core/Panel.h"
#include "turn/Commands.h"

namespace qv {

// Quotes are dropped and only switch blanks between separator and text, so name="Jean Luc" becomes
// the single word name=Jean Luc. An unclosed quote runs to the end of the line.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Marks a word as begun even if no character follows, so that "" yields an empty word
            // instead of vanishing.
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any) words.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) words.push_back(cur);
    return words;
}

// The order of these calls is the order in which help lists the commands. Lookup takes the first
// entry with a matching name, so a later entry under the same name would never run.
Console::Console(Game& g, ConsoleShell& shell, std::ostream& out) : g_(g), shell_(shell), out_(out) {
    AddCore();
    AddMissionCommands(*this, g);
    AddShipCommands(*this, g);
    AddWeaponCommands(*this, g);
    AddSystemCommands(*this, g);
    AddEndCommands(*this, g);
    AddSaveCommands(*this, g);
    AddTurnCommands(*this, g);
    AddDisplayCommands(*this, g);
    AddStarbaseCommands(*this, g);
}

void Console::Add(const std::string& name, const std::string& usage, Handler h) {
    entries_.push_back({name, usage, std::move(h)});
}

void Console::Error(const std::string& text) {
    out_ << "error: " << text << "\n";
}

// These handlers capture `this`, so they work on the console that registered them. Help walks the
// table when it is run and so also lists commands added later.
void Console::AddCore() {
    Add("help", "help                 list the commands", [this](const auto&) {
        for (const auto& e : entries_) out_ << e.usage << "\n";
    });
    Add("get", "get FIELD[i][j]      print a field or one element", [this](const auto& a) { Get(a); });
    Add("set", "set FIELD[i][j] V    change one element", [this](const auto& a) { Set(a); });
    Add("dump", "dump                 the whole state record as JSON",
        [this](const auto&) { out_ << DumpJson(g_.st) << "\n"; });
    Add("key", "key C                press a key of the command panel (esc for Escape)",
        [this](const auto& a) { Key(a); });
    Add("answer", "answer CODE...       answers for the next questions (6 Yes, 7 No, 1 OK, 2 Cancel, ...)",
        [this](const auto& a) { Answer(a); });
    Add("lrs", "lrs                  the long range scan command",
        [this](const auto&) { RunCommand(g_, Command::LRS); });
    Add("quit", "quit                 leave the game", [this](const auto&) { stop_ = true; });
}

void Console::Get(const std::vector<std::string>& a) {
    if (a.size() != 1) return Error("usage: get FIELD[i][j]");
    FieldRef ref;
    if (auto err = ParseFieldRef(a[0], ref); !err.empty()) return Error(err);
    // An array field named without indexes prints whole as JSON; a plain field or an indexed
    // element prints as a single value.
    std::string value = ref.given == 0 && ref.field->dims > 0 ? FieldJson(g_.st, *ref.field)
                                                              : FieldValueText(g_.st, *ref.field, ref.index);
    out_ << a[0] << " = " << value << "\n";
}

void Console::Set(const std::vector<std::string>& a) {
    if (a.size() != 2) return Error("usage: set FIELD[i][j] VALUE");
    FieldRef ref;
    if (auto err = ParseFieldRef(a[0], ref); !err.empty()) return Error(err);
    // Set changes one element at a time, so each dimension needs its index: a field of two
    // dimensions is refused with one index or none.
    if (ref.given != ref.field->dims) return Error(a[0] + " needs " + std::to_string(ref.field->dims) + " index(es)");
    if (auto err = SetFieldValue(g_.st, *ref.field, ref.index, a[1]); !err.empty()) return Error(err);
}

void Console::Key(const std::vector<std::string>& a) {
    if (a.size() != 1) return Error("usage: key C");
    int key = 0;
    if (a[0] == "esc")
        key = 27;
    else if (a[0].size() == 1)
        key = static_cast<unsigned char>(a[0][0]);
    else
        return Error("a key is one character or esc: " + a[0]);
    PanelKeyPress(g_, key);
}

void Console::Answer(const std::vector<std::string>& a) {
    if (a.empty()) return Error("usage: answer CODE...");
    std::vector<int> codes;
    for (const auto& w : a) {
        // The whole list is checked before anything is queued, so "answer 6 9" queues nothing
        // rather than leaving a stray 6 for the next question.
        if (w.size() != 1 || w[0] < '1' || w[0] > '7') return Error("an answer code is 1..7: " + w);
        codes.push_back(w[0] - '0');
    }
    for (int c : codes) shell_.QueueAnswer(c);
}

bool Console::Execute(const std::string& rawLine) {
    std::string line = rawLine;
    // The comment is cut before quotes are looked at, so a # inside double quotes ends the line as
    // well.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    auto words = SplitWords(line);
    // A blank or comment-only line runs no handler and no after-command hook.
    if (words.empty()) return !stop_;
    std::string name = words[0];
    words.erase(words.begin());
    for (const auto& e : entries_)
        if (e.name == name) {
            // A handler must not call Add: growing the table could move the entry whose function
            // is still running. The hooks that follow run even when the handler reported an error.
            e.run(words);
            for (const auto& f : after_) f();
            return !stop_;
        }
    Error("unknown command " + name + " (try help)");
    return !stop_;
}

}  // namespace qv
