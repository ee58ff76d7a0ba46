#include "core/Startup.h"

#include "core/Constants.h"
#include "core/Text.h"

namespace qv {

void StartupRules(Game& g, const StartupInputs& in) {
    GameState& st = g.st;
    st.UpgradeAllFlag = st.CaptureAllFlag = st.ShowCloakFlag = st.ShowStarsFlag = kFalse;
    st.DebugMode = kFalse;
    st.TechLevel = 3;
    st.NewLine = kNewLine;
    st.SoundsFolder = InFolder(g.ProgramFolder, "SOUNDS/");
    st.PicturesFolder = InFolder(g.ProgramFolder, "PICTURES/");
    st.FastMode = in.options.Fast ? kTrue : kFalse;
    st.SlowMode = in.options.Slow ? kTrue : kFalse;
    // Sound is gated on a version above 3; every system this runs on qualifies.
    st.WindowsVersion = 4.0;
    st.WaveDevices = static_cast<int16_t>(in.waveDevices);
    g.rng.Seed(in.seed ? *in.seed : TimeOfDaySeed());
    // Defaults in force until the settings file is read.
    st.SoundOn = kTrue;
    st.QuietDialogs = kTrue;
    for (int i = 0; i <= 16; ++i) st.MessageFlags[i] = 0;
    st.MessageIcon = -1;
    // Nothing has been scanned before the first mission.
    for (auto& row : st.KnownGalaxy)
        for (auto& v : row) v = -1;
    LoadArrayConsts(g);
}

void StartupDefaults(Game& g) {
    g.st.ExtraSkillEarned = kFalse;
    g.st.SkillLevel = 1;
    g.st.GameLength = 1;
}

}  // namespace qv
