/*
 * Keeps a text file with one line per finished mission and lays the entries out as a table.
 * RecordFinishedMission builds an entry from the game state, and AppendServiceRecord reads the old
 * entries, adds the new one and has the whole file replaced. Reading skips lines that do not
 * parse, so they are also gone after the next append.
 */
#include "mission/ServiceRecord.h"

#include <ctime>
#include <sstream>

#include "core/Messages.h"
#include "core/Text.h"
#include "mission/Rating.h"
#include "persist/SafeFile.h"
#include "persist/UserFolders.h"

namespace qv {
namespace {

// Tabs and line breaks in a captain's name would break the line apart.
std::string Clean(std::string s) {
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return s;
}

// The order of the fields must match the indexes in ParseLine. Cleaning the text fields keeps the
// line at exactly seven parts.
std::string LineOf(const ServiceEntry& e) {
    return Clean(e.Date) + "\t" + Clean(e.Captain) + "\t" + std::to_string(e.MissionType) + "\t" +
           std::to_string(e.Skill) + "\t" + std::to_string(e.Length) + "\t" + Clean(e.Ending) + "\t" +
           std::to_string(e.Rating) + "\n";
}

bool ToNumber(const std::string& s, long long lo, long long hi, long long& out) {
    // At most 12 characters keeps the value well inside a long long, so std::stoll below cannot
    // overflow and throw.
    if (s.empty() || s.size() > 12) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    // A lone "-" has no digits and is refused.
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    out = std::stoll(s);
    return out >= lo && out <= hi;
}

bool ParseLine(const std::string& line, ServiceEntry& e) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string part;
    while (std::getline(ss, part, '\t')) f.push_back(part);
    // An empty field between two tabs still counts as a part, so a line without a captain's name
    // is accepted.
    if (f.size() != 7) return false;
    long long type, skill, length, rating;
    // The skill may go up to 99 so that a bonus-level mission, with skill 20, can be read back.
    if (!ToNumber(f[2], 0, 3, type) || !ToNumber(f[3], 1, 99, skill) || !ToNumber(f[4], 1, 9, length) ||
        !ToNumber(f[6], -1000000, 1000000, rating))
        return false;
    e = {f[0], f[1], static_cast<int>(type), static_cast<int>(skill), static_cast<int>(length), f[5], rating};
    return true;
}

std::string Pad(const std::string& s, size_t width) {
    // Text that fills its column still gets one blank, so a long name pushes the rest of the row
    // along instead of running into it.
    return s.size() >= width ? s + " " : s + std::string(width - s.size(), ' ');
}

}  // namespace

const char* MissionTypeName(int type) {
    static const char* const names[] = {"Standard", "Clear Galaxy", "Exploratory", "Practice"};
    return type >= 0 && type <= 3 ? names[type] : "Standard";
}

std::string ServiceRecordFile() {
    return DataFolder() + "/service-record.txt";
}

std::vector<ServiceEntry> ReadServiceRecord(const std::string& file) {
    std::vector<ServiceEntry> entries;
    std::string text;
    // A file that cannot be read gives an empty list and no error.
    if (!ReadWholeFile(file, text)) return entries;
    std::stringstream ss(text);
    std::string line;
    while (std::getline(ss, line)) {
        // std::getline removes only the line feed, so a file with Windows line ends would leave a
        // carriage return on the rating and fail the number check.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ServiceEntry e;
        if (ParseLine(line, e)) entries.push_back(e);
    }
    return entries;
}

std::string AppendServiceRecord(const std::string& file, const ServiceEntry& e) {
    std::string text;
    for (const ServiceEntry& old : ReadServiceRecord(file)) text += LineOf(old);
    text += LineOf(e);
    return ReplaceFile(file, text);
}

ServiceEntry EntryForMission(const GameState& st, bool completed) {
    ServiceEntry e;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills our own structure, not the buffer that localtime shares between callers.
    localtime_r(&now, &local);
    char date[32];
    // The text is 16 characters long, which fits the buffer and the 17-wide date column.
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local);
    e.Date = date;
    e.Captain = st.PlayerName;
    // ParseLine refuses types outside 0..3, so an unset type of -1 is stored as 0 to keep the line
    // readable.
    e.MissionType = st.MissionType >= 0 && st.MissionType <= 3 ? st.MissionType : 0;
    e.Skill = st.SkillLevel;
    e.Length = st.GameLength;
    // A lost ship is tested first and so outranks both Practice and a completed goal.
    if (st.ShipDestroyed)
        e.Ending = "Ship lost";
    else if (st.MissionType == kPractice)
        e.Ending = "Ended";
    else
        e.Ending = completed ? "Completed" : "Not completed";
    e.Rating = RatingOf(st);
    return e;
}

void RecordFinishedMission(Game& g, bool completed) {
    if (g.st.PlayerName.empty()) return;
    const std::string why = AppendServiceRecord(ServiceRecordFile(), EntryForMission(g.st, completed));
    // A failed write costs only the record: the player gets a line in the output and the game goes
    // on.
    if (!why.empty()) PrintOutput(g, "The service record could not be written: " + why);
}

std::vector<std::string> ServiceRecordLines(const std::vector<ServiceEntry>& entries) {
    std::vector<std::string> lines;
    // These widths must match those of the rows below, or the headings no longer stand over their
    // columns.
    lines.push_back(Pad("Date", 17) + Pad("Captain", 16) + Pad("Mission", 13) + Pad("Skill", 6) + Pad("Length", 7) +
                    Pad("Ending", 14) + "Rating");
    // The file has the oldest mission first, so walking backwards puts the newest at the top.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        lines.push_back(Pad(it->Date, 17) + Pad(it->Captain, 16) + Pad(MissionTypeName(it->MissionType), 13) +
                        Pad(Trim(static_cast<long long>(it->Skill)), 6) +
                        Pad(Trim(static_cast<long long>(it->Length)), 7) + Pad(it->Ending, 14) +
                        RatingText(it->Rating));
    return lines;
}

}  // namespace qv
