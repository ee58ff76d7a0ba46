// Build-time generator of every picture and sound the game loads.
// All artwork is drawn with QPainter and all audio is synthesised sample by
// sample; nothing is read from disk.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace gen {

// Small deterministic generator (xorshift32): every build draws the same stars
// and synthesises the same noise.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    double uni()  // [0, 1)
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_ * (1.0 / 4294967296.0);
    }
    double bi() { return uni() * 2.0 - 1.0; }  // [-1, 1)
    double range(double a, double b) { return a + (b - a) * uni(); }

private:
    uint32_t s_;
};

// Writes DIR/<NAME>.BMP for every picture. Adds each written path to `written`.
// Returns false (after printing the reason) if any file could not be written.
bool writePictures(const QString& dir, QStringList& written);

// Writes the desktop icons, DIR/hicolor/NxN/apps/org.quarvesk.Quarvesk.png at the
// usual sizes.
bool writeIcons(const QString& dir, QStringList& written);

// Writes DIR/<NAME>.WAV for every sound (16-bit PCM mono 22050 Hz).
bool writeSounds(const QString& dir, QStringList& written);

// Names (upper case, without extension) in the order they are generated.
QStringList pictureNames();
QStringList soundNames();

}  // namespace gen
