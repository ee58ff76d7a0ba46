/*
 * Walks a layout table entry by entry, the Writer turning the game's state into lines and the
 * Reader storing lines back into it. Both run the same loops in the same order, and that alone
 * decides which value a line belongs to, so a change to one needs its match in the other. Input
 * that does not fit is thrown as a StateTextError naming the line. Values go straight into the
 * game as they are read, and the number of system records depends on the Galaxy values stored
 * earlier in the same pass.
 */
#include "savegame/StateText.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/Errors.h"
#include "persist/Scramble.h"
#include "savegame/SaveFormat.h"
#include "systems/Upgrades.h"

namespace qv {
namespace {

using K = SaveItemKind;

bool Carried(const SaveItem& item, int version) {
    // Leaves out only marked entries, and only for version 10: its files go from group 7 to group
    // 10 and from 14 to 16.
    return !(item.version11Only && version == 10);
}

// Whether an index of the loops lies outside the field's own range: such places
// are written as 0 and dropped when read.
bool Outside(const Field& f, const int* index) {
    // Only the first f.dims places of the index count; the others are left unchecked.
    for (int d = 0; d < f.dims; ++d)
        if (index[d] < f.lo[d] || index[d] > f.hi[d]) return true;
    return false;
}

std::string Quoted(const std::string& text) {
    // Encoding comes first, so the only double quotes on the line are the enclosing ones.
    return "\"" + EncodeText(text) + "\"";
}

// Cuts or pads to the stored width: Sol gets 17 blanks. Used on both sides, so a name has the same
// length after loading as in the file.
std::string SystemName(const std::string& name) {
    std::string r = name.substr(0, std::min(name.size(), kSystemNameWidth));
    r.resize(kSystemNameWidth, ' ');
    return r;
}

// ---- writing ----

class Writer {
public:
    explicit Writer(const GameState& st) : st_(st) { out_.reserve(64 * 1024); }
    // Moves the text out, so a Writer is good for one layout.
    std::string Take() { return std::move(out_); }

    void Line(const std::string& text) {
        out_ += text;
        out_ += "\r\n";
    }
    std::string Item(const Field& f, const int* index) {
        if (f.kind == FieldKind::Text) {
            const std::string& s = *static_cast<const std::string*>(f.at(const_cast<GameState&>(st_), index));
            return Quoted(s);
        }
        return SaveNumberText(st_, f, index);
    }
    void Each(const SaveItem& item) {
        // Starts at 0 so that indexes no loop runs over have a defined value.
        int index[4] = {};
        EachFrom(*item.resolved[0], item.loops, 0, index);
    }
    // No count of records is stored. The last digit of a quadrant's Galaxy value gives it on both
    // sides: 213 % 10 makes three records, 210 none. The loops run row, column, slot, though slot
    // is the field's first index.
    void Systems() {
        int index[4] = {};
        for (int row = 1; row <= 8; ++row)
            for (int col = 1; col <= 8; ++col)
                for (int slot = 1; slot <= st_.Galaxy[row][col] % 10; ++slot) {
                    index[0] = slot, index[1] = row, index[2] = col;
                    for (const Field* f : SystemRecordFields()) {
                        if (f->name == "SolarSystems.Name")
                            Line(Quoted(SystemName(st_.SolarSystems[slot][row][col].Name)));
                        else
                            Line(Item(*f, index));
                    }
                    // Ten planets are written whatever the system's PlanetCount says, so each
                    // record has the same number of lines.
                    for (int p = 1; p <= 10; ++p) {
                        index[3] = p;
                        for (const Field* f : PlanetRecordFields()) Line(Item(*f, index));
                    }
                }
    }

private:
    // Each level runs one loop and sets the index that loop names; past the last loop the index is
    // complete and gives one line. For StarbaseTable with loops {1, 0, 3} and {0, 0, 3} the lines
    // are [0][0], [1][0], [2][0], [3][0], then [0][1] and so on, 16 in all.
    void EachFrom(const Field& f, const std::vector<SaveLoop>& loops, size_t k, int* index) {
        if (k == loops.size()) {
            // A place outside the field still gets its line, or all later lines would move up by
            // one.
            Line(Outside(f, index) ? "0" : Item(f, index));
            return;
        }
        for (int i = loops[k].lo; i <= loops[k].hi; ++i) {
            index[loops[k].dim] = i;
            EachFrom(f, loops, k + 1, index);
        }
    }
    const GameState& st_;
    std::string out_;
};

// ---- reading ----

class Reader {
public:
    Reader(Game& g, std::string_view text, int version, StateTextExtras& extras)
        : g_(g), text_(text), version_(version), extras_(extras) {}

