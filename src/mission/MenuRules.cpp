/*
 * Turns button presses and bar movements in the main menu and the difficulty window into changes
 * of the game state, and works out what both windows should show. The menu's handlers write
 * straight into the state, and ApplyChoice runs them in a fixed order for a whole choice. The
 * difficulty window's handlers change only the choice held in MissionScreens, which reaches the
 * state later through ApplyDifficultyChoice. Both ways of starting a mission end in NewMission,
 * which does the checks and asks the questions.
 */
#include "mission/MenuRules.h"

#include <algorithm>

#include "core/Messages.h"
#include "core/Mission.h"
#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "persist/Names.h"

namespace qv {
namespace {

// Overwrites whatever skill was in force with one in 1..10, which is how a bonus-level skill is
// taken back.
void SkillFromBar(Game& g, MenuState& m) {
    g.st.SkillLevel = static_cast<int16_t>(SkillForBar(m.SkillBar));
    m.SkillLabel = Trim(static_cast<long long>(g.st.SkillLevel));
}

}  // namespace

int SkillForBar(int value) {
    // Clamping first keeps the result in 1..10: value 3 gives skill 8, and value 0 counts as 1 and
    // gives skill 10.
    return 11 - std::clamp(value, 1, 10);
}
int SkillBarFor(int skill) {
    // Skill 20 would give -9 and is clamped to 1, the position of skill 10 as well, so the bar
    // alone cannot tell the two apart.
    return std::clamp(11 - skill, 1, 10);
}
int LengthForBar(int value, int maximum) {
    // With a maximum of 3, value 1 gives length 3 and value 3 gives length 1. The maximum must be
    // at least 1, or the bounds given to std::clamp would be the wrong way round.
    return maximum - std::clamp(value, 1, maximum) + 1;
}
int LengthBarFor(int length, int maximum) {
    return std::clamp(maximum - length + 1, 1, maximum);
}

NewGameChoice CurrentChoice(const GameState& st) {
    NewGameChoice c;
    c.Name = st.PlayerName;
    c.MissionType = st.MissionType;
    c.Skill = st.SkillLevel;
    c.Length = st.GameLength;
    c.Upgrades = st.UpgradesAllowed != 0;
    return c;
}

void NameChanged(Game& g, MissionScreens& s, const std::string& text) {
    g.st.PlayerName = text;
    MenuState& m = s.Menu;
    // The name is stored in either case, but a running mission keeps its skill.
    if (g.st.GameInProgress || !m.BrokenShowing) return;
    m.BrokenShowing = false;
    m.SkillBarEnabled = true;
    SkillFromBar(g, m);
    m.Focus = MenuFocus::Name;
}

void MissionTypeChosen(Game& g, int index) {
    // An index outside 0..3 is kept as -1, which NewMission later refuses with a message.
    g.st.MissionType = static_cast<int16_t>(index >= 0 && index <= 3 ? index : -1);
}

void SkillBarChanged(Game& g, MissionScreens& s, int value) {
    s.Menu.SkillBar = std::clamp(value, 1, 10);
    SkillFromBar(g, s.Menu);
}

void LengthBarChanged(Game& g, MissionScreens& s, int value) {
    MenuState& m = s.Menu;
    m.LengthBar = std::clamp(value, 1, m.LengthMax);
    g.st.GameLength = static_cast<int16_t>(LengthForBar(m.LengthBar, m.LengthMax));
}

void UpgradesChecked(Game& g, bool on) {
    g.st.UpgradesAllowed = on ? kTrue : kFalse;
}

void ApplyChoice(Game& g, MissionScreens& s, const NewGameChoice& c) {
    // The name goes first because NameChanged may reset the skill; the skill set below then has
    // the last word.
    NameChanged(g, s, c.Name);
    MissionTypeChosen(g, c.MissionType);
    if (c.Skill > 10) {
        MenuState& m = s.Menu;
        // This call writes skill 10 and its label, so "Max" and skill 20 have to be set after it.
        SkillBarChanged(g, s, 1);
        m.BrokenShowing = true;
        m.SkillBarEnabled = false;
        m.SkillLabel = "Max";
        g.st.SkillLevel = 20;
    } else {
        // The skill goes to the bar and back: skill 4 becomes value 7 and then skill 4 again,
        // while skill 0 ends as 1.
        SkillBarChanged(g, s, SkillBarFor(c.Skill));
    }
    LengthBarChanged(g, s, LengthBarFor(c.Length, s.Menu.LengthMax));
    UpgradesChecked(g, c.Upgrades);
}

void ApplyDifficultyChoice(Game& g, MissionScreens& s, const NewGameChoice& c) {
    NewGameChoice chosen = c;
    if (TrimBlanks(chosen.Name).empty()) chosen.Name = g.st.PlayerName;
    // The difficulty window has no bonus label, and hides its skill bar on the bonus
    // level: the bonus level can be neither chosen nor left there.
    if (chosen.Skill > 10 || g.st.SkillLevel > 10) chosen.Skill = g.st.SkillLevel;
    ApplyChoice(g, s, chosen);
    // ApplyChoice stores the name as typed, so it is trimmed before the list of captains receives
    // it.
    g.st.PlayerName = TrimBlanks(g.st.PlayerName);
    AddCaptainName(g, s.Names, g.st.PlayerName);
}

bool NewGamePressed(Game& g, MissionScreens& s, const NewGameChoice& c) {
    // NewMission makes this test too, but by then ApplyChoice would already have changed the
    // settings.
    if (s.Menu.BreakTimerOn) return false;
    if (g.st.GameInProgress) return NewMission(g, s, &c);
    ApplyChoice(g, s, c);
    return NewMission(g, s);
}

bool NewGameFromMenu(Game& g, MissionScreens& s, const NewGameChoice& menu) {
    if (s.Menu.BreakTimerOn) return false;
    if (g.st.GameInProgress) return NewMission(g, s);
    ApplyChoice(g, s, menu);
    return NewMission(g, s);
}

std::string NewCloseCaption(const GameState& st) {
    return st.GameInProgress ? "&Close" : "&New Game";
}

void NewOrClosePressed(Game& g, MissionScreens& s, const NewGameChoice& menu) {
    if (g.st.GameInProgress)
        ClosePressed(g);
    else
        NewGameFromMenu(g, s, menu);
}

void ClosePressed(Game& g) {
    RecordWindowVisibility(g);
    g.ui.HideWindow(frmMenu);
}

void EndMissionPressed(Game& g) {
    g.ui.HideWindow(frmMenu);
    EndMission(g);
}

bool ExitPressed(Game& g) {
    if (g.st.GameInProgress) {
        // Any answer other than No goes on to end the program.
        if (MessageQuery(g, kMsgAlways, "Are you sure you want to quit?", kButtonsYesNo + kIconQuestion) == kNo)
            return false;
        if (g.st.SkillLevel > 10) MessageBox(g, kMsgAlways, "Chicken!");
    }
    g.ui.EndProgram();
    return true;
}

DifficultyLook DifficultyOpened(const MissionScreens& s) {
    const NewGameChoice& c = s.Difficulty;
    DifficultyLook look;
    look.LengthMax = s.Menu.LengthMax;
    look.SkillBarVisible = c.Skill <= 10;
    look.Controls.Name = c.Name;
    look.Controls.MissionType = c.MissionType;
    look.Controls.SkillBar = SkillBarFor(c.Skill);
    look.Controls.LengthBar = LengthBarFor(c.Length, look.LengthMax);
    look.Controls.Upgrades = c.Upgrades;
    look.SkillLabel = Trim(static_cast<long long>(c.Skill));
    look.LengthLabel = Trim(static_cast<long long>(c.Length));
    return look;
}

DifficultyLook DifficultyControlsChanged(MissionScreens& s, const DifficultyControls& c) {
    NewGameChoice& held = s.Difficulty;
    held.Name = c.Name;
    held.MissionType = c.MissionType >= 0 && c.MissionType <= 3 ? c.MissionType : -1;
    // A held bonus skill is left alone, since the hidden bar at value 1 would turn it into skill
    // 10.
    if (held.Skill <= 10) held.Skill = SkillForBar(c.SkillBar);
    held.Length = LengthForBar(c.LengthBar, s.Menu.LengthMax);
    held.Upgrades = c.Upgrades;
    return DifficultyOpened(s);
}

bool DifficultyOkPressed(Game& g, MissionScreens& s) {
    if (TrimBlanks(s.Difficulty.Name).empty()) {
        MessageBox(g, kMsgAlways, "Enter a Name.");
        return false;
    }
    g.ui.HideWindow(frmDifficulty);
    // The choice is not applied here; NewMission does that after its last question.
    return true;
}

void MenuLoaded(Game& g, MissionScreens& s) {
    MenuState& m = s.Menu;
    m.BrokenShowing = false;
    SkillFromBar(g, m);
    m.SkillBarEnabled = g.st.SkillLevel <= 10;
}

MenuLook MenuActivated(Game& g, MissionScreens& s) {
    GameState& st = g.st;
    MenuState& m = s.Menu;
    // The bar and its label show the mission's skill, a loaded one's too.
    if (st.SkillLevel <= 10) {
        // Above skill 10 the bar stays where it was and only the label changes.
        m.SkillBar = SkillBarFor(st.SkillLevel);
        m.SkillLabel = Trim(static_cast<long long>(st.SkillLevel));
    } else {
        m.SkillLabel = "Max";
    }
    m.LengthBar = LengthBarFor(st.GameLength, m.LengthMax);
    // This has to come before the look is filled in, because the caption and the enabled flags
    // below are all read from GameInProgress.
    if (st.ExtraSkillEarned) st.GameInProgress = kFalse;
    MenuLook look;
    look.Caption = NewCloseCaption(st);
    look.SettingsEnabled = !st.GameInProgress;
    look.SaveEnabled = st.GameInProgress != 0;
    look.EndMissionEnabled = st.GameInProgress != 0;
    look.SkillBar = m.SkillBar;
    look.LengthBar = m.LengthBar;
    return look;
}

}  // namespace qv
