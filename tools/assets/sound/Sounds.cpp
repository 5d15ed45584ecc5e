/*
 * Turns a <sound> element into an asset that makes one WAV or MP3 file. ReadSound completes the
 * parts with their instruments' settings and checks the file name at once, but the synthesis waits
 * inside the asset's function until the file is wanted.
 */
#include "bundle/Asset.h"
#include "sound/Encoding.h"
#include "sound/Mastering.h"
#include "sound/Score.h"

namespace assets {
namespace {

// Music stays behind the effects.
constexpr double kEffectLoudness = -16;
constexpr double kLoopLoudness = -20;

// Gives each <play> the settings of its instrument that it does not have itself.
Element WithInstruments(Element sound, const Library& library) {
    for (Element& part : sound.children) {
        if (part.name != "play") part.Fail("a sound holds only <play>s");
        const Element* instrument = library.FindShared(part.Get("on"));
        if (!instrument || instrument->name != "instrument") {
            part.Fail("there is no instrument '" + part.Get("on") + "'");
        }
        // Inserting into a map leaves existing keys alone, so a setting on the part itself wins
        // over the instrument's.
        part.attributes.insert(instrument->attributes.begin(), instrument->attributes.end());
    }
    return sound;
}

Samples Synthesise(const Element& sound) {
    Samples samples = PlayScore(sound);
    AddReverb(samples, sound.Number("reverb", 0.2));
    const bool loops = sound.Has("loop");
    if (loops) {
        // The reverb has already been added, so its tail folds onto the start of the loop as well.
        WrapIntoLoop(samples, SamplesIn(sound.Number("loop"), sound));
    } else {
        TrimTail(samples);
    }
    // "level" shifts the target in decibels: a loop with -3 aims at -23.
    SetLoudness(samples, (loops ? kLoopLoudness : kEffectLoudness) + sound.Number("level", 0));
    return samples;
}

}  // namespace

Asset ReadSound(const Element& source, const Library& library) {
    const Element sound = WithInstruments(source, library);
    const Path name = sound.Get("name");
    if (name.extension() != ".wav" && name.extension() != ".mp3") {
        sound.Fail("a sound's name ends in .wav or .mp3");
    }
    const auto encode = name.extension() == ".wav" ? EncodeWav : EncodeMp3;
    // The recipe is written after the merge, so changing an instrument's setting changes the
    // recipe of the sounds that use it. The function captures copies, because it runs after these
    // locals are gone.
    return {sound.place, sound.ToXml(), {}, [=](const Asset::Drawings&, const Cache&) {
                return Files{{name, encode(Synthesise(sound))}};
            }};
}

}  // namespace assets
