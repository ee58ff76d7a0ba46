/*
 * Turns each action of the options window into a change of the settings in use, followed where
 * needed by applying and storing them. Cancel can only return to what the last activation wrote,
 * so OptionsActivated must have run before OptionsCancel.
 */
#include "persist/OptionsWindow.h"

#include <algorithm>

#include "core/Messages.h"
#include "core/Windows.h"
#include "persist/Names.h"
#include "persist/OptionsEffect.h"
#include "persist/SettingsFile.h"

namespace qv {

void OptionsActivated(Game& g) {
    g.opt.ConfigName = ConfigurationFor(g);
    WriteSettings(g, "Temp");
    WriteLibraryOptions(g, "Temp");
}

void OptionsOk(Game& g) {
    ApplyOptions(g);
    WriteSettings(g, g.opt.ConfigName);
    g.ui.HideWindow(frmOptions);
}

void OptionsCancel(Game& g) {
    ReadSettings(g, "Temp");
    ShowReportsByOptions(g);
    g.ui.HideWindow(frmOptions);
}

void FontSizeUp(Settings& s) {
    s.OutputFontSize += 1;
}

void FontSizeDown(Settings& s) {
    // A size of 9 goes down to 8, and 8 stays.
    if (s.OutputFontSize > 8) s.OutputFontSize -= 1;
}

std::string AllButtonCaption(const Settings& s) {
    const bool all = std::all_of(s.Messages.begin(), s.Messages.end(), [](bool b) { return b; });
    return all ? "Clear All" : "Check All";
}

void AllButtonPressed(Settings& s) {
    // The press follows the caption, so one cleared box among checked ones means that all get
    // checked; only a full set is cleared.
    const bool check = AllButtonCaption(s) == "Check All";
    s.Messages.fill(check);
}

void PicturePicked(Settings& s, const std::string& path) {
    if (!path.empty()) s.Picture = path;
}

std::string PictureLabel(const Settings& s) {
    // Either kind of slash ends the folder part; a path without one is shown whole.
    const size_t slash = s.Picture.find_last_of("/\\");
    return slash == std::string::npos ? s.Picture : s.Picture.substr(slash + 1);
}

void ConfigByNameClicked(Game& g, bool checked) {
    // Set before ConfigurationFor is called below, so that the name is worked out from the new
    // choice.
    g.opt.SaveConfigByName = checked;
    const int answer = MessageQuery(
        g, kMsgAlways, "This will UNDO any changes you have made in this dialog box. Continue?", kButtonsYesNo);
    const bool yes = answer == kYes;
    if (yes) {
        // Only this one key: the rest of "General" stays as it was stored.
        WriteSetting(g, "General", "ConfigByName", checked ? "True" : "False");
    }
    g.opt.ConfigName = ConfigurationFor(g);
    if (yes && g.st.GameInProgress) ReadSettings(g, g.opt.ConfigName);
}

std::string SetOption(Game& g, const std::string& key, const std::string& value) {
    // The key is looked up within the configuration in use. An unknown key or a refused value
    // returns before anything is applied or written.
    const SettingKey* k = FindOptionKey(g.opt.ConfigName, key);
    if (!k) return "no option " + key + " in the configuration " + g.opt.ConfigName;
    if (!k->set(g.opt, value)) return "the option " + std::string(k->key) + " cannot take " + value;
    ApplyOptions(g);
    if (!WriteSettings(g, g.opt.ConfigName)) return "the settings file was not changed";
    return "";
}

}  // namespace qv
