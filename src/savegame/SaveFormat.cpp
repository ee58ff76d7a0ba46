/*
 * Turns the written-out layouts of the state text into tables whose names are already tied to the
 * record's fields, and converts single texts and numbers to their stored form. Each layout is
 * built on the first call that asks for it and then kept, so the references handed out stay valid.
 * A name the record lacks throws at that moment, before the layout's first line is written or
 * read. EncodeText and DecodeText undo each other and have to change together.
 */
#include "savegame/SaveFormat.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace qv {
namespace {

using K = SaveItemKind;

// Loops of the grids: row 1 to 8, within a row column 1 to 8.
const std::vector<SaveLoop> kGrid = {{0, 1, 8}, {1, 1, 8}};
// A single loop over index 0, for fields with one index. Both ends are included, so Over(0, 10)
// stands for eleven lines.
std::vector<SaveLoop> Over(int lo, int hi) {
    return {{0, lo, hi}};
}

// The state text of version 11, group by group. Groups 8, 9 and 15 are not in
// version 10 files.
std::vector<SaveItem> Version11Table() {
    return {
        {1, K::NameLine, {"PlayerName"}, {}},
        {2, K::Each, {"SectorMap"}, kGrid},
        {3, K::Each, {"SpareGrid"}, kGrid},
        {4, K::Each, {"KnownGalaxy"}, kGrid},
        {5, K::Each, {"Galaxy"}, kGrid},
        {6, K::Each, {"CloakedShips"}, kGrid},
        {7,
         K::Line,
         {"PrevQuadCol", "RepairSystem", "SelectingSectors", "SelectingQuadrant", "TorpedoClass", "SensorRange",
          "ShieldsManual", "TurnDone", "TechLevel"},
         {}},
        {8, K::Line, {"MissionType", "UpgradesAllowed", "SystemsTarget", "SystemCount", "SkipActivate"}, {}, 0, true},
        {9, K::Line, {"ContactMission", "KeepTech", "InhabitedFound", "InhabitedCount"}, {}, 0, true},
        {10, K::Each, {"UpgradeCounts"}, Over(1, 5)},
        {11,
         K::Line,
         {"MaxShields", "Shields", "Docked", "SoundOn", "WarpFactor", "EvadeChance", "NeedTactical", "BonusDays",
          "Energy", "MaxEnergy", "MaxTorpedoes", "Torpedoes", "Torpedoes2", "MaxTorpedoes2", "QuadEnemyCount",
          "QuadStars", "QuadStarbase", "AttackPending", "ReservedCounter"},
         {}},
        {12,
         K::Line,
         {"KillTarget", "EnemiesLeft", "EnemyTotal", "DaysLeft", "DaysTotal", "EnemyBasesCaptured", "TimesDocked",
          "SystemsVisited", "HabitablePlanetsFound", "TreatiesFormed", "GameLength", "SkillLevel", "DockedEnemies",
          "EnemyBaseDestroyed", "TimesShotStarbase", "EnemiesCaptured", "StarbaseMaxEnergy", "EnemyBaseMaxStrength",
          "Condition"},
         {}},
        {13,
         K::Line,
         {"Probes", "MaxProbes", "LastQuadRow", "LastQuadCol", "EnemyBaseKnown", "ExtraSkillEarned", "BaseRechargeDays",
          "StarbaseCount", "StarbasesNotSaved", "StarbasesSaved", "StarbasesLost", "ShipDestroyed",
          "FirstScanQuadrants", "QuadRow", "QuadCol", "SectorRow", "SectorCol", "PrevQuadRow"},
         {}},
        {14,
         K::Line,
         {"AssimilatorStrength", "AssimilatorCountdown", "AssimilatorGain", "StarsAssimilated", "AssimilatorComing",
          "AssimilatorsDestroyed"},
         {}},
        {15, K::Line, {"AssimilatorWait", "AssimilatorFollowed", "StarbasesAssimilated"}, {}, 0, true},
        // Starbase b's field f is StarbaseTable[b][f]: fields outer, starbases inner.
        {16, K::Each, {"StarbaseTable"}, {{1, 0, 3}, {0, 0, 3}}},
        // Field 0 of a starbase's sector is a place the record does not keep: it is
        // written as 0 and dropped when read.
        {17, K::Each, {"StarbaseSectors"}, {{1, 0, 2}, {0, 0, 3}}},
        {18, K::Each, {"QuadEnemies"}, {{1, 1, 4}, {0, 1, 10}}},
        {19, K::Each, {"QuadCloaked"}, {{1, 1, 2}, {0, 1, 5}}},
        {20, K::Each, {"AssimilatorPos"}, Over(1, 4)},
        {21, K::Each, {"SystemDamage"}, Over(1, 8)},
        {22, K::Each, {"QuadEnemyStrength"}, Over(0, 10)},
        {23, K::Each, {"EnemyBase"}, Over(0, 5)},
        {24, K::Each, {"StarbaseDistress"}, Over(0, 3)},
        {25, K::Each, {"ShieldColours"}, Over(1, 7)},
        {26, K::Each, {"QuadEnemyCaptured"}, Over(1, 10)},
        {27, K::Each, {"QuadCloakedStrength"}, Over(1, 5)},
        {28, K::Line, {"Rank"}, {}},
        {29, K::Systems, {}, {}},
    };
}

// The earliest layout, plain text, read directly. Values it holds that the game no
// longer keeps stand as "-"; the order of those blocks and of the starbase sectors
// (row then column for starbases 1 to 3) is our own, as is the writer of such files.
std::vector<SaveItem> Version0Table() {
    const char* D = kDroppedValue;
    // Group 0 throughout keeps these entries clear of the reader's special handling of group 10.
    // The four Dropped blocks take up 20 + 8 + 5 + 13 = 46 lines, which must be present though
    // their contents are ignored.
    return {
        {0,
         K::Line,
         {kOldCaptainName, "StarbasesNotSaved", "StarbasesLost", "StarbasesSaved", "EnemyBasesCaptured", "TimesDocked",
          "TimesShotStarbase"},
         {}},
        {0,
         K::Line,
         {"EnemiesLeft", "KillTarget", "EnemiesCaptured", "DaysLeft", "DaysTotal", "Energy", "Shields", "Torpedoes",
          "MaxTorpedoes", "EnemyBaseDestroyed"},
         {}},
        {0,
         K::Line,
         {"MaxShields", "MaxEnergy", "SkillLevel", "GameLength", "Probes", "SystemsVisited", "HabitablePlanetsFound",
          "TreatiesFormed", "ShipDestroyed"},
         {}},
        {0,
         K::Line,
         {"DockedEnemies", "StarbaseMaxEnergy", "EnemyBaseMaxStrength", "Condition", "BaseRechargeDays",
          "StarbaseCount", D},
         {}},
        {0,
         K::Line,
         {D, D, D, D, D, "QuadRow", "QuadCol", "SectorRow", "SectorCol", "LastQuadRow", "LastQuadCol", "QuadEnemyCount",
          "QuadStars", "QuadStarbase"},
         {}},
        {0, K::Each, {"StarbaseDistress"}, Over(1, 3)},
        {0, K::Each, {"EnemyBase"}, Over(0, 5)},
        {0, K::Each, {"Galaxy"}, kGrid},
        {0, K::Each, {"KnownGalaxy"}, kGrid},
        {0, K::Each, {"StarbaseTable"}, {{1, 0, 3}, {0, 0, 3}}},
        {0, K::Each, {"StarbaseSectors"}, {{0, 1, 3}, {1, 1, 2}}},
        {0, K::Each, {"QuadEnemies"}, {{1, 1, 4}, {0, 1, 10}}},
        {0, K::Dropped, {}, {}, 20},
        {0, K::Dropped, {}, {}, 8},
        {0, K::Each, {"SectorMap"}, kGrid},
        {0, K::Dropped, {}, {}, 5},
        {0, K::Dropped, {}, {}, 13},
        {0, K::Each, {"SystemDamage"}, Over(1, 8)},
        {0, K::SystemNames, {}, {}},
        {0, K::Each, {"QuadEnemyStrength"}, Over(1, 10)},
        {0, K::Each, {"QuadEnemyCaptured"}, Over(1, 10)},
    };
}

// A missing field is a mistake in the tables and not in a player's file, hence a logic_error and
// not the StateTextError that bad input raises.
const Field* MustFind(const std::string& name) {
    const Field* f = FindField(name);
    if (!f) throw std::logic_error("the saved game names a field the record lacks: " + name);
    return f;
}

std::vector<SaveItem> Resolved(std::vector<SaveItem> items) {
    for (SaveItem& item : items)
        for (const std::string& name : item.fields)
            item.resolved.push_back(name == kDroppedValue || name == kOldCaptainName ? nullptr : MustFind(name));
    return items;
}

// The prefix is put before each name for the lookup, so "SolarSystems." and "Name" find
// "SolarSystems.Name". The order given is the order of the lines in the record.
std::vector<const Field*> ResolvedList(const std::string& prefix, std::initializer_list<const char*> names) {
    std::vector<const Field*> r;
    for (const char* n : names) r.push_back(MustFind(prefix + n));
    return r;
}

constexpr char kTextMarker = '\x1A';

}  // namespace

