// What the report windows show: the general status report (condition, the mission's
// figures, the ship's stores, the upgrade marks, the place and the running score),
// the enemy report's rows of the quadrant's ships, the starbase report's rows, and
// the star list with its chosen sort and the destination it hands on.
#pragma once

#include <string>
#include <vector>

namespace qv {

// A caption with its figure, and the figure's colour (16-colour palette).
struct ReportFigure {
    std::string Caption;
    std::string Value;
    int Colour = 0;
};

struct UpgradeMark {
    std::string Code;  // "EN", "SH", "PT", "TB", "SN" in the frame's order
    int Kind = 0;      // 1..5 as the upgrade rules number them
    int Fill = -1;     // palette colour, -1 the plain button colour
    int Border = 0;    // black, dark grey once at the technology limit
    bool Visible = false;
};

struct GeneralReportModel {
    std::string Condition;
    int ConditionBack = 2, ConditionFore = 15;
    int MissionFrame = 0;  // the frame of the mission type shown, 0..3
    std::string MissionCaption;
    std::vector<ReportFigure> Mission;  // the shown frame's figures, top to bottom
    ReportFigure Skill{"Skill Level:", "", 0}, Rating{"Rating:", "", 0};
    ReportFigure Energy{"Energy:", "", 0}, Shields{"Shields:", "", 0}, TotalEnergy{"Total Energy:", "", 0};
    ReportFigure Torpedoes{"Torpedoes:", "", 0}, Probes{"Probes:", "", 0}, SystemsOut{"Systems Out:", "", 0};
    ReportFigure Quadrant{"Quadrant:", "", 0}, Sector{"Sector:", "", 0};
    UpgradeMark Upgrades[5];
    // The marks are hidden once a mission's report has cleared the displays.
    bool MarksHidden = false;
    // The mission's running score in tenths of a percent, kept up to date by the
    // end-of-mission rules; the rating figure shows it.
    long RunningRating = 0;
};

struct EnemyReportRow {
    std::string Number, Sector, Strength, Status;
};

struct EnemyReportModel {
    bool SensorsDown = false;
    std::vector<EnemyReportRow> Rows;  // at most nine, from the top
};

struct BaseReportRow {
    std::string Caption;  // " 1", " 2", " 3", " Z"
    bool Visible = false;
    bool Known = false;  // unknown rows show "***  UNKNOWN  ***" instead of the figures
    std::string Quadrant = "- , -", Strength = "--%", Status = "--------";
};

struct BaseReportModel {
    BaseReportRow Rows[4];  // 1..3 the friendly starbases, 0 the enemy starbase
};

struct StarListModel {
    bool Open = false;                 // the window stands open
    bool Alphabetical = true;          // "Sort Al&phabetically", else "Sort by &Location"
    std::vector<std::string> Entries;  // as listed, in the order shown
    // The destination the player accepted, for the target calculator's boxes.
    std::string ChosenQuadrant, ChosenSector;
};

}  // namespace qv
