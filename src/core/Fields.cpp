/*
 * Keeps a table describing the fields of GameState by name, kind, index ranges and an accessor
 * giving the address of one element. The table is built once by expanding the field list in
 * StateFields.inc through macros. Lookup by name, reading, writing and the JSON dump then work
 * from that table, so they need no code of their own for single fields. An accessor does no range
 * check: indexes must be valid before it is called.
 */
#include "core/Fields.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <type_traits>

namespace qv {
namespace {

// Array extents are stripped first, so int16_t[5] counts as I16. Whatever is none of the four
// number types becomes Text, and the readers and writers cast Text to std::string, so a field of a
// new type needs its own kind here and in their switches.
template <class T>
constexpr FieldKind KindOf() {
    using E = std::remove_all_extents_t<T>;
    if constexpr (std::is_same_v<E, int16_t>) return FieldKind::I16;
    if constexpr (std::is_same_v<E, int32_t>) return FieldKind::I32;
    if constexpr (std::is_same_v<E, float>) return FieldKind::F32;
    if constexpr (std::is_same_v<E, double>) return FieldKind::F64;
    return FieldKind::Text;
}

class Builder {
public:
    std::vector<Field> fields;
    // The lower and upper bounds must have equal length, since the dimension count is taken from
    // the lower ones alone. Empty lists describe a plain value with no index.
    void Add(const std::string& name, FieldKind kind, const std::vector<int>& lo, const std::vector<int>& hi,
             std::function<void*(GameState&, const int*)> at) {
        Field f;
        f.name = name;
        f.kind = kind;
        f.dims = static_cast<int>(lo.size());
        int k = 0;
        for (int v : lo) f.lo[k++] = v;
        k = 0;
        for (int v : hi) f.hi[k++] = v;
        f.at = std::move(at);
        fields.push_back(std::move(f));
    }
};

// A solar system record's fields under a group name ("SolarSystems" with three
// indexes, "CurrentSystem" with none), then its planets' fields with one more.
template <class RecordAt>
void AddSystemFields(Builder& b, const std::string& group, std::initializer_list<int> lo,
                     std::initializer_list<int> hi, RecordAt recordAt) {
    const int dims = static_cast<int>(lo.size());
// The accessor captures recordAt by value because it is kept in the table long after this call has
// returned.
#define QV_ADD_SYSTEM_FIELD(type, name, init)                                                     \
    b.Add((group + "." #name).c_str(), KindOf<type>(), lo, hi,                                   \
          [recordAt](GameState& s, const int* i) -> void* { return &recordAt(s, i).name; });
    QV_SOLAR_SYSTEM_FIELDS(QV_ADD_SYSTEM_FIELD)
#undef QV_ADD_SYSTEM_FIELD
    std::vector<int> plo(lo), phi(hi);
    // The planet index comes after the record's own, at position dims: i[3] for SolarSystems, i[0]
    // for CurrentSystem.
    plo.push_back(1);
    phi.push_back(10);
#define QV_ADD_PLANET_FIELD(type, name, init)                                                     \
    b.Add((group + ".Planets." #name).c_str(), KindOf<type>(), plo, phi,                         \
          [recordAt, dims](GameState& s, const int* i) -> void* {                                 \
              return &recordAt(s, i).Planets[i[dims]].name;                                       \
          });
    QV_PLANET_FIELDS(QV_ADD_PLANET_FIELD)
#undef QV_ADD_PLANET_FIELD
}

// Each macro turns one entry of the list into an Add call, so the order of entries in
// StateFields.inc is the order of the table and of the dump.
std::vector<Field> BuildFields() {
    Builder b;
#define QV_FIELD(type, name, init) \
    b.Add(#name, KindOf<type>(), {}, {}, [](GameState& s, const int*) -> void* { return &s.name; });
#define QV_ARRAY1(type, name, lo, hi) \
    b.Add(#name, KindOf<type>(), {lo}, {hi}, [](GameState& s, const int* i) -> void* { return &s.name[i[0]]; });
#define QV_ARRAY2(type, name, lo1, hi1, lo2, hi2)                          \
    b.Add(#name, KindOf<type>(), {lo1, lo2}, {hi1, hi2},                  \
          [](GameState& s, const int* i) -> void* { return &s.name[i[0]][i[1]]; });
// Bounds here are inclusive and must fit the array declared in GameState; DumpJson repeats the
// same 4, 8 and 8 in its loops.
#define QV_SYSTEMS(name)                                                          \
    AddSystemFields(b, #name, {1, 1, 1}, {4, 8, 8}, [](GameState& s, const int* i) -> SolarSystem& { \
        return s.name[i[0]][i[1]][i[2]];                                          \
    });
#define QV_SYSTEM(name) \
    AddSystemFields(b, #name, {}, {}, [](GameState& s, const int*) -> SolarSystem& { return s.name; });
#include "core/StateFields.inc"
#undef QV_FIELD
#undef QV_ARRAY1
#undef QV_ARRAY2
#undef QV_SYSTEMS
#undef QV_SYSTEM
    return std::move(b.fields);
}

std::string JsonString(const std::string& s) {
    std::string r = "\"";
    // Reading bytes as unsigned matters: where char is signed, a byte of 0x80 or more would be
    // negative, pass the test below 0x20 and be escaped wrongly. Such bytes are copied unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            case '\t': r += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    r += buf;
                } else {
                    r += static_cast<char>(c);
                }
        }
    }
    return r + "\"";
}

// The number of significant digits follows the type: with 7 a float set to 0.1 prints as 0.1, not
// as 0.100000001.
std::string NumberText(double v, int digits) {
    // JSON has no infinity or NaN, so these are written as 0 to keep the output parseable.
    if (!std::isfinite(v)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    return buf;
}

std::string ElementJson(GameState& st, const Field& f, const int* index) {
    if (f.kind == FieldKind::Text) return JsonString(*static_cast<std::string*>(f.at(st, index)));
    return FieldValueText(st, f, index);
}

// Nested lists over the field's index ranges from dimension d on.
std::string ArrayJson(GameState& st, const Field& f, int* index, int d) {
    // Once all dimensions are fixed, index names a single element; a field without dimensions
    // arrives here at once and yields a bare value with no brackets.
    if (d == f.dims) return ElementJson(st, f, index);
    std::string r = "[";
    // Lists begin at the lower bound, so for a field running from 1 to 3 the first JSON entry is
    // element 1.
    for (int i = f.lo[d]; i <= f.hi[d]; ++i) {
        if (i > f.lo[d]) r += ",";
        index[d] = i;
        r += ArrayJson(st, f, index, d + 1);
    }
    return r + "]";
}

bool InRange(const Field& f, const int* index) {
    for (int d = 0; d < f.dims; ++d)
        if (index[d] < f.lo[d] || index[d] > f.hi[d]) return false;
    return true;
}

// One solar system record as a JSON object, its planets as a list.
std::string SystemJson(GameState& st, const std::string& group, int* index, int recordDims) {
    std::string r = "{";
    bool first = true;
    std::string planets;
    for (const Field& f : StateFields()) {
        // Table names are flat, such as "CurrentSystem." plus a member, so the record is put
        // together by picking out names with the group's prefix.
        if (f.name.rfind(group + ".", 0) != 0) continue;
        std::string sub = f.name.substr(group.size() + 1);
        // Planet fields share that prefix but need a planet index, so they wait for the list
        // below.
        if (sub.rfind("Planets.", 0) == 0) continue;
        if (!first) r += ",";
        first = false;
        r += JsonString(sub) + ":" + ElementJson(st, f, index);
    }
    r += ",\"Planets\":[";
    for (int p = 1; p <= 10; ++p) {
        if (p > 1) r += ",";
        // The planet number goes into the slot after the record's indexes, which the caller must
        // leave free: slot 3 for SolarSystems, slot 0 for CurrentSystem.
        index[recordDims] = p;
        r += "{";
        bool pf = true;
        for (const Field& f : StateFields()) {
            if (f.name.rfind(group + ".Planets.", 0) != 0) continue;
            if (!pf) r += ",";
            pf = false;
            // 9 is the length of ".Planets.", so only the planet member's own name is left as the
            // key.
            r += JsonString(f.name.substr(group.size() + 9)) + ":" + ElementJson(st, f, index);
        }
        r += "}";
    }
    return r + "]}";
}

}  // namespace

// Built on the first call and never changed afterwards, which is what lets FindField hand out
// pointers into it.
const std::vector<Field>& StateFields() {
    static const std::vector<Field> fields = BuildFields();
    return fields;
}

// The transparent comparison lets a string_view be looked up without building a string. An unknown
// name gives null, and names must match in case.
const Field* FindField(std::string_view name) {
    static const std::map<std::string, const Field*, std::less<>> byName = [] {
        std::map<std::string, const Field*, std::less<>> m;
        for (const Field& f : StateFields()) m[f.name] = &f;
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// Indexes may stand anywhere in the text: "SolarSystems[1][2][3].Planets[4]." plus a member name
// collects 1, 2, 3, 4 and leaves the flat table name. The result is an empty string on success and
// otherwise the message.
std::string ParseFieldRef(std::string_view text, FieldRef& ref) {
    std::string name;
    ref = FieldRef{};
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '[') {
            size_t close = text.find(']', i);
            if (close == std::string_view::npos) return "missing ] in " + std::string(text);
            std::string num(text.substr(i + 1, close - i - 1));
            char* end = nullptr;
            // strtol sets errno on overflow but does not clear it on success, so an old value
            // would look like a failure.
            errno = 0;
            long v = std::strtol(num.c_str(), &end, 10);
            // Empty brackets need their own test, because strtol then stops at the terminator just
            // as it does after a complete number.
            if (num.empty() || *end != '\0' || errno != 0 || v < -32768 || v > 32767)
                return "bad index [" + num + "] in " + std::string(text);
            if (ref.given == 4) return "too many indexes in " + std::string(text);
            ref.index[ref.given++] = static_cast<int>(v);
            i = close + 1;
        } else {
            name += c;
            ++i;
        }
    }
    ref.field = FindField(name);
    if (!ref.field) return "unknown field " + name;
    // No index at all is accepted even for an array: given stays 0 and the reference means the
    // whole field. A partial set of indexes is refused.
    if (ref.given != 0 && ref.given != ref.field->dims)
        return name + " takes " + std::to_string(ref.field->dims) + " index(es)";
    if (ref.given != 0 && !InRange(*ref.field, ref.index)) return "index out of range in " + std::string(text);
    return "";
}

// Indexes are not checked here, so the caller must have validated them, as ParseFieldRef does for
// a full set.
std::string FieldValueText(GameState& st, const Field& f, const int* index) {
    void* p = f.at(st, index);
    switch (f.kind) {
        case FieldKind::I16: return std::to_string(*static_cast<int16_t*>(p));
        case FieldKind::I32: return std::to_string(*static_cast<int32_t*>(p));
        case FieldKind::F32: return NumberText(*static_cast<float*>(p), 7);
        case FieldKind::F64: return NumberText(*static_cast<double*>(p), 15);
        case FieldKind::Text: return *static_cast<std::string*>(p);
    }
    return "";
}

// The text is parsed and checked in full before anything is stored, so a refused value leaves the
// field as it was. An empty result means success.
std::string SetFieldValue(GameState& st, const Field& f, const int* index, std::string_view value) {
    if (!InRange(f, index)) return "index out of range";
    std::string v(value);
    void* p = f.at(st, index);
    if (f.kind == FieldKind::Text) {
        *static_cast<std::string*>(p) = v;
        return "";
    }
    char* end = nullptr;
    errno = 0;
    if (f.kind == FieldKind::F32 || f.kind == FieldKind::F64) {
        double d = std::strtod(v.c_str(), &end);
        // strtod also accepts "inf" and "nan", which the finite test rejects.
        if (v.empty() || *end != '\0' || errno != 0 || !std::isfinite(d)) return "not a number: " + v;
        if (f.kind == FieldKind::F32) {
            // The limit is tested while the value is still a double; 1e39 is a valid double but
            // too large for a float.
            if (std::fabs(d) > std::numeric_limits<float>::max()) return "out of range: " + v;
            *static_cast<float*>(p) = static_cast<float>(d);
        } else {
            *static_cast<double*>(p) = d;
        }
        return "";
    }
    // Parsing in long long leaves room to recognise values such as 3000000000, which would not fit
    // the 32-bit field, before they are narrowed.
    long long n = std::strtoll(v.c_str(), &end, 10);
    if (v.empty() || *end != '\0' || errno != 0) return "not a whole number: " + v;
    if (f.kind == FieldKind::I16) {
        if (n < -32768 || n > 32767) return "out of range for a short: " + v;
        *static_cast<int16_t*>(p) = static_cast<int16_t>(n);
    } else {
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
            return "out of range for a long: " + v;
        *static_cast<int32_t*>(p) = static_cast<int32_t>(n);
    }
    return "";
}

std::string FieldJson(GameState& st, const Field& f) {
    int index[4] = {};
    return ArrayJson(st, f, index, 0);
}

// Plain fields are written one by one, but a solar system is spread over many table entries. The
// first entry of such a group writes the whole group at that place and the flags make the rest be
// skipped.
std::string DumpJson(GameState& st) {
    std::string r = "{";
    bool first = true;
    bool systemsDone = false, currentDone = false;
    for (const Field& f : StateFields()) {
        std::string key = f.name;
        std::string value;
        if (f.name.rfind("SolarSystems.", 0) == 0) {
            if (systemsDone) continue;
            systemsDone = true;
            key = "SolarSystems";
            value = "[";
            int index[4] = {};
            for (int s = 1; s <= 4; ++s) {
                value += s > 1 ? ",[" : "[";
                for (int row = 1; row <= 8; ++row) {
                    value += row > 1 ? ",[" : "[";
                    for (int col = 1; col <= 8; ++col) {
                        if (col > 1) value += ",";
                        // These three slots pick the record and the fourth is left to SystemJson
                        // for planets. System [2][1][8] ends up at zero-based position [1][0][7]
                        // in the JSON lists.
                        index[0] = s, index[1] = row, index[2] = col;
                        value += SystemJson(st, "SolarSystems", index, 3);
                    }
                    value += "]";
                }
                value += "]";
            }
            value += "]";
        } else if (f.name.rfind("CurrentSystem.", 0) == 0) {
            if (currentDone) continue;
            currentDone = true;
            key = "CurrentSystem";
            int index[4] = {};
            value = SystemJson(st, "CurrentSystem", index, 0);
        } else {
            value = FieldJson(st, f);
        }
        // The comma comes after the skips above, so skipped entries leave no stray separators.
        if (!first) r += ",";
        first = false;
        r += JsonString(key) + ":" + value;
    }
    return r + "}";
}

}  // namespace qv
