// Plays the game's wave files without waiting; a new sound replaces one still
// playing. The audio back end is loaded on the first sound, not at start-up.
#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

namespace qv::ui {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr) : QObject(parent) {}
    void Play(const QString& path);
    // Wave output devices on this machine.
    static int CountOutputDevices();

private:
    QSoundEffect* effect_ = nullptr;
};

}  // namespace qv::ui
