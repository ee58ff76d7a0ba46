/*
 * Looks up the texts of the upgrade kinds in one constant table and works out the colours of their
 * report marks. The text lookups answer an empty string for a number out of range, while the limit
 * check uses the kind directly as an index into the ship's counts.
 */
#include "core/UpgradeKinds.h"

namespace qv {
namespace {

struct KindInfo {
    const char* code;
    const char* name;
    const char* refusal;
};

// Row 0 is a blank filler so that kind numbers index the table directly.
constexpr KindInfo kKinds[kUpgradeKinds + 1] = {
    {"", "", ""},
    {"EN", "Energy", "You cannot take another energy upgrade."},
    {"SH", "Shield", "You cannot take another shields upgrade."},
    {"PT", "Photon", "You cannot take another photon upgrade."},
    {"SN", "Sensor", "You cannot take another sensor upgrade."},
    {"TB", "Torpedo bay", "You cannot take another torpedo bay upgrade."},
};

}  // namespace

const char* UpgradeCode(int kind) {
    return kind >= 1 && kind <= kUpgradeKinds ? kKinds[kind].code : "";
}
const char* UpgradeName(int kind) {
    return kind >= 1 && kind <= kUpgradeKinds ? kKinds[kind].name : "";
}
const char* UpgradeRefusal(int kind) {
    return kind >= 1 && kind <= kUpgradeKinds ? kKinds[kind].refusal : "";
}

int UpgradeKind(std::string_view code) {
    // Starts at 1 to pass over the filler, so an empty code gives 0.
    for (int k = 1; k <= kUpgradeKinds; ++k)
        if (code == kKinds[k].code) return k;
    return 0;
}

bool UpgradeAtLimit(const GameState& st, int kind) {
    return st.UpgradeCounts[kind] >= st.TechLevel;
}

int UpgradeMarkColour(int count) {
    // Indexed by count: 2 gives 14 and 9 gives 15, while 0, 1 and anything above 9 give -1.
    constexpr int fills[10] = {-1, -1, 14, 10, 11, 12, 13, 9, 3, 15};
    return count >= 1 && count <= 9 ? fills[count] : -1;
}

int UpgradeMarkBorder(const GameState& st, int kind) {
    return UpgradeAtLimit(st, kind) ? 8 : 0;
}

}  // namespace qv
