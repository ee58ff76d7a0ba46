/*
 * Runs the planets' scripted talk: it picks a text for the planet in orbit, tests its codes, shows
 * it and carries out its orders. The planet's code gives the script section, and keys are built
 * from MessagePrefix or ResponsePrefix plus a number. Leading "%" codes and some "*" codes decide
 * whether a message may be chosen; once it is shown, its "*" codes run as actions and its "^"
 * codes as gifts. A response hands its prefix to MessagePrefix and restarts the timer, so the next
 * tick continues the talk. This state lives in g.views.solar.
 */
#include "planets/MessageScript.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Reports.h"
#include "persist/Profile.h"
#include "persist/UserFolders.h"
#include "planets/SolarSetup.h"
#include "systems/Damage.h"
#include "systems/PassTime.h"
#include "systems/Shields.h"
#include "systems/Upgrades.h"

namespace qv {
namespace {

SolarModel& Model(Game& g) {
    return g.views.solar;
}

// The number at the start of a text the way the script reads its numbers: digits
// after optional blanks and a sign; 0 when there are none.
long Val(std::string_view s) {
    return static_cast<long>(ProfileNumber(s));
}

bool StartsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

// Callers must expect nullptr: OrbitPlanet is 0 when no planet is orbited, and only 1 to 10 index
// a planet.
Planet* OrbitedPlanet(Game& g) {
    const int o = Model(g).OrbitPlanet;
    return o >= 1 && o <= 10 ? &g.st.CurrentSystem.Planets[o] : nullptr;
}

std::string PeopleName(Game& g) {
    const Planet* p = OrbitedPlanet(g);
    if (!p) return "";
    const int a = AlienIndex(p->Code);
    return a >= 1 && a <= kAlienNamesMax ? g.tables.AlienNames[a] : std::string();
}

// Damaged and Destroyed never both hold: above 0 and below 7 is damaged, 7 and up is destroyed.
// The sum of their two counts is therefore the number of systems with any damage.
bool Damaged(const GameState& st, int s) {
    return st.SystemDamage[s] > 0 && st.SystemDamage[s] < 7;
}
bool Destroyed(const GameState& st, int s) {
    return st.SystemDamage[s] >= 7;
}
int CountSystems(const GameState& st, bool (*test)(const GameState&, int)) {
    int n = 0;
    for (int s = 1; s <= 8; ++s) n += test(st, s) ? 1 : 0;
    return n;
}

// Tests and drops the leading "%NN" codes; false as soon as one fails.
bool LeadingConditionsHold(Game& g, std::string& text) {
    while (!text.empty() && text[0] == '%') {
        const std::string nn = text.substr(1, 2);
        // The code is removed before it is tested, so on success the text starts at its first
        // character that is no condition. The min covers a code cut short at the end of the text.
        text.erase(0, std::min<size_t>(3, text.size()));
        if (!PercentCondition(g, nn)) return false;
    }
    return true;
}

// A resource of the "+" and "-" codes: the amount the ship holds and its bounds.
struct Resource {
    long have = 0;
    bool known = false;
};

// The result is marked unknown for any other name, which lets StarCondition tell a missing
// resource from one the ship has run out of.
Resource ResourceHeld(const GameState& st, std::string_view name) {
    if (name == "PTU") return {st.Torpedoes2, true};
    if (name == "PT") return {st.Torpedoes, true};
    if (name == "PO") return {st.Probes, true};
    if (name == "EN") return {st.Energy, true};
    if (name == "ENM") return {st.MaxEnergy, true};
    if (name == "TI") return {static_cast<long>(st.DaysLeft), true};
    return {};
}

template <class T>
T Clamp(long v, long lo, long hi) {
    // The bounds are applied while the value is still a long, so an oversized amount is cut to the
    // limit before it is narrowed to T.
    return static_cast<T>(std::max(lo, std::min(hi, v)));
}

// What the reserve can hold beside the energy in the shields.
long EnergyRoom(const GameState& st) {
    // Negative shields count as 0. The result itself is negative when the shields hold more than
    // MaxEnergy, so callers have to guard against that.
    return static_cast<long>(st.MaxEnergy) - std::max<long>(st.Shields, 0);
}

// The sign gives the direction and the capital letters after it the resource: "-PT3" takes three
// from Torpedoes, stopping at 0. A code without capitals after the sign is reported to the player;
// a name outside the chain below changes nothing.
void ChangeResource(Game& g, const std::string& code) {
    GameState& st = g.st;
    const std::string name = ResourceName(code);
    if (name.empty()) {
        MessageBox(g, kMsgAlways, "There is a syntax error in the message file: " + code);
        return;
    }
    const long amount = Val(std::string_view(code).substr(1 + name.size()));
    const long d = code[0] == '+' ? amount : -amount;
    if (name == "PTU")
        st.Torpedoes2 = Clamp<int16_t>(st.Torpedoes2 + d, 0, st.MaxTorpedoes2);
    else if (name == "PT")
        st.Torpedoes = Clamp<int16_t>(st.Torpedoes + d, 0, st.MaxTorpedoes);
    else if (name == "PO")
        st.Probes = Clamp<int16_t>(st.Probes + d, 0, st.MaxProbes);
    else if (name == "EN")
        // The reserve and the shields together hold at most the capacity, as after a
        // stay drawing a planet's energy; a gift never takes away what is there.
        st.Energy = Clamp<int32_t>(st.Energy + d, 0, std::max<long>(st.Energy, EnergyRoom(st)));
    else if (name == "ENM") {
        // Capacity never falls below 1000. With MaxEnergy 3000, Shields 400 and Energy 900,
        // "-ENM2500" would leave 500, so it becomes 1000; the room is then 600 and Energy drops to
        // 600.
        st.MaxEnergy = std::max<int32_t>(1000, static_cast<int32_t>(st.MaxEnergy + d));
        // A smaller capacity holds no more than it can: the reserve spills what is over.
        st.Energy = std::min<int32_t>(st.Energy, std::max<long>(EnergyRoom(st), 0));
    } else if (name == "TI")
        PassTime(g, static_cast<float>(-d));
}

// Gives 0 to 8, or -1 for a number out of range. A code without digits gives 0, which the repair
// codes take as a request for a random system.
int SystemNumber(std::string_view rest) {
    const long n = Val(rest);
    return n >= 0 && n <= 8 ? static_cast<int>(n) : -1;
}

// A random system passing `test`, or 0 when there is none.
int RandomSystem(Game& g, bool (*test)(const GameState&, int)) {
    // This check is what lets the loop below end: with no system passing the test it would draw
    // for ever.
    if (CountSystems(g.st, test) == 0) return 0;
    int n;
    do n = static_cast<int>(Int(g.rng.Next() * 8)) + 1;
    while (!test(g.st, n));
    return n;
}

void SetFlag(Game& g, std::string_view letter, bool on) {
    Planet* p = OrbitedPlanet(g);
    if (!p || letter.empty()) return;
    // Letters A to H, in either case, stand for bits 0 to 7 of the planet's Flags; anything else
    // is ignored. PercentCondition reads the same bits by number.
    const int bit = std::toupper(static_cast<unsigned char>(letter[0])) - 'A';
    if (bit < 0 || bit > 7) return;
    if (on)
        p->Flags = static_cast<int16_t>(p->Flags | (1 << bit));
    else
        p->Flags = static_cast<int16_t>(p->Flags & ~(1 << bit));
}

bool FlagSet(Game& g, int bit) {
    const Planet* p = OrbitedPlanet(g);
    return p && (p->Flags & (1 << bit)) != 0;
}

void RefreshReports(Game& g) {
    RefreshGeneralReport(g);
}

// Replaces the first occurrence of `code`, in any letter case.
void ReplaceOnce(std::string& text, std::string_view code, const std::string& by) {
    // The search runs in an upper-case copy, so `code` must itself be given in capitals; the
    // position found there is then used in the original text.
    const std::string up = Upper(text);
    const size_t at = up.find(code);
    if (at != std::string::npos) text.replace(at, code.size(), by);
}

// The shown part of a message: up to the first "*" and the first "^", trimmed.
std::string ShownPart(const std::string& text) {
    return TrimBlanks(std::string_view(text).substr(0, text.find_first_of("*^")));
}

// Carries out the gifts "^XX" in order; the sentences some of them add.
std::string Gifts(Game& g, const std::string& text) {
    std::string added;
    GameState& st = g.st;
    for (size_t at = text.find('^'); at != std::string::npos; at = text.find('^', at + 1)) {
        const std::string kind = Upper(text.substr(at + 1, 2));
        // The upgrade is applied before the fills below, so they work with the maxima as
        // ApplyUpgrade leaves them.
        ApplyUpgrade(g, kind);
        if (kind == "EN") {
            added += " We will fill your vorellium crystals to test their integrity.";
            // Reserve and shields share one capacity, so the shields are dropped before the
            // reserve is filled to the whole of MaxEnergy.
            DropShields(g);
            st.Energy = st.MaxEnergy;
        } else if (kind == "PT") {
            added += " We will fill your photon bay to test new containment fields.";
            st.Torpedoes2 = st.MaxTorpedoes2;
            st.Torpedoes = std::min(st.Torpedoes, st.MaxTorpedoes);
        } else if (kind == "TB") {
            if (st.Torpedoes2 < st.MaxTorpedoes2) {
                added += " We will fill your extra photon bay to capacity for testing.";
                st.Torpedoes2 = st.MaxTorpedoes2;
            } else if (st.Torpedoes < st.MaxTorpedoes) {
                added += " We will give you some Class 1 photons we had laying around.";
                // The factor 1.2 lets the draw overshoot, and the min below cuts it to a full bay.
                // With 100 of 200 aboard, a draw of 0.5 gives 160, while 0.9 gives 208 and so 200.
                const double more = st.Torpedoes + g.rng.Next() * (st.MaxTorpedoes - st.Torpedoes) * 1.2;
                st.Torpedoes = static_cast<int16_t>(std::min<long long>(RoundEvenInt(more), st.MaxTorpedoes));
            }
        }
    }
    return added;
}

}  // namespace

// Removes the codes untested, three characters each, including a leading "%W" wait code. It is
// meant for a text whose conditions were already tested when it was chosen.
std::string DropConditions(std::string text) {
    while (!text.empty() && text[0] == '%') text.erase(0, std::min<size_t>(3, text.size()));
    return text;
}

// Skips the sign and takes the whole run of capitals, so "-PTU5" gives "PTU" and not "PT". The
// code must hold at least its sign, since substr throws on an empty one.
std::string ResourceName(std::string_view code) {
    size_t i = 1;
    while (i < code.size() && std::isupper(static_cast<unsigned char>(code[i]))) ++i;
    return std::string(code.substr(1, i - 1));
}

std::string MessageFilePath(const Game& g) {
    return FindFileNoCase(g.ProgramFolder, kMessageFileName);
}

namespace {

// The script as one use of it reads it: a tick of the message timer, a hail, a beam
// or a response reads the file once, and every key it looks up comes from that
// reading. Uses nest (a hail opens the responses); the outermost one reads.
class ScriptReading {
public:
    // Only the outermost object loads the file and sets current_; one made while another is alive
    // does nothing and shares that reading. Everything inside one use therefore sees the same
    // script, even if the file changes meanwhile.
    explicit ScriptReading(Game& g) {
        if (current_) return;
        own_.emplace(MessageFilePath(g));
        current_ = &*own_;
        SolarModel& m = Model(g);
        // ScriptRefusalTold keeps the complaint to a single box; without it a timer that keeps
        // ticking would repeat it.
        if (!own_->Problem().empty() && !m.ScriptRefusalTold) {
            m.ScriptRefusalTold = true;
            MessageBox(g, kMsgAlways, "The planets' messages cannot be read:" + kNewLine + own_->Problem() + ".");
        }
    }
    ~ScriptReading() {
        // Only the object that loaded the file clears the pointer, so the end of a nested use
        // leaves the outer one its script.
        if (own_) current_ = nullptr;
    }
    ScriptReading(const ScriptReading&) = delete;
    ScriptReading& operator=(const ScriptReading&) = delete;
    // Valid only while a ScriptReading is alive, because current_ is null otherwise.
    static const ProfileFile& Script() { return *current_; }

private:
    std::optional<ProfileFile> own_;
    static inline const ProfileFile* current_ = nullptr;
};

}  // namespace

// Writes the low two bits of each of the three values as binary digits. A life code of 2, script
// code of 1 and help factor of 3 give the section "10 01 11".
std::string ScriptSection(int32_t code) {
    auto bits = [](int v) {
        return std::string{static_cast<char>('0' + (v >> 1 & 1)), static_cast<char>('0' + (v & 1))};
    };
    return bits(LifeCode(code)) + " " + bits(ScriptCode(code)) + " " + bits(HelpFactor(code));
}

// Three outcomes have to be kept apart: "" when no planet is orbited, "ERR" for a planet above 10
// or a key the section lacks, and otherwise the stored text, which may itself be empty.
std::string ReadScript(Game& g, const std::string& key, int planet) {
    if (planet < 1) return "";
    if (planet > 10) return "ERR";
    const std::string section = ScriptSection(g.st.CurrentSystem.Planets[planet].Code);
    ScriptReading reading(g);
    std::string v = ScriptReading::Script().Get(section, key, kNotUsed);
    return v == kNotUsed ? "ERR" : v;
}

std::string ReadOrbitScript(Game& g, const std::string& key) {
    return ReadScript(g, key, Model(g).OrbitPlanet);
}

int ScriptCount(Game& g, const std::string& key) {
    const long n = Val(ReadOrbitScript(g, key));
    // A missing key reads as "ERR", which has no digits and so counts as 0. The upper limit bounds
    // the loops that read one key per number.
    return static_cast<int>(std::clamp<long>(n, 0, 999));
}

// Answers one two-character condition. "00" never holds, while a code that does not start with a
// digit always does, so a leading "%W3" does not stop a message from being chosen. Numbers above
// 52 hold as well.
bool PercentCondition(Game& g, std::string_view nn) {
    if (nn == "00") return false;
    const GameState& st = g.st;
    const long n = std::isdigit(static_cast<unsigned char>(nn.empty() ? 'x' : nn[0])) ? Val(nn) : 0;
    const Planet* p = OrbitedPlanet(g);
    const int level = p ? EnergyLevel(p->Code) : 0;
    if (n == 0) return true;
    // Codes 01 to 09 are chances in ten, so "03" holds about three times in ten. They draw afresh
    // on each call, so asking twice can give two answers.
    if (n <= 9) return g.rng.Next() * 10 <= n;
    // Codes 10 to 14 and 15 to 19 test the same UpgradeCounts 1 to 5 for opposite answers; 26 to
    // 30 compare those five with TechLevel.
    if (n <= 14) return st.UpgradeCounts[n - 9] == 1;
    if (n <= 19) return st.UpgradeCounts[n - 14] != 1;
    if (n <= 23) return level == n - 20;
    if (n == 24) return level >= 1;
    if (n == 25) return level >= 2;
    if (n <= 30) return st.UpgradeCounts[n - 25] >= st.TechLevel;
    // Codes 31 to 37 ask whether flags A to G are set and 38 to 44 whether they are clear. Flag H,
    // which the treaty functions change, has 45 and 46. Without a planet in orbit no flag counts
    // as set.
    if (n <= 37) return FlagSet(g, static_cast<int>(n - 31));
    if (n <= 44) return !FlagSet(g, static_cast<int>(n - 38));
    if (n == 45) return FlagSet(g, 7);
    if (n == 46) return !FlagSet(g, 7);
    if (n == 47) return CountSystems(st, Damaged) >= 1;
    if (n == 48) return CountSystems(st, Damaged) >= 5;
    if (n == 49) return CountSystems(st, Destroyed) >= 1;
    if (n == 50) return CountSystems(st, Destroyed) >= 5;
    if (n == 51) return CountSystems(st, Damaged) + CountSystems(st, Destroyed) == 0;
    if (n == 52) return st.UpgradesAllowed == 0;
    return true;
}

bool StarCondition(Game& g, std::string_view code) {
    if (StartsWith(code, "R!S")) {
        const int s = SystemNumber(code.substr(3));
        return s >= 1 && Destroyed(g.st, s);
    }
    if (StartsWith(code, "RS")) {
        const int s = SystemNumber(code.substr(2));
        return s >= 1 && Damaged(g.st, s);
    }
    // A cost is also a condition: "-EN500" passes only when at least 500 is in reserve, so a
    // message that takes a resource is not chosen when the ship cannot pay. A "+" code always
    // passes.
    if (StartsWith(code, "-")) {
        const std::string name = ResourceName(code);
        const Resource r = ResourceHeld(g.st, name);
        if (!r.known) return true;
        return r.have >= Val(code.substr(1 + name.size()));
    }
    return true;
}

// "Hello *M2 *+EN100 ^PT" gives "M2" and "+EN100": the codes start after the first "*" and end at
// the next "^". Two stars in a row give an empty code, which passes StarCondition.
std::vector<std::string> StarCodes(std::string_view text) {
    std::vector<std::string> codes;
    size_t at = text.find('*');
    if (at == std::string_view::npos) return codes;
    std::string_view rest = text.substr(at + 1);
    rest = rest.substr(0, rest.find('^'));
    for (;;) {
        const size_t star = rest.find('*');
        codes.push_back(TrimBlanks(rest.substr(0, star)));
        if (star == std::string_view::npos) break;
        rest = rest.substr(star + 1);
    }
    return codes;
}

// Takes its own copy of the text because testing the leading conditions eats them. Nothing is
// carried out here, though the chance codes do use up random numbers.
bool MessageEligible(Game& g, std::string text) {
    if (text == "ERR") return false;
    if (!LeadingConditionsHold(g, text)) return false;
    for (const std::string& code : StarCodes(text))
        if (!StarCondition(g, code)) return false;
    return true;
}

int ChooseMessage(Game& g, const std::string& keyBase, int count) {
    ScriptReading reading(g);
    std::vector<bool> eligible(static_cast<size_t>(count) + 1, false);
    bool any = false;
    for (int n = 1; n <= count; ++n) {
        // Each message is judged once and the answer kept, because a chance code could answer
        // differently if it were asked again in the drawing loop. Index 0 stays unused.
        eligible[n] = MessageEligible(g, ReadOrbitScript(g, keyBase + std::to_string(n)));
        any = any || eligible[n];
    }
    // Returning here keeps the loop below from drawing for ever when nothing is eligible.
    // Otherwise it redraws until it hits an eligible number, which gives each of them the same
    // chance.
    if (!any) return 0;
    int n;
    do n = static_cast<int>(Int(g.rng.Next() * count)) + 1;
    while (n < 1 || n > count || !eligible[n]);
    return n;
}

std::string Substitute(Game& g, std::string text, bool all) {
    ReplaceOnce(text, "%AN", PeopleName(g));
    ReplaceOnce(text, "%NM", g.st.PlayerName);
    ReplaceOnce(text, "%RK", g.st.Rank);
    if (!all) return text;
    ReplaceOnce(text, "%BG", g.st.AssimilatorName);
    ReplaceOnce(text, "%ZL", g.st.EnemyName);
    return text;
}

// Shows a text that has already been chosen, then carries out its codes. "$Name$text" puts Name in
// the panel's caption, while "$BOX$text" uses a message box and leaves the panel alone. Without a
// closing "$" all the rest is taken as the caption.
void ShowPlanetMessage(Game& g, const std::string& message) {
    SolarModel& m = Model(g);
    if (m.OrbitPlanet == 0) return;
    std::string text = DropConditions(message);
    std::string caption;
    if (!text.empty() && text[0] == '$') {
        const size_t end = text.find('$', 1);
        caption = text.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        text = end == std::string::npos ? std::string() : text.substr(end + 1);
    }
    const bool box = EqualsNoCase(caption, "BOX");
    if (box || caption.empty()) caption = kMessageCaption;
    text = Substitute(g, " " + text + " ", true);
    // Set before the actions run, so that an "R" code in this very message can still choose other
    // responses.
    if (!box) m.ResponsePrefix = m.MessagePrefix;
    const std::string shown = ShownPart(text);
    if (box) {
        MessageBox(g, kMsgAlways, shown);
    } else {
        m.Message = shown;
        m.MessageCaption = caption;
        m.MessagePanel = true;
        m.RespondButton = true;
    }
    for (const std::string& code : StarCodes(text)) MessageAction(g, code);
    const std::string added = Gifts(g, text);
    if (!box) {
        // Each sentence from Gifts starts with a blank and so can be joined directly to the
        // trimmed message. A box has already been shown by now, so there the sentences go to the
        // output instead.
        m.Message += added;
        g.ui.PlanetMessage(m.MessageCaption, m.Message);
    } else if (!added.empty()) {
        PrintOutput(g, TrimBlanks(added));
    }
    RefreshReports(g);
}

// Carries out one "*" code, matched by its beginning and in capitals only. The handled codes share
// the repaint and damage report at the end; an unknown or empty one only refreshes the reports.
void MessageAction(Game& g, const std::string& code) {
    SolarModel& m = Model(g);
    GameState& st = g.st;
    const std::string_view c = code;
    if (StartsWith(c, "M")) {
        m.MessagePrefix = code.substr(1);
    } else if (StartsWith(c, "R")) {
        m.ResponsePrefix = code.substr(1);
    } else if (StartsWith(c, "A")) {
        m.EnergyPermit = static_cast<int>(std::clamp<long>(Val(c.substr(1)), 0, 32767));
        m.Energy = true;
    } else if (StartsWith(c, "H")) {
        TakeHit(g, static_cast<int>(std::clamp<long>(Val(c.substr(1)), 0, 32767)));
    } else if (StartsWith(c, "DS")) {
        const int s = SystemNumber(c.substr(2));
        if (s >= 0) DamageSystem(g, static_cast<int>(Int(g.rng.Next() * 250 + 50)), s);
    } else if (StartsWith(c, "D!S")) {
        const int s = SystemNumber(c.substr(3));
        if (s >= 0) DestroySystem(g, s);
    } else if (StartsWith(c, "FALL")) {
        for (int s = 1; s <= 8; ++s) st.SystemDamage[s] = 0;
        PrintOutput(g, "All systems repaired!");
    } else if (StartsWith(c, "FS")) {
        int s = SystemNumber(c.substr(2));
        // "FS" or "FS0" picks a random damaged system, and "F!S" below does the same among
        // destroyed ones. RandomSystem gives 0 when there is none, and then nothing is repaired or
        // reported.
        if (s == 0) s = RandomSystem(g, Damaged);
        if (s >= 1) {
            st.SystemDamage[s] = 0;
            PrintOutput(g, g.tables.SystemNames[s] + " repaired!");
        }
    } else if (StartsWith(c, "F!S")) {
        int s = SystemNumber(c.substr(3));
        if (s == 0) s = RandomSystem(g, Destroyed);
        if (s >= 1) {
            st.SystemDamage[s] = 0;
            PrintOutput(g, g.tables.SystemNames[s] + " replaced!");
        }
    } else if (StartsWith(c, "SF")) {
        SetFlag(g, c.substr(2), true);
    } else if (StartsWith(c, "CF")) {
        SetFlag(g, c.substr(2), false);
    } else if (StartsWith(c, "TREATY")) {
        FormTreaty(g);
    } else if (StartsWith(c, "NOTREATY")) {
        BreakTreaty(g);
    } else if (StartsWith(c, "+") || StartsWith(c, "-")) {
        ChangeResource(g, code);
    } else {
        RefreshReports(g);
        return;
    }
    g.ui.RepaintWindow(frmSSControl);
    RefreshDamageReport(g);
}

void FormTreaty(Game& g) {
    MessageBox(g, kMsgAlways,
               JoinLines({"A treaty has been formed with the " + PeopleName(g) + ".",
                          "This will allow you more time to complete", "your mission.  (It will also look pretty good",
                          "on your record.)"}));
    SetFlag(g, "H", true);
    ++g.st.TreatiesFormed;
    // A negative span gives time back: 8 to 14 units, as the draw below 7 is added to 8 and cut to
    // a whole number. BreakTreaty passes the same range forwards.
    PassTime(g, -static_cast<float>(Int(g.rng.Next() * 7 + 8)));
}

void BreakTreaty(Game& g) {
    MessageBox(g, kMsgAlways,
               JoinLines({"The " + PeopleName(g) + " have broken the treaty with Haldrane.",
                          "This will take extra time away from your mission."}));
    SetFlag(g, "H", false);
    PassTime(g, static_cast<float>(Int(g.rng.Next() * 7 + 8)));
}

// Puts the message state back to its start so that PlanetMessageTick chooses again. MessagePrefix
// is left alone, since it says which group of messages comes next.
void ResetMessagePanel(Game& g) {
    SolarModel& m = Model(g);
    m.MessagePanel = false;
    m.RespondButton = false;
    m.MessageCaption = kMessageCaption;
    m.Message.clear();
    // A new orbit, a response or phaser fire lets the planet speak again.
    m.MessageNumber = 0;
    m.TickCount = 0;
    m.Wait = 0;
    m.MessageTimer = true;
    g.ui.RepaintWindow(frmSSControl);
}

// MessageNumber holds the stage: 0 means nothing chosen yet, a positive number is a message
// waiting for its turn, and -1 means it has been shown. When no message is eligible it stays 0, so
// the next tick tries again and draws the chance codes anew.
void PlanetMessageTick(Game& g) {
    SolarModel& m = Model(g);
    if (!m.MessageTimer || m.OrbitPlanet == 0) return;
    WaitForMessageWindow(g);
    ScriptReading reading(g);
    if (m.MessageNumber == 0) {
        const int count = ScriptCount(g, "Messages" + m.MessagePrefix);
        if (count == 0) return;
        const int n = ChooseMessage(g, "Message" + m.MessagePrefix, count);
        if (n == 0) return;
        m.MessageNumber = n;
        m.MessageText = ReadOrbitScript(g, "Message" + m.MessagePrefix + std::to_string(n));
        m.TickCount = 0;
        m.Wait = 0;
        // "%W3" sets a wait of three ticks: the tick that chooses the message returns below, the
        // next two only count, and the third shows it. Without the code the message appears on the
        // tick that chose it.
        if (StartsWith(m.MessageText, "%W")) {
            m.Wait = static_cast<int>(Val(m.MessageText.substr(2, 1)));
            m.MessageText.erase(0, std::min<size_t>(3, m.MessageText.size()));
        }
    } else if (m.MessageNumber > 0) {
        if (++m.TickCount < m.Wait) return;
        // The text read again here still has its "%W" code; DropConditions removes it in
        // ShowPlanetMessage.
        m.MessageText = ReadOrbitScript(g, "Message" + m.MessagePrefix + std::to_string(m.MessageNumber));
    } else {
        return;
    }
    if (m.TickCount < m.Wait) return;
    const std::string text = m.MessageText;
    m.MessageNumber = -1;
    m.TickCount = 0;
    m.Wait = 0;
    // The timer stays off after a message until ResetMessagePanel turns it on, for instance once a
    // response is sent.
    m.MessageTimer = false;
    ShowPlanetMessage(g, text);
}

// A hail is a set of responses under the prefix "Hail": "ResponsesHail" holds the count and
// "ResponseHail1" the first text. Once one is sent, the planet's messages come from
// "MessagesHail", unless the response's codes name another prefix.
void HailPlanet(Game& g) {
    ScriptReading reading(g);
    SolarModel& m = Model(g);
    m.Hail = false;
    if (ScriptCount(g, "ResponsesHail") > 0) {
        m.ResponsePrefix = "Hail";
        RespondToPlanet(g);
    } else {
        MessageBox(g, kMsgAlways, "You cannot hail this planet.");
    }
    g.ui.RepaintWindow(frmSSControl);
}

void BeamDown(Game& g) {
    ScriptReading reading(g);
    SolarModel& m = Model(g);
    std::string prefix = m.MessagePrefix;
    int count = ScriptCount(g, "Beam" + prefix + "Messages");
    // Without beam messages for the current prefix the general ones serve: for prefix "X",
    // "BeamXMessages" is tried first, then "BeamMessages". The texts follow the same choice,
    // "BeamX1" or "Beam1".
    if (count <= 0) {
        prefix.clear();
        count = ScriptCount(g, "BeamMessages");
    }
    m.Beam = false;
    if (count > 0) {
        const int n = ChooseMessage(g, "Beam" + prefix, count);
        // When messages exist but none is eligible, nothing is shown; the refusal below is only
        // for a planet that has none at all.
        if (n > 0) ShowPlanetMessage(g, ReadOrbitScript(g, "Beam" + prefix + std::to_string(n)));
    } else {
        MessageBox(g, kMsgAlways, "You cannot beam down to this planet.");
    }
    g.ui.RepaintWindow(frmSSControl);
}

bool OpenResponses(Game& g, std::vector<std::string>& captions) {
    ScriptReading reading(g);
    SolarModel& m = Model(g);
    m.Responses.clear();
    captions.clear();
    const int count = ScriptCount(g, "Responses" + m.ResponsePrefix);
    if (count == 0) {
        MessageBox(g, kMsgAlways, "No responses allowed");
        return false;
    }
    for (int i = 1; i <= count; ++i) {
        // Names are put in before the conditions are tested, so a response that begins with "%AN"
        // keeps the name and does not lose it as a condition code.
        std::string text = Substitute(g, ReadOrbitScript(g, "Response" + m.ResponsePrefix + std::to_string(i)), false);
        if (text == "ERR") continue;
        std::string full = text;
        if (!LeadingConditionsHold(g, text)) continue;
        const std::string caption = TrimBlanks(std::string_view(text).substr(0, text.find('*')));
        if (caption.empty()) continue;
        // Both lists grow together, because the position of the chosen caption is what
        // SendResponse uses to find the full text. Skipped responses leave no gap in either.
        captions.push_back(caption);
        m.Responses.push_back(full);
    }
    return true;
}

void SendResponse(Game& g, int option) {
    SolarModel& m = Model(g);
    // An option outside the list sends nothing: the offered responses are forgotten, while the
    // panel and prefixes stay as they were.
    if (option < 1 || option > static_cast<int>(m.Responses.size())) {
        m.Responses.clear();
        return;
    }
    const std::string text = DropConditions(m.Responses[static_cast<size_t>(option) - 1]);
    m.Responses.clear();
    // The reply comes from the group the response belonged to, unless an "M" code among the
    // actions below names another. The reset must come last, so that the next tick chooses with
    // the final prefix.
    m.MessagePrefix = m.ResponsePrefix;
    for (const std::string& code : StarCodes(text)) MessageAction(g, code);
    ResetMessagePanel(g);
}

void RespondToPlanet(Game& g) {
    std::vector<std::string> captions;
    if (!OpenResponses(g, captions)) return;
    SendResponse(g, g.ui.ChooseResponse(captions));
}

}  // namespace qv
