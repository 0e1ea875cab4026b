/*
 * Exercises blending, plain copies, scaling and rotation on bitmaps small enough to write out as
 * text. Most tests draw a source into a fresh transparent bitmap and compare the resulting
 * picture, so a pixel that is shifted, missing or written in excess shows up directly. Where a
 * blend or filter gives in-between colours, exact ARGB values or a sum of alpha are compared
 * instead.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

#include "platform/imaging/Blit.h"
#include "platform/imaging/KitSysBitmap.h"
#include "platform/imaging/Shapes.h"
#include "tests/platform/imaging/Pictures.h"

namespace imaging {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr Blend kFiltered{1, kModeFiltered};

// Three routes must agree: pixel 0 is blitted, pixel 1 filled and pixel 2 put, over the same
// background. Colours are not premultiplied, so 0x80A00000 over red 0x20 gives about 80 + 16 = 96,
// or 0x60. At a copy opacity of 0.25, red is 0.25 * 160 + 0.75 * 32 = 64, or 0x40. Adding stops at
// 0xFF, an opacity of 7 acts as 1, and -1 or NaN leaves the background alone.
TEST(Blending, GivesTheSamePixelWhetherBlittedFilledOrPut) {
  constexpr uint32_t kUnder = 0xFF204080;
  const struct {
    uint32_t source;
    Blend blend;
    uint32_t expected;
  } cases[] = {
      {0x00FF0010, {1, kModeCopy}, 0x00FF0010},
      {0xFFA00000, {0.25F, kModeCopy}, 0xFF403060},
      {0xFF123456, {1, kModeSourceAlpha}, 0xFF123456},
      {0x00123456, {1, kModeSourceAlpha}, kUnder},
      {0x80A00000, {1, kModeSourceAlpha}, 0xFF602040},
      {0x80A00000, {0.5F, kModeSourceAlpha}, 0xFF403060},
      {0xFF10F0F0, {1, kModeAdd | kModeSourceAlpha}, 0xFF30FFFF},
      {0x80202020, {1, kModeAdd | kModeSourceAlpha}, 0xFF305090},
      {0xFF0080FF, {1, kModeDodge | kModeSourceAlpha}, 0xFF2080FF},
      {0x00FFFFFF, {1, kModeDodge | kModeSourceAlpha}, kUnder},
      {0xFF123456, {7, kModeCopy}, 0xFF123456},
      {0xFF123456, {-1, kModeCopy}, kUnder},
      {0xFF123456, {NAN, kModeCopy}, kUnder},
  };
  for (const auto& c : cases) {
    KitMemBitmap source(1, 1);
    source.Row(0)[0] = c.source;
    KitMemBitmap dest(3, 1);
    ClearRectangle(dest, {0, 0, 3, 1}, 0, kUnder);
    Blit(dest, source, 0, 0, {0, 0, 1, 1}, c.blend);
    FillRectangle(dest, {1, 0, 1, 1}, c.source, c.blend);
    PutPixel(dest, 2, 0, c.source, c.blend);
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(GetPixel(dest, x, 0), c.expected) << "case " << &c - cases << ", pixel " << x;
    }
  }
}

TEST(Blit, ClipsToBothBitmapsWithoutShiftingTheImage) {
  // Cutting off a part of the source must move the target by the same amount: a region that starts
  // at (-1, -1) puts the source's first pixel at (1, 1), not at (0, 0). The INT_MAX sizes and
  // positions make a sum such as x + width overflow an int, so clipping has to avoid forming it in
  // that type.
  const auto source = BitmapOf({"rg", "b#"});
  const struct {
    int x, y;
    Rect from;
    Picture expected;
  } cases[] = {
      {1, 0, {0, 0, 2, 2}, {".rg", ".b#", "..."}},
      {-1, -1, {0, 0, 2, 2}, {"#..", "...", "..."}},
      {2, 2, {0, 0, 2, 2}, {"...", "...", "..r"}},
      {0, 0, {1, 0, 3, 3}, {"g..", "#..", "..."}},
      {0, 0, {-1, -1, 3, 3}, {"...", ".rg", ".b#"}},
      {0, 0, {1, 1, INT_MAX, INT_MAX}, {"#..", "...", "..."}},
      {0, 0, {1, 1, -1, 1}, {"...", "...", "..."}},
      {INT_MAX, INT_MIN, {-5, -5, 9, 9}, {"...", "...", "..."}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Drawn(3, 3, [&](KitBitmap& dest) { Blit(dest, *source, c.x, c.y, c.from, {}); }),
              c.expected);
  }
}

TEST(Copy, TakesOverTheSizeAndThePixelsAcrossRowAlignments) {
  const Picture picture{"rgb", "#.r"};
  KitMemBitmap padded;
  Copy(padded, *BitmapOf(picture));
  KitSysBitmap system(9, 9);
  Copy(system, padded);
  // Three pixels are padded to a row span of four here, whereas the source has no padding, so
  // copying the memory as one block would skew the second row.
  EXPECT_EQ(padded.GetRowSpan(), 4);
  EXPECT_EQ(PictureOf(system), picture);

  // A bitmap with a negative width counts as empty, and copying it must also drop the old size.
  Copy(system, KitMemBitmap(-1, 5));
  EXPECT_EQ(system.GetHeight(), 0);
}

TEST(ScaledBlit, RepeatsPixelsOrInterpolatesBetweenThem) {
  const auto source = BitmapOf({"rbg"});
  KitMemBitmap dest(4, 1);
  ScaledBlit(dest, *source, {0, 0, 4, 1}, {0, 0, 2, 1}, {});
  EXPECT_EQ(PictureOf(dest), Picture{"rrbb"});

  // Target centres fall at source positions -0.25, 0.25, 0.75 and 1.25. The second is thus three
  // quarters red (0xBF) and one quarter blue (0x40). The last is held at the region's edge, or the
  // green pixel just beyond would bleed in.
  ScaledBlit(dest, *source, {0, 0, 4, 1}, {0, 0, 2, 1}, kFiltered);
  EXPECT_EQ(std::vector(dest.Row(0), dest.Row(0) + 4),
            (std::vector{0xFFFF0000, 0xFFBF0040, 0xFF4000BF, 0xFF0000FF}));
}

TEST(ScaledBlit, DoesNotDarkenEdgesWithTheColourOfTransparentPixels) {
  KitMemBitmap dest(4, 1);
  ScaledBlit(dest, *BitmapOf({"#."}), {0, 0, 4, 1}, {0, 0, 2, 1}, kFiltered);
  // A quarter of the white pixel remains, so alpha is 0x40, but the colour stays full white.
  // Averaging the channels without weighting them by alpha would give grey.
  EXPECT_EQ(GetPixel(dest, 2, 0), 0x40FFFFFFU);
}

TEST(ScaledBlit, LeavesOutWhatLiesOutsideEitherBitmap) {
  const auto source = BitmapOf({"rg"});
  EXPECT_EQ(Drawn(5, 1,
                  [&](KitBitmap& dest) {
                    // The scale is two, so source pixel 0 covers columns -1 and 0, pixel 1 covers
                    // 1 and 2, and the rest lies past the source. The next two calls must leave
                    // this result as it is.
                    ScaledBlit(dest, *source, {-1, -1, 8, 3}, {0, 0, 4, 1}, {});
                    ScaledBlit(dest, *source, {0, 0, 5, 1}, {NAN, 0, 2, 1}, kFiltered);
                    ScaledBlit(dest, KitMemBitmap(), {0, 0, 5, 1}, {0, 0, 2, 1}, kFiltered);
                  }),
            Picture{"rgg.."});
}

TEST(RotatedBlit, TurnsClockwiseAboutThePivot) {
  const auto source = BitmapOf({".r.", ".#g", "..."});
  // In a clockwise quarter turn the red above the centre goes to the right and the green on the
  // right goes below. The last two numbers of a rotation move the pivot away from the centre: with
  // (0, -1) the red pixel itself stays put.
  const struct {
    Rotation rotation;
    Picture expected;
  } cases[] = {
      {{0}, {".r.", ".#g", "..."}},
      {{kQuarterTurn}, {"...", ".#r", ".g."}},
      {{-kQuarterTurn}, {".g.", "r#.", "..."}},
      {{kQuarterTurn, false, 0, -1}, {"#r.", "g..", "..."}},
      {{kQuarterTurn, false, 1, 0}, {"..#", "..g", "..."}},
      {{NAN}, {"...", "...", "..."}},
  };
  for (const auto& c : cases) {
    // Quarter turns map pixel centres onto pixel centres, so filtering has nothing to mix and must
    // give the same picture.
    for (const int filter : {0, kModeFiltered}) {
      const Picture turned = Drawn(3, 3, [&](KitBitmap& dest) {
        RotatedBlit(dest, *source, {0, 0, 3, 3}, {0, 0, 3, 3}, c.rotation,
                    {1, kModeSourceAlpha | filter});
      });
      EXPECT_EQ(turned, c.expected) << filter;
    }
  }
}

TEST(RotatedBlit, ShowsTheRegionsSurroundingsOnlyWhenNotClippedToTheSource) {
  const auto source = BitmapOf({"rrr", "###", "bbb"});
  // Only the middle row is the region. Turned upright, it meets the one-row target in a single
  // pixel, and the neighbours come from the rows above and below unless clipping excludes them.
  const auto turn = [&](bool clip) {
    return Drawn(3, 1, [&](KitBitmap& dest) {
      RotatedBlit(dest, *source, {0, 0, 3, 1}, {0, 1, 3, 1}, {kQuarterTurn, clip}, kFiltered);
    });
  };
  EXPECT_EQ(turn(false), Picture{"b#r"});
  EXPECT_EQ(turn(true), Picture{".#."});
}

TEST(RotatedBlit, FilteringKeepsTheAreaOfATurnedSquare) {
  KitMemBitmap source(20, 20);
  FillRectangle(source, {5, 5, 10, 10}, kWhite, {});
  KitMemBitmap dest(20, 20, 1);
  RotatedBlit(dest, source, {0, 0, 20, 20}, {0, 0, 20, 20}, {0.5F}, kFiltered);
  double area = 0;
  for (int i = 0; i < 400; ++i) area += (dest.GetPixels()[i] >> 24) / 255.0;
  EXPECT_NEAR(area, 100, 0.5);
  // Requires a partly covered pixel on the edge; without this, a turn with hard edges could pass
  // on its area alone.
  EXPECT_NE(PictureOf(dest)[10].find('?'), std::string::npos);
}

}  // namespace
}  // namespace imaging