const std::vector<SaveItem>& ScrambledLayout() {
    // If the resolving throws, the static stays unbuilt and the next call tries again.
    static const std::vector<SaveItem> layout = Resolved(Version11Table());
    return layout;
}

const std::vector<SaveItem>& PlainLayout() {
    static const std::vector<SaveItem> layout = Resolved(Version0Table());
    return layout;
}

const std::vector<const Field*>& SystemRecordFields() {
    // Seven lines for a system and seven for each of its ten planets make a record of 7 + 10 * 7 =
    // 77 lines. The reader and the writer both recognise the name by its full field name to give
    // it its fixed width.
    static const std::vector<const Field*> fields = ResolvedList(
        "SolarSystems.", {"Name", "PlanetCount", "StarType", "SectorRow", "SectorCol", "Visited", "Notes"});
    return fields;
}

const std::vector<const Field*>& PlanetRecordFields() {
    static const std::vector<const Field*> fields =
        ResolvedList("SolarSystems.Planets.", {"Orbit", "Size", "Moons", "Code", "Class", "OrbitStamp", "Flags"});
    return fields;
}

std::vector<std::string> SavedFieldNames() {
    // The set drops repeated names and sorts them, so the result is in alphabetical order and not
    // in the order of the file.
    std::set<std::string> names;
    for (const SaveItem& item : ScrambledLayout())
        for (const Field* f : item.resolved)
            if (f) names.insert(f->name);
    for (const Field* f : SystemRecordFields()) names.insert(f->name);
    for (const Field* f : PlanetRecordFields()) names.insert(f->name);
    return {names.begin(), names.end()};
}

