// Sound synthesis: every effect is built from oscillators, filtered noise and
// envelopes, then written as 16-bit PCM mono 22050 Hz WAV.

#include "gen_assets.h"

#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace gen {
namespace {

// Synthesises a fixed set of game sound effects and saves each as a WAV file. writeSounds walks
// the effect table, gives each entry a fresh Sound seeded from its name, and lets the entry's
// builder add oscillator and noise parts into that buffer. Parts sum in floating point with no
// limit on level, so builder amplitudes matter only relative to each other; finish then sets the
// real loudness and converts to 16-bit samples for writeWav. Curves supply every changing pitch,
// cutoff and level, and count time from the start of their own part, not of the sound. All random
// parts of one sound draw from its single generator, so their order affects the result.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// A value that changes over time; t is in seconds from the start of a part.
using Curve = std::function<double(double)>;

// A mono buffer of float samples plus the noise source used to fill it.
class Sound {
public:
    // The length is rounded to the nearest sample and fixed from here on, so 1.5 s gives 33075
    // zeroed samples. Equal seeds are what let a sound be regenerated with the same noise.
    Sound(double seconds, uint32_t seed)
        : d_(static_cast<size_t>(seconds * kRate + 0.5), 0.0f), rng_(seed)
    {
    }
    long size() const { return static_cast<long>(d_.size()); }
    double seconds() const { return double(d_.size()) / kRate; }
    // Mixes one sample into the buffer. Positions outside it are dropped, which lets callers such
    // as crackle run past the end without checking.
    void add(long i, double v)
    {
        if (i >= 0 && i < size())
            d_[size_t(i)] += float(v);
    }
    // Unlike add, this does no range check, so the index must lie in 0 to size() - 1.
    float& at(long i) { return d_[size_t(i)]; }
    const std::vector<float>& data() const { return d_; }
    Rng& rng() { return rng_; }

