#pragma once

#include <deque>
#include <vector>

#include "popups/kit/Picture.h"

namespace slots {

// One bet line, shown as a miniature reel window in which the line's cells are coloured. The
// name keeps its old misspelling of "Definition".
class PayTableLineDefenition {
public:
    static constexpr int kPlaces = 20;

    // `index` is the line's place on the page. A cell outside the window is left out.
    void LoadContent(const std::vector<int>& cells, int index, Color color);
    void Draw();

    // Where the line's number goes: left of its first cell.
    float GetIndexX() const { return label_.x; }
    float GetIndexY() const { return label_.y; }
    Color color() const { return color_; }

private:
    Picture box_;
    std::deque<Picture> cells_;
    Point label_;
    Color color_;
};

}  // namespace slots
