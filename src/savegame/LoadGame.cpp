/*
 * Replaces the mission in progress with one read from a file, in two stages. LoadGameBytes works
 * on a separate Game, where it fits out the ship, reads the text over it, checks the record and
 * converts the old layout; only then does it move the state into the real game. LoadGame wraps
 * this with finding the file, reporting and restoring the log. A failure before the move costs
 * nothing, so any new step that can fail belongs ahead of it.
 */
#include "savegame/LoadGame.h"

#include <cmath>
#include <vector>

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Mission.h"
#include "core/Text.h"
#include "mission/NewMission.h"
#include "persist/SafeFile.h"
#include "persist/Scramble.h"
#include "planets/SolarSetup.h"
#include "savegame/LoadChecks.h"
#include "savegame/SaveGame.h"
#include "savegame/StateText.h"
#include "systems/Upgrades.h"

namespace qv {
namespace {

// The old plain layout, once read: the captain's name question, new solar systems,
// the upgrades it never had, and the capacities beyond the standard fit turned into
// upgrades of the kinds they stand for.
void ConvertPlainLayout(Game& g, const StateTextExtras& extras) {
    GameState& st = g.st;
    // The capacities from the file are set aside first, because the upgrades applied below work on
    // the same ship and the comparisons need the values as read.
    const int32_t readEnergy = st.MaxEnergy;
    const int16_t readShields = st.MaxShields, readTorpedoes = st.MaxTorpedoes;
    const int answer = MessageQuery(g, kMsgAlways, "Do you want to use the name '" + extras.oldCaptainName + "'?",
                                    kButtonsYesNo + kIconQuestion);
    if (answer == kYes) st.PlayerName = extras.oldCaptainName;
    // Runs on a record that has passed CheckLoadedRecord, so the Galaxy and GameLength it depends
    // on are within range.
    SetupSolarSystems(g);
    st.TorpedoClass = 1;
    st.SensorRange = 1;
    // All counts are cleared before the first upgrade is applied, so no count from earlier state
    // is added to.
    for (int k = 1; k <= kUpgradeKinds; ++k) st.UpgradeCounts[k] = 0;
    for (int k = 1; k <= kUpgradeKinds; ++k) ApplyUpgrade(g, UpgradeCode(k));
    // A larger capacity is not kept as such: 6200 goes back to 5000 and then takes one "EN"
    // upgrade. Shields take two upgrades and torpedoes one, and upgrades are allowed before each
    // is applied.
    if (readEnergy > 5000) {
        st.UpgradesAllowed = kTrue;
        st.MaxEnergy = 5000;
        ApplyUpgrade(g, "EN");
    }
    if (readShields > 2000) {
        st.UpgradesAllowed = kTrue;
        st.MaxShields = 2000;
        ApplyUpgrade(g, "SH");
        ApplyUpgrade(g, "SH");
    }
    if (readTorpedoes > 30) {
        st.UpgradesAllowed = kTrue;
        st.MaxTorpedoes = 30;
        ApplyUpgrade(g, "TB");
    }
}

std::string LogPathFor(const std::string& gamePath) {
    const size_t slash = gamePath.find_last_of('/');
    // A dot counts only after the last slash: "old.games/alpha" becomes "old.games/alpha.LOG", not
    // "old.LOG".
    const size_t dot = gamePath.find_last_of('.');
    const std::string base =
        dot != std::string::npos && (slash == std::string::npos || dot > slash) ? gamePath.substr(0, dot) : gamePath;
    return SavedGamePath(base + ".LOG");
}

}  // namespace

std::string LoadGameBytes(Game& g, std::string_view bytes) {
    int number = 0;
    return LoadGameBytes(g, bytes, number);
}

std::string LoadGameBytes(Game& g, std::string_view bytes, int& errorNumber) {
    // The copy is fitted out and read as the game itself would be; the game takes
    // it over only once all of it is known to be good.
    const SaveLayout layout = LayoutOf(bytes);
    // The copy shares the real user interface, so questions asked during conversion reach the
    // player although the game is still unchanged.
    Game copy(g.ui);
    copy.st = g.st;
    copy.opt = g.opt;
    copy.rng = g.rng;
    copy.ProgramFolder = g.ProgramFolder;
    copy.above = g.above;
    if (layout == SaveLayout::Plain) {  // its conversion places solar systems
        copy.tables = g.tables;
        copy.views = g.views;
    }
    // The fit-out's upgrades are all replaced by the file's, so it fits them as a
    // ship that may take upgrades: a mission without them must not hear about it.
    {
        const Flag allowed = copy.st.UpgradesAllowed;
        copy.st.UpgradesAllowed = kTrue;
        FitOutShip(copy);
        // The flag gets its former value back before the file is read, so the temporary kTrue
        // cannot stay in the record.
        copy.st.UpgradesAllowed = allowed;
    }
    StateTextExtras extras;
    try {
        if (layout == SaveLayout::Plain) {
            ReadStateText(copy, bytes, 0, extras);
        } else {
            const std::string text = Scramble(bytes);
            // The layout alone settles version 10; otherwise the first line of the unscrambled
            // text must give the number. A negative result means no version was found there and
            // gets its own message.
            const int version = layout == SaveLayout::Version10 ? 10 : VersionOfFirstLine(text);
            if (version != 10 && version != 11) {
                errorNumber = kErrTypeMismatch;
                return version < 0 ? "the file is no saved game of this program"
                                   : "a saved game of version " + std::to_string(version) + " cannot be read";
            }
            ReadStateText(copy, text, version, extras);
        }
    } catch (const StateTextError& e) {
        errorNumber = e.number;
        return layout == SaveLayout::Plain ? std::string("not a saved game (read as the old plain layout): ") + e.what()
                                           : std::string(e.what());
    }
    // Checked before the conversion, which would otherwise place systems and apply upgrades from
    // values out of range.
    if (std::string problem = CheckLoadedRecord(copy.st); !problem.empty()) {
        errorNumber = kErrSubscript;
        return problem;
    }
    if (layout == SaveLayout::Plain) ConvertPlainLayout(copy, extras);
    // From here on the real game changes, and nothing below reports a failure. The random
    // generator goes along with the state, since the conversion may have drawn from the copy's.
    g.st = std::move(copy.st);
    g.rng = copy.rng;
    if (layout == SaveLayout::Plain)
        for (int s = 1; s <= 8; ++s) g.tables.SystemNames[s] = extras.systemNames[s];
    return "";
}

LoadResult LoadGame(Game& g, const std::string& path) {
    LoadResult result;
    if (path.empty()) return result;
    InfoLabelNotice notice(g, "LOADING...");
    std::string given = path;
    // "alpha" becomes "alpha.QVW", and "alpha.QVX" stays. "alpha.backup" also gets the extension,
    // because its last four characters hold no dot.
    if (given.substr(given.size() >= 4 ? given.size() - 4 : 0).find('.') == std::string::npos) given += ".QVW";
    const std::string file = SavedGamePath(given);
    FinishSavesIn(file);
    std::string bytes;
    // Stands for a file that cannot be read; LoadGameBytes overwrites it for each problem it
    // returns.
    int number = kErrFileNotFound;
    if (!ReadWholeFile(file, bytes))
        result.problem = file + ": the file cannot be read";
    else if (std::string problem = LoadGameBytes(g, bytes, number); !problem.empty())
        result.problem = file + ": " + problem;
    if (!result.problem.empty()) {
        ReportError(g, number, kLoadLocation, "<none>");
        // Cleared after the report, so the failed load leaves no error flag in the mission that
        // goes on.
        g.st.ErrorRaised = kFalse;
        return result;
    }
    result.loaded = true;
    MissionReady(g);
    g.st.GameInProgress = kTrue;
    g.st.SaveName = given;
    // The old mission's output is dropped only now that the load has succeeded, and before the
    // log's lines are printed.
    ClearOutput(g);
    std::string log;
    const bool logRead = ReadWholeFile(LogPathFor(given), log);
    for (const std::string& line : LogLines(log)) PrintOutput(g, line);
    // Set after the mission is made ready and the log printed, so whatever those steps did to the
    // flag does not count as an unsaved change.
    g.st.UnsavedChanges = kFalse;
    if (!logRead) {
        ReportError(g, kErrFileNotFound, kLoadLocation, "<none>");
        g.st.ErrorRaised = kFalse;
    }
    return result;
}

}  // namespace qv