    std::string_view NextLine() {
        // Counted before the end is tested, so a failure names the line that was wanted, the first
        // being 1.
        ++line_;
        if (pos_ >= text_.size()) Fail(kErrInputPastEnd, "the file ends before the mission does");
        size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view l = text_.substr(pos_, end - pos_);
        // After a last line without a line break this lies one past the end of the text, which is
        // why the test above uses >= and not ==.
        pos_ = end + 1;
        // Accepts lines ended by LF alone as well as by CR LF.
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        return l;
    }

    [[noreturn]] void Fail(int number, const std::string& what) const {
        throw StateTextError(number, "line " + std::to_string(line_) + ": " + what);
    }

    // The items of a line: split at commas outside double quotes.
    std::vector<std::string_view> Items(std::string_view l) const {
        std::vector<std::string_view> items;
        size_t start = 0;
        bool quoted = false;
        for (size_t i = 0; i <= l.size(); ++i) {
            if (i == l.size() || (l[i] == ',' && !quoted)) {
                items.push_back(l.substr(start, i - start));
                start = i + 1;
            } else if (l[i] == '"') {
                quoted = !quoted;
            }
        }
        return items;
    }

    std::string Text(std::string_view item) const {
        // The length test keeps a lone double quote from passing as both the opening and the
        // closing one.
        if (item.size() < 2 || item.front() != '"' || item.back() != '"')
            Fail(kErrTypeMismatch, "a quoted text is missing");
        return DecodeText(std::string(item.substr(1, item.size() - 2)));
    }

    void Store(const Field& f, const int* index, std::string_view item) {
        void* p = f.at(g_.st, index);
        if (f.kind == FieldKind::Text) {
            *static_cast<std::string*>(p) = Text(item);
            return;
        }
        // The C conversions need a terminated string, and a view into the text has no end mark of
        // its own.
        const std::string s(item);
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an earlier error
        // would otherwise be taken for this one.
        errno = 0;
        if (f.kind == FieldKind::F32 || f.kind == FieldKind::F64) {
            const double v = std::strtod(s.c_str(), &end);
            // The whole item has to be used up, so 12x is refused. The empty item needs its own
            // test, since there the end is reached at once. The last test turns away inf, nan and
            // numbers too large for a double.
            if (s.empty() || *end != '\0' || !std::isfinite(v)) Fail(kErrTypeMismatch, f.name + " is not a number");
            if (f.kind == FieldKind::F32) {
                // Tested before narrowing, because converting a double beyond the range of a float
                // is undefined.
                if (std::fabs(v) > FLT_MAX) Fail(kErrOverflow, f.name + " is too large");
                *static_cast<float*>(p) = static_cast<float>(v);
            } else {
                *static_cast<double*>(p) = v;
            }
            return;
        }
        const long long v = std::strtoll(s.c_str(), &end, 10);
        if (s.empty() || *end != '\0') Fail(kErrTypeMismatch, f.name + " is not a whole number");
        const bool shortField = f.kind == FieldKind::I16;
        const long long lo = shortField ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int32_t>::min();
        const long long hi = shortField ? std::numeric_limits<int16_t>::max() : std::numeric_limits<int32_t>::max();
        // The wide value is compared before it is narrowed: 40000 for a 16-bit field is above
        // 32767 and fails here, where a plain cast would store some other number. ERANGE covers
        // numbers too long even for the wide type.
        if (errno == ERANGE || v < lo || v > hi) Fail(kErrOverflow, f.name + " is out of range");
        if (shortField)
            *static_cast<int16_t*>(p) = static_cast<int16_t>(v);
        else
            *static_cast<int32_t*>(p) = static_cast<int32_t>(v);
    }

