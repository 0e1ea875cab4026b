/*
 * Checks filled and outlined shapes in two ways. Hard-edged shapes are compared pixel by pixel
 * with pictures in text, which also fixes which edges and ends belong to a shape. Smooth ones are
 * judged by their summed alpha, which should come close to the area or outline length that
 * geometry predicts. Extreme coordinates and meaningless sizes run through the same helpers to
 * show that clipping holds.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <numbers>

#include "platform/imaging/Shapes.h"
#include "tests/platform/imaging/Pictures.h"

namespace imaging {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// In pixels, with partly covered ones counted in part.
template <typename Draw>
double AreaOf(const Draw& draw) {
  // The last argument rules out row padding, so the sum below can run over 64 * 64 consecutive
  // pixels.
  KitMemBitmap bitmap(64, 64, 1);
  draw(bitmap);
  double area = 0;
  for (const uint32_t pixel : std::span(bitmap.GetPixels(), 64 * 64)) area += (pixel >> 24) / 255.0;
  return area;
}

TEST(Shapes, RectanglesAndPixelsStopAtTheEdges) {
  const auto bitmap = BitmapOf({"....", "....", "...."});
  // Rows -3 to 1 leave rows 0 and 1 visible. The right edge, 2 + INT_MAX, does not fit in an int.
  FillRectangle(*bitmap, {2, -3, INT_MAX, 5}, kWhite, {});
  // The first mask picks the bits to keep and the second is then combined in: white becomes opaque
  // red at (3, 1), while the transparent pixel below becomes opaque black, shown as '?'.
  ClearRectangle(*bitmap, {3, 1, 9, 9}, 0x00FF0000, 0xFF000000);
  PutPixel(*bitmap, 4, 0, kWhite, {});
  PutPixel(*bitmap, -1, 2, kWhite, {});
  EXPECT_EQ(PictureOf(*bitmap), (Picture{"..##", "..#r", "...?"}));
  EXPECT_EQ(GetPixel(*bitmap, -1, 1), 0U);
}

TEST(Shapes, LinesIncludeBothEndsWhicheverWayTheyRun) {
  // From (3, 0) to (2, 2) the middle row falls exactly between columns 2 and 3, and both
  // directions must settle on 3. The long diagonal must keep to its own pixels after clipping, and
  // the INT_MIN to INT_MAX lines have a length beyond the range of an int.
  const struct {
    int x1, y1, x2, y2;
    Picture expected;
  } cases[] = {
      {0, 0, 3, 1, {"##..", "..##", "...."}},
      {3, 0, 2, 2, {"...#", "...#", "..#."}},
      {1, 1, 1, 1, {"....", ".#..", "...."}},
      {-50, -50, 50, 50, {"#...", ".#..", "..#."}},
      {INT_MIN, 2, INT_MAX, 2, {"....", "....", "####"}},
      {4, INT_MIN, 4, INT_MAX, {"....", "....", "...."}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        Drawn(4, 3, [&](KitBitmap& b) { DrawLine(b, c.x1, c.y1, c.x2, c.y2, kWhite, {}, false); }),
        c.expected);
    EXPECT_EQ(
        Drawn(4, 3, [&](KitBitmap& b) { DrawLine(b, c.x2, c.y2, c.x1, c.y1, kWhite, {}, false); }),
        c.expected);
  }
}

TEST(Shapes, AnAntiAliasedLineSharesEachStepBetweenTwoPixels) {
  KitMemBitmap bitmap(5, 2);
  DrawLine(bitmap, 0, 0, 4, 1, kWhite, {}, true);
  EXPECT_EQ(PictureOf(bitmap), (Picture{"#???.", ".???#"}));
  // At column 1 the line has dropped by 1/4, so the upper pixel gets 3/4 of white (0xBF) and the
  // lower one 1/4 (0x40).
  EXPECT_EQ(GetPixel(bitmap, 1, 0), 0xBFBFBFBFU);
  EXPECT_EQ(GetPixel(bitmap, 1, 1), 0x40404040U);
}

TEST(Shapes, PolygonsIncludeTheirEdges) {
  EXPECT_EQ(Drawn(4, 3, [](KitBitmap& b) { FillTriangle(b, 0, 0, 2, 2, 0, 2, kWhite, {}); }),
            (Picture{"#...", "##..", "###."}));
  EXPECT_EQ(
      Drawn(4, 4,
            [](KitBitmap& b) {
              // A diamond around (1, 1) that reaches two pixels each way; its left and top corners
              // lie outside and are cut off.
              FillConvexPolygon(b, std::array{1, 3, 1, -1}, std::array{-1, 1, 3, 1}, kWhite, {});
            }),
      (Picture{"###.", "####", "###.", ".#.."}));
  EXPECT_EQ(Drawn(2, 2,
                  [](KitBitmap& b) {
                    FillTriangle(b, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0, INT_MIN, kWhite, {});
                  }),
            (Picture{"##", "##"}));
}

TEST(Shapes, RoundShapesLieWhereTheirGeometrySays) {
  EXPECT_EQ(Drawn(5, 5, [](KitBitmap& b) { DrawCircle(b, 2, 2, 2, kWhite, {}, false); }),
            (Picture{".###.", "#...#", "#...#", "#...#", ".###."}));
  EXPECT_EQ(Drawn(4, 4, [](KitBitmap& b) { FillCircle(b, 0, 0, 2, kWhite, {}, false); }),
            (Picture{"###.", "###.", "##..", "...."}));
  // Angles start at the top and grow clockwise, so 0 to a quarter turn runs from the top to the
  // right.
  EXPECT_EQ(Drawn(5, 5, [](KitBitmap& b) { DrawArc(b, 2, 2, 2, 0, kPi / 2, kWhite, {}, false); }),
            (Picture{"..##.", "....#", "....#", ".....", "....."}));
  EXPECT_EQ(
      Drawn(5, 5, [](KitBitmap& b) { DrawArc(b, 2, 2, 2, kPi / 2, -kPi, kWhite, {}, false); }),
      (Picture{".###.", "#...#", "#...#", "#....", ".##.."}));
  EXPECT_EQ(Drawn(8, 5,
                  [](KitBitmap& b) {
                    DrawRoundedRectangle(b, {1, 0, 7, 5}, 2, kWhite, {}, false);
                  }),
            (Picture{"..#####.", ".#.....#", ".#.....#", ".#.....#", "..#####."}));
  EXPECT_EQ(Drawn(4, 3,
                  [](KitBitmap& b) {
                    // With radius 0 the smooth outline must still fall on whole pixels, with no
                    // faint corners.
                    DrawRoundedRectangle(b, {0, 0, 4, 3}, 0, kWhite, {}, true);
                  }),
            (Picture{"####", "#..#", "####"}));
}

TEST(Shapes, AntiAliasedOutlinesCoverTheirLength) {
  const auto circle = [](KitBitmap& b) { DrawCircle(b, 30.3F, 31, 20, kWhite, {}, true); };
  const auto arc = [](KitBitmap& b) { DrawArc(b, 30, 31, 20, -1, 1, kWhite, {}, true); };
  const auto box = [](KitBitmap& b) {
    DrawRoundedRectangle(b, {2, 2, 51, 41}, 10, kWhite, {}, true);
  };
  const auto disc = [](KitBitmap& b) { FillCircle(b, 30, 31, 19.5F, kWhite, {}, true); };
  // An outline is one pixel wide, so its area equals its length: 2 * pi * 20 for the circle.
  EXPECT_NEAR(AreaOf(circle), 40 * kPi, 0.5);
  // Two radians at radius 20 make 40, and the ends add about one pixel.
  EXPECT_NEAR(AreaOf(arc), 41, 1);
  // The line runs through pixel centres, 50 by 40 apart. Without the corners the sides are 30 and
  // 20, twice each, and four quarter circles of radius 10 add 20 * pi.
  EXPECT_NEAR(AreaOf(box), 100 + 20 * kPi, 2);
  // A disc reaches half a pixel past its radius, so 19.5 covers the area of radius 20.
  EXPECT_NEAR(AreaOf(disc), 400 * kPi, 2);
}

TEST(Shapes, NonsenseGeometryDrawsNothing) {
  // One bitmap takes all the calls, and a single faint pixel would make the sum differ from zero.
  EXPECT_EQ(AreaOf([](KitBitmap& b) {
              FillCircle(b, NAN, 3, 3, kWhite, {}, true);
              FillCircle(b, 3, 3, -0.5F, kWhite, {}, true);
              DrawCircle(b, 3, 3, INFINITY, kWhite, {}, true);
              DrawCircle(b, 1e30F, 3, 3, kWhite, {}, true);
              DrawArc(b, 9, 9, 5, NAN, 1, kWhite, {}, true);
              DrawRoundedRectangle(b, {3, 3, 0, 9}, 2, kWhite, {}, true);
              // Three x values meet two y values, so the corners do not pair up and the polygon is
              // refused.
              FillConvexPolygon(b, std::array{1, 5, 9}, std::array{1, 5}, kWhite, {});
            }),
            0);
}

}  // namespace
}  // namespace imaging
