#include "framework/graphics/GlyphStripText.h"
#include "framework/graphics/IBitmapTextControl.h"
#include "tests/framework/graphics/EditorFixture.h"

namespace {

class GlyphStripText : public EditorFixture {
 protected:
  void Draw(const char* text, int width, ETextAlign align, bool wrap, int spacing = 0) {
    Repaint();
    DrawGlyphStripText(editor, font, {10, 10, 10 + width, 30}, {.align = align}, {}, text,
                       /*centreVertically=*/false, wrap, 6, 12, spacing);
  }

  /// The rows of cells from (16, 10), with a dot for each blank cell.
  Log ReadRows(int rows, int columns) const {
    Log text(rows, std::string(columns, '.'));
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const int frame = FrameAt(16 + 6 * column, 10 + 12 * row);
        if (frame > 0) text[row][column] = static_cast<char>(frame + 31);
      }
    }
    return text;
  }

  const IBitmapRef font = MakeStrip(6, 11, 95, /*horizontal=*/true);
};

TEST_F(GlyphStripText, PlacesTheTextByAlignmentAndSpacing) {
  const struct {
    ETextAlign align;
    int spacing;
    IBox ink;
  } cases[] = {{ETextAlign::Centre, 0, {20, 10, 50, 21}},
               {ETextAlign::Centre, 1, {20, 10, 54, 21}},
               {ETextAlign::Near, 0, {16, 10, 46, 21}},
               {ETextAlign::Far, 0, {16, 10, 46, 21}}};
  for (const auto& c : cases) {
    Draw("ABCDE", 50, c.align, /*wrap=*/false, c.spacing);
    EXPECT_EQ(Ink(), c.ink);
  }
}

TEST_F(GlyphStripText, RunsOnToOneFurtherRowOrWithWrappingToAsManyAsItNeeds) {
  Draw("ABCDEFGHIJKLMNO", 50, ETextAlign::Near, /*wrap=*/false);
  EXPECT_EQ(ReadRows(3, 7), (Log{"ABCDEF.", "GHIJKL.", "......."}));
  Draw("ABCDEFGHIJKLMNO", 50, ETextAlign::Near, /*wrap=*/true);
  EXPECT_EQ(ReadRows(3, 7), (Log{"ABCDEF.", "GHIJKL.", "MNO...."}));
}

TEST_F(GlyphStripText, LeavesTheCellOfACharacterWithoutAGlyphBlank) {
  Draw(" \t\x7F\xE9~", 50, ETextAlign::Near, /*wrap=*/false);
  EXPECT_EQ(ReadRows(1, 5), Log{" ...~"});
}

TEST_F(GlyphStripText, DrawsNothingWithoutRoomForOneGlyph) {
  for (const int width : {0, 12, 17}) {
    Draw("ABC", width, ETextAlign::Near, /*wrap=*/true);
    EXPECT_TRUE(Ink().IsEmpty()) << width;
  }
}

TEST_F(GlyphStripText, TheControlCentresItsTextVerticallyAndRedrawsOnlyAChange) {
  auto& control = Add<IBitmapTextControl>(
      IBox{10, 6, 60, 26}, ITextStyle{.align = ETextAlign::Near}, "Old", font, 6, 12);
  Repaint();
  control.ShowText("Old");
  EXPECT_FALSE(control.NeedsRedraw());
  control.ShowText("New");
  editor.Redraw();
  EXPECT_EQ(ReadRows(1, 3), Log{"New"});
  EXPECT_EQ(Ink().top, 10);
}

}  // namespace
