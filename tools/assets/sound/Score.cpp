/*
 * Plays a written score into samples. Mixer takes the parts of a sound one by one, reads each
 * pattern word by word, has the part's instrument play the notes and adds them to a shared mix.
 * Each part begins at its own beat, so parts sound together unless "at" sets them apart. Times are
 * kept in beats and turned into samples by SamplesIn, which also enforces their limits.
 */
#include "sound/Score.h"

#include <cmath>

#include "support/Error.h"
#include "support/Text.h"

namespace assets {
namespace {

constexpr double kAccent = 1.6;

// "C4" is 60; '#' and 'b' may follow the letter.
double PitchOf(const std::string& name) {
    // The position in this string is the number of semitones above C, with blanks for the black
    // keys.
    const size_t letter = std::string_view("C D EF G A B").find(name[0]);
    const int shift = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = AsNumber(name.substr(shift == 0 ? 1 : 2));
    if (letter == name.npos || !octave) throw std::runtime_error("'" + name + "' is not a note");
    // "F#3" gives 12 * 4 + 5 + 1 = 54.
    return 12 * (*octave + 1) + letter + shift;
}

// One word of a pattern: "-" rests, "C4" sounds, "C4+E4" is a chord and "C4>G4" slides.
// ":3" after it makes it three steps long, and "!" before it accents it.
struct Word {
    explicit Word(const std::string& text) : accented(text.starts_with('!')) {
        // `accented` counts as 1 here and so skips the "!".
        const auto halves = Split(text.substr(accented), ":");
        if (halves.size() > 1) steps = ToNumber(halves[1]);
        if (halves.empty() || steps <= 0) throw std::runtime_error("cannot play '" + text + "'");
        // A rest leaves the notes empty but keeps its steps, so time still moves on.
        if (halves[0] != "-") notes = Split(halves[0], "+");
    }

    bool accented;
    double steps = 1;
    std::vector<std::string> notes;
};

class Mixer {
public:
    explicit Mixer(const Element& sound) : sound_(sound) {}

    // Moves the mix out, so a Mixer serves for one call.
    Samples Mix() {
        for (const Element& part : sound_.children) Blame(part.place, [&] { Add(part); });
        return std::move(mix_);
    }

private:
    void Add(const Element& part) {
        const Instrument instrument(part);
        const auto words = Split(part.InnerText(), " \t\n|");
        // "repeat" may be a fraction: 8 words at 1.5 play 12. An empty pattern gives 0, which
        // keeps the modulo below from dividing by zero.
        const size_t count = words.size() * part.Number("repeat", 1);
        double beat = part.Number("at", 0);
        for (size_t i = 0; i < count; ++i) {
            const Word word(words[i % words.size()]);
            const double beats = word.steps * part.Number("step", 1);
            // The swell moves evenly from 1 towards its target, which would fall just past the
            // last word: four words swelling to 2 get 1, 1.25, 1.5 and 1.75.
            const double gain = part.Number("gain", 1) * (word.accented ? kAccent : 1) *
                                std::lerp(1.0, part.Number("swell", 1), double(i) / count);
            for (const std::string& name : word.notes) {
                Overlay(instrument.Play(NoteOf(name, part, beats, gain), random_), beat);
            }
            beat += beats;
        }
    }

    Note NoteOf(const std::string& name, const Element& part, double beats, double gain) const {
        const auto ends = Split(name, ">");
        const double shift = sound_.Number("transpose", 0) + part.Number("transpose", 0);
        // One sample more than asked, so that the length stays above zero; Instrument divides by
        // it.
        const double held = SamplesIn(beats * part.Number("hold", 1), sound_) + 1.0;
        // Without a ">" both ends are the same name, and the pitch holds still.
        return {PitchOf(ends.at(0)) + shift, PitchOf(ends.back()) + shift, held / kSampleRate,
                gain};
    }

    void Overlay(const Samples& note, double beat) {
        // Rounded from the absolute beat, so rounding errors do not pile up over a long pattern.
        const size_t start = SamplesIn(beat, sound_);
        mix_.resize(std::max(mix_.size(), start + note.size()));
        for (size_t i = 0; i < note.size(); ++i) mix_[start + i] += note[i];
    }

    const Element& sound_;
    // Starts from its default seed, so the same score gives the same noise in every run.
    std::minstd_rand random_;
    Samples mix_;
};

}  // namespace

Samples PlayScore(const Element& sound) { return Mixer(sound).Mix(); }

size_t SamplesIn(double beats, const Element& sound) {
    constexpr double kLongest = 600;
    const double seconds = beats * 60 / sound.Number("tempo", 60);
    // Put as a negation so that NaN, as from 0 beats at tempo 0, is refused too. The check also
    // bounds the number before it is rounded to an integer.
    if (!(seconds >= 0 && seconds <= kLongest)) sound.Fail("a time is out of range");
    return std::lround(seconds * kSampleRate);
}

}  // namespace assets
