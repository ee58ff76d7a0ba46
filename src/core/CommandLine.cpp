/*
 * Rebuilds one line from the program's arguments, then searches it for switches and a saved-game
 * path. Matching runs on an upper-case copy, but the path is cut from the original line so the
 * player's spelling survives.
 */
#include "core/CommandLine.h"

#include "core/Text.h"

namespace qv {

std::string JoinCommandLine(const std::vector<std::string>& args) {
    std::string line;
    for (const auto& a : args) {
        if (!line.empty()) line += ' ';
        line += a.find(' ') != std::string::npos ? "\"" + a + "\"" : a;
    }
    return line;
}

std::string SavedGameOnCommandLine(const std::string& line) {
    const std::string up = Upper(line);
    const size_t found = up.find(".QVW");
    // An extension at position 0 has no name in front of it and counts as no saved game.
    if (found == std::string::npos || found == 0) return "";
    const size_t end = found + 4;
    // Walk back to the blank before the name (positions 0-based here).
    long p = static_cast<long>(found);
    while (p > 0 && line[p] != ' ') --p;
    long start = line[p] == ' ' ? p + 1 : p;
    if (line.find('"') != std::string::npos) {
        // Going on back from that blank lets a quoted "My Games/A.QVW" start at "My" instead of
        // "Games".
        long q = p;
        while (q > 0 && line[q] != '"') --q;
        if (line[q] == '"') start = q + 1;
    }
    return line.substr(start, end - start);
}

StartOptions ParseCommandLine(const std::string& line) {
    const std::string up = Upper(line);
    StartOptions o;
    o.Fast = up.find("/FAST") != std::string::npos;
    o.Slow = up.find("/SLOW") != std::string::npos;
    o.NoPic = up.find("/NOPIC") != std::string::npos;
    o.Debug = up.find("/DEBUG") != std::string::npos;
    o.SavedGame = SavedGameOnCommandLine(line);
    return o;
}

}  // namespace qv
