// Sound and printing live in two small plugins of the game's own, so the program
// itself links neither the multimedia nor the print support of the toolkit (with
// the audio and printing systems behind them) and starts as fast as a bare window.
// Each plugin is a shared library with one factory function; the program loads it
// on first use (sound shortly after start, printing when the player first prints).
// A plugin that is missing or will not load costs only its feature.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace qv::ui {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Plays a wave file without waiting; a new sound replaces one still playing.
    virtual void Play(const QString& path) = 0;
    // Wave output devices on this machine.
    virtual int CountOutputDevices() = 0;
};

// One print job of lines of fixed-width text.
class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    // The printer's page in lines and characters of its fixed font.
    virtual void PageCells(int& lines, int& width) = 0;
    // The system's print dialog; false when the player cancels it.
    virtual bool Choose(QWidget* parent) = 0;
    // Prints the pages, each a list of lines, on the printer chosen.
    virtual void Print(const std::vector<std::vector<std::string>>& pages) = 0;
};

// The factories each plugin exports under these names (C linkage).
inline constexpr const char* kSoundFactory = "qv_make_sound_backend";
inline constexpr const char* kPrintFactory = "qv_make_print_backend";
using SoundFactory = SoundBackend* (*)();
using PrintFactory = PrintBackend* (*)();

// Where the plugins are looked for: beside the program (plugins/), then the
// installed lib/quarvesk folder; QUARVESK_PLUGINS, when set, names the only one.
std::vector<QString> PluginFolders();

// Loads the named plugin ("quarvesk_sound", "quarvesk_print") and calls its factory.
// Returns nullptr and fills `why` when it cannot.
void* LoadPluginFactory(const QString& name, const char* factory, QString& why);

}  // namespace qv::ui
