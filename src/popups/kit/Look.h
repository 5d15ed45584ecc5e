/*
 * Gives layouts a common 480 by 320 coordinate space, with y growing upward, and names for the art
 * and sounds they load.
 */
#pragma once

#include "engine/core/Geometry.h"

// The measures, colours and sounds that popups and screens share.
namespace slots {

using engine::Color;
using engine::kBlack;
using engine::kWhite;
using engine::Offset;
using engine::Point;

inline constexpr engine::Size kScreenSize{480, 320};
// Comes to (240, 160), from which most layouts here are measured.
inline constexpr Point kScreenCentre{kScreenSize.width / 2, kScreenSize.height / 2};

// How dark the window goes behind a dialog.
inline constexpr float kOverlayAlpha = 0.7f;

inline constexpr Color kBrown{0.34f, 0.24f, 0.16f};
// Channels run from 0 to 1, so 155 becomes about 0.61; the float divisor avoids an integer
// division that would give 0.
inline constexpr Color kRed{155 / 255.f, 10 / 255.f, 10 / 255.f};
inline constexpr Color kBlue{0, 0.4f, 0.8f};
inline constexpr Color kOrange{235 / 255.f, 149 / 255.f, 27 / 255.f};
inline constexpr Color kGold{1, 0.8f, 0};

inline constexpr char kLargePanel[] = "popups/popUpBg";
inline constexpr char kMediumPanel[] = "popups/popUpBg_medium";
inline constexpr char kSmallPanel[] = "popups/popUpBg_small";

inline constexpr char kPopUpSound[] = "popup.wav";
inline constexpr char kRewardSound[] = "rewardPopup.wav";
inline constexpr char kClickSound[] = "ItemClick.wav";
inline constexpr char kCloseSound[] = "close.wav";

}  // namespace slots
