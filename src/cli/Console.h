// The console's command interpreter: one command a line, `#` starts a comment.
// Each player command is one entry of the table, so new commands are one line each.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/ConsoleShell.h"
#include "core/Game.h"

namespace qv {

class Console {
public:
    Console(Game& g, ConsoleShell& shell, std::ostream& out);

    // Runs one line; returns false when the console should stop (quit).
    bool Execute(const std::string& line);

    using Handler = std::function<void(const std::vector<std::string>& args)>;
    void Add(const std::string& name, const std::string& usage, Handler h);
    // Runs after every command line, for what the console does in place of a
    // window's timer.
    void AfterEach(std::function<void()> f) { after_.push_back(std::move(f)); }
    // One clear error line; the game state stays as it was.
    void Error(const std::string& text);
    std::ostream& Out() { return out_; }
    ConsoleShell& Shell() { return shell_; }

private:
    struct Entry {
        std::string name, usage;
        Handler run;
    };
    void AddCore();
    void Get(const std::vector<std::string>& a);
    void Set(const std::vector<std::string>& a);
    void Key(const std::vector<std::string>& a);
    void Answer(const std::vector<std::string>& a);

    Game& g_;
    ConsoleShell& shell_;
    std::ostream& out_;
    std::vector<Entry> entries_;
    std::vector<std::function<void()>> after_;
    bool stop_ = false;
};

// The player commands of each part of the game, each in its own file.
void AddMissionCommands(Console& c, Game& g);  // new, srs, view, map, debug, tech
void AddShipCommands(Console& c, Game& g);     // nav, she, dam, repair, pass
void AddWeaponCommands(Console& c, Game& g);   // pha, tor
void AddSystemCommands(Console& c, Game& g);  // system, orbit, leave, inspect, energy, hail, beam, respond, notes, exit
void AddEndCommands(Console& c, Game& g);     // end, close, score
void AddSaveCommands(Console& c, Game& g);    // save, load
void AddTurnCommands(Console& c, Game& g);    // turn
void AddDisplayCommands(Console& c, Game& g);   // status, galaxy, report
void AddStarbaseCommands(Console& c, Game& g);  // dock

// Splits a line into words; double quotes keep blanks inside one word.
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace qv
