// The captain's service record: every finished mission (its date, captain, type,
// skill, length, ending and rating) kept in the player's data folder, so a player
// can see progress over time. The file, service-record.txt, is plain text, one
// mission a line with its fields separated by tabs, and is replaced whole through
// the one safe write; a damaged line is skipped, never fatal.
#pragma once

#include <string>
#include <vector>

#include "core/Game.h"

namespace qv {

struct ServiceEntry {
    std::string Date;  // "2026-12-20 14:05", local time
    std::string Captain;
    int MissionType = 0;  // 0..3
    int Skill = 1;
    int Length = 1;
    std::string Ending;    // "Completed", "Not completed", "Ship lost", "Ended"
    long long Rating = 0;  // tenths of a per cent
};

// The record file in the player's data folder.
std::string ServiceRecordFile();

// The missions on record, oldest first; a missing file is an empty record.
std::vector<ServiceEntry> ReadServiceRecord(const std::string& file);
// Adds one mission; returns "" or what went wrong (the record is then unchanged).
std::string AppendServiceRecord(const std::string& file, const ServiceEntry& e);

// The entry for the mission that has just ended, dated now.
ServiceEntry EntryForMission(const GameState& st, bool completed);
// Adds the mission just ended to the player's record; a record that cannot be
// written costs only that line, with a line in the output log saying so.
void RecordFinishedMission(Game& g, bool completed);

// The record as a table, newest first: one header line, then one line a mission.
std::vector<std::string> ServiceRecordLines(const std::vector<ServiceEntry>& entries);

// "Standard", "Clear Galaxy", "Exploratory", "Practice".
const char* MissionTypeName(int type);

}  // namespace qv
