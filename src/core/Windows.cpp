#include "core/Windows.h"

#include "core/GameState.h"

namespace qv {
namespace {

struct WindowInfo {
    const char* name;
    const char* caption;
};

constexpr WindowInfo kWindows[kWindowCount + 1] = {
    {"", ""},
    {"frmOutput", "Output"},
    {"frmBaseReport", "Starbase Report"},
    {"frmDamageReport", "Damage Report"},
    {"frmCommands", "Commands"},
    {"frmCOM", "Library Computer"},
    {"frmZorakiReport", "Zoraki Report"},
    {"frmGalaxy", "Galactic Record"},
    {"frmGeneralReport", "General Report"},
    {"frmOptions", "Options"},
    {"frmStatus", "Status"},
    {"frmSRS", "Short Range Scan"},
    {"frmTOR", "Photon Torpedoes"},
    {"frmPHA", "Phasers"},
    {"frmSHE", "Shield Control"},
    {"frmBars", "Gauges"},
    {"frmDAM", "Damage Control"},
    {"frmDES", "Self Destruct"},
    {"frmDifficulty", "Difficulty"},
    {"frmLibOptions", "Library Options"},
    {"frmInfo", "Information"},
    {"frmMenu", "Main Menu"},
    {"frmNAV", "Navigation"},
    {"frmPRO", "Probe"},
    {"frmQuadSelect", "Select Quadrant"},
    {"frmSSControl", "Solar System Control"},
    {"frmShip", "Ship"},
    {"frmSolarSystem", "Solar System"},
    {"frmSRSInfo", "Sector Information"},
    {"frmTargetCalculator", "Target Calculator"},
    {"frmFinalReport", "Final Report"},
    {"frmBackground", "Quarvesk"},
};

}  // namespace

const char* WindowName(int id) { return (id >= 1 && id <= kWindowCount) ? kWindows[id].name : ""; }
const char* WindowCaption(int id) { return (id >= 1 && id <= kWindowCount) ? kWindows[id].caption : ""; }

}  // namespace qv