    // One line holding one item: a text there is the whole line without its
    // enclosing quotes, so commas inside it are kept.
    void ReadLine(const SaveItem& item) {
        std::string_view l = NextLine();
        static const int none[4] = {};
        if (item.fields.size() == 1 && item.resolved[0] && item.resolved[0]->kind == FieldKind::Text) {
            Store(*item.resolved[0], none, l);
            return;
        }
        const auto items = Items(l);
        // With a value missing or too many, the rest would land in the wrong fields, so the line
        // is refused before anything of it is stored.
        if (items.size() != item.fields.size())
            Fail(kErrTypeMismatch,
                 std::to_string(item.fields.size()) + " values expected, " + std::to_string(items.size()) + " found");
        for (size_t i = 0; i < items.size(); ++i) {
            if (item.fields[i] == kOldCaptainName)
                extras_.oldCaptainName = Text(items[i]);
            else if (item.resolved[i])
                Store(*item.resolved[i], none, items[i]);
        }
    }

    void Each(const SaveItem& item) {
        int index[4] = {};
        EachFrom(*item.resolved[0], item.loops, 0, index);
    }

    // Takes the place of the table's loop for group 10, so `kUpgradeKinds` has to match the number
    // of lines the layout gives UpgradeCounts. All counts are read and checked before the first
    // upgrade is applied.
    void Upgrades() {
        // The counts, then each kind fitted again from nothing, upgrade by upgrade.
        int16_t counts[kUpgradeKinds + 1] = {};
        for (int k = 1; k <= kUpgradeKinds; ++k) {
            const Field& f = *FindField("UpgradeCounts");
            const int index[4] = {k};
            Store(f, index, NextLine());
            counts[k] = g_.st.UpgradeCounts[k];
            if (counts[k] < 0 || counts[k] > 9) Fail(kErrSubscript, "an upgrade count is out of range");
        }
        for (int k = 1; k <= kUpgradeKinds; ++k) {
            // A count of 3 means three calls of ApplyUpgrade starting from 0. The stored count is
            // then put back, whatever the calls made of it.
            g_.st.UpgradeCounts[k] = 0;
            for (int i = 0; i < counts[k]; ++i) ApplyUpgrade(g_, UpgradeCode(k));
            g_.st.UpgradeCounts[k] = counts[k];
        }
    }

    void Systems() {
        int index[4] = {};
        for (int row = 1; row <= 8; ++row)
            for (int col = 1; col <= 8; ++col) {
                const int systems = g_.st.Galaxy[row][col] % 10;
                // The sign needs its own test: -13 % 10 is -3 in C++, which would pass the upper
                // limit and read no records. The limit keeps the slot index to 4.
                if (g_.st.Galaxy[row][col] < 0 || systems > 4)
                    Fail(kErrSubscript, "quadrant " + std::to_string(row) + "," + std::to_string(col) +
                                            " holds an impossible number of solar systems");
                for (int slot = 1; slot <= systems; ++slot) {
                    index[0] = slot, index[1] = row, index[2] = col;
                    for (const Field* f : SystemRecordFields()) {
                        std::string_view l = NextLine();
                        Store(*f, index, l);
                        if (f->name == "SolarSystems.Name")
                            g_.st.SolarSystems[slot][row][col].Name =
                                SystemName(g_.st.SolarSystems[slot][row][col].Name);
                    }
                    for (int p = 1; p <= 10; ++p) {
                        index[3] = p;
                        for (const Field* f : PlanetRecordFields()) Store(*f, index, NextLine());
                    }
                }
            }
    }

