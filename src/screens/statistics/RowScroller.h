#pragma once

namespace slots {

// How far the achievements have been scrolled: it follows a finger, gives way a little past either
// end, and glides on to a whole row when let go. The offset is 0 at the top and falls from there.
class RowScroller {
public:
    static constexpr int kRowPitch = 140;

    void Grab(int y);
    void Drag(int y);
    void LetGo();
    void Update();

    int offset() const { return offset_; }

private:
    enum class Direction { None, Lower, Higher };

    void Lower(int step);
    void Raise(int step);
    int Resisted(int step) const;
    int NextRow() const;
    void AimAt(int target, Direction direction);

    int offset_ = 0;
    int target_ = 0;
    Direction direction_ = Direction::None;
    bool easing_ = false;
    bool dragging_ = false;
    int distance_ = 0;
    int lastY_ = 0;
};

}  // namespace slots
