/*
 * Synthesises single notes. Play first works out a frequency for every sample, then adds each
 * partial and the noise along that curve, and shapes the sum with the envelope last, so that all
 * of it starts and dies together. The length of the frequency curve sets the length of the note,
 * release included. An instrument does not change after construction; the random generator belongs
 * to the caller and moves on with each noisy note.
 */
#include "sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/Text.h"

namespace assets {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kTick = 1.0 / kSampleRate;
// Stays below half the sample rate, 22050 Hz, above which a partial would fold back as a false
// lower tone.
constexpr double kHighestPartial = 16000;
constexpr double kVibratoRate = 5.5;
constexpr double kDropSeconds = 0.025;

double Interval(double semitones) { return std::exp2(semitones / 12); }

}  // namespace

// Attack and release last at least one sample, because Envelope divides by both.
Instrument::Instrument(const Element& description)
    : attack_(std::max(description.Number("attack", 0.003), kTick)),
      decay_(description.Number("decay", 0)),
      release_(std::max(description.Number("release", 0.05), kTick)),
      damping_(description.Number("damping", 0)),
      bloom_(description.Number("bloom", 0)),
      vibrato_(description.Number("vibrato", 0)),
      detune_(description.Number("detune", 0)),
      drop_(description.Number("drop", 0)),
      noise_(description.Number("noise", 0)),
      resonance_(description.Number("resonance", 1)) {
    for (const std::string& word : Split(description.Get("partials", ""))) {
        const auto numbers = Split(word, ":");
        // A bare level takes the next whole ratio, counted by the partials so far: "1 0.5 3.5:0.2"
        // gives the ratios 1, 2 and 3.5.
        const double ratio = numbers.size() > 1 ? ToNumber(numbers[0]) : partials_.size() + 1;
        partials_.push_back({ratio, ToNumber(numbers.at(numbers.size() - 1))});
    }
}

Samples Instrument::Play(const Note& note, std::minstd_rand& random) const {
    const std::vector<double> hertz = Frequencies(note);
    Samples out(hertz.size());
    for (const Partial& partial : partials_) {
        AddPartial(partial, hertz, out);
        // The second voice is a quieter copy of each partial, shifted by the detuning; the two
        // beat against each other.
        if (detune_ != 0) {
            AddPartial({partial.ratio * Interval(detune_), partial.level * 0.6}, hertz, out);
        }
    }
    if (noise_ > 0) AddNoise(hertz, random, out);
    for (size_t i = 0; i < out.size(); ++i) out[i] *= note.gain * Envelope(i * kTick, note.seconds);
    return out;
}

std::vector<double> Instrument::Frequencies(const Note& note) const {
    // The extra sample keeps the curve from being empty, which AddPartial relies on for front and
    // back. One second with a release of 0.5 gives 66151 samples.
    std::vector<double> hertz((note.seconds + release_) * kSampleRate + 1);
    for (size_t i = 0; i < hertz.size(); ++i) {
        const double time = i * kTick;
        // The slide ends when the note is let go and the end pitch holds through the release. The
        // drop fades within a few hundredths of a second, and the vibrato grows to full depth over
        // the first quarter second.
        const double pitch =
            std::lerp(note.pitch, note.endPitch, std::min(time / note.seconds, 1.0)) +
            drop_ * std::exp(-time / kDropSeconds) +
            vibrato_ * std::min(time * 4, 1.0) * std::sin(kTurn * kVibratoRate * time);
        // Pitch 69 gives 440 Hz, and 81, an octave higher, 880 Hz.
        hertz[i] = 440 * Interval(pitch - 69);
    }
    return hertz;
}

void Instrument::AddPartial(const Partial& partial, std::span<const double> hertz,
                            Samples& out) const {
    if (std::max(hertz.front(), hertz.back()) * partial.ratio > kHighestPartial) return;
    // The fundamental has height 0, so neither damping nor bloom touches it.
    const double height = std::max(partial.ratio - 1, 0.0);
    // The factor for one sample. With a damping of 3, the partial of ratio 2 falls to e^-3, about
    // 5 %, in one second.
    const double fade = std::exp(-damping_ * height * kTick);
    // Without bloom this is 1, and the partial is fully open after its first sample.
    const double rise = kTick / std::max(bloom_ * height, kTick);
    double phase = 0, level = partial.level, opened = 0;
    for (size_t i = 0; i < out.size() && level > 1e-4; ++i) {
        out[i] += level * opened * std::sin(phase);
        // Adding up the phase, instead of computing it from the time, keeps the wave free of jumps
        // while the frequency changes.
        phase += kTurn * hertz[i] * partial.ratio * kTick;
        level *= fade;
        opened += (1 - opened) * rise;
    }
}

// White noise through a state-variable band-pass filter that follows the pitch.
void Instrument::AddNoise(std::span<const double> hertz, std::minstd_rand& random,
                          Samples& out) const {
    double bandState = 0, lowState = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double white = 2.0 * random() / random.max() - 1;
        // The cap keeps the tangent's argument at 1.14 or less, short of a quarter turn, where it
        // would run off to infinity.
        const double tuning = std::tan(kTurn / 2 * std::min(hertz[i], kHighestPartial) * kTick);
        const double band =
            (bandState + tuning * (white - lowState)) / (1 + tuning * (tuning + 1 / resonance_));
        bandState = 2 * band - bandState;
        lowState += 2 * tuning * band;
        // A low or narrow band lets less through; this evens that out.
        out[i] += noise_ * band / std::sqrt(tuning * resonance_);
    }
}

double Instrument::Envelope(double time, double held) const {
    // Stays 1 while the note is held, then falls to 0 over the release. It is squared below, so
    // halfway through the release a quarter of the level is left.
    const double left = std::clamp(1 - (time - held) / release_, 0.0, 1.0);
    return std::min(time / attack_, 1.0) * (decay_ > 0 ? std::exp(-time / decay_) : 1) * left *
           left;
}

}  // namespace assets
