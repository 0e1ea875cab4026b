/*
 * Checks the drawing functions of the editor by the pixels they leave. A test draws on a black
 * surface and compares the smallest box around the painted pixels, the frame number that a strip's
 * pixels carry, or single colours. Drawing is confined to the area being redrawn, so the fixture
 * repaints the whole editor first, and tests that draw repeatedly repaint in between to remove the
 * old ink. The later tests cover the image cache, which editors share, and text and its fonts.
 */
#include <functional>
#include <numbers>

#include "framework/Text.h"
#include "tests/framework/graphics/EditorFixture.h"

namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

class Drawing : public EditorFixture {
 protected:
  Drawing() { Repaint(); }
};

TEST_F(Drawing, ShapesCoverThePixelsThatTheirCoordinatesName) {
  constexpr IArgb kInk = IArgb::White;
  constexpr IBox kBox{10, 20, 50, 40};
  const int xs[] = {10, 30, 30, 10};
  const int ys[] = {5, 8, 20, 20};
  // A point is rounded, so (2.4, 2.6) is pixel (2, 3), while the ends of a line are cut to whole
  // numbers. Outlines, discs and polygons include their far coordinate, so the ink ends one
  // further; filled and rounded boxes leave it out.
  const struct {
    std::function<bool()> draw;
    IBox ink;
  } cases[] = {
      {[&] { return editor.PlotPoint(kInk, 2.4F, 2.6F); }, {2, 3, 3, 4}},
      {[&] { return editor.SetPixelDirect(kInk, 7, 9); }, {7, 9, 8, 10}},
      {[&] { return editor.StrokeLine(kInk, 1.9F, 2.9F, 8.9F, 4.9F); }, {1, 2, 9, 5}},
      {[&] { return editor.StrokeBox(kInk, kBox); }, {10, 20, 51, 41}},
      {[&] { return editor.StrokeVerticalAt(kInk, kBox, 0.25F); }, {20, 20, 21, 41}},
      {[&] { return editor.StrokeHorizontalAt(kInk, kBox, 7); }, {10, 20, 51, 21}},
      {[&] { return editor.StrokeSpoke(kInk, 50, 50, 0, 5, 20); }, {50, 30, 51, 46}},
      {[&] { return editor.StrokeSpoke(kInk, 50, 50, kQuarterTurn, 5, 20); }, {55, 50, 71, 51}},
      {[&] { return editor.StrokeCircle(kInk, 50, 40, 10); }, {40, 30, 61, 51}},
      {[&] { return editor.StrokeArc(kInk, 50, 40, 10, 0, kQuarterTurn); }, {50, 30, 61, 41}},
      {[&] { return editor.StrokeRoundedBox(kInk, kBox, {}, 5); }, kBox},
      {[&] { return editor.PaintBox(kInk, kBox); }, kBox},
      {[&] { return editor.PaintRoundedBox(kInk, kBox, {}, 5); }, kBox},
      {[&] { return editor.PaintDisc(kInk, 50, 40, 10); }, {40, 30, 61, 51}},
      {[&] { return editor.PaintPolygon(kInk, xs, ys); }, {10, 5, 31, 21}},
      {[&] { return editor.PaintTriangle(kInk, 2, 4, 6, 4, 4, 6); }, {2, 4, 7, 7}},
  };
  for (const auto& c : cases) {
    Repaint();
    EXPECT_TRUE(c.draw());
    EXPECT_EQ(Ink(), c.ink) << "case " << &c - cases;
  }
}

TEST_F(Drawing, ARoundedBoxIsFilledButForItsCorners) {
  editor.PaintRoundedBox(IArgb::White, {10, 20, 50, 40}, {}, 6);
  for (const int x : {10, 49}) {
    for (const int y : {20, 39}) EXPECT_EQ(editor.ReadPixel(x, y), IArgb::Black);
  }
  // A corner of radius 6 cuts in by 6 * (1 - 0.71), about 1.8 pixels, along its diagonal, so
  // everything from two pixels inwards must be filled.
  for (int x = 12; x < 48; ++x) {
    for (int y = 22; y < 38; ++y) ASSERT_EQ(editor.ReadPixel(x, y), IArgb::White) << x << "," << y;
  }
}

