// The one record of a mission: galaxy, quadrant, ship, counters, names and the
// working fields the program keeps while it runs. Every rule reads and writes it
// directly. Arrays keep the game's own index bases: index 0 of a 1-based array is
// present but never used, so every formula reads with the numbers players see.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

using Flag = int16_t;  // -1 true, 0 false; tested as non-zero
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

// Sector map codes.
enum SectorCode : int16_t {
    kEmpty = 0,
    kShip = 1,
    kEnemy = 2,
    kStarSystem = 3,
    kStarbase = 4,
    kEnemyBase = 5,
    kCloaked = 6,
    kAssimilator = 7,
};

struct Planet {
    int16_t Orbit = 0;
    int16_t Size = 0;
    int16_t Moons = 0;
    int32_t Code = 0;
    int16_t Class = 0;
    int32_t OrbitStamp = 0;
    int16_t Flags = 0;
};

struct SolarSystem {
    std::string Name = std::string(20, ' ');  // fixed 20 characters, blank padded
    int16_t PlanetCount = 0;
    int16_t StarType = 0;
    int16_t SectorRow = 0;
    int16_t SectorCol = 0;
    int32_t Visited = 0;
    std::string Notes;
    Planet Planets[11];  // 1..10
};

constexpr int kWindowCount = 31;
constexpr int kAlienNamesMax = 255;

struct GameState {
    // Galaxy records, [row][col] 1..8.
    int16_t Galaxy[9][9] = {};
    int16_t KnownGalaxy[9][9] = {};
    int16_t CloakedShips[9][9] = {};
    int16_t SpareGrid[9][9] = {};

    // The ship's quadrant.
    int16_t SectorMap[9][9] = {};
    int16_t QuadEnemyCount = 0;
    int16_t QuadEnemies[11][5] = {};
    int16_t QuadEnemyStrength[11] = {};
    int16_t QuadEnemyCaptured[11] = {};
    int16_t QuadCloaked[6][3] = {};
    int16_t QuadCloakedStrength[6] = {};
    int16_t QuadStarbase = 0;
    int16_t QuadStars = 0;
    Flag NeedTactical = kFalse;
    int16_t LastQuadRow = 0, LastQuadCol = 0;
    int16_t PrevQuadRow = 0, PrevQuadCol = 0;
    int16_t AttackPending = 0;

    // Starbases and other units.
    int32_t StarbaseTable[4][4] = {};
    int16_t StarbaseSectors[4][3] = {};
    int16_t StarbaseCount = 0;
    int32_t StarbaseMaxEnergy = 50000;
    float BaseRechargeDays = 0;
    int16_t StarbaseDistress[4] = {};
    Flag Docked = kFalse;
    int32_t EnemyBase[6] = {};
    int32_t EnemyBaseMaxStrength = 0;
    Flag EnemyBaseKnown = kFalse;
    int16_t DockedEnemies = 0;
    int16_t AssimilatorPos[5] = {};
    int32_t AssimilatorStrength = 0;
    int32_t AssimilatorGain = 0;
    int16_t AssimilatorWait = 0;
    Flag AssimilatorFollowed = kFalse;

    // Solar systems, [slot 1..4][row][col].
    SolarSystem SolarSystems[5][9][9];
    SolarSystem CurrentSystem;

    // The ship.
    int32_t Energy = 0;
    int32_t MaxEnergy = 0;
    int16_t Shields = 0;
    int16_t MaxShields = 0;
    Flag ShieldsManual = kFalse;
    int16_t Torpedoes = 0, MaxTorpedoes = 0;
    int16_t Torpedoes2 = 0, MaxTorpedoes2 = 0;
    int16_t TorpedoClass = 0;
    int16_t Probes = 0, MaxProbes = 0;
    int16_t SensorRange = 0;
    int16_t UpgradeCounts[6] = {};
    float SystemDamage[9] = {};
    std::string Condition;
    float WarpFactor = 0;
    float EvadeChance = 0;
    int16_t QuadRow = 0, QuadCol = 0;
    int16_t SectorRow = 0, SectorCol = 0;

