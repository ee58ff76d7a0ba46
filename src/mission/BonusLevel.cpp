/*
 * Runs a timed animation whose whole state is in MenuState. BonusClicked arms the timer, and each
 * BreakTick does one step: the hand climbs, the bar is pushed down, the bar breaks, and a last
 * tick sets skill 20.
 */
#include "mission/BonusLevel.h"

#include "core/Messages.h"
#include "core/Sound.h"
#include "mission/MenuRules.h"

namespace qv {

bool BonusClicked(Game& g, MissionScreens& s) {
    MenuState& m = s.Menu;
    if (m.BrokenShowing || m.BreakTimerOn) return false;
    SkillBarChanged(g, s, 10);
    m.BreakInterval = 100;
    m.BreakTimerOn = true;
    m.HandVisible = true;
    return true;
}

void BreakTick(Game& g, MissionScreens& s) {
    MenuState& m = s.Menu;
    if (!m.BreakTimerOn) return;
    if (m.BrokenShowing) {
        MessageBox(g, kMsgAlways, "Okay, I hope you know what you are doing.");
        m.BreakTimerOn = false;
        m.SkillLabel = "Max";
        g.st.SkillLevel = 20;
        return;
    }
    if (!m.HandArrived) {
        // From 2100 the hand needs seven ticks to reach 1260, at 120 a tick.
        m.HandTop -= 120;
        if (m.HandTop <= 1260) {
            m.HandVisible = false;
            m.HandTop = 2100;
            m.HandArrived = true;
        }
        return;
    }
    // The bar counts against the skill: 10 is skill 1.
    SkillBarChanged(g, s, m.SkillBar - 1);
    if (m.SkillBar <= 1) {
        PlaySound(g, "BREAK.WAV");
        m.BrokenShowing = true;
        m.SkillBarEnabled = false;
        m.BreakInterval = 500;
        m.HandArrived = false;
    }
}

}  // namespace qv
