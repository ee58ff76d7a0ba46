// "Firing": the starbases of the ship's quadrant shoot. A friendly starbase fires
// at the nearest fighting enemy while it has energy to spare; the enemy starbase
// fires at the ship, and once captured it fires at the enemies instead.
#include "tactical/StarbaseFire.h"

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "displays/Displays.h"
#include "systems/Damage.h"
#include "systems/StarbaseInfo.h"
#include "tactical/EnemyFire.h"
#include "tactical/EnemyMoves.h"
#include "tactical/EnemyRemoval.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanView.h"
#include "tactical/SectorDrawing.h"
#include "tactical/StarbaseEvents.h"

namespace qv {
namespace {

constexpr const char* kStep = "Firing";

// The enemy with strength above 19 nearest to (row, col) within a reach of 20; the
// first of equally near ones. Returns its slot (0 for none) and its distance.
int NearestEnemy(const GameState& st, int row, int col, int& distance) {
    int target = 0, reach = 20;
    for (int k = 1; k <= 10; ++k) {
        if (st.QuadEnemyStrength[k] <= 19 || st.QuadEnemies[k][1] < 1) continue;
        const int d = SectorDistance(row, col, st.QuadEnemies[k][1], st.QuadEnemies[k][2]);
        if (d < reach) {
            target = k;
            reach = d;
        }
    }
    distance = reach;
    return target;
}

void RefreshStatus(Game& g) {
    RepaintGauges(g);
    RepaintStatusLine(g);
}

// A starbase's shot of `power` at enemy `slot`, its beam and the enemy's shield
// ring, and what became of the enemy. Kills by a friendly starbase count against
// the mission's target.
void ShootEnemy(Game& g, int slot, long long power, int fromRow, int fromCol, int line, const char* sound, int pause,
                bool countsKill) {
    GameState& st = g.st;
    const int row = st.QuadEnemies[slot][1], col = st.QuadEnemies[slot][2];
    st.QuadEnemyStrength[slot] = static_cast<int16_t>(st.QuadEnemyStrength[slot] - power);
    DrawPhaserBeam(g, fromRow, fromCol, row, col, line);
    ShowRing(g.views.scan.ZShield, row, col);
    RepaintScan(g);
    PlaySound(g, sound);
    Refreshes(g, pause);
    HideBeamsAndRings(g);
    RepaintScan(g);
    ShowStarbaseInfo(g);
    const int strength = st.QuadEnemyStrength[slot];
    const std::string text = st.EnemyName + " " + InSector(row, col) + " is ";
    const bool kill = countsKill && st.MissionType != 3;
    if (strength == 0) {
        PrintOutput(g, text + "captured.");
        CaptureEnemy(g, slot);
        if (kill) --st.KillTarget;
    } else if (strength < 0) {
        PrintOutput(g, text + "destroyed!");
        DestroyEnemy(g, slot);
        if (kill) --st.KillTarget;
    } else if (strength < 20) {
        PrintOutput(g, text + "disabled.");
        PlaySound(g, "DISABLE.WAV");
    } else {
        PrintOutput(g, text + "damaged.");
    }
    RefreshStatus(g);
    UpdateCondition(g);
    g.ui.RedrawGalaxy();
}

// A starbase fires only while it keeps a tenth of its full energy in reserve.
void FriendlyStarbaseFires(Game& g) {
    GameState& st = g.st;
    const int b = st.QuadStarbase;
    if (b < 1 || b > 3 || st.Galaxy[st.QuadRow][st.QuadCol] <= 99) return;
    const int row = st.StarbaseSectors[b][1], col = st.StarbaseSectors[b][2];
    int d = 0;
    const int slot = NearestEnemy(st, row, col, d);
    if (slot == 0) return;
    RefreshStatus(g);
    if (d == 0) throw RunError(kErrDivisionByZero, "an enemy on the starbase's sector");
    const long long power = Int(120.0 / d + 20) + Int(g.rng.Next() * 20 + 1) + 10;
    int32_t& energy = st.StarbaseTable[b][kBaseEnergy];
    if (energy < 5 * power || energy < st.StarbaseMaxEnergy / 10.0) return;
    energy = static_cast<int32_t>(energy - 5 * power);
    PrintOutput(g, "Starbase firing at the enemy...");
    ShootEnemy(g, slot, power, row, col, 0, "SBSHOOT.WAV", 10, true);
}

// The enemy starbase fires at the ship while its quadrant is not crowded with its
// own ships, or once it is weakened. Returns false when the ship was lost.
bool EnemyStarbaseFiresAtShip(Game& g) {
    GameState& st = g.st;
    if (!(st.Galaxy[st.QuadRow][st.QuadCol] < 400 || st.EnemyBase[kEnemyBaseEnergy] < st.EnemyBaseMaxStrength / 2.0))
        return true;
    const int row = st.EnemyBase[kEnemyBaseSectorRow], col = st.EnemyBase[kEnemyBaseSectorCol];
    const bool miss = g.rng.Next() - 0.1 > st.EvadeChance;
    const int d = SectorDistance(row, col, st.SectorRow, st.SectorCol);
    RepaintGauges(g);
    if (d == 0) throw RunError(kErrDivisionByZero, "the ship on the enemy starbase's sector");
    long long hit = (Int(110.0 / d + 20) + Int(g.rng.Next() * 10 + 1) + 5) * 8;
    if (st.EnemyBase[kEnemyBaseEnergy] < hit) return true;
    st.EnemyBase[kEnemyBaseEnergy] = static_cast<int32_t>(st.EnemyBase[kEnemyBaseEnergy] - hit);
    if (miss) {
        PrintOutput(g, "The " + st.EnemyName + " Starbase missed!");
        hit = 0;
    } else {
        DrawPhaserBeam(g, row, col, st.SectorRow, st.SectorCol, 1);
        RepaintScan(g);
        PrintOutput(g, "The " + st.EnemyName + " Starbase is firing at us...");
    }
    PlaySound(g, "ZSBSHOOT.WAV");
    Refreshes(g, 9);
    HideBeamsAndRings(g);
    RepaintScan(g);
    ShowStarbaseInfo(g);
    if (hit > 0) {
        PrintOutput(g, "**" + Str(hit) + " unit hit from " + st.EnemyName + " Starbase **");
        TakeHit(g, static_cast<int>(hit));
        Refreshes(g, 1);
        if (st.GameInProgress == 0 || !HullHolds(g, hit)) return false;
        PrintOutput(g, "* Shields down to" + Str(st.Shields) + " units *");
    }
    UpdateCondition(g);
    g.ui.RedrawGalaxy();
    return true;
}

// Once captured, the enemy starbase turns its guns on its own side.
void CapturedStarbaseFires(Game& g) {
    GameState& st = g.st;
    if (st.Galaxy[st.QuadRow][st.QuadCol] <= 99) return;
    const int row = st.EnemyBase[kEnemyBaseSectorRow], col = st.EnemyBase[kEnemyBaseSectorCol];
    int d = 0;
    const int slot = NearestEnemy(st, row, col, d);
    if (slot == 0) return;
    RefreshStatus(g);
    if (d == 0) throw RunError(kErrDivisionByZero, "an enemy on the starbase's sector");
    const long long power = Int(110.0 / d + 20) + Int(g.rng.Next() * 10 + 1) + 5;
    if (st.EnemyBase[kEnemyBaseEnergy] < 5 * power || st.EnemyBase[kEnemyBaseEnergy] <= st.EnemyBaseMaxStrength / 10.0)
        return;
    st.EnemyBase[kEnemyBaseEnergy] = static_cast<int32_t>(st.EnemyBase[kEnemyBaseEnergy] - 5 * power);
    PrintOutput(g, "The " + st.EnemyName + " Starbase is firing...");
    ShootEnemy(g, slot, power, row, col, 1, "ZSBSHOOT.WAV", 9, false);
}

}  // namespace

bool Firing(Game& g) {
    GameState& st = g.st;
    MovemStep(g, kStep, [&] { FriendlyStarbaseFires(g); });
    bool holds = true;
    MovemStep(g, kStep, [&] {
        if (!EnemyBaseHere(st)) return;
        if (st.EnemyBase[kEnemyBaseCaptured] == 0)
            holds = EnemyStarbaseFiresAtShip(g);
        else
            CapturedStarbaseFires(g);
    });
    return holds && st.GameInProgress != 0;
}

}  // namespace qv
