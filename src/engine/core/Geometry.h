#pragma once

// The engine's small values: points, sizes, rectangles and colours.
namespace engine {

// A displacement; a point plus an offset is a point.
struct Offset {
    float x = 0;
    float y = 0;
};

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Offset offset) const { return {x + offset.x, y + offset.y}; }
    constexpr Offset operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The edges count as inside.
    constexpr bool Contains(Point point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    constexpr Point Centre() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

// Every component runs from 0 to 1.
struct Color {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    constexpr Color WithAlpha(float opacity) const { return {red, green, blue, opacity}; }
    constexpr Color Premultiplied() const {
        return {red * alpha, green * alpha, blue * alpha, alpha};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
