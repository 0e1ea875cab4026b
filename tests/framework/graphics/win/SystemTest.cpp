/*
 * Checks the services the editor takes from Windows: well-known folders, images stored as
 * resources, and text drawn with GDI. The text tests paint the back buffer blue, draw into it and
 * read the pixels back, with no need for anything on the screen. InkOf turns those pixels into a
 * box that can be compared with the measured one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/imaging/KitBitmap.h"
#include "tests/framework/graphics/win/EditorRig.h"

namespace {

/// The box around everything in the back buffer that is not the blue background.
IBox InkOf(const IGraphics& editor) {
  // Right and bottom are exclusive, so a single pixel at 3,4 gives the box 3,4,4,5. The background
  // has to be painted beforehand, or old content counts as ink.
  IBox ink;
  for (int y = 0; y < editor.GetHeight(); ++y) {
    for (int x = 0; x < editor.GetWidth(); ++x) {
      if (editor.ReadPixel(x, y) != IArgb::Blue) ink = ink.Union({x, y, x + 1, y + 1});
    }
  }
  return ink;
}

TEST(SystemServices, FoldersAreThoseOfTheProgramTheModuleAndTheUser) {
  EditorRig rig;
  ITextBuf folder;
  const auto holds = [&](const std::string& rest) {
    // The two parts are joined as they are. The program and module folders must therefore end in a
    // separator, while the other two are given one here.
    return folder.GetLength() > 0 && std::filesystem::exists(folder.Get() + rest);
  };
  rig.editor->GetHostFolder(folder);
  EXPECT_TRUE(holds("graphics_win_tests.exe")) << folder.Get();
  rig.editor->GetUserDataFolder(folder);
  EXPECT_TRUE(holds("\\..\\Local")) << folder.Get();
  rig.editor->GetDesktopFolder(folder);
  EXPECT_TRUE(holds("\\..\\Desktop")) << folder.Get();

  rig.editor->DestroyEditorWindow();
  rig.editor->SetModuleInstance(GetModuleHandleA("user32.dll"));
  rig.editor->GetModuleFolder(folder);
  EXPECT_TRUE(holds("user32.dll")) << folder.Get();
}

TEST(SystemServices, LoadsOnlySoundPngResources) {
  EditorRig rig;
  const auto image = rig.editor->LoadResourceImage(1, "any.name.PNG");
  ASSERT_TRUE(image);
  EXPECT_EQ(std::pair(image->GetWidth(), image->GetHeight()), std::pair(500, 520));
  // Resource 1 has just loaded under another name, so it is the name's ending that refuses it
  // here.
  EXPECT_FALSE(rig.editor->LoadResourceImage(1, "background.bmp"));
  EXPECT_FALSE(rig.editor->LoadResourceImage(1, "png"));
  EXPECT_FALSE(rig.editor->LoadResourceImage(2, "damaged.png"));
  EXPECT_FALSE(rig.editor->LoadResourceImage(3, "missing.png"));
}

TEST(GdiText, IsDrawnWhereItWasMeasuredEvenBeyondItsBox) {
  EditorRig rig;
  for (const ETextAlign align : {ETextAlign::Near, ETextAlign::Centre, ETextAlign::Far}) {
    // Painting again removes the ink of the previous alignment.
    rig.editor->PaintBox(IArgb::Blue, {0, 0, 200, 100});
    ITextStyle style{.size = 24, .align = align};
    // At 20 by 5 pixels the box is far too small for the text, so the alignment decides to which
    // side it spills over.
    IBox box{90, 40, 110, 45};
    ASSERT_TRUE(rig.editor->RenderText(style, "HH&HH", box));
    rig.editor->MeasureTextBox(style, "HH&HH", box);
    const IBox ink = InkOf(*rig.editor);
    EXPECT_GT(box.Width(), 40);
    EXPECT_NEAR(ink.left, box.left, 4);
    EXPECT_NEAR(ink.right, box.right, 4);
    EXPECT_TRUE(box.top <= ink.top && ink.bottom <= box.bottom && ink.Height() > 10);
  }
}

TEST(GdiText, HonoursTheColoursAlphaAndTheOrientation) {
  EditorRig rig;
  rig.editor->PaintBox(IArgb::Blue, {0, 0, 200, 100});
  ITextStyle style{
      .size = 24, .colour = {128, 255, 0, 0}, .align = ETextAlign::Near, .orientation = 90};
  IBox box{90, 90, 110, 95};
  rig.editor->RenderText(style, "HHHH", box);
  const IBox ink = InkOf(*rig.editor);
  EXPECT_GT(ink.Height(), 2 * ink.Width());
  const uint32_t* const pixels = rig.editor->BackBufferPixels();
  // With opaque alpha on top, the largest number is the pixel with the most red, one that a letter
  // covers fully. Red at alpha 128 over blue leaves 128 red (0x80) and 255 - 128 = 127 blue
  // (0x7F).
  EXPECT_EQ(*std::max_element(pixels, pixels + 200 * 100), 0xFF80007FU);
}

}  // namespace
