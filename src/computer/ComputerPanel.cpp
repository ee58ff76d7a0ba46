/*
 * Turns clicks on the library computer panel and its options window into game actions. Commands
 * that need the computer first pass a damage check, which plays the refusal sound and stops them;
 * the volleys then aim and fire in one go. Option choices change the live settings at once, so Ok
 * and Apply only have to write them out under the current ConfigName, while Cancel has to read the
 * saved ones back.
 */
#include "computer/ComputerPanel.h"

#include "computer/AutoTargeting.h"
#include "computer/TargetCalculator.h"
#include "core/LibraryOptions.h"
#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "persist/SettingsFile.h"
#include "systems/Shields.h"
#include "tactical/Docking.h"
#include "tactical/Phasers.h"
#include "tactical/Torpedoes.h"

namespace qv {
namespace {

// A damaged system does not answer: the refusal sound and nothing else.
bool Answers(Game& g, int system) {
    // System 0 means that the computer alone is needed; another number names a second system that
    // must be undamaged too.
    if (!SystemDamaged(g.st, kLibraryComputer) && (system == 0 || !SystemDamaged(g.st, system))) return true;
    PlaySound(g, "NOTRESP.WAV");
    return false;
}

bool IsGeneral(const Settings& s) {
    return EqualsNoCase(s.ConfigName, "General");
}

void RepaintPanel(Game& g) {
    g.ui.RepaintWindow(frmCOM);
    g.ui.RepaintWindow(frmLibOptions);
}

}  // namespace

void ComTargetCalculator(Game& g) {
    if (Answers(g, 0)) OpenCalculator(g);
}

void ComFireTorpedoes(Game& g) {
    if (!Answers(g, kPhotonTubes)) return;
    // Aiming replaces the torpedo window's whole list, targets entered by hand included, so it has
    // to come before the firing.
    AutoTargetTorpedoes(g);
    FireTorpedoes(g);
}

void ComFirePhasers(Game& g) {
    if (!Answers(g, kPhaserControl)) return;
    AutoTargetPhasers(g);
    FirePhasers(g);
}

void ComDock(Game& g) {
    if (!Answers(g, 0)) return;
    DockAtStarbase(g);
    EndTheTurn(g);
}

void ComGalacticRecord(Game& g) {
    if (!Answers(g, 0)) return;
    // A second click only closes the window and returns before EndTheTurn; opening the record ends
    // the turn.
    if (g.ui.IsVisible(frmGalaxy)) {
        g.ui.HideWindow(frmGalaxy);
        return;
    }
    g.ui.ShowWindow(frmGalaxy, false);
    EndTheTurn(g);
}

void ComLibraryOptions(Game& g) {
    if (Answers(g, 0)) g.ui.ShowWindow(frmLibOptions, false);
}

void ComSwitchPhaserRule(Game& g) {
    g.opt.PhaKillOrDisable = g.opt.PhaKillOrDisable == PhaserRule::Disable ? PhaserRule::Kill : PhaserRule::Disable;
    RepaintPanel(g);
}

const char* PhaserRuleLetter(const Settings& s) {
    return s.PhaKillOrDisable == PhaserRule::Disable ? "D" : "K";
}

void ComBackgroundClick(Game& g) {
    MessageBox(g, kMsgAlways,
               "That system was destroyed." + kNewLine + "To get it back, you need to dock at a starbase.");
}

void ComClickSHE(Game& g, bool checked) {
    if (!g.opt.ComputerSHEEnabled) return;
    ClickComputerSHE(g.opt, checked);
    RepaintPanel(g);
}

void ComClickLRS(Game& g, bool checked) {
    g.opt.ComputerLRS = checked;
    // The hidden box keeps what "SHE" held before it was disabled.
    if (g.opt.ComputerSHEEnabled) g.opt.ComputerSHERemembered = g.opt.ComputerSHE;
    RepaintPanel(g);
}

void LibChooseFrequency(Game& g, ShieldFrequency f) {
    ChooseShieldFrequency(g.opt, f);
    RepaintPanel(g);
}

void LibChooseShieldLevel(Game& g, ShieldLevelOption level) {
    ChooseShieldLevel(g, level);
    RepaintPanel(g);
}

void LibOptionsOk(Game& g) {
    // Under the name General nothing is written, yet the window closes and the choices stay in
    // force in g.opt.
    if (!IsGeneral(g.opt)) WriteLibraryOptions(g, g.opt.ConfigName);
    g.ui.HideWindow(frmLibOptions);
    AutoShields(g, 0);
}

void LibOptionsCancel(Game& g) {
    // The choices are already live in g.opt, so the saved ones must be read back over them before
    // AutoShields runs.
    ReadLibraryOptions(g, g.opt.ConfigName);
    g.ui.HideWindow(frmLibOptions);
    AutoShields(g, 0);
    RepaintPanel(g);
}

void LibOptionsApply(Game& g) {
    if (IsGeneral(g.opt)) {
        MessageBox(g, kMsgAlways, "Library Options cannot be saved under the name \"General.\"");
        return;
    }
    WriteLibraryOptions(g, g.opt.ConfigName);
}

bool ChooseLibraryOption(Game& g, const std::string& key, const std::string& value) {
    const std::string name = LibraryOptionKey(key);
    // The value is tried on a copy, so an unknown key or a bad value leaves g.opt untouched.
    Settings trial = g.opt;
    if (!SetLibraryOption(trial, name, value)) return false;
    // The shield level goes through its own chooser, whose side effects a plain copy of the
    // settings would skip.
    if (name == "SheLevel") {
        LibChooseShieldLevel(g, trial.SheLevel);
    } else {
        g.opt = trial;
        RepaintPanel(g);
    }
    return true;
}

}  // namespace qv
