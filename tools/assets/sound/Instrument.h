#pragma once

#include <random>
#include <span>
#include <vector>

#include "source/Element.h"

namespace assets {

constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

struct Note {
    double pitch;     // In semitones; 69 is A4.
    double endPitch;  // Where it has slid to when it is let go.
    double seconds;
    double gain;
};

// A sum of sine partials and a band of noise under an envelope.
class Instrument {
public:
    explicit Instrument(const Element& description);

    Samples Play(const Note& note, std::minstd_rand& random) const;

private:
    struct Partial {
        double ratio, level;
    };

    // In hertz, for each sample of the note.
    std::vector<double> Frequencies(const Note& note) const;
    void AddPartial(const Partial& partial, std::span<const double> hertz, Samples& out) const;
    void AddNoise(std::span<const double> hertz, std::minstd_rand& random, Samples& out) const;
    double Envelope(double time, double held) const;

    std::vector<Partial> partials_;
    double attack_;     // Seconds to full level.
    double decay_;      // Seconds to fall to 37 %; 0 holds the level.
    double release_;    // Seconds to silence after the note is let go.
    double damping_;    // How much faster each higher partial dies, per second.
    double bloom_;      // Seconds by which each higher partial comes in later.
    double vibrato_;    // Semitones.
    double detune_;     // Semitones between two voices; 0 plays one.
    double drop_;       // Semitones above its pitch at which a drum starts.
    double noise_;      // Level.
    double resonance_;  // Narrowness of the noise around the note's pitch.
};

}  // namespace assets
