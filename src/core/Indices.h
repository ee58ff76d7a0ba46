// Names for the slots of the record's small fixed arrays, so a rule reads
// `SystemDamage[kWarpEngines]` rather than a bare number. The values keep the
// record's own index bases: the ship's systems count from 1, the starbase table's
// columns and the enemy starbase's slots from 0.
#pragma once

namespace qv {

// The eight ship systems, indices of `SystemDamage` and `SystemNames`.
inline constexpr int kWarpEngines = 1;
inline constexpr int kShortRangeScanners = 2;
inline constexpr int kLongRangeScanners = 3;
inline constexpr int kPhaserControl = 4;
inline constexpr int kPhotonTubes = 5;  // torpedoes and probes
inline constexpr int kShieldControl = 6;
inline constexpr int kDamageControl = 7;
inline constexpr int kLibraryComputer = 8;
inline constexpr int kShipSystems = 8;

// The columns of a `StarbaseTable` row (rows 1..3 are the friendly starbases).
inline constexpr int kBaseLocated = 0;  // 1 once a starbase report has found it
inline constexpr int kBaseQuadRow = 1;
inline constexpr int kBaseQuadCol = 2;
inline constexpr int kBaseEnergy = 3;  // -1000: no such starbase, or destroyed

// The slots of `EnemyBase`, the one enemy starbase.
inline constexpr int kEnemyBaseCaptured = 0;  // non-zero once the player holds it
inline constexpr int kEnemyBaseQuadRow = 1;
inline constexpr int kEnemyBaseQuadCol = 2;
inline constexpr int kEnemyBaseSectorRow = 3;
inline constexpr int kEnemyBaseSectorCol = 4;
inline constexpr int kEnemyBaseEnergy = 5;  // -1000: none, or destroyed

// The slots of `ShieldSettings`, the shield logic's scratch values.
inline constexpr int kShieldOldLevel = 0;        // the level when the shield window opened
inline constexpr int kShieldNoMinimum = 1;       // the window does not offer the automatic level
inline constexpr int kShieldOptionsLoading = 2;  // -1 while the library options are read
inline constexpr int kShieldEntryScan = 3;       // the arrival's scan deals with the shields

}  // namespace qv
