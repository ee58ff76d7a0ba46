#include "planets/SolarSetup.h"

#include <algorithm>
#include <vector>

#include "core/Errors.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "persist/UserFolders.h"

namespace qv {
namespace {

constexpr int kMostSystems = 256;

struct Shuffled {
    int row = 0, col = 0;
    float key = 0;
};

// Random keys sorted by an exchange sort, the way the galaxy has always been dealt.
void Shuffle(Game& g, std::vector<Shuffled>& list) {
    for (auto& e : list) e.key = g.rng.Next();
    const size_t n = list.size();
    for (size_t b = 1; b < n; ++b)
        for (size_t a = 0; a < b; ++a)
            if (list[a].key > list[b].key) std::swap(list[a], list[b]);
}

int SystemsTargetFor(Game& g) {
    const double r = g.rng.Next();
    const double t = RoundEven((100 + Int(r * 21 - 10)) * g.st.GameLength / 2.0);
    return static_cast<int>(std::min<double>(t, kMostSystems));
}

void Distribute(Game& g, const std::vector<Shuffled>& quadrants, int target) {
    GameState& st = g.st;
    int total = 0;
    bool roomLeft = true;
    for (size_t i = 0; total < target && roomLeft; i = (i + 1) % quadrants.size()) {
        int16_t& v = st.Galaxy[quadrants[i].row][quadrants[i].col];
        int n = static_cast<int>(Int(g.rng.Next() * 4)) + 1;
        if (n + SystemsOf(v) > 4) n = 4 - SystemsOf(v);
        v = static_cast<int16_t>(v + n);
        total += n;
        // A galaxy already full (never so at a new mission) ends the deal.
        if (i == quadrants.size() - 1) {
            roomLeft = false;
            for (const auto& q : quadrants)
                if (SystemsOf(st.Galaxy[q.row][q.col]) < 4) roomLeft = true;
        }
    }
    int count = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) count += SystemsOf(st.Galaxy[r][c]);
    st.SystemCount = static_cast<int16_t>(count);
}

bool SectorTakenByOther(const GameState& st, int row, int col, int slot, int sr, int sc) {
    for (int t = 1; t <= 4; ++t)
        if (t != slot && st.SolarSystems[t][row][col].SectorRow == sr && st.SolarSystems[t][row][col].SectorCol == sc)
            return true;
    return false;
}

// The systems the file filled are all the galaxy has: in each quadrant they move up
// to the first slots, and its units digit and the galaxy's count shrink to match.
void KeepOnlyFilled(GameState& st, const bool filled[5][9][9]) {
    int count = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            const int had = SystemsOf(st.Galaxy[r][c]);
            int kept = 0;
            for (int s = 1; s <= had; ++s) {
                if (!filled[s][r][c]) continue;
                ++kept;
                if (kept != s) st.SolarSystems[kept][r][c] = st.SolarSystems[s][r][c];
            }
            for (int s = kept + 1; s <= 4; ++s) st.SolarSystems[s][r][c] = SolarSystem{};
            st.Galaxy[r][c] = static_cast<int16_t>(st.Galaxy[r][c] - (had - kept));
            count += kept;
        }
    st.SystemCount = static_cast<int16_t>(count);
}

std::string Padded20(const std::string& name) {
    std::string n = name.substr(0, 20);
    n.resize(20, ' ');
    return n;
}

}  // namespace

SolarFile::SolarFile(std::string path) : path_(std::move(path)), in_(path_, std::ios::binary) {}

int SolarFile::Peek() {
    return in_.peek();
}

int SolarFile::Get() {
    int c = in_.get();
    if (c == '\n') {
        ++line_;
    } else if (c == '\r') {
        if (in_.peek() == '\n') in_.get();
        ++line_;
        c = '\n';
    }
    return c;
}

bool SolarFile::AtEnd() {
    for (int c = Peek(); c == ' ' || c == '\t' || c == '\r' || c == '\n'; c = Peek()) Get();
    return Peek() == std::char_traits<char>::eof();
}

std::string SolarFile::Where() const {
    return path_ + ", line " + std::to_string(valueLine_);
}

// One value: blanks and line ends before it are skipped; it runs to the next comma
// or line end, and a value in double quotes may hold commas.
std::string SolarFile::Value() {
    const int eof = std::char_traits<char>::eof();
    // Past the end, the place named is the line of the last value read.
    if (AtEnd()) throw RunError(kErrInputPastEnd, "input past end of file");
    valueLine_ = line_;
    std::string v;
    if (Peek() == '"') {
        Get();
        for (int c = Get(); c != '"' && c != '\n' && c != eof; c = Get()) v += static_cast<char>(c);
        while (Peek() != ',' && Peek() != '\r' && Peek() != '\n' && Peek() != eof) Get();
        if (Peek() == ',' || Peek() == '\r' || Peek() == '\n') Get();
        return v;
    }
    for (int c = Peek(); c != ',' && c != '\r' && c != '\n' && c != eof; c = Peek()) v += static_cast<char>(Get());
    if (Peek() != eof) Get();
    return TrimBlanks(v);
}

