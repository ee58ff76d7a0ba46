// The console's options window and file window: "option KEY VALUE" and "options",
// "savefile NAME", "loadfile NAME", "delete NAME", the packed save of the current
// captain ("savetemp", "loadtemp") and one tick of the timed save ("timesave").
#include <ostream>

#include "cli/Console.h"
#include "core/Text.h"
#include "persist/OptionsWindow.h"
#include "persist/SettingsFile.h"
#include "persist/UserFolders.h"
#include "savegame/FileWindow.h"
#include "savegame/PackedSave.h"
#include "savegame/SaveMenu.h"
#include "savegame/TimedSave.h"

namespace qv {
namespace {

// The list entry NAME or NAME.QVW, as the player would pick it; -1 when none.
int EntryFor(const FileModel& m, const std::string& name) {
    // The first pass over the whole list ends before the second starts, so an exact name wins
    // wherever it stands: for "alpha", an entry ALPHA at index 5 is taken before ALPHA.QVW at
    // index 2. Both passes ignore case.
    for (size_t i = 0; i < m.Files.size(); ++i)
        if (EqualsNoCase(m.Files[i].Name, name)) return static_cast<int>(i);
    for (size_t i = 0; i < m.Files.size(); ++i)
        if (EqualsNoCase(m.Files[i].Name, name + ".QVW")) return static_cast<int>(i);
    return -1;
}

// The file window with NAME: loading picks the list's entry when there is one (as
// a double click would), saving types the name; OK follows. A refused name
// cancels the window.
std::string FileWindowWith(Console& c, Game& g, int mode, const std::string& name) {
    FileModel m;
    // The window has to be opened before the lookup, because EntryFor searches this model's own
    // Files and the index it returns means nothing in another model.
    FileWindowOpened(m, mode, SavesFolder());
    // Mode 0 is loading. In any other mode the entry stays -1, so a name being saved goes in as
    // typed even when the list already holds it.
    const int entry = mode == 0 ? EntryFor(m, name) : -1;
    // Index 0 is a real entry, hence >= 0. A name that loading does not find is typed in as well,
    // which leaves FileWindowOK to accept or refuse it.
    if (entry >= 0)
        FileWindowPicked(m, entry);
    else
        m.Name = name;
    // The path is asked for once OK has accepted the name. An empty string tells the caller that
    // the window was cancelled.
    if (FileWindowOK(g, m)) return FileWindowPath(m);
    c.Out() << "[file window cancelled]\n";
    return "";
}

}  // namespace

// The handlers run after this function has returned, so they hold pointers to the console and the
// game; both must outlive the registered commands.
void AddOptionCommands(Console& c, Game& g) {
    Console* con = &c;
    Game* game = &g;
    c.Add("option", "option KEY VALUE     set an options window key as Ok would (option CommandBar Tall)",
          [con, game](const std::vector<std::string>& a) {
              if (a.size() != 2) return con->Error("usage: option KEY VALUE");
              // SetOption reports through its text: empty means the key was set, anything else is
              // the reason for refusal and becomes the error line.
              const std::string why = SetOption(*game, a[0], a[1]);
              if (!why.empty()) return con->Error(why);
          });
    c.Add("options", "options              every key of the configuration in use, KEY = VALUE",
          [con, game](const std::vector<std::string>&) {
              for (const auto& [key, value] : ConfigurationValues(*game, game->opt.ConfigName))
                  con->Out() << key << " = " << value << "\n";
          });
    c.Add("savefile", "savefile NAME        the menu's Save, File: NAME.QVW and NAME.LOG in the saves folder",
          [con, game](const std::vector<std::string>& a) {
              if (a.size() != 1) return con->Error("usage: savefile NAME");
              const std::string name = a[0];
              // The hook must be in place before the button is pressed. It holds its own copy of
              // the name and receives the mode when called, so "loadfile" can use the same body.
              con->Shell().NextFileWindow(
                  [con, game, name](int mode) { return FileWindowWith(*con, *game, mode, name); });
              if (SaveFilePressed(*game, game->views.screens))
                  con->Out() << "[saved " << game->st.SaveName << ".QVW]\n";
              // Taking the hook away keeps this name from answering a file window opened later.
              // The usage error returns before the hook is set, so it has nothing to undo.
              con->Shell().NextFileWindow(nullptr);
          });
    c.Add("loadfile", "loadfile NAME        the menu's Load, File: NAME.QVW from the saves folder",
          [con, game](const std::vector<std::string>& a) {
              if (a.size() != 1) return con->Error("usage: loadfile NAME");
              const std::string name = a[0];
              con->Shell().NextFileWindow(
                  [con, game, name](int mode) { return FileWindowWith(*con, *game, mode, name); });
              if (LoadFilePressed(*game, game->views.screens)) con->Out() << "[loaded " << game->st.SaveName << "]\n";
              con->Shell().NextFileWindow(nullptr);
          });
    c.Add("delete", "delete NAME          the file window's Delete on the saved game NAME (two questions)",
          [con, game](const std::vector<std::string>& a) {
              if (a.size() != 1) return con->Error("usage: delete NAME");
              FileModel m;
              FileWindowOpened(m, 0, SavesFolder());
              const int entry = EntryFor(m, a[0]);
              // Deleting needs an entry of the list. There is no fallback to a typed name as in
              // FileWindowWith, because FileWindowPicked takes an index.
              if (entry < 0) return con->Error("no saved game " + a[0] + " in the list");
              FileWindowPicked(m, entry);
              FileWindowDelete(*game, m);
          });
    c.Add("savetemp", "savetemp             the menu's Save, Temp: the packed save of the current captain",
          [con, game](const std::vector<std::string>&) {
              if (SaveTempPressed(*game, game->views.screens))
                  con->Out() << "[packed for " << game->st.PlayerName << "]\n";
          });
    c.Add("loadtemp", "loadtemp             the menu's Load, Temp: the current captain's packed save",
          [con, game](const std::vector<std::string>&) {
              if (LoadTempPressed(*game, game->views.screens))
                  con->Out() << "[unpacked for " << game->st.PlayerName << "]\n";
          });
    c.Add("timesave", "timesave [N]         N seconds of the timed save's timer (300 make five minutes)",
          [con, game](const std::vector<std::string>& a) {
              int n = 1;
              if (a.size() == 1) {
                  try {
                      // std::stoi throws both for text without a number and for one too large for
                      // an int; either ends in the usage line before any tick has run.
                      n = std::stoi(a[0]);
                  } catch (const std::exception&) {
                      return con->Error("usage: timesave [N]");
                  }
              }
              // With N of 0 or less the loop does not run, so "timesave 0" just prints the present
              // counter.
              for (int i = 0; i < n; ++i) TimedSaveTick(*game, game->views.screens.Menu);
              con->Out() << "[timed save in " << game->views.screens.Menu.TimedSaveSeconds << " s]\n";
          });
}

}  // namespace qv