    // Mission and time.
    int16_t MissionType = 0;
    int16_t SkillLevel = 0;
    int16_t GameLength = 0;
    int16_t KillTarget = 0;
    int16_t EnemiesLeft = 0;
    int16_t EnemyTotal = 0;
    int16_t LastEnemyTotal = 0;
    float DaysTotal = 0;
    float DaysLeft = 0;
    float BonusDays = 0;
    int16_t SystemsTarget = 0;
    int16_t SystemCount = 0;
    int16_t ContactMission = 0;
    int16_t InhabitedCount = 0;
    int16_t InhabitedFound = 0;
    Flag UpgradesAllowed = kFalse;
    double TechLevel = 0;  // a variant number in the saved game
    Flag KeepTech = kFalse;
    Flag GameInProgress = kFalse;
    Flag UnsavedChanges = kFalse;
    Flag ShipDestroyed = kFalse;
    Flag ExtraSkillEarned = kFalse;

    // Statistics.
    int16_t TimesDocked = 0;
    int16_t TimesShotStarbase = 0;
    int16_t StarbasesSaved = 0;
    int16_t StarbasesNotSaved = 0;
    int16_t StarbasesLost = 0;
    int16_t EnemyBasesCaptured = 0;
    Flag EnemyBaseDestroyed = kFalse;
    int16_t EnemiesCaptured = 0;
    int16_t SystemsVisited = 0;
    int16_t HabitablePlanetsFound = 0;
    int16_t TreatiesFormed = 0;
    int16_t FirstScanQuadrants = 0;
    int16_t StarsAssimilated = 0;
    int16_t StarbasesAssimilated = 0;
    int16_t AssimilatorsDestroyed = 0;
    int16_t ReservedCounter = 0;

    // The assimilating race.
    std::string AssimilatorName;
    Flag AssimilatorComing = kFalse;
    int16_t AssimilatorCountdown = 0;

    // Names.
    std::string PlayerName;
    std::string Rank;
    std::string GameTitle;
    std::string EnemyName;

    // Options in force.
    Flag SoundOn = kFalse;
    int16_t MessageFlags[17] = {};
    Flag QuietDialogs = kTrue;
    Flag DebugMode = kFalse;
    Flag UpgradeAllFlag = kFalse;
    Flag CaptureAllFlag = kFalse;
    Flag ShowCloakFlag = kFalse;
    Flag ShowStarsFlag = kFalse;

    // Constant tables (filled once at start-up).
    std::string SystemNames[9];
    std::string RomanNumerals[13];
    std::string StarTypes[8];
    float EnergyRates[4] = {};
    int32_t PlanetColours[15] = {};
    std::string PlanetDescriptions[2][15];
    std::string AlienNames[kAlienNamesMax + 1];

    // Working fields.
    std::string SaveName;
    std::string NewLine;
    std::string SoundsFolder, PicturesFolder;
    Flag FastMode = kFalse, SlowMode = kFalse;
    Flag ErrorRaised = kFalse;
    double WindowsVersion = 0;
    int16_t WaveDevices = 0;
    Flag WindowWasVisible[kWindowCount + 1] = {};
    int16_t TitleBarHeight = 0;
    std::string BackgroundPicture;
    int32_t ShieldColours[8] = {};
    int16_t ScrollLineCount = 0;
    int16_t RedAlarmSounded = 0, YellowAlarmSounded = 0, ConditionColour = 0;
    int16_t TechTurns = 0, TechTurnsNeeded = 0;
    int16_t TurnDone = 0;
    int16_t RepairSystem = 0;
    Flag SelectingSectors = kFalse, SelectingQuadrant = kFalse;
    float CalcDistance = 0, CalcCourse = 0;
    Flag DockRequested = kFalse, EnemyBaseAnnounced = kFalse;
    int16_t SkipActivate = 0;
    int16_t MessageIcon = -1;
    int32_t ShieldSettings[4] = {};
    Flag AutoShieldsArmed = kFalse;
};

}  // namespace qv
