// The program's 31 windows in their fixed order. The numbers key the hiding and
// restoring of every window and the saved window positions.
#pragma once

namespace qv {

enum WindowId : int {
    frmOutput = 1,
    frmBaseReport,
    frmDamageReport,
    frmCommands,
    frmCOM,
    frmZorakiReport,
    frmGalaxy,
    frmGeneralReport,
    frmOptions,
    frmStatus,
    frmSRS,
    frmTOR,
    frmPHA,
    frmSHE,
    frmBars,
    frmDAM,
    frmDES,
    frmDifficulty,
    frmLibOptions,
    frmInfo,
    frmMenu,
    frmNAV,
    frmPRO,
    frmQuadSelect,
    frmSSControl,
    frmShip,
    frmSolarSystem,
    frmSRSInfo,
    frmTargetCalculator,
    frmFinalReport,
    frmBackground,
};

// Windows outside the window list: never numbered, hidden or restored with the 31.
enum ExtraWindowId : int {
    frmEgg = 32,  // the greeting near midnight
};

// The window's name ("frmOutput"), or "" outside 1..31.
const char* WindowName(int id);
// Its caption as the player sees it.
const char* WindowCaption(int id);

}  // namespace qv
