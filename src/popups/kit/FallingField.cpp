/*
 * Keeps a fixed set of pieces falling between a line above the screen and one below it. Update
 * moves each piece or sends it back to the top, and Respawn gives it a new look, column and spin.
 */
#include "popups/kit/FallingField.h"

#include <algorithm>
#include <array>

#include "engine/system/Random.h"
#include "popups/kit/Look.h"

namespace slots {
namespace {

// The field runs from y = 416 down to -96 on a screen 320 high.
constexpr float kTop = 1.3f * kScreenSize.height;
constexpr float kBottom = -0.3f * kScreenSize.height;
constexpr float kConfettiAnimationSpeed = 0.3f;
constexpr std::array<Color, 4> kConfettiColors{
    {{0.4f, 1, 0.8f}, {0.4f, 1, 0}, {0.4f, 0.2f, 1}, {1, 0, 0.6f}}};

// One of `steps` even steps from 0 up to, not including, 1.
float RandomFraction(unsigned steps) {
    return static_cast<float>(engine::arc4random() % steps) / steps;
}

}  // namespace

FallingField::FallingField(Kind kind, size_t count, float spread)
    : kind_(std::move(kind)), pieces_(count) {
    for (size_t i = 0; i < count; ++i) {
        Respawn(i);
        // Must follow Respawn, which puts the piece at the top. A spread of 1.6 covers 512 points,
        // from -96 to just under 416.
        pieces_[i].SetCenterY(kBottom + spread * kScreenSize.height * RandomFraction(100));
    }
}

bool FallingField::Update(bool respawn) {
    bool anyFell = false;
    for (size_t i = pieces_.size(); i-- > 0;) {
        FallingPiece& piece = pieces_[i];
        if (piece.GetCenterY() > kBottom) {
            piece.MoveY(-kind_.fall);
            piece.SetRotation(piece.GetRotation() + piece.spin);
            // A piece sent back to the top in this update does not count; without respawning,
            // false means that all have left.
            anyFell = true;
        } else if (respawn) {
            Respawn(i);
        }
    }
    return anyFell;
}

void FallingField::Respawn(size_t index) {
    FallingPiece& piece = pieces_[index];
    if (kind_.isCoin) {
        // From 0.5 to 0.89; smaller coins also play their animation more slowly, at half that
        // figure.
        const float scale = 0.5f + 0.4f * RandomFraction(40);
        piece.PlayAnimationWithName(kind_.animation, scale / 2);
        piece.SetScalingFactor(scale);
    } else {
        piece.PlayAnimationWithName(kind_.animation, kConfettiAnimationSpeed);
        piece.SetColor(kConfettiColors[engine::arc4random() % kConfettiColors.size()]);
    }
    piece.SetRotation(0);
    piece.SetCenter(kScreenSize.width * RandomFraction(100), kTop);
    piece.spin = RandomFraction(200);
}

void FallingField::Draw(size_t count) {
    for (size_t i = 0; i < std::min(count, pieces_.size()); ++i) pieces_[i].Draw();
}

void FallingField::DrawLastToFirst() {
    for (size_t i = pieces_.size(); i-- > 0;) pieces_[i].Draw();
}

}  // namespace slots
