/*
 * Checks when a sound reaches the shell's recorded list: PlaySound must add one path, the sounds
 * folder followed by the file name, or nothing at all, and RedAlert must lead to RED.WAV.
 */
#include "core/Sound.h"

#include "support/Fixture.h"

namespace qv::test {
namespace {

class SoundTest : public GameTest {};

TEST_F(SoundTest, PlaysOnlyWithSoundOnAVersionAboveThreeAndADevice) {
    struct Case {
        Flag on;
        double version;
        int devices;
        bool plays;
    } cases[] = {{kTrue, 4.0, 1, true},  {kFalse, 4.0, 1, false}, {kTrue, 3.0, 1, false},
                 {kTrue, 3.1, 2, true},  {kTrue, 4.0, 0, false}};
    for (const auto& c : cases) {
        // Emptied for each case, because the count below must belong to this one call.
        shell.sounds.clear();
        g.st.SoundOn = c.on;
        g.st.WindowsVersion = c.version;
        g.st.WaveDevices = static_cast<int16_t>(c.devices);
        PlaySound(g, "PHASER.WAV");
        ASSERT_EQ(shell.sounds.size(), c.plays ? 1u : 0u) << c.version << " " << c.devices;
        if (c.plays) {
            EXPECT_EQ(shell.sounds[0], g.st.SoundsFolder + "PHASER.WAV");
        }
    }
}

TEST_F(SoundTest, RedAlertPlaysTheRedSound) {
    g.st.SoundOn = kTrue;
    RedAlert(g);
    ASSERT_EQ(shell.sounds.size(), 1u);
    EXPECT_EQ(shell.sounds[0], g.st.SoundsFolder + "RED.WAV");
}

}  // namespace
}  // namespace qv::test
