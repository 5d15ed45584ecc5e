/*
 * Lays out one miniature grid: a box placed by the line's index, and a coloured square for each
 * cell placed from the box's corner. LoadContent must run before Draw or the label getters mean
 * anything.
 */
#include "screens/paytable/PayTableLineDefenition.h"

namespace slots {
namespace {

constexpr float kBoxX[] = {100, 170, 240, 310, 380};
constexpr float kBoxY[] = {240, 195, 150, 105};
constexpr int kBoxesInARow = std::size(kBoxX);

// From the box's lower left corner.
constexpr float kCellX[] = {8.7f, 19.2f, 29.5f, 40.2f, 50.7f};
constexpr float kCellY[] = {31.0f, 20.7f, 10.0f};
constexpr int kReels = std::size(kCellX);
constexpr int kRows = std::size(kCellY);

constexpr float kScale = 0.85f;
constexpr Offset kLabelOffset{-10, -8};

void ShowSmall(Picture& picture, const char* frame, Point centre) {
    picture.Show(frame, centre);
    picture.SetScaleFromCenter(kScale);
}

}  // namespace

void PayTableLineDefenition::LoadContent(const std::vector<int>& cells, int index, Color color) {
    color_ = color;
    // Boxes fill five to a row: index 7 is column 2, row 1, at (240, 195).
    ShowSmall(box_, "paytable/paytableBox",
              {kBoxX[index % kBoxesInARow], kBoxY[index / kBoxesInARow]});
    for (const int cell : cells) {
        // Cells number 0 to 14, row by row from the top, and at most five are kept.
        if (cell < 0 || cell >= kRows * kReels || std::ssize(cells_) == kReels) continue;
        // Cell 7 is reel 2, row 1, so its offset is (29.5, 20.7).
        const Offset place{kCellX[cell % kReels], kCellY[cell / kReels]};
        ShowSmall(cells_.emplace_back(), "paytable/whiteBox", box_.GetPosition() + place);
        cells_.back().SetColor(color);
    }
    // Without cells the label falls back to the box's own position.
    label_ = cells_.empty() ? box_.GetPosition() : cells_.front().GetCenter() + kLabelOffset;
}

void PayTableLineDefenition::Draw() {
    box_.Draw();
    for (Picture& cell : cells_) cell.Draw();
}

}  // namespace slots
