// The settings in force, as the settings file keeps them: panel shape, the report
// boxes of the options window, the boxes of the computer panel and the library
// computer's options. The rules read them from here; the windows show and change
// them. What a window merely shows lives in its model (views/).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qv {

// The library options' choices, numbered as the settings file stores them. The
// fields from SheLevel down, with ComputerSHERemembered ("ComAutoSHE") and ComputerLRS
// ("ComAutoLRS"), are the library options; core/LibraryOptions.h reads and writes
// them by their keys in the settings file.
enum class ShieldLevelOption : int { Maximum = 1, Minimum = 2, EnergySaver = 3 };
enum class ShieldFrequency : int { Constantly = 1, OnEntrance = 2, NoAutomatic = 3 };
enum class TorpedoesPerEnemy : int { One = 1, Two = 2, Maximum = 3 };
enum class SpreadType : int { Random = 1, Even = 2 };
enum class BaseTorpedoes : int { AllAvailable = 1, Priority = 2, SameAsWarbirds = 3 };
enum class PhaserRule : int { Kill = 1, Disable = 2 };

// The number of switchable messages, 0..16.
inline constexpr int kSwitchableMessages = 17;

struct Settings {
    // The options window's controls, as the settings file keeps them.
    bool Sound = true;
    std::string BackGround = "Color";  // "Color", "Picture" or "None"
    int32_t Color = 8421376;           // red in the lowest byte, then green, then blue
    std::string Picture;               // the background picture's full path
    double OutputFontSize = 8.25;
    bool OutputFontBold = true;
    bool OutputFontItalics = false;
    int32_t OutputBackColor = 16777215;
    int32_t OutputForeColor = 0;
    std::string CommandBar = "Long";  // "Tall" or "Long"
    bool ThemeSounds = true;          // "Enable Theme Dialog Sounds"
    std::array<bool, kSwitchableMessages> Messages = {true, true, true, true, true, true, true, true, true,
                                                      true, true, true, true, true, true, true, true};
    bool KeepTech = true;
    // The window set's size: "Auto" (the largest that fits the screen) or a factor.
    std::string Scale = "Auto";
    // Report windows the options window keeps open.
    bool ReportGeneral = true;
    bool ReportZoraki = true;
    bool ReportStarbase = true;
    bool ReportDamage = true;
    // "Save configuration by name" of the options window.
    bool SaveConfigByName = false;
    std::string ConfigName = "General";
    // The computer panel's "LRS" box: scan before every navigation.
    bool ComputerLRS = false;

    // The computer panel's "SHE" box (automatic shields) and the hidden box that
    // remembers its value while "No automatic raising" keeps it disabled.
    bool ComputerSHE = true;
    bool ComputerSHEEnabled = true;
    bool ComputerSHERemembered = true;

    // Library options, "Shields" tab.
    ShieldLevelOption SheLevel = ShieldLevelOption::Minimum;
    ShieldFrequency SheFrequency = ShieldFrequency::Constantly;
    int SheEnergyReserve = 100;  // 0..1000
    // "Torpedoes" tab.
    TorpedoesPerEnemy TorZorakis = TorpedoesPerEnemy::One;
    bool TorSpread = true;
    SpreadType TorSpreadType = SpreadType::Even;
    int TorSpreadZorakis = 5;  // the "Situation" number 1..9
    bool TorZorakiStarbase = true;
    BaseTorpedoes TorZSBAmount = BaseTorpedoes::AllAvailable;
    bool TorZSBFireDisabled = true;
    // "Phasers" tab.
    PhaserRule PhaKillOrDisable = PhaserRule::Kill;
    bool PhaZorakiStarbase = false;
    int PhaZSBEnergyFire = 1000;  // 0..2000
};

// A click on the "SHE" box: the hidden box remembers what the player chose.
inline void ClickComputerSHE(Settings& s, bool checked) {
    s.ComputerSHE = checked;
    s.ComputerSHERemembered = checked;
}

// Choosing a frequency: "No automatic raising" disables the "SHE" box and clears
// it; either other choice enables it again with the value it remembered.
inline void ChooseShieldFrequency(Settings& s, ShieldFrequency f) {
    s.SheFrequency = f;
    s.ComputerSHEEnabled = f != ShieldFrequency::NoAutomatic;
    s.ComputerSHE = s.ComputerSHEEnabled && s.ComputerSHERemembered;
}

}  // namespace qv
