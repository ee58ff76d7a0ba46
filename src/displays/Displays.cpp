#include "displays/Displays.h"

#include "core/Messages.h"
#include "core/Windows.h"
#include "displays/DamageReport.h"
#include "displays/GalacticRecord.h"
#include "displays/Gauges.h"
#include "displays/InfoStrip.h"
#include "displays/Reports.h"
#include "displays/StatusPanel.h"
#include "displays/SystemButtons.h"

namespace qv {

void RepaintGauges(Game& g) {
    UpdateGauges(g);
}
void RepaintStatusLine(Game& g) {
    UpdateStatusPanel(g);
}
void RepaintGeneralReport(Game& g) {
    RefreshGeneralReport(g);
}
void RepaintEnemyReport(Game& g) {
    RefreshEnemyReport(g);
}
void RepaintStarbaseReport(Game& g) {
    RefreshStarbaseReport(g);
}
void RepaintCommandButtons(Game& g) {
    UpdateSystemButtons(g);
}

void RefreshDisplays(Game& g) {
    UpdateSystemButtons(g);
    RefreshGalacticRecord(g);
    RefreshGeneralReport(g);
    RefreshStarbaseReport(g);
    RefreshEnemyReport(g);
    RefreshDamageReport(g);
    // The lights' full refresh, which checks the enemy starbase: a quadrant cleared
    // by the weapons or by waiting gives the base up at the end of that turn.
    UpdateStatusPanel(g);
    UpdateGauges(g);
}

void AfterTurnDisplays(Game& g) {
    FillInfoStrip(g);
    g.ui.RepaintWindow(frmInfo);
    UpdateGalaxyBlink(g);
}

void LogAndShow(Game& g, int number, const std::string& text) {
    const bool switchedOff = number >= 0 && number <= 16 && g.st.MessageFlags[number] == -1;
    if (!switchedOff) PrintOutput(g, text);
    MessageBox(g, number, text);
}

}  // namespace qv
