// The one record of a mission: galaxy, quadrant, ship, counters, names and the
// working fields the program keeps while it runs. Every rule reads and writes it
// directly. Arrays keep the game's own index bases: index 0 of a 1-based array is
// present but never used, so every formula reads with the numbers players see.
#pragma once

#include <cstdint>
#include <string>

#include "core/Indices.h"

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

// The fields of a planet record and of a solar system record, each listed once for
// the structs and the table of names. A system's name is fixed at 20 characters,
// blank padded; its planets are numbered 1..10.
#define QV_PLANET_FIELDS(X)                                                                                     \
    X(int16_t, Orbit, 0)                                                                                        \
    X(int16_t, Size, 0) X(int16_t, Moons, 0) X(int32_t, Code, 0) X(int16_t, Class, 0) X(int32_t, OrbitStamp, 0) \
        X(int16_t, Flags, 0)
#define QV_SOLAR_SYSTEM_FIELDS(X)                                                                        \
    X(std::string, Name, (std::string(20, ' ')))                                                         \
    X(int16_t, PlanetCount, 0) X(int16_t, StarType, 0) X(int16_t, SectorRow, 0) X(int16_t, SectorCol, 0) \
        X(int32_t, Visited, 0) X(std::string, Notes, {})
#define QV_DECLARE_MEMBER(type, name, init) type name = init;

struct Planet {
    QV_PLANET_FIELDS(QV_DECLARE_MEMBER)
};

struct SolarSystem {
    QV_SOLAR_SYSTEM_FIELDS(QV_DECLARE_MEMBER)
    Planet Planets[11];  // 1..10
};

constexpr int kWindowCount = 31;

// The record's struct, declared from the one list of its fields.
struct GameState {
#define QV_FIELD(type, name, init) type name = init;
#define QV_ARRAY1(type, name, lo, hi) type name[(hi) + 1] = {};
#define QV_ARRAY2(type, name, lo1, hi1, lo2, hi2) type name[(hi1) + 1][(hi2) + 1] = {};
#define QV_SYSTEMS(name) SolarSystem name[5][9][9];
#define QV_SYSTEM(name) SolarSystem name;
#include "core/StateFields.inc"
#undef QV_FIELD
#undef QV_ARRAY1
#undef QV_ARRAY2
#undef QV_SYSTEMS
#undef QV_SYSTEM
};

}  // namespace qv
