#include "ui/SoundPlayer.h"

#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace qv::ui {

void SoundPlayer::Play(const QString& path) {
    if (!QFileInfo::exists(path)) return;  // a missing sound is simply not heard
    if (!effect_) effect_ = new QSoundEffect(this);
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();
}

int SoundPlayer::CountOutputDevices() { return static_cast<int>(QMediaDevices::audioOutputs().size()); }

}  // namespace qv::ui
