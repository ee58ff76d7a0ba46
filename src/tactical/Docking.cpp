#include "tactical/Docking.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "systems/Damage.h"
#include "systems/PassTime.h"
#include "systems/StarbaseInfo.h"
#include "systems/Upgrades.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanCycle.h"
#include "tactical/StarbaseEvents.h"

namespace qv {
namespace {

bool EnemiesInQuadrant(const GameState& st) {
    return st.Galaxy[st.QuadRow][st.QuadCol] > 99;
}

void EndTurn(Game& g) {
    g.st.AttackPending = 1;
    EndTheTurn(g);
}

// The turn a refused docking ends leaves the enemy starbase as it is: a base that
// has just turned the ship away is not taken in the same breath. Its capture (or
// its notice) comes with the next turn's refresh of the lights.
void EndTurnAfterRefusal(Game& g) {
    struct Held {
        Game& g;
        std::function<void(Game&)> check;
        explicit Held(Game& game) : g(game), check(game.above.CheckEnemyBase) {
            g.above.CheckEnemyBase = [](Game&) {};
        }
        ~Held() { g.above.CheckEnemyBase = check; }
    } held(g);
    EndTurn(g);
}

// The ship slips into the starbase: it stands on the base's own sector, its
// shields come down into the reserve, and the condition reads docked unless the
// quadrant is red.
void EnterStarbase(Game& g, int row, int col) {
    GameState& st = g.st;
    if (OnMap(st.SectorRow, st.SectorCol) && st.SectorMap[st.SectorRow][st.SectorCol] == kShip)
        st.SectorMap[st.SectorRow][st.SectorCol] = kEmpty;
    st.SectorRow = static_cast<int16_t>(row);
    st.SectorCol = static_cast<int16_t>(col);
    PlaySound(g, "DOCK.WAV");
    RepaintGauges(g);
    if (st.Shields > 0) PrintOutput(g, "Shields have been lowered for docking.");
    ++st.TimesDocked;
    st.Energy += st.Shields;
    st.Shields = 0;
    RepaintGauges(g);
    if (st.Condition != "*RED*") st.Condition = "DOCKED";
}

// A tenth of a day for an empty reserve, less the fuller it is.
float FillingDays(const GameState& st) {
    if (st.MaxEnergy <= 0) return 0;
    return static_cast<float>(static_cast<double>(st.MaxEnergy - st.Energy) / st.MaxEnergy / 10);
}

// The base fills the reserve from its own store; a store that cannot pay it all
// gives what it has and keeps nothing. Returns the days the filling adds to the
// stay, a tenth of a day for a reserve that was empty.
float Refuel(GameState& st, int32_t& store) {
    const float days = FillingDays(st);
    store += st.Energy - st.MaxEnergy;
    st.Energy = st.MaxEnergy;
    if (store < 0) {
        st.Energy += store;
        store = 0;
    }
    return days;
}

void RestockTorpedoes(GameState& st) {
    st.Torpedoes = std::min<int16_t>(static_cast<int16_t>(st.Torpedoes + 20), st.MaxTorpedoes);
    if (st.TorpedoClass > 1)
        st.Torpedoes2 = std::min<int16_t>(static_cast<int16_t>(st.Torpedoes2 + 3), st.MaxTorpedoes2);
}

void Restock(GameState& st) {
    st.Probes = std::min<int16_t>(static_cast<int16_t>(st.Probes + 2), st.MaxProbes);
    RestockTorpedoes(st);
}

// Every system is mended, destroyed ones too; each costs a quarter of its damage in days.
float RepairAll(GameState& st) {
    float days = 0;
    for (int s = 1; s <= 8; ++s) {
        days += st.SystemDamage[s] / 4;
        st.SystemDamage[s] = 0;
    }
    return days;
}

float TwoDecimals(float t) {
    return static_cast<float>(Int(static_cast<double>(t) * 100 + 0.1) / 100.0);
}

// The scan while docked, then the enemies' turn against the starbase. False when
// the mission ended meanwhile.
bool SitOutTheEnemiesTurn(Game& g) {
    SRS(g);
    if (!g.st.GameInProgress) return false;
    RefreshView(g);
    g.st.AttackPending = 1;
    SRS(g);
    return g.st.GameInProgress != 0;
}

void ReportStay(Game& g, const std::string& where, float t) {
    PrintOutput(g, "All systems functioning.");
    PrintOutput(g, "We stayed at " + where + " for" + StrSingle(t) + " days.");
    if (EnemiesInQuadrant(g.st)) PrintOutput(g, "The starbase's shields will protect you.");
}

void DockAtEnemyBase(Game& g) {
    GameState& st = g.st;
    if (st.EnemyBase[kEnemyBaseCaptured] == 0) {
        MessageBox(g, kMsgAlways, "That starbase is not under our control!");
        EndTurnAfterRefusal(g);
        return;
    }
    st.Docked = kTrue;
    EnterStarbase(g, static_cast<int>(st.EnemyBase[kEnemyBaseSectorRow]),
                  static_cast<int>(st.EnemyBase[kEnemyBaseSectorCol]));
    Refuel(st, st.EnemyBase[kEnemyBaseEnergy]);
    ShowStarbaseInfo(g);
    RepaintStatusLine(g);
    Restock(st);
    // Its stay is counted from the reserve as the base left it.
    float t = 1 + FillingDays(st);
    t += RepairAll(st);
    if (!SitOutTheEnemiesTurn(g)) return;
    t = TwoDecimals(t);
    PassTime(g, t);
    RefreshDamageReport(g);
    ReportStay(g, "the " + st.EnemyName + " starbase", t);
    EndTurn(g);
}

// Asked for from across the quadrant, the ship drifts in on its own power; with the
// warp engines damaged or the power gone the starbase must tow it in.
void DriftIn(Game& g) {
    GameState& st = g.st;
    const int b = st.QuadStarbase;
    const double dr = st.SectorRow - st.StarbaseSectors[b][1], dc = st.SectorCol - st.StarbaseSectors[b][2];
    const long long d = RoundEvenInt(std::sqrt(dr * dr + dc * dc));
    st.Energy = static_cast<int32_t>(st.Energy - d - 10);
    if (st.Energy < 0 && st.SystemDamage[kShieldControl] <= 0 && -st.Energy < st.Shields) {
        const std::string text = "Power from shields to complete maneuver.";
        PrintOutput(g, text);
        MessageBox(g, kMsgAlways, text);
        st.Shields = static_cast<int16_t>(st.Shields + st.Energy);
        st.Energy = 0;
    }
    const bool warpDamaged = st.SystemDamage[kWarpEngines] > 0 && st.SystemDamage[kWarpEngines] < 7;
    const bool stranded = st.Energy < 0 && (st.SystemDamage[kShieldControl] > 0 || st.Shields < -st.Energy);
    if (!warpDamaged && !stranded) return;
    // The tow takes a day for every twenty units of deficit; a ship that still has
    // power drifts in at once.
    const float t = std::max(0.0f, TwoDecimals(static_cast<float>(-st.Energy * 0.05)));
    const std::string base = Str(static_cast<long long>(b));
    const std::string lines[] = {"Energy has run out!",
                                 "No enegry to reverse engines.",
                                 "EMERGENCY MESSAGE TO STARBASE" + base,
                                 "This is the Corsavel.",
                                 "We are drifting toward you uncontrollably.",
                                 "Impact in" + StrSingle(t) + " days.",
                                 "Be prepared to bring us in by tractor beam.",
                                 "Starbase" + base + " tractor beam locked on."};
    for (int i = 0; i < 8; ++i) {
        if (i == 2) PlaySound(g, "MESSAGE.WAV");
        PrintOutput(g, lines[i]);
        MessageBox(g, kMsgAlways, lines[i]);
        if (i == 6) PassTime(g, t);
    }
}

struct Offer {
    int n[kUpgradeKinds + 1] = {};
    int total = 0;
};

// Each kind is offered the less often the nearer the ship is to the technology
// limit, and never past it.
Offer DrawOffer(Game& g) {
    GameState& st = g.st;
    Offer o;
    for (int k = 1; k <= kUpgradeKinds; ++k) {
        const double p = 0.33 + 0.67 * st.UpgradeCounts[k] / st.TechLevel;
        const double r = g.rng.Next();
        int n = r > p ? static_cast<int>(Int(r * 1.5 + 1)) : 0;
        const int room = static_cast<int>(std::floor(st.TechLevel)) - st.UpgradeCounts[k];
        n = std::max(0, std::min(n, room));
        o.n[k] = n;
        o.total += n;
    }
    return o;
}

std::string OfferText(const Offer& o) {
    std::string text = "The starbase has the following" + kNewLine + " upgrades available:" + kNewLine;
    for (int k = 1; k <= kUpgradeKinds; ++k)
        if (o.n[k] > 0)
            text += kNewLine + Trim(static_cast<long long>(o.n[k])) + " " + UpgradeName(k) + " upgrade" +
                    (o.n[k] > 1 ? "s" : "");
    return text;
}

// The upgrades the starbase has in store, installed if the player wants them.
// Returns the days the installing adds to the stay.
float UpgradeOffer(Game& g) {
    GameState& st = g.st;
    const Offer o = DrawOffer(g);
    const int a = o.total;
    float d = static_cast<float>(g.rng.Next() * a + a / 2.0);
    if (a > 4) d += 1;
    if (a > 6) d += 1;
    if (a <= 0) return 0;
    const std::string question = OfferText(o) + kNewLine + kNewLine + "Would you like these installed" + kNewLine +
                                 "in your ship?  They will" + kNewLine + "take " + Fixed(d, 2) +
                                 " more days to install.";
    if (MessageQuery(g, kMsgAlways, question, kButtonsYesNo) != kYes) return 0;
    float t = 0;
    int32_t& store = st.StarbaseTable[st.QuadStarbase][kBaseEnergy];
    for (int k = 1; k <= kUpgradeKinds; ++k) {
        if (o.n[k] <= 0) continue;
        for (int i = 0; i < o.n[k]; ++i) ApplyUpgrade(g, UpgradeCode(k));
        PrintOutput(g,
                    Trim(static_cast<long long>(o.n[k])) + " " + UpgradeName(k) + " upgrade(s) have been installed.");
        if (st.Energy < st.MaxEnergy) t += Refuel(st, store);  // a larger reserve to fill
        if (k == 3 || k == 5) RestockTorpedoes(st);
    }
    RepaintGeneralReport(g);
    return t + d;
}

// A refusal still costs the turn.
bool Refused(Game& g) {
    GameState& st = g.st;
    const int32_t energy = st.StarbaseTable[st.QuadStarbase][kBaseEnergy];
    const bool enemies = EnemiesInQuadrant(st);
    const float r1 = g.rng.Next(), r2 = g.rng.Next();
    std::string text;
    if ((enemies && r1 > 0.6f) || (energy < 0.3 * st.StarbaseMaxEnergy && enemies && r2 > 0.4f))
        text = "Starbase refuses to lower shields!";
    else if (energy < 0.05 * st.StarbaseMaxEnergy)
        text = "Starbase must repair first!";
    if (text.empty()) return false;
    MessageBox(g, kMsgAlways, text);
    EndTurn(g);
    return true;
}

void DockAtFriendlyBase(Game& g, bool requested) {
    GameState& st = g.st;
    const int b = st.QuadStarbase;
    if (Refused(g)) return;
    if (g.views.scan.TractorTimerRunning) {
        MessageBox(g, kMsgAlways, "The " + st.AssimilatorName + " tractor beam prevents your ship from docking.");
        return;
    }
    RepaintStatusLine(g);
    if (!requested) DriftIn(g);
    st.Docked = kTrue;
    RepaintStatusLine(g);
    EnterStarbase(g, st.StarbaseSectors[b][1], st.StarbaseSectors[b][2]);
    float t = 1 + Refuel(st, st.StarbaseTable[b][kBaseEnergy]);
    ShowStarbaseInfo(g);
    RepaintStatusLine(g);
    Restock(st);
    t += RepairAll(st);
    if (!SitOutTheEnemiesTurn(g)) return;
    if (st.QuadStarbase != b || st.StarbaseTable[b][kBaseEnergy] < 0) return;  // the starbase fell meanwhile
    // Only a ship that may take upgrades is offered them.
    if (st.UpgradesAllowed) t += UpgradeOffer(g);
    t = TwoDecimals(t);
    PassTime(g, t);
    RefreshDamageReport(g);
    RepaintStatusLine(g);
    ReportStay(g, "starbase" + Str(static_cast<long long>(b)), t);
    EndTurn(g);
}

}  // namespace

void DockAtStarbase(Game& g) {
    GameState& st = g.st;
    // Whether the player was offered this next to the base; the flag serves one docking.
    const bool requested = st.DockRequested != 0;
    st.DockRequested = kFalse;
    if (st.Docked) {
        MessageBox(g, kMsgAlways, "Already docked!");
        return;
    }
    if (st.QuadStarbase >= 1 && st.QuadStarbase <= 3) {
        DockAtFriendlyBase(g, requested);
        return;
    }
    if (EnemyBaseHere(st)) {
        DockAtEnemyBase(g);
        return;
    }
    MessageBox(g, kMsgAlways, "No starbase!");
}

}  // namespace qv
