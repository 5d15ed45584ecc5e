/*
 * Finishes a mixed sound in place: reverb, then either folding into a loop or trimming the tail,
 * then loudness. AddReverb lengthens the sound by two seconds to let it ring out, and the loop or
 * the trim takes up that extra length. Loudness belongs last, since the other steps change both
 * the peak and the energy it measures.
 */
#include "sound/Mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assets {
namespace {

constexpr float kCeiling = 0.85f;

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The root mean square of the loudest tenth of a second, about what the ear sums over.
double Loudness(const Samples& samples) {
    constexpr size_t kWindow = kSampleRate / 10;
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Keeps a running sum of squares by adding the newest and dropping the one that leaves the
        // window. A shorter sound is still divided by the whole window: 441 samples at full level
        // count as 0.32, not 1.
        energy += std::pow(samples[i], 2) - (i >= kWindow ? std::pow(samples[i - kWindow], 2) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / kWindow);
}

// Echoes that repeat every `delay` samples, each fainter and duller than the last.
void AddEchoes(const Samples& dry, size_t delay, Samples& wet) {
    Samples line(delay);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The slot still holds what was stored `delay` samples ago; it is read first and then
        // overwritten below.
        float& echo = line[i % delay];
        wet[i] += echo;
        // A low-pass filter that takes treble from each round. The factor of 0.77 on the next line
        // is below 1, so the echoes die away.
        dulled += (echo - dulled) * 0.55f;
        echo = dry[i] + dulled * 0.77f;
    }
}

// An all-pass filter: smears echoes in time without colouring them.
void Diffuse(Samples& samples, size_t delay) {
    Samples line(delay);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + delayed * 0.6f;
        samples[i] = delayed - line[i % delay] * 0.6f;
    }
}

}  // namespace

void AddReverb(Samples& samples, double amount) {
    // About 27 to 47 milliseconds. The lengths share no common factor, so the echoes seldom fall
    // together into an audible beat.
    constexpr size_t kEchoDelays[] = {1201, 1373, 1523, 1699, 1867, 2053};
    samples.resize(samples.size() + 2 * kSampleRate);
    Samples wet(samples.size());
    for (const size_t delay : kEchoDelays) AddEchoes(samples, delay, wet);
    for (const size_t delay : {479, 163}) Diffuse(wet, delay);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * amount / 4;
}

void WrapIntoLoop(Samples& samples, size_t length) {
    if (length == 0) throw std::runtime_error("the loop has no length");
    // With a length of 100, sample 250 is added to sample 50. A sound shorter than the loop is
    // filled up with silence by the resize.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    // About 52 dB below the peak. For a silent sound the threshold is 0 and everything is cut,
    // which SetLoudness then refuses.
    const float inaudible = Peak(samples) / 400;
    while (!samples.empty() && std::abs(samples.back()) <= inaudible) samples.pop_back();
    const size_t fade = std::min<size_t>(samples.size(), kSampleRate / 100);
    // Counts back from the end, so the last sample is multiplied by 0.
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / fade;
}

void SetLoudness(Samples& samples, double decibels) {
    const float peak = Peak(samples);
    if (!(peak > 0)) throw std::runtime_error("the sound is silent");
    // Takes the smaller of the wanted gain and the one that brings the peak to the ceiling. At -20
    // dB, a loudness of 0.05 and a peak of 0.5, the choice is between 2 and 1.7, so 1.7 wins.
    const float gain =
        std::min<float>(std::pow(10, decibels / 20) / Loudness(samples), kCeiling / peak);
    for (float& sample : samples) sample *= gain;
}

}  // namespace assets
