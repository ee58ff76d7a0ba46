/*
 * Carries the chosen options into the game state and the windows. Both entry points set the same
 * switches and ask the window layer for the look, but only ApplyOptions goes on to the report
 * windows, and only while the main menu is hidden. They also differ over a picture that fails to
 * load, each with its own message.
 */
#include "persist/OptionsEffect.h"

#include "core/Constants.h"
#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Windows.h"

namespace qv {
namespace {

// The switches every caller puts into effect the same way.
void PutSwitchesIntoEffect(Game& g) {
    GameState& st = g.st;
    st.SoundOn = g.opt.Sound ? kTrue : kFalse;
    st.QuietDialogs = g.opt.ThemeSounds ? kFalse : kTrue;
    // The sense is turned round: a checked box stores 0 and a cleared one -1.
    for (int i = 0; i < kSwitchableMessages; ++i) st.MessageFlags[i] = g.opt.Messages[i] ? 0 : -1;
    st.KeepTech = g.opt.KeepTech ? kTrue : kFalse;
    st.BackgroundPicture = g.opt.Picture;
}

// The background window comes back behind every other window of the list.
void ShowBackgroundWindow(Game& g) {
    if (g.ui.IsVisible(frmBackground)) return;
    g.ui.ShowWindow(frmBackground, false);
    // Windows are raised in rising order of id, so the highest visible id ends above the others,
    // and the options window is then put on top of them.
    for (int id = 1; id <= 30; ++id)
        if (g.ui.IsVisible(id)) g.ui.BringToFront(id);
    if (g.ui.IsVisible(frmOptions)) g.ui.BringToFront(frmOptions);
}

}  // namespace

void PutSettingsIntoEffect(Game& g) {
    PutSwitchesIntoEffect(g);
    const bool picture = g.opt.BackGround == "Picture";
    if (!g.ui.ShowLook(g.opt, true) && picture)
        MessageBox(g, kMsgAlways,
                   "Error loading " + g.opt.Picture + ".  Please check your entry in the options window.");
    if (g.opt.BackGround == "None") g.ui.HideWindow(frmBackground);
}

void ShowReportsByOptions(Game& g) {
    RestoreReportWindows(g);
}

void ApplyOptions(Game& g) {
    // An empty picture label keeps the picture the background window already shows.
    const bool loadPicture = g.opt.BackGround == "Picture" && !g.opt.Picture.empty();
    // The second argument is false only for "Picture" with an empty label.
    const bool pictureFailed = !g.ui.ShowLook(g.opt, g.opt.BackGround != "Picture" || loadPicture);
    if (!g.ui.IsVisible(frmMenu)) {
        ShowReportsByOptions(g);
        // Raised again because showing the reports may have covered it.
        if (g.ui.IsVisible(frmOptions)) g.ui.BringToFront(frmOptions);
    }
    if (g.opt.BackGround == "None") {
        g.ui.HideWindow(frmBackground);
    } else {
        if (loadPicture && pictureFailed) MessageBox(g, kMsgAlways, "Error - Invalid picture");
        ShowBackgroundWindow(g);
    }
    PutSwitchesIntoEffect(g);
}

}  // namespace qv
