/*
 * Checks vector and polygon arithmetic on small figures whose results can be worked out by hand,
 * with squares built corner by corner as the polygons.
 */
#include <gtest/gtest.h>

#include "framework/display/TVEPolygon.h"
#include "framework/display/TVEUtils.h"

namespace tolvane {
namespace {

TVEPolygon Square(float left, float bottom, float side) {
    TVEPolygon square;
    square.AddVertex(left, bottom);
    square.AddVertex(left + side, bottom);
    square.AddVertex(left + side, bottom + side);
    square.AddVertex(left, bottom + side);
    return square;
}

TEST(Vector, ScalesMovesAndTurns) {
    // A vector of length 0 has no direction and stays as it is.
    EXPECT_EQ(TVEVector2().DoNormalize(), TVEVector2());
    TVEVector2 vector(3, 4);
    // SetMagnitude and MoveVector change the vector itself, so each step builds on the last: (6,
    // 8), then (6, 10), and after the turn (-10, 6). The direction (1, -1) is not brought to
    // length 1, which gives (6 + 4, 10 - 4).
    EXPECT_EQ(vector.SetMagnitude(10), TVEVector2(6, 8));
    EXPECT_EQ(TVEVector2::MoveVector(vector, {6, 100}, 2), TVEVector2(6, 10));
    EXPECT_EQ(vector.GetPointAtDistance({1, -1}, 4), TVEVector2(10, 6));
    vector.RotateVector(90);
    EXPECT_NEAR(vector.x, -10, 1e-4);
    EXPECT_NEAR(vector.y, 6, 1e-4);
}

TEST(Vector, MeasuresAnglesInWholeDegrees) {
    struct Case {
        TVEVector2 from, to;
        float degrees;
    };
    for (Case each :
         {Case{{1, 1}, {-1, 1}, 90}, Case{{1, 1}, {1, -1}, 270}, Case{{1, 0}, {-1, 0}, 180},
          Case{{1, 0}, {0, 1}, 270}, Case{{2, 3}, {2, 3}, 0}}) {
        EXPECT_EQ(each.from.GetRotation(each.to), each.degrees);
    }
}

TEST(Polygon, ContainsPointsAndCollides) {
    const TVEPolygon square = Square(0, 0, 1);
    EXPECT_TRUE(square.IsPointInPolygon(0.5, 0.5));
    EXPECT_FALSE(square.IsPointInPolygon(1.5, 0.5));
    EXPECT_FALSE(square.IsPointInPolygon(0.5, 0));
    // The larger square holds the other whole, so they collide although no edges cross.
    EXPECT_TRUE(Square(-1, -1, 3).IsPolygonColliding(square));
    EXPECT_FALSE(square.IsPolygonColliding(Square(2, 2, 1)));
    EXPECT_TRUE(square.IsPolygonInPolygon(Square(-1, -1, 3)));
    EXPECT_FALSE(square.IsPolygonInPolygon(Square(0.5, 0.5, 3)));
}

TEST(Polygon, TurnsFromItsUnturnedShape) {
    TVEPolygon square = Square(0, 0, 2);
    square.SetOrigin(0, 1, 1);
    square.RotatePolygon(45);
    // The second angle replaces the first: the corner (0, 0), turned about (1, 1) by 90 and not
    // 135 degrees, lands on (2, 0).
    square.RotatePolygon(90);
    EXPECT_NEAR(square.GetX(0), 2, 1e-5);
    EXPECT_NEAR(square.GetY(0), 0, 1e-5);
}

TEST(Utils, TheTwoRectangleTestsDifferOnTheEdge) {
    EXPECT_TRUE(TVEUtils::IsPointInsideRectangle(10, 10, 0, 0, 10, 10));
    EXPECT_FALSE(TVEUtils::IsPoint(10, 10, 0, 0, 10, 10));
}

}  // namespace
}  // namespace tolvane
