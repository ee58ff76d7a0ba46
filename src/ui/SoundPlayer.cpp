/*
 * `tried_` and `backend_` together decide what becomes of a sound: until Load has run its path is
 * stored, afterwards it goes to the back end, or is dropped when none could be made.
 */
#include "ui/SoundPlayer.h"

#include <QFileInfo>

#include "ui/Backends.h"

namespace qv::ui {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}
// Defined here because the header only declares SoundBackend, and deleting it needs the whole
// type.
SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::PluginPresent() {
    for (const QString& folder : PluginFolders())
        if (QFileInfo::exists(folder + "/libquarvesk_sound.so")) return true;
    return false;
}

bool SoundPlayer::Load() {
    if (tried_) return backend_ != nullptr;
    // Set before the attempt, so a failed load is never repeated.
    tried_ = true;
    QString why;
    auto make = reinterpret_cast<SoundFactory>(LoadPluginFactory("quarvesk_sound", kSoundFactory, why));
    if (make) backend_.reset(make());
    if (!backend_ && problem) problem(("Sound is off: " + why).toStdString());
    if (backend_ && !pending_.isEmpty()) backend_->Play(pending_);
    pending_.clear();
    return backend_ != nullptr;
}

int SoundPlayer::CountOutputDevices() {
    return backend_ ? backend_->CountOutputDevices() : 0;
}

void SoundPlayer::Play(const QString& path) {
    if (!QFileInfo::exists(path)) return;  // a missing sound is simply not heard
    if (!tried_) {
        pending_ = path;  // the start-up's sound waits for the back end
        return;
    }
    if (backend_) backend_->Play(path);
}

}  // namespace qv::ui
