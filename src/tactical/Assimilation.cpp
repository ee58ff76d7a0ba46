/*
 * Removes a solar system or a starbase from the game when the assimilating race takes it, and
 * keeps the maps, counters and reports in step. Galaxy packs a quadrant into one number, with
 * solar systems in the units and the starbase's number in the tens, so a loss is a subtraction
 * there. Positions, names and flags are read before the records holding them are cleared, and that
 * order must be kept. Base 0 stands for the enemy starbase, 1 to 3 for the player's.
 */
#include "tactical/Assimilation.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "displays/GalacticRecord.h"
#include "planets/SolarSetup.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanCycle.h"
#include "tactical/ScanView.h"
#include "tactical/StarbaseEvents.h"

namespace qv {
namespace {

// The last planet whose people live there (life code 2 or 3), 0 for none.
int LastPeopledPlanet(const SolarSystem& sys) {
    int last = 0;
    // The count is clamped so that a bad value cannot run past planet 10. Later matches overwrite
    // earlier ones: people on planets 3 and 5 give 5.
    for (int p = 1; p <= std::clamp<int>(sys.PlanetCount, 0, 10); ++p) {
        const int life = LifeCode(sys.Planets[p].Code);
        if (life == 2 || life == 3) last = p;
    }
    return last;
}

void DistressCall(Game& g, const std::string& system, int planet) {
    const std::string& nl = kNewLine;
    MessageBox(g, kMsgAlways,
               "Message from " + system + " " + g.tables.RomanNumerals[std::clamp(planet, 1, 12)] + ":" + nl + nl +
                   "THIS IS A DISTRESS CALL." + nl + "OUR PLANET IS BEING DEMOLISHED BY A RACE KNOWN ONLY" + nl +
                   "AS THE " + Upper(g.st.AssimilatorName) + ".  THEY HAVE BEGUN TO ASSIMILATE OUR" + nl +
                   "PEOPLE INTO BEINGS LIKE THEMSELVES.");
}

// The explosion where a starbase stood, and its sector emptied (the ship keeps
// its own place should it stand there).
void BlowUpSector(Game& g, int row, int col) {
    GameState& st = g.st;
    PlaySound(g, "SBDESTRD.WAV");
    // A base without a valid sector is still heard, but nothing is drawn and the maps stay
    // untouched.
    if (!OnMap(row, col)) return;
    ExplosionDrawing(g, row, col);
    st.SectorMap[row][col] = kEmpty;
    g.views.scan.Icon[row][col] = kIconEmpty;
    if (st.SectorRow == row && st.SectorCol == col) {
        st.SectorMap[row][col] = kShip;
        g.views.scan.Icon[row][col] = kIconShip;
    }
}

void AssimilateEnemyBase(Game& g) {
    GameState& st = g.st;
    const bool captured = st.EnemyBase[kEnemyBaseCaptured] != 0;
    // The explosion needs the sector, so it comes before the loop that clears the position.
    BlowUpSector(g, st.EnemyBase[kEnemyBaseSectorRow], st.EnemyBase[kEnemyBaseSectorCol]);
    for (int i = kEnemyBaseQuadRow; i <= kEnemyBaseSectorCol; ++i) st.EnemyBase[i] = 0;
    // Below 0 marks a starbase as gone; recharging passes over such a store.
    st.EnemyBase[kEnemyBaseEnergy] = -1000;
    PrintOutput(g, st.EnemyName + " Starbase has been assimilated!");
    // A captured base counts as one of the player's losses. Otherwise the ships docked there
    // perish with it: 20 enemies left with 3 docked become 17. DockedEnemies is cleared after this
    // for that reason.
    if (captured)
        ++st.StarbasesAssimilated;
    else
        st.EnemiesLeft = static_cast<int16_t>(st.EnemiesLeft - st.DockedEnemies);
    st.DockedEnemies = 0;
    st.Docked = kFalse;
    st.EnemyBaseDestroyed = kTrue;
    EnemyBaseFallNews(g, captured);
}

void AssimilateFriendlyBase(Game& g, int b) {
    GameState& st = g.st;
    ++st.StarbasesAssimilated;
    const int qr = static_cast<int>(st.StarbaseTable[b][kBaseQuadRow]),
              qc = static_cast<int>(st.StarbaseTable[b][kBaseQuadCol]);
    if (OnMap(qr, qc)) {
        // Takes the base's number out of the tens: losing base 2 turns 123 into 103. The known map
        // is brought up to date at once.
        st.Galaxy[qr][qc] = static_cast<int16_t>(st.Galaxy[qr][qc] - b * 10);
        st.KnownGalaxy[qr][qc] = st.Galaxy[qr][qc];
    }
    BlowUpSector(g, st.StarbaseSectors[b][1], st.StarbaseSectors[b][2]);
    st.StarbaseSectors[b][1] = st.StarbaseSectors[b][2] = 0;
    st.Docked = kFalse;
    PrintOutput(g, "Starbase" + Str(st.QuadStarbase) + " has been assimilated!");
    st.StarbaseTable[b][kBaseQuadRow] = st.StarbaseTable[b][kBaseQuadCol] = 0;
    st.StarbaseTable[b][kBaseEnergy] = -1000;
    // An unanswered distress call counts as a base not saved, so it is read before being cleared
    // below.
    if (st.StarbaseDistress[b] != 0) ++st.StarbasesNotSaved;
    st.QuadStarbase = 0;
    ++st.StarbasesLost;
    st.StarbaseDistress[b] = 0;
}

}  // namespace

// Takes out the system in the given slot and closes the gap behind it. A slot beyond the
// quadrant's count is ignored, while a quadrant off the map raises an error inside Guarded.
void AssimilateStar(Game& g, int row, int col, int slot) {
    GameState& st = g.st;
    Guarded(g, "ZORARIV:AssimilateStar", [&](std::string&) {
        if (!OnMap(row, col)) throw RunError(kErrSubscript, "a quadrant outside the galaxy");
        const int count = std::min(4, SystemsOf(st.Galaxy[row][col]));
        if (slot < 1 || slot > count) return;
        SolarSystem(&systems)[5][9][9] = st.SolarSystems;
        ++st.StarsAssimilated;
        // The visit, the peopled planet and the name are taken now, because the shift below
        // overwrites this slot.
        if (systems[slot][row][col].Visited > 0) --st.SystemsVisited;
        const int planet = LastPeopledPlanet(systems[slot][row][col]);
        const std::string name = TrimBlanks(systems[slot][row][col].Name);
        // With 3 systems and slot 1, the second moves to 1 and the third to 2, then slot 3 is
        // emptied. The slots in use stay without gaps, as the count in Galaxy requires.
        for (int s = slot; s < count; ++s) systems[s][row][col] = systems[s + 1][row][col];
        systems[count][row][col] = SolarSystem{};
        st.Galaxy[row][col] = static_cast<int16_t>(st.Galaxy[row][col] - 1);
        const bool shipsQuadrant = row == st.QuadRow && col == st.QuadCol;
        // In the ship's own quadrant a peopled system's call always arrives, elsewhere about half
        // the time. Without a call the known map is not changed here, so the player's record can
        // lag behind.
        if ((g.rng.Next() > 0.5f || shipsQuadrant) && planet > 0) {
            DistressCall(g, name, planet);
            st.KnownGalaxy[row][col] = st.Galaxy[row][col];
            RefreshGalacticRecord(g);
        }
        if (shipsQuadrant) {
            if (st.QuadStars > 0) --st.QuadStars;
            SRS(g);
        }
    });
}

// The energy test skips a starbase already lost, so its loss is not counted twice.
void AssimilateStarbase(Game& g, int base) {
    if (base == 0) {
        if (EnemyBaseHere(g.st)) AssimilateEnemyBase(g);
    } else if (base >= 1 && base <= 3 && g.st.StarbaseTable[base][kBaseEnergy] >= 0) {
        AssimilateFriendlyBase(g, base);
    }
}

}  // namespace qv
