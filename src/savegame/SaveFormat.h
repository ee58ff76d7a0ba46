// The layouts of the saved game's state text, each stated once as a table: which
// fields of the record go on which lines, in which order, and how the loops over
// their indexes run. The writer and the readers both walk these tables through the
// record's table of fields, so a layout cannot be written one way and read another.
#pragma once

#include <string>
#include <vector>

#include "core/Fields.h"

namespace qv {

// One loop over one index of a field: the index `dim` runs lo..hi. Loops are listed
// outer first.
struct SaveLoop {
    int dim, lo, hi;
};

// One statement kind of a layout.
enum class SaveItemKind {
    NameLine,     // line 1, raw: the version mark and the captain's name
    Line,         // one line holding the listed fields, separated by commas
    Each,         // one field, one element a line, in the order of the loops
    Dropped,      // lines the old layout holds whose values are not kept
    SystemNames,  // the old layout's eight ship system names, one a line
    Systems,      // the solar system records: for row, column, slot of each quadrant
};

// A name standing in a line for a value that is read and dropped, and for the old
// layout's captain's name, which the player is asked about.
inline constexpr const char* kDroppedValue = "-";
inline constexpr const char* kOldCaptainName = "@Name";

struct SaveItem {
    int group;  // the group number of the version-11 layout (0 in the old layout)
    SaveItemKind kind;
    std::vector<std::string> fields;   // Line: the fields; Each: one field
    std::vector<SaveLoop> loops = {};  // Each
    int count = 0;                     // Dropped: how many lines
    bool version11Only = false;        // absent in version 10
    // Resolved through the table of fields when the layout is built (nullptr for
    // the stand-ins above).
    std::vector<const Field*> resolved = {};
};

// The layout of versions 11 and 10 (version 10 leaves out the items marked so).
const std::vector<SaveItem>& ScrambledLayout();
// The old plain layout, version 0.
const std::vector<SaveItem>& PlainLayout();

// A solar system record of the game file: the system's own fields, one a line, then
// for planet 1 to 10 the planet's fields, one a line.
const std::vector<const Field*>& SystemRecordFields();
const std::vector<const Field*>& PlanetRecordFields();
// A system's name is always stored 20 characters long, blank padded or cut.
inline constexpr size_t kSystemNameWidth = 20;

// Every field of the record that the version-11 layout carries.
std::vector<std::string> SavedFieldNames();

// The texts of the state text: a text is stored in double quotes, and a text that
// holds a double quote or a line break (which the line format cannot carry) is
// stored in a reversible form of our own, in which a marker character stands before
// a letter naming what was there. Texts without those characters stay as they are.
std::string EncodeText(const std::string& text);
std::string DecodeText(const std::string& stored);

// Numbers as the state text writes them: whole numbers plainly, singles with up to
// seven significant digits, the technology level (a double) plainly, a point as the
// decimal separator and no blanks.
std::string SaveNumberText(const GameState& st, const Field& f, const int* index);

}  // namespace qv