TEST_F(Drawing, EachBlendKindCombinesInItsOwnWay) {
  // Red 120 is drawn over 60. Plain blending with alpha 128 goes half of the way, to 90, and an
  // unknown kind does the same. A weight of 0.25 gives 60 + 15, opaque ignores the alpha, add
  // gives 60 + 60, and dodge gives 60 / (1 - 120 / 255) = 113.
  const struct {
    IBlend blend;
    int alpha, red;
  } cases[] = {{{}, 128, 90},
               {{static_cast<EBlendKind>(7)}, 128, 90},
               {{EBlendKind::SourceAlpha, 0.25F}, 255, 75},
               {{EBlendKind::Opaque}, 0, 120},
               {{EBlendKind::Add}, 128, 120},
               {{EBlendKind::Dodge}, 255, 113}};
  for (const auto& c : cases) {
    editor.SetPixelDirect({255, 60, 0, 0}, 0, 0);
    editor.PlotPoint({c.alpha, 120, 0, 0}, 0, 0, c.blend);
    EXPECT_NEAR(editor.ReadPixel(0, 0).red, c.red, 1) << "case " << &c - cases;
  }
}

TEST_F(Drawing, AFrameIsTakenFromItsPlaceInTheStrip) {
  for (const bool horizontal : {false, true}) {
    const IBitmapRef strip = MakeStrip(6, 11, 95, horizontal);
    for (const int frame : {0, 1, 2, 95}) {
      editor.BlitFrame(strip, {10, 10, 16, 21}, frame);
      // Frames count from 1, and 0 is drawn as the first. Looking at two opposite corners catches
      // an offset of a single pixel.
      EXPECT_EQ(FrameAt(10, 10), std::max(frame, 1));
      EXPECT_EQ(FrameAt(15, 20), std::max(frame, 1));
    }
  }
}

TEST_F(Drawing, BlitsKeepToTheAreaBeingRedrawnWithoutShiftingTheImage) {
  editor.RedrawArea({12, 14, 15, 18});
  // Frames one pixel high make the rows of the image count from 1. Row 14 of the editor is the
  // fifth of the image, so frame 5 there shows that clipping did not move the image.
  editor.BlitBitmap(MakeStrip(10, 1, 10), {10, 10, 20, 20}, 0, 0);
  editor.BlitBitmap(MakeStrip(10, 1, 10), {50, 50, 60, 60}, 0, 0);
  EXPECT_EQ(Ink(), (IBox{12, 14, 15, 18}));
  EXPECT_EQ(FrameAt(12, 14), 5);
}

TEST_F(Drawing, AnImageIsLoadedOnceAndOneThatIsMissingDrawsNothing) {
  const IBitmapRef first = editor.LoadImageStrip(9001, "resources/img/zs_tick.png", 2);
  WindowlessEditor other(plug, 1, 1, 0);
  EXPECT_EQ(other.LoadImageStrip(9001, "resources/img/zs_tick.png").image, first.image);
  // The second editor found the image in the shared cache under its number and loaded nothing
  // itself.
  EXPECT_EQ(other.imagesLoaded, 0);
  EXPECT_EQ(first.FrameBoxAt(0, 0), (IBox{0, 0, 12, 12}));
  IGraphics::DropCachedImage(first);
  // With the image dropped from the cache, the same request has to load it again.
  other.LoadImageStrip(9001, "resources/img/zs_tick.png");
  EXPECT_EQ(other.imagesLoaded, 1);

  const IBitmapRef missing = editor.LoadImageStrip(9002, "resources/img/none.png", 2);
  // A missing image can still be scaled, cropped and drawn, so callers need not check for it. A
  // masked blit also draws nothing if just its other images are missing.
  editor.BlitFrame(IGraphics::ScaleImage(missing, 9, 9), kWholeEditor, 2);
  editor.BlitRotated(IGraphics::CropImage(missing, {0, 0, 9, 9}), 50, 50, 1);
  editor.BlitRotatedMasked(MakeStrip(9, 9, 1), missing, missing, 0, 0, 1);
  EXPECT_TRUE(Ink().IsEmpty());
}

