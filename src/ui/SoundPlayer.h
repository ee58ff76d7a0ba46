// Plays the game's wave files without waiting; a new sound replaces one still
// playing. The audio back end is a plugin (see Backends.h), loaded once the command
// panel is first idle so that the first sound is not late; a missing plugin leaves
// the game silent with one line saying why.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace qv::ui {

class SoundBackend;

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;
    // Before the back end is loaded the latest sound waits and plays with the load.
    void Play(const QString& path);
    // Loads the back end now (once) and plays the sound that waited; returns
    // whether sound is available. `problem` hears the one line that says why not.
    bool Load();
    // Whether the plugin file is there at all: a game without it plays no sound.
    static bool PluginPresent();
    // Wave output devices, once loaded (0 without the back end).
    int CountOutputDevices();
    std::function<void(const std::string&)> problem;

private:
    std::unique_ptr<SoundBackend> backend_;
    bool tried_ = false;
    QString pending_;
};

}  // namespace qv::ui
