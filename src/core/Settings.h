// The settings in force that windows hold in their controls: panel shape, the
// report boxes of the options window, the boxes of the computer panel. The rules
// read them from here; the windows show and change them.
#pragma once

#include <string>

namespace qv {

struct Settings {
    std::string CommandBar = "Tall";  // "Tall" or "Long"
    // Report windows the options window keeps open.
    bool ReportGeneral = false;
    bool ReportZoraki = false;
    bool ReportStarbase = false;
    bool ReportDamage = false;
    // "Save configuration by name" of the options window.
    bool SaveConfigByName = false;
    std::string ConfigName = "General";
    // The computer panel's "LRS" box: scan before every navigation.
    bool ComputerLRS = false;
};

}  // namespace qv
