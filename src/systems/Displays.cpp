#include "systems/Displays.h"

#include "core/Messages.h"
#include "core/Windows.h"

namespace qv {

void RepaintGauges(Game& g) { g.ui.RepaintWindow(frmBars); }
// The status lights' refresh also runs the enemy starbase's check, as the lights
// of the docked ship and of the captured base are set.
void RepaintStatusLine(Game& g) {
    if (g.above.CheckEnemyBase) g.above.CheckEnemyBase(g);
    g.ui.RepaintWindow(frmStatus);
}
void RepaintGeneralReport(Game& g) { g.ui.RepaintWindow(frmGeneralReport); }
void RepaintEnemyReport(Game& g) { g.ui.RepaintWindow(frmZorakiReport); }
void RepaintStarbaseReport(Game& g) { g.ui.RepaintWindow(frmBaseReport); }

void RepaintCommandButtons(Game& g) {
    g.ui.RepaintWindow(frmCommands);
    g.ui.RepaintWindow(frmCOM);
}

void LogAndShow(Game& g, int number, const std::string& text) {
    const bool switchedOff = number >= 0 && number <= 16 && g.st.MessageFlags[number] == -1;
    if (!switchedOff) PrintOutput(g, text);
    MessageBox(g, number, text);
}

}  // namespace qv
