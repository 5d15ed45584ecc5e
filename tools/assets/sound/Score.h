#pragma once

#include "sound/Instrument.h"

namespace assets {

// Mixes the <play> elements of a <sound>, which already carry their instruments' settings.
Samples PlayScore(const Element& sound);
// How many samples `beats` last at the sound's tempo.
size_t SamplesIn(double beats, const Element& sound);

}  // namespace assets
