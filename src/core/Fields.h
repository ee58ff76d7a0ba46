// One table of the state record's fields: name, kind, index ranges and where each
// element lives. The console's get/set/dump walk it, and the saved game follows it.
// Fields of the solar system records are named "SolarSystems.Name" and
// "SolarSystems.Planets.Code", indexed [slot][row][col] and [slot][row][col][planet].
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"

namespace qv {

enum class FieldKind { I16, I32, F32, F64, Text };

struct Field {
    std::string name;
    FieldKind kind;
    int dims = 0;
    int lo[4] = {};
    int hi[4] = {};
    std::function<void*(GameState&, const int* index)> at;
};

const std::vector<Field>& StateFields();
const Field* FindField(std::string_view name);

// A reference like "KnownGalaxy[3][6]" or "SolarSystems[1][2][3].Planets[4].Code"
// split into its field and indexes; returns an error text, empty when it parsed.
struct FieldRef {
    const Field* field = nullptr;
    int index[4] = {};
    int given = 0;  // how many indexes were written
};
std::string ParseFieldRef(std::string_view text, FieldRef& ref);

std::string FieldValueText(GameState& st, const Field& f, const int* index);
// Sets one element from text; returns an error text, empty on success.
std::string SetFieldValue(GameState& st, const Field& f, const int* index, std::string_view value);
// A field's value, or the whole array as nested lists, as JSON.
std::string FieldJson(GameState& st, const Field& f);
// The whole record as one JSON object keyed by field name.
std::string DumpJson(GameState& st);

}  // namespace qv