    void Run() {
        const auto& layout = version_ == 0 ? PlainLayout() : ScrambledLayout();
        for (const SaveItem& item : layout) {
            if (!Carried(item, version_)) continue;
            switch (item.kind) {
                case K::NameLine: {
                    const std::string_view l = NextLine();
                    // The mark's length is skipped without comparing its characters. A line
                    // shorter than the mark gives an empty name.
                    const size_t mark = version_ == 10 ? kMarkVersion10.size() : kMarkVersion11.size();
                    g_.st.PlayerName = l.size() >= mark ? DecodeText(std::string(l.substr(mark))) : std::string();
                    break;
                }
                case K::Line: ReadLine(item); break;
                case K::Each:
                    if (item.group == 10)
                        Upgrades();
                    else
                        Each(item);
                    break;
                case K::Dropped:
                    // The contents are ignored, but the lines have to be there, or NextLine fails.
                    for (int i = 0; i < item.count; ++i) NextLine();
                    break;
                case K::SystemNames:
                    // Nine places let the names sit at 1 to 8, as in the game's own table; place 0
                    // stays empty.
                    extras_.systemNames.assign(9, std::string());
                    for (int s = 1; s <= 8; ++s) extras_.systemNames[s] = Text(NextLine());
                    break;
                case K::Systems: Systems(); break;
            }
        }
    }

private:
    void EachFrom(const Field& f, const std::vector<SaveLoop>& loops, size_t k, int* index) {
        if (k == loops.size()) {
            // The line is taken before the range is tested, because the writer put a 0 there and
            // the next element starts on the line after it.
            const std::string_view l = NextLine();
            if (!Outside(f, index)) Store(f, index, l);
            return;
        }
        for (int i = loops[k].lo; i <= loops[k].hi; ++i) {
            index[loops[k].dim] = i;
            EachFrom(f, loops, k + 1, index);
        }
    }

    Game& g_;
    // Only a view: the caller's text has to outlive the Reader.
    std::string_view text_;
    int version_;
    StateTextExtras& extras_;
    // Where the next line starts.
    size_t pos_ = 0;
    // Number of the line last asked for, used in failure messages; 0 before the first.
    int line_ = 0;
};

}  // namespace

std::string WriteStateText(const Game& g, int version) {
    Writer w(g.st);
    const auto& layout = version == 0 ? PlainLayout() : ScrambledLayout();
    static const int none[4] = {};
    for (const SaveItem& item : layout) {
        if (!Carried(item, version)) continue;
        switch (item.kind) {
            case K::NameLine:
                // The name stands unquoted and runs to the end of the line, so commas in it do no
                // harm; a line break has to be encoded, or it would start a second line.
                w.Line(std::string(version == 10 ? kMarkVersion10 : kMarkVersion11) + EncodeText(g.st.PlayerName));
                break;
            case K::Line: {
                std::string l;
                // Every listed place yields a value, a 0 where no field stands behind it, so the
                // reader finds the number it expects.
                for (size_t i = 0; i < item.fields.size(); ++i) {
                    if (i > 0) l += ",";
                    if (item.fields[i] == kOldCaptainName)
                        l += Quoted(g.st.PlayerName);
                    else
                        l += item.resolved[i] ? w.Item(*item.resolved[i], none) : "0";
                }
                w.Line(l);
                break;
            }
            case K::Each: w.Each(item); break;
            case K::Dropped:
                for (int i = 0; i < item.count; ++i) w.Line("0");
                break;
            case K::SystemNames:
                for (int s = 1; s <= 8; ++s) w.Line(Quoted(g.tables.SystemNames[s]));
                break;
            case K::Systems: w.Systems(); break;
        }
    }
    return w.Take();
}

void ReadStateText(Game& g, std::string_view text, int version, StateTextExtras& extras) {
    // When this throws, the values stored up to that line stay in the game, so a caller that wants
    // the former mission back has to keep a copy.
    Reader(g, text, version, extras).Run();
}

// Takes the sixth and seventh characters as a two-digit number: 1 and 0 give 10. A text shorter
// than seven characters or without digits there gives -1. Whether a layout exists for the number
// is left to the caller.
int VersionOfFirstLine(std::string_view stateText) {
    if (stateText.size() < 7) return -1;
    const char a = stateText[5], b = stateText[6];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
}

}  // namespace qv
