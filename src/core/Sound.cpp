/*
 * Passes a wave file's path to the front end unless one of the sound settings forbids it.
 */
#include "core/Sound.h"

namespace qv {

void PlaySound(Game& g, const std::string& name) {
    if (g.st.SoundOn == 0 || g.st.WindowsVersion <= 3 || g.st.WaveDevices == 0) return;
    g.ui.PlayWave(g.st.SoundsFolder + name);
}

void RedAlert(Game& g) { PlaySound(g, "RED.WAV"); }

}  // namespace qv
