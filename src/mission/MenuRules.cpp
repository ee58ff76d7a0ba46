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

void SkillFromBar(Game& g, MenuState& m) {
    g.st.SkillLevel = static_cast<int16_t>(11 - m.SkillBar);
    m.SkillLabel = Trim(static_cast<long long>(g.st.SkillLevel));
}

}  // namespace

void NameChanged(Game& g, MissionScreens& s, const std::string& text) {
    g.st.PlayerName = text;
    MenuState& m = s.Menu;
    if (g.st.GameInProgress || !m.BrokenShowing) return;
    m.BrokenShowing = false;
    m.SkillBarEnabled = true;
    SkillFromBar(g, m);
}

void MissionTypeChosen(Game& g, int index) { g.st.MissionType = static_cast<int16_t>(index >= 0 && index <= 3 ? index : -1); }

void SkillBarChanged(Game& g, MissionScreens& s, int value) {
    s.Menu.SkillBar = std::clamp(value, 1, 10);
    SkillFromBar(g, s.Menu);
}

void LengthBarChanged(Game& g, MissionScreens& s, int value) {
    MenuState& m = s.Menu;
    m.LengthBar = std::clamp(value, 1, m.LengthMax);
    g.st.GameLength = static_cast<int16_t>(m.LengthMax - m.LengthBar + 1);
}

void UpgradesChecked(Game& g, bool on) { g.st.UpgradesAllowed = on ? kTrue : kFalse; }

void ApplyChoice(Game& g, MissionScreens& s, const NewGameChoice& c) {
    NameChanged(g, s, c.Name);
    MissionTypeChosen(g, c.MissionType);
    if (c.Skill > 10) {
        MenuState& m = s.Menu;
        SkillBarChanged(g, s, 1);
        m.BrokenShowing = true;
        m.SkillBarEnabled = false;
        m.SkillLabel = "Max";
        g.st.SkillLevel = 20;
    } else {
        SkillBarChanged(g, s, 11 - c.Skill);
    }
    LengthBarChanged(g, s, s.Menu.LengthMax - c.Length + 1);
    UpgradesChecked(g, c.Upgrades);
}

void ApplyDifficultyChoice(Game& g, MissionScreens& s, const NewGameChoice& c) {
    NewGameChoice chosen = c;
    if (TrimBlanks(chosen.Name).empty()) chosen.Name = g.st.PlayerName;
    // The difficulty window has no bonus label, and hides its skill bar on the bonus
    // level: the bonus level can be neither chosen nor left there.
    if (chosen.Skill > 10 || g.st.SkillLevel > 10) chosen.Skill = g.st.SkillLevel;
    ApplyChoice(g, s, chosen);
    g.st.PlayerName = TrimBlanks(g.st.PlayerName);
    AddCaptainName(g, s.Names, g.st.PlayerName);
}

bool NewGamePressed(Game& g, MissionScreens& s, const NewGameChoice& c) {
    if (s.Menu.BreakTimerOn) return false;
    if (g.st.GameInProgress) return NewMission(g, s, &c);
    ApplyChoice(g, s, c);
    return NewMission(g, s);
}

std::string NewCloseCaption(const GameState& st) { return st.GameInProgress ? "&Close" : "&New Game"; }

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
        if (MessageQuery(g, kMsgAlways, "Are you sure you want to quit?", kButtonsYesNo + kIconQuestion) == kNo)
            return false;
        if (g.st.SkillLevel > 10) MessageBox(g, kMsgAlways, "Chicken!");
    }
    g.ui.EndProgram();
    return true;
}

bool DifficultyOkPressed(Game& g, MissionScreens& s) {
    g.st.PlayerName = TrimBlanks(g.st.PlayerName);
    if (g.st.PlayerName.empty()) {
        MessageBox(g, kMsgAlways, "Enter a Name.");
        return false;
    }
    AddCaptainName(g, s.Names, g.st.PlayerName);
    g.ui.HideWindow(frmDifficulty);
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
    if (st.SkillLevel <= 10) m.SkillBar = 11 - st.SkillLevel;
    m.LengthBar = std::clamp(m.LengthMax - st.GameLength + 1, 1, m.LengthMax);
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
