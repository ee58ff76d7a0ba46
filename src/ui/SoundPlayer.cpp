#include "ui/SoundPlayer.h"

#include <QFileInfo>

#include "ui/Backends.h"

namespace qv::ui {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}
SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::PluginPresent() {
    for (const QString& folder : PluginFolders())
        if (QFileInfo::exists(folder + "/libquarvesk_sound.so")) return true;
    return false;
}

bool SoundPlayer::Load() {
    if (tried_) return backend_ != nullptr;
    tried_ = true;
    QString why;
    auto make = reinterpret_cast<SoundFactory>(LoadPluginFactory("quarvesk_sound", kSoundFactory, why));
    if (make) backend_.reset(make());
    if (!backend_ && problem) problem(("Sound is off: " + why).toStdString());
    return backend_ != nullptr;
}

int SoundPlayer::CountOutputDevices() {
    return backend_ ? backend_->CountOutputDevices() : 0;
}

void SoundPlayer::Play(const QString& path) {
    if (!QFileInfo::exists(path)) return;  // a missing sound is simply not heard
    if (!Load()) return;
    backend_->Play(path);
}

}  // namespace qv::ui
