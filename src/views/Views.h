// Every window's model in one place: what each window shows and what its controls
// hold, kept free of Qt so the rules, the console and the tests read and write the
// same copy. The windows paint from here and call the rules; they compute nothing.
// These are plain records below the ground floor: they include nothing of the game.
#pragma once

#include "views/ComputerModel.h"
#include "views/FinalReportModel.h"
#include "views/GaugesModel.h"
#include "views/InfoModel.h"
#include "views/LaunchModels.h"
#include "views/MissionScreens.h"
#include "views/RecordModel.h"
#include "views/ReportModels.h"
#include "views/ScanModel.h"
#include "views/ShieldModel.h"
#include "views/SolarModel.h"
#include "views/StatusModel.h"
#include "views/WeaponModel.h"

namespace qv {

struct Views {
    ScanModel scan;              // frmSRS and its information window
    RecordModel record;          // frmGalaxy
    ShieldWindowState shields;   // frmSHE while it is open
    StatusModel status;          // frmStatus
    MissionScreens screens;      // frmMenu, frmDifficulty and frmBackground
    PhaserWindow phasers;        // frmPHA
    TorpedoWindow torpedoes;     // frmTOR
    SolarModel solar;            // frmSolarSystem, frmSSControl and the response window
    FinalReportModel report;     // frmFinalReport and the assimilating race's report
    GaugesModel gauges;          // frmBars
    InfoModel info;              // frmInfo
    GeneralReportModel general;  // frmGeneralReport
    EnemyReportModel enemy;      // frmZorakiReport
    BaseReportModel bases;       // frmBaseReport
    StarListModel stars;         // frmStars
    CalculatorModel calculator;  // frmTargetCalculator
    QuadSelectModel grid;        // frmQuadSelect
    ProbeWindow probe;           // frmPRO
    CountdownWindow countdown;   // frmDES
};

}  // namespace qv
