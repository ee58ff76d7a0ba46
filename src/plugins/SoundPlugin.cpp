// The sound plugin: wave files through the toolkit's multimedia module.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "ui/Backends.h"

namespace {

class EffectSound : public qv::ui::SoundBackend {
public:
    void Play(const QString& path) override {
        // One effect serves all calls, so a new sound cuts off the one still playing.
        effect_.stop();
        effect_.setSource(QUrl::fromLocalFile(path));
        effect_.play();
    }
    // Asks the system at each call, so devices plugged in later are counted.
    int CountOutputDevices() override { return static_cast<int>(QMediaDevices::audioOutputs().size()); }

private:
    QSoundEffect effect_;
};

}  // namespace

// The caller receives a newly allocated object.
extern "C" Q_DECL_EXPORT qv::ui::SoundBackend* qv_make_sound_backend() {
    return new EffectSound;
}