    // Sample range [first, first + count) of a part starting at t0 lasting dur,
    // clipped to the buffer.
    void span(double t0, double dur, long& first, long& count) const
    {
        first = std::lround(t0 * kRate);
        count = std::lround(dur * kRate);
        // Only the end is clipped. A part starting past the end gives a negative count, which
        // becomes 0 so the callers' loops do nothing. In a 0.55 s sound, a part asking for 1.32 s
        // from time 0 is cut to the whole buffer.
        count = std::min(count, size() - first);
        if (count < 0)
            count = 0;
    }

private:
    std::vector<float> d_;
    Rng rng_;
};

// ---------------------------------------------------------------- curves

Curve constant(double v)
{
    return [v](double) { return v; };
}

// Exponential glide from a to b over dur seconds, then holds b.
Curve glide(double a, double b, double dur)
{
    // Interpolates by equal ratios, so pitch falls evenly to the ear: 62 to 26 is at about 40.1
    // halfway, the geometric mean, not 44. Both ends must be non-zero with the same sign, and dur
    // must be above zero.
    return [=](double t) { return a * std::pow(b / a, std::clamp(t / dur, 0.0, 1.0)); };
}

// Straight line from a to b over dur seconds, then holds b.
Curve ramp(double a, double b, double dur)
{
    return [=](double t) { return a + (b - a) * std::clamp(t / dur, 0.0, 1.0); };
}

// Quick linear attack then exponential decay with time constant tau.
Curve hit(double level, double attack, double tau)
{
    return [=](double t) {
        // With a zero attack this branch is never taken for t >= 0, so there is no division by
        // zero. One tau after the attack the level is down to about 37 percent.
        if (t < attack)
            return level * t / attack;
        return level * std::exp(-(t - attack) / tau);
    };
}

// Attack, decay to sustain fraction, sustain, release ending at dur.
Curve adsr(double level, double a, double d, double s, double r, double dur)
{
    return [=](double t) {
        double v;
        if (t < a)
            v = t / a;
        else if (t < a + d)
            v = 1.0 - (1.0 - s) * (t - a) / d;
        else
            v = s;
        // The release is a factor laid over whatever stage is running, so it still falls smoothly
        // to zero if it begins before the decay has finished. The dur given here should match the
        // length of the part: a shorter one leaves a silent tail, a longer one loses part of the
        // release.
        const double rel = dur - r;
        if (t > rel)
            v *= std::max(0.0, 1.0 - (t - rel) / r);
        return level * v;
    };
}

Curve times(Curve a, Curve b)
{
    // The closure holds its own copies of both curves, so the result stays valid after temporaries
    // passed as arguments are gone.
    return [a, b](double t) { return a(t) * b(t); };
}

// 1 + depth * sin(2 pi rate t): vibrato or tremolo factor.
Curve wobble(double rate, double depth)
{
    return [=](double t) { return 1.0 + depth * std::sin(kTwoPi * rate * t); };
}

// ----------------------------------------------------------- oscillators

enum class Wave { Sine, Triangle, Saw, Square };

// Band-limiting correction for the jumps of saw and square waves.
double polyBlep(double t, double dt)
{
    // t is the phase in 0 to 1 and dt the phase step per sample. Only the samples within one step
    // of the wrap are changed: the result is -1 just after it, nears +1 just before it, and fades
    // to 0 one step away on either side.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double waveSample(Wave w, double ph, double dt)
{
    switch (w) {
    case Wave::Sine:
        return std::sin(kTwoPi * ph);
    case Wave::Triangle:
        // Runs from -1 at phase 0 up to 1 at phase 0.5 and back. It has no jumps, only corners, so
        // it gets no polyBlep correction.
        return 1.0 - 4.0 * std::fabs(ph - 0.5);
    case Wave::Saw:
        // At phase 0 the raw value -1 minus the correction -1 gives 0, the middle of the jump,
        // which softens the step and reduces aliasing.
        return 2.0 * ph - 1.0 - polyBlep(ph, dt);
    case Wave::Square: {
        double v = ph < 0.5 ? 1.0 : -1.0;
        v += polyBlep(ph, dt);
        // The square also jumps down at phase 0.5. Shifting the phase by half a cycle puts that
        // edge at the wrap polyBlep expects, and the subtraction matches its opposite direction.
        double ph2 = ph + 0.5;
        if (ph2 >= 1.0)
            ph2 -= 1.0;
        v -= polyBlep(ph2, dt);
        return v;
    }
    }
    return 0.0;
}

// Adds an oscillator with time-varying frequency and amplitude. Each part is
// given 2 ms ramps at both ends so notes never click.
void tone(Sound& s, double t0, double dur, Wave w, const Curve& freq, const Curve& amp)
{
    long first, count;
    s.span(t0, dur, first, count);
    // About 44 samples. Because count is already clipped, the closing ramp sits at the real end of
    // the part even when the buffer cuts it short.
    const double edge = 0.002 * kRate;
    double ph = 0.0;
    for (long k = 0; k < count; ++k) {
        const double t = double(k) / kRate;
        // The cap keeps the step under half a cycle per sample, about 10.8 kHz, so the two
        // correction zones in polyBlep cannot overlap.
        const double dt = std::min(freq(t) / kRate, 0.49);
        const double declick = std::min({1.0, k / edge, (count - k) / edge});
        s.add(first + k, amp(t) * declick * waveSample(w, ph, dt));
        // Phase is accumulated step by step instead of computed as frequency times t. That keeps
        // the wave continuous while the frequency glides or wobbles; multiplying by t would bend
        // the pitch of every sweep.
        ph += dt;
        ph -= std::floor(ph);
    }
}

// ---------------------------------------------------------------- filters

enum class Pass { Low, Band, High, None };

// State variable filter (trapezoidal form), stable at every cutoff.
class Svf {
public:
    void set(double fc, double q)
    {
        // The tangent below grows without bound as the cutoff nears half the sample rate, so the
        // cutoff is held to 10 to 9922.5 Hz. q must not be zero.
        fc = std::clamp(fc, 10.0, 0.45 * kRate);
        g_ = std::tan(kPi * fc / kRate);
        k_ = 1.0 / q;
        // These coefficients solve the filter's feedback loop in closed form. The two state values
        // are left alone, so set can be called in mid-signal to move the cutoff without restarting
        // the filter. It has to be called once before run, since the default coefficients pass
        // nothing through the low and band outputs.
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
        a2_ = g_ * a1_;
        a3_ = g_ * a2_;
    }
    double run(double x, Pass p)
    {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        // The state advances on every call, whichever output is asked for, so samples must be fed
        // once each and in order.
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (p) {
        case Pass::Low:
            return v2;
        case Pass::Band:
            // Scaling by k_ gives the band output unit gain at its centre whatever q is. It also
            // makes the low, band and high outputs add up to the input.
            return k_ * v1;
        case Pass::High:
            return x - k_ * v1 - v2;
        case Pass::None:
            break;
        }
        return x;
    }

private:
    // ic1_ and ic2_ carry the signal's history between samples; the others are derived from cutoff
    // and q by set.
    double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Adds filtered white noise with a moving cutoff.
void noise(Sound& s, double t0, double dur, Pass pass, const Curve& cutoff, double q,
           const Curve& amp)
{
    long first, count;
    s.span(t0, dur, first, count);
    Svf f;
    const double edge = 0.001 * kRate;
    for (long k = 0; k < count; ++k) {
        const double t = double(k) / kRate;
        // The cutoff is refreshed every 16 samples, about 0.7 ms, to save recomputing the tangent
        // each time. The test is true at k = 0, so the filter is set before its first sample.
        if ((k & 15) == 0)
            f.set(cutoff(t), q);
        const double declick = std::min({1.0, k / edge, (count - k) / edge});
        // The envelope is applied after the filter, so fast level changes are not smeared by its
        // response.
        s.add(first + k, amp(t) * declick * f.run(s.rng().bi(), pass));
    }
}

// Filters the whole buffer in place.
void filterAll(Sound& s, Pass pass, double fc, double q = 0.7071)
{
    // The filter covers only what has been mixed in so far. Builders therefore call this last; a
    // part added afterwards would keep its full brightness.
    Svf f;
    f.set(fc, q);
    for (long i = 0; i < s.size(); ++i)
        s.at(i) = float(f.run(s.at(i), pass));
}

// ------------------------------------------------------ compound elements

// A single decaying sine partial.
void ring(Sound& s, double t0, double freq, double amp, double tau)
{
    // Six time constants bring the decay to about 0.25 percent of its level, so stopping there is
    // inaudible.
    tone(s, t0, 6.0 * tau, Wave::Sine, constant(freq), hit(amp, 0.001, tau));
}

// A low impact: sine dropping in pitch plus a soft click.
void thump(Sound& s, double t0, double f0, double f1, double amp, double tau)
{
    // The pitch reaches f1 after two time constants, while the body is still at about 14 percent,
    // so the drop is heard. The click below keeps the same short length whatever tau is.
    tone(s, t0, 6.0 * tau, Wave::Sine, glide(f0, f1, 2.0 * tau), hit(amp, 0.002, tau));
    noise(s, t0, 0.04, Pass::Low, constant(1200.0), 0.7, hit(amp * 0.6, 0.001, 0.008));
}

// An explosion: low-passed noise whose cutoff falls as it dies away.
void blast(Sound& s, double t0, double dur, double cut0, double cut1, double amp, double tau)
{
    // The cutoff takes the whole of dur to reach cut1, while loudness follows tau on its own. A
    // short tau with a long dur therefore fades out before the sound has become fully dark.
    noise(s, t0, dur, Pass::Low, glide(cut0, cut1, dur), 0.8, hit(amp, 0.004, tau));
}

// Struck metal: a cluster of inharmonic decaying partials.
void metal(Sound& s, double t0, double base, double amp, double tau)
{
    // The ratios are deliberately not whole numbers, as a harmonic series would sound like a
    // pitched note. The loop count below must match the length of this table.
    static const double ratio[] = {1.0, 1.59, 2.14, 2.30, 2.65, 3.16, 3.56, 4.07};
    // Higher partials are weaker and die sooner: the last has about 24 percent of amp and 36
    // percent of tau.
    for (int i = 0; i < 8; ++i)
        ring(s, t0, base * ratio[i], amp / (1.0 + 0.45 * i), tau / (1.0 + 0.25 * i));
}

// Sparse clicks of debris, their density and loudness following env.
void crackle(Sound& s, double t0, double dur, double perSecond, const Curve& env)
{
    long first, count;
    s.span(t0, dur, first, count);
    Rng& r = s.rng();
    // A rate per second becomes a chance per sample: 60 per second gives about 0.0027, or some 60
    // clicks over one second. The chance stays constant through the part.
    const double p = perSecond / kRate;
    for (long k = 0; k < count; ++k) {
        if (r.uni() >= p)
            continue;
        // The envelope is read once, when the click starts, and then scaled at random so that
        // clicks differ in strength.
        const double a = env(double(k) / kRate) * r.range(0.3, 1.0);
        const double len = r.range(4.0, 14.0);
        // Each click is a 60-sample noise burst, under 3 ms, and may overlap the next one or
        // outlast the part.
        for (int j = 0; j < 60; ++j)
            s.add(first + k + j, a * r.bi() * std::exp(-j / len));
    }
}

// A played note: mix of waves with a simple envelope and optional vibrato.
void note(Sound& s, double t0, double dur, double freq, double amp, Wave w1, Wave w2,
          double mix2, double vibrato = 0.0)
{
    // A vibrato of 0 makes the wobble a constant 1, leaving the pitch exact.
    const Curve f = times(constant(freq), wobble(5.5, vibrato));
    // The release is limited to 40 percent of the note so short notes keep some body: a 0.10 s
    // note releases over 0.04 s, and from 0.15 s upwards it is 0.06 s.
    const Curve env = adsr(amp, 0.008, 0.06, 0.75, std::min(0.06, dur * 0.4), dur);
    tone(s, t0, dur, w1, f, env);
    if (mix2 > 0)
        tone(s, t0, dur, w2, f, times(env, constant(mix2)));
}

// --------------------------------------------------------------- effects

// Huge vessel destroyed: long, deep, rolling explosion.
void makeBgDestroyed(Sound& s)
{
    // Three staggered blasts, each darker than the last, give the rolling effect. Each start plus
    // its length equals 1.5 s, the length of the buffer.
    blast(s, 0.0, 1.5, 2200, 80, 1.0, 0.45);
    blast(s, 0.22, 1.28, 1100, 60, 0.8, 0.5);
    blast(s, 0.55, 0.95, 700, 45, 0.7, 0.4);
    tone(s, 0.0, 1.5, Wave::Sine, glide(62, 26, 1.5), hit(0.9, 0.01, 0.6));
    tone(s, 0.22, 1.28, Wave::Sine, glide(48, 24, 1.2), hit(0.6, 0.01, 0.5));
    crackle(s, 0.05, 1.0, 60, hit(0.25, 0.01, 0.4));
}

// Heavy metallic thud on the huge vessel.
void makeBgHit(Sound& s)
{
    thump(s, 0.0, 110, 45, 1.0, 0.12);
    // The lowest partial would ring for 1.32 s, but the sound lasts 0.55 s, where it is still at
    // about 8 percent. The closing ramp in tone, now at the end of the buffer, prevents a click.
    metal(s, 0.0, 170, 0.45, 0.22);
    blast(s, 0.0, 0.12, 3000, 500, 0.5, 0.03);
}

// Huge vessel destroys a starbase: deep rumble then a crash.
void makeBgKillsSb(Sound& s)
{
    noise(s, 0.0, 1.4, Pass::Low, constant(150), 0.9, adsr(0.8, 0.25, 0.1, 0.9, 0.5, 1.4));
    tone(s, 0.0, 1.4, Wave::Sine, constant(38), times(adsr(0.5, 0.25, 0.1, 0.9, 0.5, 1.4), wobble(7, 0.4)));
    // The rumble above builds alone over its 0.25 s attack; the crash, metal and thump share the
    // 0.35 s start so they are heard as one impact.
    blast(s, 0.35, 1.05, 5000, 250, 1.0, 0.3);
    metal(s, 0.35, 140, 0.55, 0.4);
    thump(s, 0.35, 90, 35, 0.8, 0.2);
    crackle(s, 0.4, 0.8, 120, hit(0.35, 0.01, 0.3));
}

// Huge vessel moves: low throbbing hum.
void makeBgMove(Sound& s)
{
    const Curve env = times(adsr(0.6, 0.12, 0.1, 0.9, 0.25, 1.0), wobble(5, 0.45));
    tone(s, 0.0, 1.0, Wave::Saw, constant(55), env);
    tone(s, 0.0, 1.0, Wave::Sine, constant(110), env);
    // The three tones sit an octave apart at 27.5, 55 and 110 Hz and share one wobbling envelope,
    // so they throb as a single engine.
    tone(s, 0.0, 1.0, Wave::Square, constant(27.5), times(env, constant(0.5)));
    filterAll(s, Pass::Low, 420);
}

// Huge vessel strikes: deep zap.
void makeBgStrike(Sound& s)
{
    tone(s, 0.0, 0.7, Wave::Square, glide(520, 55, 0.5), hit(0.7, 0.003, 0.25));
    tone(s, 0.0, 0.7, Wave::Saw, glide(260, 40, 0.55), hit(0.5, 0.003, 0.3));
    noise(s, 0.0, 0.3, Pass::Band, glide(1500, 300, 0.3), 2.0, hit(0.35, 0.002, 0.08));
    filterAll(s, Pass::Low, 2500);
}

// A bar breaks: sharp crack and tinkling shards.
void makeBreak(Sound& s)
{
    noise(s, 0.0, 0.08, Pass::High, constant(1800), 0.7, hit(1.0, 0.0005, 0.012));
    noise(s, 0.035, 0.1, Pass::High, constant(2500), 0.7, hit(0.7, 0.0005, 0.02));
    thump(s, 0.0, 320, 150, 0.5, 0.03);
    Rng& r = s.rng();
    for (int i = 0; i < 16; ++i) {
        // The power above 1 crowds the shards towards the start: a draw of 0.5 lands at about 0.13
        // s, not at the midpoint near 0.19 s.
        const double t = 0.02 + 0.33 * std::pow(r.uni(), 1.6);
        ring(s, t, r.range(2400, 6200), r.range(0.12, 0.3), r.range(0.015, 0.05));
    }
}

// Enemy starbase captured: triumphant rising arpeggio.
void makeCapZsb(Sound& s)
{
    const double f[] = {523.25, 659.26, 783.99};
    // Notes start 0.13 s apart but last 0.14 s, so each overlaps the next by 10 ms and the run has
    // no gaps. The final chord lasts from 0.39 s to the end of the buffer.
    for (int i = 0; i < 3; ++i)
        note(s, 0.13 * i, 0.14, f[i], 0.6, Wave::Square, Wave::Sine, 1.0);
    note(s, 0.39, 0.61, 1046.5, 0.6, Wave::Square, Wave::Sine, 1.0, 0.012);
    note(s, 0.39, 0.61, 783.99, 0.3, Wave::Triangle, Wave::Sine, 0.5);
    note(s, 0.39, 0.61, 659.26, 0.25, Wave::Triangle, Wave::Sine, 0.5);
    filterAll(s, Pass::Low, 4500);
}

// High score: bright fanfare.
void makeCheer(Sound& s)
{
    note(s, 0.00, 0.10, 392.00, 0.5, Wave::Saw, Wave::Square, 0.5);
    note(s, 0.12, 0.10, 392.00, 0.5, Wave::Saw, Wave::Square, 0.5);
    note(s, 0.24, 0.10, 392.00, 0.5, Wave::Saw, Wave::Square, 0.5);
    note(s, 0.36, 0.25, 523.25, 0.55, Wave::Saw, Wave::Square, 0.5);
    note(s, 0.63, 0.12, 659.26, 0.5, Wave::Saw, Wave::Square, 0.5);
    // Three notes start together here as the held chord, each with a slightly different vibrato
    // depth so they do not move as one voice. They end at 1.40 s, exactly the length of the sound.
    note(s, 0.77, 0.63, 783.99, 0.55, Wave::Saw, Wave::Square, 0.5, 0.01);
    note(s, 0.77, 0.63, 659.26, 0.35, Wave::Saw, Wave::Sine, 0.5, 0.008);
    note(s, 0.77, 0.63, 523.25, 0.35, Wave::Saw, Wave::Sine, 0.5, 0.006);
    noise(s, 0.77, 0.63, Pass::High, constant(6000), 0.7, adsr(0.04, 0.01, 0.1, 0.6, 0.3, 0.63));
    filterAll(s, Pass::Low, 3800);
}

// Countdown second: short clean beep.
void makeCountdown(Sound& s)
{
    const Curve env = adsr(1.0, 0.003, 0.03, 0.7, 0.04, 0.15);
    tone(s, 0.0, 0.15, Wave::Sine, constant(1000), env);
    tone(s, 0.0, 0.15, Wave::Square, constant(1000), times(env, constant(0.15)));
}

// Cloaked ship moves: soft whoosh.
void makeCzMove(Sound& s)
{
    const double d = 0.6;
    // The exponent goes 0, 1, 0 over the part, so the cutoff swells from 400 Hz to 1800 Hz in the
    // middle and returns. The squared sine below makes the loudness peak at the same moment.
    const Curve cut = [d](double t) { return 400.0 * std::pow(4.5, std::sin(kPi * t / d)); };
    const Curve env = [d](double t) { const double x = std::sin(kPi * t / d); return x * x; };
    noise(s, 0.0, d, Pass::Band, cut, 3.0, env);
    // Capturing cut by reference is enough because noise uses the curve only during this call.
    noise(s, 0.0, d, Pass::Band, [&](double t) { return cut(t) * 1.7; }, 4.0, times(env, constant(0.5)));
}

// Shields deflect: ricochet ping.
void makeDeflect(Sound& s)
{
    noise(s, 0.0, 0.02, Pass::High, constant(3000), 0.7, hit(0.6, 0.0005, 0.004));
    // The three glides keep the ratio 1 to 1.5 to 0.5 from start to end, so they fall as one
    // sound. The upper partial fades fastest, which dulls the ping as it dies.
    tone(s, 0.0, 0.5, Wave::Sine, times(glide(3300, 1400, 0.45), wobble(18, 0.01)), hit(0.9, 0.001, 0.13));
    tone(s, 0.0, 0.4, Wave::Sine, glide(4950, 2100, 0.45), hit(0.3, 0.001, 0.07));
    tone(s, 0.0, 0.4, Wave::Triangle, glide(1650, 700, 0.45), hit(0.25, 0.001, 0.1));
}

// Self-destruct warning: two honking klaxon blasts.
void makeDesWarn(Sound& s)
{
    for (int i = 0; i < 2; ++i) {
        const double t0 = 0.6 * i;
        const Curve f = glide(210, 380, 0.14);
        const Curve env = adsr(0.5, 0.01, 0.05, 0.85, 0.05, 0.52);
        tone(s, t0, 0.52, Wave::Saw, f, env);
        // The second oscillator is 0.5 percent sharp, which at 380 Hz beats slowly at about 1.9 Hz
        // and thickens the tone. The third follows the same glide a fifth higher.
        tone(s, t0, 0.52, Wave::Square, [f](double t) { return f(t) * 1.005; }, times(env, constant(0.6)));
        tone(s, t0, 0.52, Wave::Saw, [f](double t) { return f(t) * 1.5; }, times(env, constant(0.35)));
    }
    filterAll(s, Pass::Low, 2600);
}

// Enemy disabled: descending power-down.
void makeDisable(Sound& s)
{
    const Curve env = ramp(0.8, 0.0, 1.0);
    tone(s, 0.0, 1.0, Wave::Saw, times(glide(900, 35, 1.0), wobble(4, 0.05)), env);
    tone(s, 0.0, 1.0, Wave::Sine, glide(450, 18, 1.0), env);
    tone(s, 0.0, 1.0, Wave::Square, glide(1800, 70, 0.9), times(env, constant(0.15)));
    filterAll(s, Pass::Low, 3000);
}

// Docking: clunk, latch and hiss of equalising air.
void makeDock(Sound& s)
{
    thump(s, 0.0, 160, 70, 1.0, 0.07);
    metal(s, 0.0, 300, 0.35, 0.08);
    blast(s, 0.0, 0.05, 2000, 400, 0.6, 0.015);
    thump(s, 0.12, 220, 110, 0.5, 0.04);
    metal(s, 0.12, 520, 0.2, 0.05);
    noise(s, 0.22, 0.68, Pass::High, constant(3000), 0.7, adsr(0.35, 0.03, 0.1, 0.7, 0.4, 0.68));
}

// Error: harsh buzz, twice.
void makeError(Sound& s)
{
    // Each burst lasts 0.18 s, leaving a 30 ms gap before the second, which ends just inside the
    // 0.4 s buffer.
    for (const double t0 : {0.0, 0.21}) {
        const Curve env = adsr(0.45, 0.003, 0.01, 0.95, 0.01, 0.18);
        tone(s, t0, 0.18, Wave::Square, constant(110), env);
        // 110 and 117 Hz beat against each other at 7 Hz, which gives the buzz its roughness.
        tone(s, t0, 0.18, Wave::Square, constant(117), env);
        tone(s, t0, 0.18, Wave::Saw, constant(233), times(env, constant(0.7)));
    }
}

// Ship explodes: noise burst that darkens as it decays.
void makeExplode(Sound& s)
{
    blast(s, 0.0, 1.0, 4000, 150, 1.0, 0.25);
    thump(s, 0.0, 90, 40, 0.8, 0.2);
    crackle(s, 0.04, 0.6, 150, hit(0.3, 0.005, 0.2));
}

// Solar flare: rising roar.
void makeFlare(Sound& s)
{
    const Curve env = [](double t) {
        // The level starts at 0.1 and reaches 1 at 1.08 s. It holds there until 1.2 s, then falls
        // to zero at 1.4 s, the end of the sound.
        const double rise = std::clamp(0.1 + t / 1.2, 0.0, 1.0);
        return t > 1.2 ? rise * std::max(0.0, 1.0 - (t - 1.2) / 0.2) : rise;
    };
    noise(s, 0.0, 1.4, Pass::Band, glide(150, 3500, 1.3), 1.2, env);
    noise(s, 0.0, 1.4, Pass::Low, constant(220), 0.8, times(env, constant(0.8)));
    tone(s, 0.0, 1.4, Wave::Saw, glide(55, 200, 1.3), times(env, constant(0.15)));
    // The crackle starts at 0.3 s but reads env from its own zero, so it begins at the envelope's
    // quiet start and lags behind the roar.
    crackle(s, 0.3, 1.0, 80, times(env, constant(0.2)));
}

// Hyperspace flash: fast upward sweep with a sparkle.
void makeHyp(Sound& s)
{
    // Both branches give 1 at 0.4 s, so the rise meets the decay without a step. The sweep itself
    // carries on to 0.5 s, already fading.
    const Curve env = [](double t) { return t < 0.4 ? 0.2 + 0.8 * t / 0.4 : std::exp(-(t - 0.4) / 0.06); };
    tone(s, 0.0, 0.6, Wave::Saw, glide(120, 4500, 0.5), times(env, constant(0.6)));
    tone(s, 0.0, 0.6, Wave::Sine, glide(60, 2250, 0.5), times(env, constant(0.7)));
    noise(s, 0.35, 0.25, Pass::High, constant(5000), 0.7, hit(0.5, 0.02, 0.06));
}

// Base retaken: falling minor tones.
void makeLoseZsb(Sound& s)
{
    const double f[] = {440.0, 349.23, 293.66};
    for (int i = 0; i < 3; ++i)
        note(s, 0.2 * i, 0.2, f[i], 0.6, Wave::Triangle, Wave::Sine, 0.6);
    note(s, 0.6, 0.4, 220.0, 0.65, Wave::Triangle, Wave::Sine, 0.6, 0.015);
    note(s, 0.6, 0.4, 261.63, 0.3, Wave::Triangle, Wave::Sine, 0.4, 0.015);
}

// Incoming message: two-tone chirp.
void makeMessage(Sound& s)
{
    tone(s, 0.0, 0.1, Wave::Sine, glide(1250, 1330, 0.1), adsr(0.8, 0.004, 0.02, 0.8, 0.03, 0.1));
    tone(s, 0.13, 0.17, Wave::Sine, glide(1870, 1990, 0.17), adsr(0.8, 0.004, 0.03, 0.8, 0.06, 0.17));
    tone(s, 0.13, 0.17, Wave::Triangle, constant(935), adsr(0.2, 0.004, 0.03, 0.8, 0.06, 0.17));
}

// System not responding: dull low double beep.
void makeNotResp(Sound& s)
{
    for (const double t0 : {0.0, 0.3}) {
        const Curve env = adsr(0.8, 0.006, 0.05, 0.8, 0.05, 0.2);
        tone(s, t0, 0.2, Wave::Triangle, constant(196), env);
        tone(s, t0, 0.2, Wave::Square, constant(196), times(env, constant(0.15)));
    }
    filterAll(s, Pass::Low, 800);
}

// Phaser: descending buzzing sawtooth sweep.
void makePhaser(Sound& s)
{
    const Curve env = adsr(0.6, 0.01, 0.1, 0.8, 0.15, 0.8);
    const Curve f = times(glide(2400, 350, 0.8), wobble(35, 0.04));
    tone(s, 0.0, 0.8, Wave::Saw, f, env);
    // Two sawtooths 1.2 percent apart beat faster at high pitch: about 29 Hz at 2400 Hz, slowing
    // to about 4 Hz at 350 Hz.
    tone(s, 0.0, 0.8, Wave::Saw, [f](double t) { return f(t) * 1.012; }, env);
    tone(s, 0.0, 0.8, Wave::Sine, [f](double t) { return f(t) * 0.5; }, times(env, constant(0.5)));
}

// Probe launch: short rising blip.
void makeProbe(Sound& s)
{
    const Curve env = adsr(0.7, 0.005, 0.05, 0.8, 0.06, 0.25);
    tone(s, 0.0, 0.25, Wave::Square, glide(500, 2000, 0.2), times(env, constant(0.4)));
    tone(s, 0.0, 0.25, Wave::Sine, glide(500, 2000, 0.2), env);
}

// Red alert: siren alternating between two pitches.
void makeRed(Sound& s)
{
    // Six tones of 0.2 s fill the 1.2 s buffer edge to edge. Each envelope ends at zero, so the
    // pitch can switch between tones without a click.
    for (int i = 0; i < 6; ++i) {
        const double f = (i % 2 == 0) ? 880.0 : 660.0;
        const Curve env = adsr(0.5, 0.01, 0.02, 0.95, 0.02, 0.2);
        // Each tone slides up from 3 percent below its pitch in 30 ms, for example 853.6 to 880
        // Hz.
        tone(s, 0.2 * i, 0.2, Wave::Square, glide(f * 0.97, f, 0.03), env);
        tone(s, 0.2 * i, 0.2, Wave::Saw, glide(f * 0.97, f, 0.03), times(env, constant(0.5)));
    }
    filterAll(s, Pass::Low, 3500);
}

// Starbase destroyed: big multi-stage explosion with falling debris.
void makeSbDestroyed(Sound& s)
{
    blast(s, 0.0, 1.5, 5000, 120, 1.0, 0.35);
    blast(s, 0.18, 1.3, 3200, 100, 0.8, 0.3);
    blast(s, 0.42, 1.08, 2200, 90, 0.7, 0.35);
    blast(s, 0.8, 0.7, 1800, 90, 0.4, 0.2);
    metal(s, 0.02, 250, 0.35, 0.5);
    thump(s, 0.0, 80, 35, 1.0, 0.4);
    crackle(s, 0.05, 1.3, 110, hit(0.35, 0.01, 0.5));
}

// Starbase hit: thump.
void makeSbHit(Sound& s)
{
    thump(s, 0.0, 130, 50, 1.0, 0.09);
    blast(s, 0.0, 0.3, 1500, 200, 0.5, 0.05);
}

// Starbase fires: bright zap.
void makeSbShoot(Sound& s)
{
    tone(s, 0.0, 0.4, Wave::Square, glide(3200, 700, 0.3), hit(0.6, 0.002, 0.12));
    tone(s, 0.0, 0.4, Wave::Sine, glide(6400, 1400, 0.3), hit(0.3, 0.002, 0.1));
    noise(s, 0.0, 0.05, Pass::High, constant(4000), 0.7, hit(0.4, 0.001, 0.01));
}

// Shields down: falling hum.
void makeShieldDown(Sound& s)
{
    const Curve env = times(adsr(0.7, 0.03, 0.1, 0.9, 0.3, 0.8), wobble(9, 0.3));
    tone(s, 0.0, 0.8, Wave::Saw, glide(320, 70, 0.8), env);
    tone(s, 0.0, 0.8, Wave::Sine, glide(640, 140, 0.8), times(env, constant(0.6)));
    filterAll(s, Pass::Low, 1500);
}

// Shields up: rising hum.
void makeShieldUp(Sound& s)
{
    // The glides are the reverse of those in makeShieldDown. The slow attack and short release let
    // the hum swell as it rises, where the other one starts at once and fades long.
    const Curve env = times(adsr(0.7, 0.25, 0.1, 0.9, 0.12, 0.8), wobble(9, 0.3));
    tone(s, 0.0, 0.8, Wave::Saw, glide(70, 320, 0.8), env);
    tone(s, 0.0, 0.8, Wave::Sine, glide(140, 640, 0.8), times(env, constant(0.6)));
    filterAll(s, Pass::Low, 1500);
}

// Program start: soft spacey pad.
void makeSpace(Sound& s)
{
    const double d = 1.5;
    const double chord[] = {220.0, 329.63, 440.0, 554.37, 659.26};
    for (int i = 0; i < 5; ++i) {
        // Each chord note trembles at its own rate, from 2.5 to 4.1 Hz, so the pad shimmers
        // instead of pulsing as a whole.
        const Curve env = times(adsr(0.25, 0.5, 0.3, 0.8, 0.55, d), wobble(2.5 + 0.4 * i, 0.15));
        // The pair sits 0.3 percent below and above the note, so it beats at about 1.3 Hz on 220
        // Hz and about 4 Hz on 659.26 Hz.
        tone(s, 0.0, d, Wave::Sine, constant(chord[i] * 0.997), env);
        tone(s, 0.0, d, Wave::Sine, constant(chord[i] * 1.003), env);
        tone(s, 0.0, d, Wave::Triangle, constant(chord[i] * 0.5), times(env, constant(0.3)));
    }
    tone(s, 0.2, 1.3, Wave::Sine, glide(1760, 1980, 1.3), adsr(0.05, 0.5, 0.2, 0.8, 0.5, 1.3));
    noise(s, 0.0, d, Pass::Band, glide(500, 1200, d), 2.0, adsr(0.12, 0.6, 0.2, 0.8, 0.6, d));
}

// Torpedo: whoosh with pitch drop.
void makeTorpedo(Sound& s)
{
    noise(s, 0.0, 0.7, Pass::Band, glide(3000, 300, 0.7), 2.0, hit(1.0, 0.01, 0.25));
    tone(s, 0.0, 0.7, Wave::Sine, glide(1100, 140, 0.6), hit(0.7, 0.005, 0.3));
    tone(s, 0.0, 0.7, Wave::Triangle, glide(550, 70, 0.6), hit(0.3, 0.005, 0.3));
}

// Tractor beam: warbling pulse.
void makeTractor(Sound& s)
{
    const Curve f = [](double t) { return 280.0 + 70.0 * std::sin(kTwoPi * 7.0 * t); };
    // The pulse runs between 0.1 and 1.0, so the beam never cuts out completely between beats. Its
    // 12 Hz rate is separate from the 7 Hz pitch warble, which moves between 210 and 350 Hz.
    const Curve pulse = [](double t) { return 0.55 + 0.45 * std::sin(kTwoPi * 12.0 * t); };
    const Curve env = times(adsr(0.7, 0.05, 0.1, 0.9, 0.15, 1.0), pulse);
    tone(s, 0.0, 1.0, Wave::Sine, f, env);
    tone(s, 0.0, 1.0, Wave::Square, f, times(env, constant(0.2)));
    tone(s, 0.0, 1.0, Wave::Sine, [f](double t) { return f(t) * 0.5; }, times(env, constant(0.5)));
    filterAll(s, Pass::Low, 2500);
}

// Cloaked ship detected: eerie detuned tremolo.
void makeWarnClok(Sound& s)
{
    const double d = 1.2;
    const Curve trem = [](double t) { return 0.5 + 0.5 * std::sin(kTwoPi * 11.0 * t); };
    const Curve env = times(adsr(0.5, 0.15, 0.1, 0.9, 0.3, d), trem);
    const Curve waver = wobble(0.8, 0.025);
    // The 620 and 626 Hz tones beat at about 6 Hz underneath the 11 Hz tremolo. Sharing one waver
    // curve keeps their ratio fixed while the pitch drifts.
    tone(s, 0.0, d, Wave::Sine, times(constant(620), waver), env);
    tone(s, 0.0, d, Wave::Sine, times(constant(626), waver), env);
    tone(s, 0.0, d, Wave::Triangle, times(constant(877), waver), times(env, constant(0.4)));
}

// Yellow alert: two slow tones.
void makeYellow(Sound& s)
{
    note(s, 0.0, 0.45, 587.33, 0.7, Wave::Triangle, Wave::Sine, 0.6);
    note(s, 0.5, 0.48, 440.0, 0.7, Wave::Triangle, Wave::Sine, 0.6);
}

// Enemy docks: low double clunk.
void makeZDock(Sound& s)
{
    thump(s, 0.0, 95, 45, 1.0, 0.09);
    blast(s, 0.0, 0.06, 900, 200, 0.6, 0.02);
    metal(s, 0.0, 150, 0.2, 0.1);
    thump(s, 0.22, 80, 40, 0.6, 0.08);
}

// Enemy enters: rising warble.
void makeZEnter(Sound& s)
{
    const Curve f = times(glide(180, 950, 0.85), wobble(14, 0.12));
    const Curve env = adsr(0.7, 0.05, 0.1, 0.85, 0.15, 0.9);
    tone(s, 0.0, 0.9, Wave::Sine, f, env);
    tone(s, 0.0, 0.9, Wave::Square, f, times(env, constant(0.25)));
}

// Enemy hit on us: gritty crunch.
void makeZHit(Sound& s)
{
    long first, count;
    s.span(0.0, 0.5, first, count);
    Rng& r = s.rng();
    double held = 0.0;
    int left = 0;
    Svf f;
    f.set(3000, 0.8);
    for (long k = 0; k < count; ++k) {
        // Holding each random value for several samples gives the coarse, gritty texture. The
        // count is tested before it is decreased, so a value lasts one sample more than the number
        // drawn: with left at 3 it is used for 4 samples.
        if (left-- <= 0) {
            held = r.bi();
            left = 3 + int(r.uni() * 10);
        }
        const double t = double(k) / kRate;
        s.add(first + k, std::exp(-t / 0.12) * f.run(held, Pass::Low));
    }
    thump(s, 0.0, 120, 40, 0.8, 0.1);
    crackle(s, 0.0, 0.25, 400, hit(0.4, 0.002, 0.08));
}

// Enemy miss: shot whizzing past.
void makeZMiss(Sound& s)
{
    // The pitch drops from about 1300 to 650 Hz around 0.22 s, like the Doppler shift of something
    // passing. The loudness curve below peaks at that same moment, so the two centre times must be
    // changed together.
    const Curve f = [](double t) { return 975.0 - 325.0 * std::tanh((t - 0.22) / 0.05); };
    const Curve env = [](double t) { const double x = (t - 0.22) / 0.1; return std::exp(-x * x); };
    tone(s, 0.0, 0.5, Wave::Sine, f, times(env, constant(0.8)));
    tone(s, 0.0, 0.5, Wave::Triangle, [f](double t) { return f(t) * 2.0; }, times(env, constant(0.2)));
    noise(s, 0.0, 0.5, Pass::Band, [f](double t) { return f(t) * 2.5; }, 4.0, times(env, constant(0.6)));
}

// Enemy moves: short engine whir.
void makeZMove(Sound& s)
{
    const Curve env = times(adsr(0.8, 0.04, 0.05, 0.9, 0.1, 0.4), wobble(35, 0.4));
    tone(s, 0.0, 0.4, Wave::Saw, glide(110, 170, 0.3), env);
    tone(s, 0.0, 0.4, Wave::Square, glide(55, 85, 0.3), times(env, constant(0.4)));
    filterAll(s, Pass::Low, 900);
}

// Enemy starbase hit: metallic boom.
void makeZsbHit(Sound& s)
{
    thump(s, 0.0, 100, 50, 0.9, 0.15);
    metal(s, 0.0, 260, 0.6, 0.3);
    blast(s, 0.0, 0.4, 2500, 300, 0.4, 0.06);
}

// Enemy starbase fires: low zap.
void makeZsbShoot(Sound& s)
{
    tone(s, 0.0, 0.5, Wave::Saw, glide(1000, 120, 0.35), hit(0.7, 0.002, 0.16));
    tone(s, 0.0, 0.5, Wave::Square, glide(500, 60, 0.35), hit(0.4, 0.002, 0.2));
    filterAll(s, Pass::Low, 2000);
}

// ---------------------------------------------------------------- output

struct Effect {
    // Serves as the file name stem and as the source of the noise seed, so renaming an effect also
    // changes its random parts.
    const char* name;
    // Sets the buffer length. Anything a builder places beyond it is cut off, so it has to be
    // changed together with the timings in that builder.
    double seconds;
    double peak;  // loudness of the finished file, 0..1
    void (*make)(Sound&);
};

// The order here is the order in which soundNames lists the effects and writeSounds creates them.
// Since each effect has its own seed and buffer, rows can be added or moved without altering the
// other sounds.
const Effect kEffects[] = {
    {"BGDESTROYED", 1.5, 0.95, makeBgDestroyed},
    {"BGHIT", 0.55, 0.9, makeBgHit},
    {"BGKILLSB", 1.4, 0.95, makeBgKillsSb},
    {"BGMOVE", 1.0, 0.7, makeBgMove},
    {"BGSTRIKE", 0.7, 0.85, makeBgStrike},
    {"BREAK", 0.45, 0.85, makeBreak},
    {"CAPZSB", 1.0, 0.6, makeCapZsb},
    {"CHEER", 1.4, 0.8, makeCheer},
    {"COUNTDN", 0.15, 0.6, makeCountdown},
    {"CZMOVE", 0.6, 0.5, makeCzMove},
    {"DEFLECT", 0.5, 0.8, makeDeflect},
    {"DESWARN", 1.2, 0.85, makeDesWarn},
    {"DISABLE", 1.0, 0.8, makeDisable},
    {"DOCK", 0.9, 0.8, makeDock},
    {"ERROR", 0.4, 0.7, makeError},
    {"EXPLODE", 1.0, 0.95, makeExplode},
    {"FLARE", 1.4, 0.85, makeFlare},
    {"HYP", 0.6, 0.8, makeHyp},
    {"LOSEZSB", 1.0, 0.75, makeLoseZsb},
    {"MESSAGE", 0.35, 0.65, makeMessage},
    {"NOTRESP", 0.6, 0.7, makeNotResp},
    {"PHASER", 0.8, 0.8, makePhaser},
    {"PROBE", 0.25, 0.55, makeProbe},
    {"RED", 1.2, 0.6, makeRed},
    {"SBDESTRD", 1.5, 0.95, makeSbDestroyed},
    {"SBHIT", 0.4, 0.9, makeSbHit},
    {"SBSHOOT", 0.4, 0.75, makeSbShoot},
    {"SHIELDDN", 0.8, 0.75, makeShieldDown},
    {"SHIELDUP", 0.8, 0.75, makeShieldUp},
    {"SPACE", 1.5, 0.6, makeSpace},
    {"TORPEDO", 0.7, 0.85, makeTorpedo},
    {"TRACTOR", 1.0, 0.7, makeTractor},
    {"WARNCLOK", 1.2, 0.7, makeWarnClok},
    {"YELLOW", 1.0, 0.6, makeYellow},
    {"ZDOCK", 0.6, 0.85, makeZDock},
    {"ZENTER", 0.9, 0.55, makeZEnter},
    {"ZHIT", 0.5, 0.9, makeZHit},
    {"ZMISS", 0.5, 0.75, makeZMiss},
    {"ZMOVE", 0.4, 0.7, makeZMove},
    {"ZSBHIT", 0.6, 0.9, makeZsbHit},
    {"ZSBSHOOT", 0.5, 0.8, makeZsbShoot},
};

// Seed derived from the name (FNV-1a) so each sound's noise is fixed.
uint32_t seedFor(const char* name)
{
    uint32_t h = 2166136261u;
    for (const char* p = name; *p; ++p)
        h = (h ^ uint8_t(*p)) * 16777619u;
    return h;
}

// Removes rumble below hearing, scales to the wanted peak and fades the ends.
std::vector<int16_t> finish(Sound& s, double peak)
{
    // This has to come before the peak search, because removing the low end changes the peak that
    // the gain is based on. It alters the caller's buffer in place.
    filterAll(s, Pass::High, 25.0);
    // The tiny starting value stops a silent buffer from causing a division by zero below.
    double maxAbs = 1e-9;
    for (const float v : s.data())
        maxAbs = std::max(maxAbs, double(std::fabs(v)));
    // A buffer peaking at 1.5 with a wanted peak of 0.9 gets a gain of 0.6. The fades come
    // afterwards, so a maximum inside the first or last few milliseconds ends up a little lower.
    const double gain = peak / maxAbs;
    const long n = s.size();
    // 22 and 220 samples, about 1 ms and 10 ms. The fade-out is measured from n - 1, so the first
    // and last samples are both exactly zero.
    const long fadeIn = kRate / 1000, fadeOut = kRate / 100;
    std::vector<int16_t> out(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        double v = s.at(i) * gain;
        if (i < fadeIn)
            v *= double(i) / fadeIn;
        if (i >= n - fadeOut)
            v *= double(n - 1 - i) / fadeOut;
        // Clamping first keeps the rounded value within -32767 to 32767, so the conversion to 16
        // bits cannot overflow.
        out[size_t(i)] = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    }
    return out;
}

void put16(QByteArray& b, uint16_t v)
{
    // Bytes are emitted low first, as WAV requires, without depending on the byte order of the
    // machine: 22050, or 0x5622, becomes 22 then 56 in hexadecimal.
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void put32(QByteArray& b, uint32_t v)
{
    put16(b, uint16_t(v & 0xFFFF));
    put16(b, uint16_t(v >> 16));
}

bool writeWav(const QString& path, const std::vector<int16_t>& pcm)
{
    const uint32_t dataBytes = uint32_t(pcm.size() * 2);
    QByteArray b;
    b.reserve(int(44 + dataBytes));
    b.append("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header, hence 36 and not 44. A 1.5 s sound has 66150
    // data bytes and makes a file of 66194 bytes. The data size is always even, so no padding byte
    // is needed.
    put32(b, 36 + dataBytes);
    b.append("WAVE", 4);
    b.append("fmt ", 4);
    put32(b, 16);         // format chunk size
    put16(b, 1);          // PCM
    put16(b, 1);          // mono
    put32(b, kRate);      // sample rate
    put32(b, kRate * 2);  // bytes per second
    put16(b, 2);          // block align
    put16(b, 16);         // bits per sample
    b.append("data", 4);
    put32(b, dataBytes);
    for (const int16_t v : pcm)
        put16(b, uint16_t(v));

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an existing file as it was. It does not create missing directories.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit()) {
        std::fprintf(stderr, "gen_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

QStringList soundNames()
{
    // Returns bare names, without directory or extension, and generates no audio.
    QStringList names;
    for (const Effect& e : kEffects)
        names << QString::fromLatin1(e.name);
    return names;
}

bool writeSounds(const QString& dir, QStringList& written)
{
    bool ok = true;
    for (const Effect& e : kEffects) {
        Sound s(e.seconds, seedFor(e.name));
        e.make(s);
        const QString path = dir + "/" + QString::fromLatin1(e.name) + ".WAV";
        // A failure does not stop the loop: the remaining sounds are still written and the
        // function returns false at the end. Paths of successful files are appended to written,
        // whose earlier contents are kept.
        if (writeWav(path, finish(s, e.peak)))
            written << path;
        else
            ok = false;
    }
    return ok;
}

}  // namespace gen
