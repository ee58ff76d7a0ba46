/*
 * Moves energy between the ship's store, Energy, and its shields, Shields. A change pours the old
 * shields back into Energy, picks a level out of that whole and lets SetLevel take it out again.
 * AutoShields does this in one call. The window route spreads it over ShieldControlOpen, then
 * ShieldControlAccept or ShieldControlCancel, then ShieldControlClose, with the old level kept in
 * ShieldSettings and the progress in the Open and Decided flags of g.views.shields. The text
 * functions turn levels into what the window's box shows and back.
 */
#include "systems/Shields.h"

#include <cmath>

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "displays/NumberText.h"

namespace qv {
namespace {

// "* Shields raised to 400 *" and its sound, or the lowering; nothing when equal.
void ReportChange(Game& g, int old) {
    const int now = g.st.Shields;
    if (now > old) {
        // No blank stands before Str, because its result brings its own in front of the number.
        PrintOutput(g, "* Shields raised to" + Str(static_cast<long long>(now)) + " *");
        PlaySound(g, "SHIELDUP.WAV");
    } else if (now < old) {
        PrintOutput(g, "* Shields lowered to" + Str(static_cast<long long>(now)) + " *");
        PlaySound(g, "SHIELDDN.WAV");
    }
}

// Puts a level into the shields out of the whole energy, which the window holds.
void SetLevel(GameState& st, long long level) {
    // The old Shields value is overwritten, not added back, so the caller must have returned it to
    // Energy first or those units are lost. With 3000 in Energy and 400 in the shields the whole
    // is 3400, and level 1000 leaves 2400.
    st.Shields = static_cast<int16_t>(level);
    st.Energy -= st.Shields;
}

// The highest level the window offers, leaving 100 units in Energy. A whole of 1500 with
// MaxShields 2000 gives 1400. Below 100 the result is negative, which the callers' pass through
// ShieldTextCorrected turns into "0".
int32_t MaximumLevel(const GameState& st) {
    const int32_t spare = st.Energy - 100;
    return spare < st.MaxShields ? spare : st.MaxShields;
}

}  // namespace

void AutoShieldLevel(Game& g) {
    GameState& st = g.st;
    if (st.Docked) {
        MessageBox(g, kMsgAlways, "Shields can not be raised inside the starbase!");
        return;
    }
    const int reserve = g.opt.SheEnergyReserve;
    double level = 0;
    switch (g.opt.SheLevel) {
        case ShieldLevelOption::Maximum: level = st.MaxShields; break;
        case ShieldLevelOption::Minimum: level = MinimumShields(st); break;
        // The saver gives up entirely rather than raise weak shields. If 900 are needed, Energy is
        // 1200 and the reserve 500, the 700 to spare do not reach and the level is 0, where
        // Minimum would settle for 700.
        case ShieldLevelOption::EnergySaver:
            level = MinimumShields(st);
            if (level > st.Energy - reserve) level = 0;
            break;
    }
    // The limits go in this order because Energy less the reserve can be negative: Energy 300 with
    // reserve 500 gives -200, which the last test lifts to 0.
    if (level > st.MaxShields) level = st.MaxShields;
    if (level > st.Energy - reserve) level = RoundEven(static_cast<double>(st.Energy) - reserve);
    if (level < 0) level = 0;
    SetLevel(st, static_cast<long long>(level));
}

void ChooseShieldLevel(Game& g, ShieldLevelOption option) {
    g.opt.SheLevel = option;
    // The option is already stored here, so the warning informs but cannot turn the choice down.
    if (option != ShieldLevelOption::EnergySaver || g.st.ShieldSettings[kShieldOptionsLoading] == -1) return;
    MessageBox(g, kMsgAlways,
               JoinLines({"Warning: This option will DROP shields when", "there is not enough energy to raise shields",
                          "and maintain energy reserve."}));
}

// The computer keeps out of it while the player's own setting stands, while
// docked, and when its eyes (the short range scanners), its hands (shield
// control) or itself are damaged; then the player hears once that it did not act.
void AutoShields(Game& g, int entering) {
    GameState& st = g.st;
    // Armed means the failure sound may still be played. Entering another quadrant arms it again,
    // so a damaged computer is heard once more there.
    if (entering && !AtLastAttackQuadrant(st)) st.AutoShieldsArmed = kTrue;
    const ShieldFrequency f = g.opt.SheFrequency;
    if (f == ShieldFrequency::NoAutomatic || !g.opt.ComputerSHE) return;
    if (!entering && f == ShieldFrequency::OnEntrance) return;
    if (st.ShieldsManual || st.Docked) return;
    if (st.SystemDamage[kShortRangeScanners] > 0 || st.SystemDamage[kShieldControl] > 0 ||
        st.SystemDamage[kLibraryComputer] > 0) {
        if (st.AutoShieldsArmed) {
            PlaySound(g, "NOTRESP.WAV");
            st.AutoShieldsArmed = kFalse;
        }
        return;
    }
    st.AutoShieldsArmed = kTrue;
    const int old = st.Shields;
    // From here to SetLevel the shield energy sits in Energy while Shields still holds it too, so
    // both branches must end in SetLevel. AutoShieldLevel would return early for a docked ship,
    // but that case has already left above.
    st.Energy += st.Shields;
    if (ShieldThreats(st, true) <= 0)
        SetLevel(st, old);
    else
        AutoShieldLevel(g);
    if (st.Shields != old) PrintOutput(g, "");
    ReportChange(g, old);
    RepaintGauges(g);
}

void DropShields(Game& g) {
    GameState& st = g.st;
    // Both damages must be 0, since the computer gives the order and shield control carries it
    // out.
    if (st.Shields == 0 || st.SystemDamage[kLibraryComputer] + st.SystemDamage[kShieldControl] != 0) return;
    PrintOutput(g, "Shields have been lowered by the computer.");
    PlaySound(g, "SHIELDDN.WAV");
    st.Energy += st.Shields;
    st.Shields = 0;
    RepaintGauges(g);
}

// Leaves the whole energy in Energy and Shields at 0, so a true result obliges the caller to
// finish with ShieldControlClose. A false result has changed nothing.
bool ShieldControlOpen(Game& g, int mode) {
    GameState& st = g.st;
    if (mode == 0 && st.Docked) {
        MessageBox(g, kMsgAlways, "Shields can not be raised inside the starbase!");
        return false;
    }
    RepaintGauges(g);
    const int old = st.Shields;
    st.Energy += st.Shields;
    st.Shields = 0;
    // The minimum is withheld when no threat is counted, before a battle (mode 1), or when the
    // scanners or the computer that would work it out are damaged.
    const bool noMinimum = ShieldThreats(st, false) <= 0 || mode == 1 || st.SystemDamage[kShortRangeScanners] > 0 ||
                           st.SystemDamage[kLibraryComputer] > 0;
    st.ShieldSettings[kShieldOldLevel] = old;
    st.ShieldSettings[kShieldNoMinimum] = noMinimum ? kTrue : kFalse;
    g.views.shields = {mode, true, false};
    return true;
}

// Text that is no number returns before Decided is set, so the player can try again.
ShieldAccept ShieldControlAccept(Game& g, const std::string& levelText) {
    GameState& st = g.st;
    if (!g.views.shields.Open || g.views.shields.Decided) return ShieldAccept::NotOpen;
    const std::optional<double> value = ParseNumber(ShieldTextCorrected(st, levelText));
    if (!value) return ShieldAccept::NotANumber;
    // Set before the window is hidden, so a cancel arriving during the hiding returns at once
    // instead of taking shield energy out a second time.
    g.views.shields.Decided = true;
    g.ui.HideWindow(frmSHE);
    const long long level = RoundEvenInt(*value);
    // The text was held to MaxShields but not to the energy aboard. With a whole of 1500 and an
    // old level of 400, asking for 1800 is refused and leaves 400 in the shields and 1100 in
    // Energy. Asking for exactly 1500 is accepted.
    if (st.Energy - level < 0) {
        SetLevel(st, st.ShieldSettings[kShieldOldLevel]);
        return ShieldAccept::Refused;
    }
    SetLevel(st, level);
    return ShieldAccept::Done;
}

// Does nothing once a choice is made, which lets ShieldControlClose call it without asking.
void ShieldControlCancel(Game& g) {
    if (!g.views.shields.Open || g.views.shields.Decided) return;
    g.views.shields.Decided = true;
    g.ui.HideWindow(frmSHE);
    SetLevel(g.st, g.st.ShieldSettings[kShieldOldLevel]);
}

void ShieldControlClose(Game& g) {
    if (!g.views.shields.Open) return;
    ShieldControlCancel(g);  // a window closed without a choice keeps the old level
    // Cleared after the cancel, which would otherwise find the window closed and leave the old
    // level unrestored.
    g.views.shields.Open = false;
    GameState& st = g.st;
    const int old = st.ShieldSettings[kShieldOldLevel];
    PrintOutput(g, "");
    if (st.Shields == old) PrintOutput(g, "* Shields unchanged *");
    ReportChange(g, old);
    // AutoShields stays out while this is set. Accepting the old level again does not set it.
    if (st.Shields != old) st.ShieldsManual = kTrue;
    RepaintGauges(g);
}

void ShieldControl(Game& g, int mode) {
    if (!ShieldControlOpen(g, mode)) return;
    g.ui.ShowWindow(frmSHE, true);
    ShieldControlClose(g);
}

void OpenShieldControl(Game& g, int mode) {
    ShieldControl(g, mode);
}

bool ShieldMinimumOffered(const GameState& st) {
    return st.ShieldSettings[kShieldNoMinimum] == 0;
}

// Read from the saved setting because Shields itself is 0 once the window has opened.
std::string ShieldInitialText(const GameState& st) {
    return Trim(static_cast<long long>(st.ShieldSettings[kShieldOldLevel]));
}

// The window's texts pass through its change rule, as setting txtShields does.
std::string ShieldMaximumText(const GameState& st) {
    return ShieldTextCorrected(st, Trim(static_cast<long long>(MaximumLevel(st))));
}

// Half of what can be afforded, not of MaxShields: a whole of 1500 offers 1400, so half is 700.
std::string ShieldHalfText(const GameState& st) {
    return ShieldTextCorrected(st, Trim(RoundEvenInt(MaximumLevel(st) / 2.0)));
}

// Works the automatic level out of the whole energy and gives it straight back.
std::string WorkOutMinimumShields(Game& g) {
    // Zeroing first keeps the sum right even if AutoShieldLevel refuses because the ship is
    // docked: then 0 is given back and the text is "0".
    g.st.Shields = 0;
    AutoShieldLevel(g);
    g.st.Energy += g.st.Shields;
    return Trim(static_cast<long long>(g.st.Shields));
}

// With MaxShields 2000, "2500" becomes "2000" and "-5" becomes "0". Text that is no number comes
// back untouched, so the player can go on editing it.
std::string ShieldTextCorrected(const GameState& st, const std::string& text) {
    const std::optional<double> v = ParseNumber(text);
    if (!v) return text;
    if (*v > st.MaxShields) return Trim(static_cast<long long>(st.MaxShields));
    if (*v < 0) return "0";
    return text;
}

// A level above MaxShields gets no word, although ShieldTextCorrected lowers it.
std::string ShieldTextWord(const GameState& st, const std::string& text) {
    const std::string range = " (0 to" + Str(static_cast<long long>(st.MaxShields)) + ")";
    const std::optional<double> v = ParseNumber(text);
    if (!v) return "The shield level is a number of energy units" + range + "; \"" + text + "\" is not one.";
    if (*v < 0) return "Shields cannot be set below 0; the level is now 0.";
    return "";
}

void SayWhyShieldTextWasNotTaken(Game& g, const std::string& text) {
    const std::string word = ShieldTextWord(g.st, text);
    if (!word.empty()) MessageBox(g, kMsgAlways, word);
}

double ShieldBarPercent(const GameState& st, double level) {
    return st.MaxShields > 0 ? level / st.MaxShields * 100 : 0;
}

// The line sits 140 above the bottom at level 0 and climbs by the height less 180 at full. In a
// bar of 1180 the top is 1040 for 0, 540 for half and 40 for MaxShields.
int ShieldDragLineTop(const GameState& st, double level, int barHeight) {
    const double f = st.MaxShields > 0 ? level / st.MaxShields : 0;
    return static_cast<int>(barHeight - (f * (barHeight - 180) + 140));
}

int ShieldLevelAtDrop(const GameState& st, int y, int barHeight) {
    // A bar this short has no travel, and the division below would be by zero or a negative
    // length.
    if (barHeight <= 180) return 0;
    return static_cast<int>(Int(static_cast<double>(barHeight - y) * st.MaxShields / (barHeight - 180) - 185));
}

}  // namespace qv