long SolarFile::Number(long lo, long hi, const char* what) {
    const std::string v = Value();
    size_t i = (!v.empty() && (v[0] == '-' || v[0] == '+')) ? 1 : 0;
    if (i == v.size() || v.find_first_not_of("0123456789", i) != std::string::npos)
        throw RunError(kErrTypeMismatch, std::string(what) + " is not a whole number: " + v);
    long long n = 0;
    try {
        n = std::stoll(v);
    } catch (const std::exception&) {
        throw RunError(kErrOverflow, std::string(what) + " is too large: " + v);
    }
    if (n < lo || n > hi) throw RunError(kErrSubscript, std::string(what) + " is out of range: " + v);
    return static_cast<long>(n);
}

void SolarFile::Next(SolarSystem& sys) {
    SolarSystem rec;
    rec.Name = Padded20(Value());
    rec.StarType = static_cast<int16_t>(Number(0, 7, "star type"));
    rec.PlanetCount = static_cast<int16_t>(Number(0, 10, "planet count"));
    for (int p = 1; p <= rec.PlanetCount; ++p) {
        Planet& pl = rec.Planets[p];
        pl.Orbit = static_cast<int16_t>(Number(0, 32767, "orbit"));
        pl.Size = static_cast<int16_t>(Number(0, 32767, "size"));
        pl.Moons = static_cast<int16_t>(Number(0, 32767, "moons"));
        pl.Code = static_cast<int32_t>(Number(0, 2147483647L, "code"));
        pl.Class = static_cast<int16_t>(Number(1, 14, "class"));
        Number(-2147483647L - 1, 2147483647L, "the unused value");
    }
    sys.Name = rec.Name;
    sys.StarType = rec.StarType;
    sys.PlanetCount = rec.PlanetCount;
    for (int p = 1; p <= 10; ++p) sys.Planets[p] = rec.Planets[p];
}

std::string SolarFilePath(const Game& g) {
    return FindFileNoCase(g.ProgramFolder, kSolarFileName);
}

int InhabitedSystems(const GameState& st) {
    int n = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            for (int s = 1; s <= std::min(4, SystemsOf(st.Galaxy[r][c])); ++s) {
                const SolarSystem& sys = st.SolarSystems[s][r][c];
                bool inhabited = false;
                for (int p = 1; p <= std::min<int>(sys.PlanetCount, 10); ++p)
                    if (LifeCode(sys.Planets[p].Code) == 2) inhabited = true;
                if (inhabited) ++n;
            }
    return n;
}

// Systems are dealt to random quadrants, then the records of the file go, in file
// order, to the systems in a shuffled order, so the same names turn up in new
// places every mission. A slot once handled is never dealt again, even when the
// file had no record left for it. When the file runs out (or is missing) setup ends
// there: the systems it could not fill are taken off the map again.
void SetupSolarSystems(Game& g) {
    GameState& st = g.st;
    const std::string path = SolarFilePath(g);
    for (int s = 1; s <= 4; ++s)
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) st.SolarSystems[s][r][c] = SolarSystem{};

    std::vector<Shuffled> quadrants;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) quadrants.push_back({r, c, 0});
    Shuffle(g, quadrants);
    Distribute(g, quadrants, SystemsTargetFor(g));

    std::vector<Shuffled> systems;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            for (int k = 0; k < SystemsOf(st.Galaxy[r][c]); ++k) systems.push_back({r, c, 0});
    Shuffle(g, systems);

    SolarFile file(path);
    bool reading = true;
    if (!file.IsOpen()) {
        ReportError(g, kErrFileNotFound, kSolarLocation, path);
        st.ErrorRaised = kFalse;
        reading = false;
    }
    bool handled[5][9][9] = {};
    bool filled[5][9][9] = {};
    for (const auto& e : systems) {
        if (!reading) break;
        const int inQuadrant = SystemsOf(st.Galaxy[e.row][e.col]);
        int slot = 0;
        do {
            slot = static_cast<int>(Int(g.rng.Next() * inQuadrant)) + 1;
            SolarSystem& sys = st.SolarSystems[slot][e.row][e.col];
            int16_t sr = 0, sc = 0;
            do {
                sr = static_cast<int16_t>(g.rng.Draw(8));
                sc = static_cast<int16_t>(g.rng.Draw(8));
            } while (SectorTakenByOther(st, e.row, e.col, slot, sr, sc));
            sys.SectorRow = sr;
            sys.SectorCol = sc;
            sys.Visited = 0;
        } while (handled[slot][e.row][e.col]);
        handled[slot][e.row][e.col] = true;
        try {
            file.Next(st.SolarSystems[slot][e.row][e.col]);
            filled[slot][e.row][e.col] = true;
        } catch (const RunError& err) {
            // The report names the file alone; the shipped-data check gives the line.
            ReportError(g, err.number, kSolarLocation, file.Path());
            st.ErrorRaised = kFalse;
            reading = false;
        }
    }
    if (!reading) KeepOnlyFilled(st, filled);
    st.InhabitedCount = static_cast<int16_t>(InhabitedSystems(st));
    st.SystemsTarget = st.SystemCount;
}

SolarFileCheck CheckSolarFile(const std::string& path) {
    SolarFileCheck check;
    SolarFile file(path);
    if (!file.IsOpen()) {
        check.error = kErrFileNotFound;
        check.where = path;
        return check;
    }
    SolarSystem sys;
    try {
        while (!file.AtEnd()) {
            file.Next(sys);
            ++check.records;
        }
    } catch (const RunError& err) {
        check.error = err.number;
        check.where = file.Where();
    }
    return check;
}

}  // namespace qv