// The result holds no double quote, CR or LF, which is what lets a text sit between quotes on one
// line. The text a"b becomes a, the marker, q, b. A marker in the text itself becomes the marker
// and m, so decoding cannot take it for one of ours.
std::string EncodeText(const std::string& text) {
    if (text.find_first_of(std::string("\"\r\n") + kTextMarker) == std::string::npos) return text;
    std::string r;
    for (char c : text) {
        switch (c) {
            case '"': r += kTextMarker, r += 'q'; break;
            case '\r': r += kTextMarker, r += 'r'; break;
            case '\n': r += kTextMarker, r += 'n'; break;
            case kTextMarker: r += kTextMarker, r += 'm'; break;
            default: r += c;
        }
    }
    return r;
}

std::string DecodeText(const std::string& stored) {
    if (stored.find(kTextMarker) == std::string::npos) return stored;
    std::string r;
    for (size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        // A marker at the very end has no letter after it and is kept. The test also keeps the
        // look at stored[i + 1] inside the text.
        if (c != kTextMarker || i + 1 == stored.size()) {
            r += c;
            continue;
        }
        switch (stored[i + 1]) {
            case 'q': r += '"'; break;
            case 'r': r += '\r'; break;
            case 'n': r += '\n'; break;
            case 'm': r += kTextMarker; break;
            // The `continue` belongs to the for loop and passes over the extra step below, so the
            // character after the marker is then looked at in its own right.
            default: r += c; continue;  // not one of ours: kept as it stands
        }
        // Steps over the letter just used; the loop's own step passes the marker.
        ++i;
    }
    return r;
}

std::string SaveNumberText(const GameState& st, const Field& f, const int* index) {
    // The cast is only there because `at` wants a state it could change; nothing is written
    // through the pointer. The index has to lie inside the field's range.
    const void* p = f.at(const_cast<GameState&>(st), index);
    char buf[40];
    switch (f.kind) {
        case FieldKind::I16: return std::to_string(*static_cast<const int16_t*>(p));
        case FieldKind::I32: return std::to_string(*static_cast<const int32_t*>(p));
        case FieldKind::F32: {
            const float v = *static_cast<const float*>(p);
            // Seven digits write the single nearest to 0.1 as 0.1 and not as 0.100000001. Infinity
            // and NaN are written as 0, since the reader refuses both and the file would not load
            // again. The decimal point depends on the C library's numeric locale: under one with a
            // decimal comma, 1.5 would come out as 1,5 and count as two values on a shared line.
            std::snprintf(buf, sizeof buf, "%.7g", std::isfinite(v) ? static_cast<double>(v) : 0.0);
            return buf;
        }
        case FieldKind::F64: {
            const double v = *static_cast<const double*>(p);
            std::snprintf(buf, sizeof buf, "%.15g", std::isfinite(v) ? v : 0.0);
            return buf;
        }
        case FieldKind::Text: break;
    }
    // Reached by text fields only; the writer quotes those itself and does not send them here.
    return "0";
}

}  // namespace qv
