/*
 * Holds the form name and caption of each numbered window in one table and looks them up by
 * WindowId. Both lookups return an empty string for a number out of range.
 */
#include "core/Windows.h"

#include "core/GameState.h"

namespace qv {
namespace {

struct WindowInfo {
    const char* name;
    const char* caption;
};

// The rows must stay in WindowId order, since the number is the index: frmTOR is 12, so row 12
// holds Torpedo Fire. Row 0 is a filler, because the numbering starts at 1.
constexpr WindowInfo kWindows[kWindowCount + 1] = {
    {"", ""},
    {"frmOutput", "Output"},
    {"frmBaseReport", "Starbase Status"},
    {"frmDamageReport", "Damage Report"},
    {"frmCommands", "Commands"},
    {"frmCOM", "Library Computer"},
    {"frmZorakiReport", "Zoraki Status"},
    {"frmGalaxy", "Galatic Record"},
    {"frmGeneralReport", "General Status Report"},
    {"frmOptions", "Options"},
    {"frmStatus", "Status"},
    {"frmSRS", "Short Range Scan"},
    {"frmTOR", "Torpedo Fire"},
    {"frmPHA", "Phaser Control"},
    {"frmSHE", "Shield Control"},
    {"frmBars", "Gauges"},
    {"frmDAM", "Energy Transfer"},
    {"frmDES", "Countdown"},
    {"frmDifficulty", "Difficulty"},
    {"frmLibOptions", "Library Computer Options"},
    {"frmInfo", ""},
    {"frmMenu", "Main Menu"},
    {"frmNAV", "Navigation"},
    {"frmPRO", "Probe Launch"},
    {"frmQuadSelect", "Select a Quadrant"},
    {"frmSSControl", "Solar System Control Panel"},
    {"frmShip", "Ship"},
    {"frmSolarSystem", "Solar System View"},
    {"frmSRSInfo", "Quarvesk"},
    {"frmTargetCalculator", "Target Calculator"},
    {"frmFinalReport", "Final Report"},
    {"frmBackground", "Quarvesk for Windows 95"},
};

}  // namespace

const char* WindowName(int id) { return (id >= 1 && id <= kWindowCount) ? kWindows[id].name : ""; }
// An empty result does not prove a bad number, as frmInfo has no caption.
const char* WindowCaption(int id) { return (id >= 1 && id <= kWindowCount) ? kWindows[id].caption : ""; }

}  // namespace qv
