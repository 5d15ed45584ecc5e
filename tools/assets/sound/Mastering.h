#pragma once

#include "sound/Instrument.h"

namespace assets {

void AddReverb(Samples& samples, double amount);
// Folds whatever rings past `length` onto the start, so that the end runs into it without a click.
void WrapIntoLoop(Samples& samples, size_t length);
// Cuts the inaudible tail and ends on silence.
void TrimTail(Samples& samples);
// Brings the loudest moment to `decibels` below full scale, or as near as it gets unclipped.
void SetLoudness(Samples& samples, double decibels);

}  // namespace assets
