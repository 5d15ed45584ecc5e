#pragma once

namespace veltrano {

inline constexpr int kMaxReels = 5;
inline constexpr int kMaxRows = 4;
inline constexpr int kMaxPaylines = 30;
// Symbol ids run from 0 up to, not including, this.
inline constexpr int kSymbolIdCount = 30;
// Stands for a special symbol that the machine does not have; no strip holds it.
inline constexpr int kNoSymbol = -654;
// Stands for "no winning line is shown".
inline constexpr int kNoLine = -651;

// The shape and the special symbols of the machine in play. A machine sets those that are not
// constant when it is built and loaded, and everything else reads the current value.
namespace SlotEngineConstants {

inline int numCols = kMaxReels;
inline int numRows = kMaxRows;

inline int symWild = 9;
inline int symFreeSpin = 10;
inline int symBonus = 11;
inline int symJackpot = 0;

inline constexpr int numSymbolsForBonus = 3;
inline constexpr int minSymbolsForFreespin = 3;
inline constexpr int bonusPayoutFactor = 4;

// In frames.
inline int winAnimDuration = 120;
inline constexpr int lineAnimDuration = 60;

// How win lines are coloured and drawn.
inline constexpr float componentEmphasis = 0.8f;
inline constexpr int componentVariance = 100;
inline constexpr float lineWidth = 6.0f;

}  // namespace SlotEngineConstants
}  // namespace veltrano
