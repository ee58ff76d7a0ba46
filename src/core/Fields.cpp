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
    void Add(const char* name, FieldKind kind, std::initializer_list<int> lo, std::initializer_list<int> hi,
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

#define QV_F0(n) b.Add(#n, KindOf<decltype(GameState::n)>(), {}, {}, [](GameState& s, const int*) -> void* { return &s.n; })
#define QV_F1(n, l, h) \
    b.Add(#n, KindOf<decltype(GameState::n)>(), {l}, {h}, [](GameState& s, const int* i) -> void* { return &s.n[i[0]]; })
#define QV_F2(n, l1, h1, l2, h2)                                                     \
    b.Add(#n, KindOf<decltype(GameState::n)>(), {l1, l2}, {h1, h2},                 \
          [](GameState& s, const int* i) -> void* { return &s.n[i[0]][i[1]]; })
#define QV_SS(m)                                                                                    \
    b.Add("SolarSystems." #m, KindOf<decltype(SolarSystem::m)>(), {1, 1, 1}, {4, 8, 8},            \
          [](GameState& s, const int* i) -> void* { return &s.SolarSystems[i[0]][i[1]][i[2]].m; })
#define QV_PL(m)                                                                                            \
    b.Add("SolarSystems.Planets." #m, KindOf<decltype(Planet::m)>(), {1, 1, 1, 1}, {4, 8, 8, 10},          \
          [](GameState& s, const int* i) -> void* { return &s.SolarSystems[i[0]][i[1]][i[2]].Planets[i[3]].m; })
#define QV_CS(m) \
    b.Add("CurrentSystem." #m, KindOf<decltype(SolarSystem::m)>(), {}, {}, [](GameState& s, const int*) -> void* { return &s.CurrentSystem.m; })
#define QV_CP(m)                                                            \
    b.Add("CurrentSystem.Planets." #m, KindOf<decltype(Planet::m)>(), {1}, {10}, \
          [](GameState& s, const int* i) -> void* { return &s.CurrentSystem.Planets[i[0]].m; })

std::vector<Field> BuildFields() {
    Builder b;
    // Galaxy records.
    QV_F2(Galaxy, 1, 8, 1, 8);
    QV_F2(KnownGalaxy, 1, 8, 1, 8);
    QV_F2(CloakedShips, 1, 8, 1, 8);
    QV_F2(SpareGrid, 1, 8, 1, 8);
    // The ship's quadrant.
    QV_F2(SectorMap, 1, 8, 1, 8);
    QV_F0(QuadEnemyCount);
    QV_F2(QuadEnemies, 1, 10, 1, 4);
    QV_F1(QuadEnemyStrength, 0, 10);
    QV_F1(QuadEnemyCaptured, 1, 10);
    QV_F2(QuadCloaked, 1, 5, 1, 2);
    QV_F1(QuadCloakedStrength, 1, 5);
    QV_F0(QuadStarbase);
    QV_F0(QuadStars);
    QV_F0(NeedTactical);
    QV_F0(LastQuadRow);
    QV_F0(LastQuadCol);
    QV_F0(PrevQuadRow);
    QV_F0(PrevQuadCol);
    QV_F0(AttackPending);
    // Starbases and other units.
    QV_F2(StarbaseTable, 0, 3, 0, 3);
    QV_F2(StarbaseSectors, 0, 3, 1, 2);
    QV_F0(StarbaseCount);
    QV_F0(StarbaseMaxEnergy);
    QV_F0(BaseRechargeDays);
    QV_F1(StarbaseDistress, 0, 3);
    QV_F0(Docked);
    QV_F1(EnemyBase, 0, 5);
    QV_F0(EnemyBaseMaxStrength);
    QV_F0(EnemyBaseKnown);
    QV_F0(DockedEnemies);
    QV_F1(AssimilatorPos, 1, 4);
    QV_F0(AssimilatorStrength);
    QV_F0(AssimilatorGain);
    QV_F0(AssimilatorWait);
    QV_F0(AssimilatorFollowed);
    // Solar systems.
    QV_SS(Name);
    QV_SS(PlanetCount);
    QV_SS(StarType);
    QV_SS(SectorRow);
    QV_SS(SectorCol);
    QV_SS(Visited);
    QV_SS(Notes);
    QV_PL(Orbit);
    QV_PL(Size);
    QV_PL(Moons);
    QV_PL(Code);
    QV_PL(Class);
    QV_PL(OrbitStamp);
    QV_PL(Flags);
    QV_CS(Name);
    QV_CS(PlanetCount);
    QV_CS(StarType);
    QV_CS(SectorRow);
    QV_CS(SectorCol);
    QV_CS(Visited);
    QV_CS(Notes);
    QV_CP(Orbit);
    QV_CP(Size);
    QV_CP(Moons);
    QV_CP(Code);
    QV_CP(Class);
    QV_CP(OrbitStamp);
    QV_CP(Flags);
    // The ship.
    QV_F0(Energy);
    QV_F0(MaxEnergy);
    QV_F0(Shields);
    QV_F0(MaxShields);
    QV_F0(ShieldsManual);
    QV_F0(Torpedoes);
    QV_F0(MaxTorpedoes);
    QV_F0(Torpedoes2);
    QV_F0(MaxTorpedoes2);
    QV_F0(TorpedoClass);
    QV_F0(Probes);
    QV_F0(MaxProbes);
    QV_F0(SensorRange);
    QV_F1(UpgradeCounts, 1, 5);
    QV_F1(SystemDamage, 0, 8);
    QV_F0(Condition);
    QV_F0(WarpFactor);
    QV_F0(EvadeChance);
    QV_F0(QuadRow);
    QV_F0(QuadCol);
    QV_F0(SectorRow);
    QV_F0(SectorCol);
    // Mission and time.
    QV_F0(MissionType);
    QV_F0(SkillLevel);
    QV_F0(GameLength);
    QV_F0(KillTarget);
    QV_F0(EnemiesLeft);
    QV_F0(EnemyTotal);
    QV_F0(LastEnemyTotal);
    QV_F0(DaysTotal);
    QV_F0(DaysLeft);
    QV_F0(BonusDays);
    QV_F0(SystemsTarget);
    QV_F0(SystemCount);
    QV_F0(ContactMission);
    QV_F0(InhabitedCount);
    QV_F0(InhabitedFound);
    QV_F0(UpgradesAllowed);
    QV_F0(TechLevel);
    QV_F0(KeepTech);
    QV_F0(GameInProgress);
    QV_F0(UnsavedChanges);
    QV_F0(ShipDestroyed);
    QV_F0(ExtraSkillEarned);
    // Statistics.
    QV_F0(TimesDocked);
    QV_F0(TimesShotStarbase);
    QV_F0(StarbasesSaved);
    QV_F0(StarbasesNotSaved);
    QV_F0(StarbasesLost);
    QV_F0(EnemyBasesCaptured);
    QV_F0(EnemyBaseDestroyed);
    QV_F0(EnemiesCaptured);
    QV_F0(SystemsVisited);
    QV_F0(HabitablePlanetsFound);
    QV_F0(TreatiesFormed);
    QV_F0(FirstScanQuadrants);
    QV_F0(StarsAssimilated);
    QV_F0(StarbasesAssimilated);
    QV_F0(AssimilatorsDestroyed);
    QV_F0(ReservedCounter);
    // The assimilating race.
    QV_F0(AssimilatorName);
    QV_F0(AssimilatorComing);
    QV_F0(AssimilatorCountdown);
    // Names.
    QV_F0(PlayerName);
    QV_F0(Rank);
    QV_F0(GameTitle);
    QV_F0(EnemyName);
    // Options in force.
    QV_F0(SoundOn);
    QV_F1(MessageFlags, 0, 16);
    QV_F0(QuietDialogs);
    QV_F0(DebugMode);
    QV_F0(UpgradeAllFlag);
    QV_F0(CaptureAllFlag);
    QV_F0(ShowCloakFlag);
    QV_F0(ShowStarsFlag);
    // Constant tables.
    QV_F1(SystemNames, 1, 8);
    QV_F1(RomanNumerals, 1, 12);
    QV_F1(StarTypes, 0, 7);
    QV_F1(EnergyRates, 0, 3);
    QV_F1(PlanetColours, 1, 14);
    QV_F2(PlanetDescriptions, 0, 1, 0, 14);
    QV_F1(AlienNames, 1, kAlienNamesMax);
    // Working fields.
    QV_F0(SaveName);
    QV_F0(NewLine);
    QV_F0(SoundsFolder);
    QV_F0(PicturesFolder);
    QV_F0(FastMode);
    QV_F0(SlowMode);
    QV_F0(ErrorRaised);
    QV_F0(WindowsVersion);
    QV_F0(WaveDevices);
    QV_F1(WindowWasVisible, 1, kWindowCount);
    QV_F0(TitleBarHeight);
    QV_F0(BackgroundPicture);
    QV_F1(ShieldColours, 1, 7);
    QV_F0(ScrollLineCount);
    QV_F0(RedAlarmSounded);
    QV_F0(YellowAlarmSounded);
    QV_F0(ConditionColour);
    QV_F0(TechTurns);
    QV_F0(TechTurnsNeeded);
    QV_F0(TurnDone);
    QV_F0(RepairSystem);
    QV_F0(SelectingSectors);
    QV_F0(SelectingQuadrant);
    QV_F0(CalcDistance);
    QV_F0(CalcCourse);
    QV_F0(DockRequested);
    QV_F0(EnemyBaseAnnounced);
    QV_F0(SkipActivate);
    QV_F0(MessageIcon);
    QV_F1(ShieldSettings, 0, 3);
    QV_F0(AutoShieldsArmed);
    return std::move(b.fields);
}

#undef QV_F0
#undef QV_F1
#undef QV_F2
#undef QV_SS
#undef QV_PL
#undef QV_CS
#undef QV_CP

std::string JsonString(const std::string& s) {
    std::string r = "\"";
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

std::string NumberText(double v, int digits) {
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
    if (d == f.dims) return ElementJson(st, f, index);
    std::string r = "[";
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
        if (f.name.rfind(group + ".", 0) != 0) continue;
        std::string sub = f.name.substr(group.size() + 1);
        if (sub.rfind("Planets.", 0) == 0) continue;
        if (!first) r += ",";
        first = false;
        r += JsonString(sub) + ":" + ElementJson(st, f, index);
    }
    r += ",\"Planets\":[";
    for (int p = 1; p <= 10; ++p) {
        if (p > 1) r += ",";
        index[recordDims] = p;
        r += "{";
        bool pf = true;
        for (const Field& f : StateFields()) {
            if (f.name.rfind(group + ".Planets.", 0) != 0) continue;
            if (!pf) r += ",";
            pf = false;
            r += JsonString(f.name.substr(group.size() + 9)) + ":" + ElementJson(st, f, index);
        }
        r += "}";
    }
    return r + "]}";
}

}  // namespace

const std::vector<Field>& StateFields() {
    static const std::vector<Field> fields = BuildFields();
    return fields;
}

const Field* FindField(std::string_view name) {
    static const std::map<std::string, const Field*, std::less<>> byName = [] {
        std::map<std::string, const Field*, std::less<>> m;
        for (const Field& f : StateFields()) m[f.name] = &f;
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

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
            errno = 0;
            long v = std::strtol(num.c_str(), &end, 10);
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
    if (ref.given != 0 && ref.given != ref.field->dims)
        return name + " takes " + std::to_string(ref.field->dims) + " index(es)";
    if (ref.given != 0 && !InRange(*ref.field, ref.index)) return "index out of range in " + std::string(text);
    return "";
}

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
        if (v.empty() || *end != '\0' || errno != 0 || !std::isfinite(d)) return "not a number: " + v;
        if (f.kind == FieldKind::F32) {
            if (std::fabs(d) > std::numeric_limits<float>::max()) return "out of range: " + v;
            *static_cast<float*>(p) = static_cast<float>(d);
        } else {
            *static_cast<double*>(p) = d;
        }
        return "";
    }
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
        if (!first) r += ",";
        first = false;
        r += JsonString(key) + ":" + value;
    }
    return r + "}";
}

}  // namespace qv