TEST_F(Drawing, ScaledAndCroppedImagesBelongToTheCache) {
  const IBitmapRef strip = MakeStrip(4, 4, 3);
  IGraphics::DropCachedImage(strip);  // Not the cache's, so it stays.

  // The size is that of the whole strip: three frames of 4 by 4 become three of 8 by 8.
  const IBitmapRef scaled = IGraphics::ScaleImage(strip, 8, 24);
  IGraphics::KeepImageCached(scaled);
  editor.BlitFrame(scaled, scaled.FrameBoxAt(0, 0), 2);
  EXPECT_EQ(Ink(), (IBox{0, 0, 8, 8}));
  EXPECT_EQ(FrameAt(4, 4), 2);

  Repaint();
  // Rows 4 to 7 belong to frame 2. The cut from 7 to 11 therefore starts with its last row and
  // goes on with frame 3.
  editor.BlitBitmap(IGraphics::CropImage(strip, {1, 7, 3, 12}), kWholeEditor, 0, 0);
  EXPECT_EQ(Ink(), (IBox{0, 0, 2, 5}));
  EXPECT_EQ(FrameAt(0, 0), 2);
  EXPECT_EQ(FrameAt(0, 1), 3);
}

TEST_F(Drawing, TextIsDrawnAndMeasuredAtThePlaceOfItsAlignment) {
  // "abc" is 18 pixels wide and 12 high. In a box from 10 to 90 it starts at 10, at 50 - 9 = 41 or
  // at 90 - 18 = 72.
  const struct {
    ETextAlign align;
    IBox expected;
  } cases[] = {{ETextAlign::Near, {10, 20, 28, 32}},
               {ETextAlign::Centre, {41, 20, 59, 32}},
               {ETextAlign::Far, {72, 20, 90, 32}}};
  for (const auto& c : cases) {
    Repaint();
    ITextStyle style{.colour = IArgb::Red, .align = c.align};
    IBox box{10, 20, 90, 40};
    // Measuring shrinks the box it is given to the text, so it works on a copy; drawing must leave
    // its box alone.
    IBox measured = box;
    EXPECT_TRUE(editor.MeasureTextBox(style, "abc", measured));
    EXPECT_EQ(measured, c.expected);
    EXPECT_TRUE(Ink().IsEmpty());

    EXPECT_TRUE(editor.RenderText(style, "abc", box));
    EXPECT_EQ(Ink(), c.expected);
    EXPECT_EQ(box, (IBox{10, 20, 90, 40}));
  }
}

TEST_F(Drawing, TextTakesItsColoursAlphaAndFailsWithoutAFont) {
  IBox box = kWholeEditor;
  ITextStyle faint{.colour = {128, 200, 0, 0}};
  editor.RenderText(faint, "a", box);
  // Half of the red of 200 over black: 200 * 128 / 255 is about 100.
  EXPECT_NEAR(editor.ReadPixel(50, 5).red, 100, 1);

  ITextStyle missing;
  CopyText(missing.face, WindowlessEditor::kMissingFace);
  // An empty text needs no font, so it succeeds even with a face that cannot be found.
  EXPECT_TRUE(editor.RenderText(missing, "", box));
  EXPECT_FALSE(editor.RenderText(missing, "a", box));
}

TEST_F(Drawing, StylesThatDifferOnlyInColourOrQualityShareAFont) {
  // Returns the cached font itself, so equal pointers mean a shared font. Colour and quality must
  // stay out of the comparison of styles, while size, weight, orientation and face belong to it.
  const auto fontOf = [&](ITextStyle style) { return editor.ObtainFont(style); };
  const KitCachedFont* const plain = fontOf({});
  EXPECT_EQ(fontOf({.colour = IArgb::Red, .quality = EFontQuality::ClearType}), plain);
  EXPECT_NE(fontOf({.size = 13}), plain);
  EXPECT_NE(fontOf({.style = EFontStyle::Bold}), plain);
  EXPECT_NE(fontOf({.orientation = 90}), plain);
  ITextStyle lowercase;
  CopyText(lowercase.face, "verdana");
  EXPECT_NE(fontOf(lowercase), plain);
}

}  // namespace
