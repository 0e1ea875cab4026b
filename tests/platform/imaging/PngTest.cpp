/*
 * Tests the PNG decoder against files that libpng writes into memory on the spot, so no image
 * files are needed. One helper encodes a picture of identical rows in a chosen colour type, depth
 * and interlacing. The tests then check the decoded ARGB pixels, or that damaged, shortened or
 * oversized input yields no bitmap.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <vector>

#include "platform/imaging/Png.h"

namespace imaging {
namespace {

using Bytes = std::vector<uint8_t>;

/// Every row is `row`. A palette holds two colours, the first of them half transparent.
Bytes Encode(int width, int height, int colourType, int bitDepth, const Bytes& row,
             int interlace = PNG_INTERLACE_NONE) {
  Bytes file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const auto append = [](png_structp writer, png_bytep data, size_t count) {
    auto& out = *static_cast<Bytes*>(png_get_io_ptr(writer));
    out.insert(out.end(), data, data + count);
  };
  png_set_write_fn(png, &file, append, nullptr);
  png_set_IHDR(png, info, width, height, bitDepth, colourType, interlace, 0, 0);
  if (colourType == PNG_COLOR_TYPE_PALETTE) {
    const png_color palette[] = {{1, 2, 3}, {4, 5, 6}};
    const png_byte alpha = 0x80;
    png_set_PLTE(png, info, palette, 2);
    // The one alpha entry belongs to the first colour; PNG treats palette entries without one as
    // opaque.
    png_set_tRNS(png, info, &alpha, 1, nullptr);
  }
  png_write_info(png, info);
  // libpng wants the full set of rows again for each interlace pass: 3 rows take 3 calls plain and
  // 7 * 3 = 21 with Adam7. As the rows are identical, the same data serves them all.
  for (int rows = png_set_interlace_handling(png) * height; rows > 0; --rows) {
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return file;
}

TEST(Png, DecodesEveryColourTypeToArgb) {
  // Samples of 16 bits keep their high byte, and grey is repeated in the three colours. Packed
  // pixels start at the high bits: 0x01 at four bits is index 0 on the left, then 1.
  const struct {
    int colourType, bitDepth;
    Bytes row;
    uint32_t left, right;
  } cases[] = {
      {PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4, 5, 6, 7, 8}, 0x04010203, 0x08050607},
      {PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}, 0xFF010203, 0xFF040506},
      {PNG_COLOR_TYPE_RGB, 16, {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}, 0xFF010203, 0xFF040506},
      {PNG_COLOR_TYPE_GRAY, 1, {0b0100'0000}, 0xFF000000, 0xFFFFFFFF},
      {PNG_COLOR_TYPE_GRAY_ALPHA, 8, {1, 2, 3, 4}, 0x02010101, 0x04030303},
      {PNG_COLOR_TYPE_PALETTE, 4, {0x01}, 0x80010203, 0xFF040506},
  };
  for (const auto& c : cases) {
    // At 2 by 3 pixels, Adam7 leaves passes two to four empty, which the decoder has to cope with.
    for (const int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
      SCOPED_TRACE(testing::Message() << "case " << &c - cases << ", interlace " << interlace);
      const auto bitmap = DecodePng(Encode(2, 3, c.colourType, c.bitDepth, c.row, interlace));
      ASSERT_TRUE(bitmap);
      ASSERT_EQ(std::pair(bitmap->GetWidth(), bitmap->GetHeight()), std::pair(2, 3));
      for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(std::pair(bitmap->Row(y)[0], bitmap->Row(y)[1]), std::pair(c.left, c.right));
      }
    }
  }
}

TEST(Png, RefusesAFileThatIsCutShortOrDamagedAtAnyByte) {
  const Bytes file = Encode(2, 3, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6});
  for (size_t i = 0; i < file.size(); ++i) {
    // The lengths run from an empty file to one byte short of the whole.
    EXPECT_FALSE(DecodePng(Bytes(file.begin(), file.begin() + i))) << i;
    Bytes damaged = file;
    // One flipped bit is enough: it breaks the signature, a chunk's framing or its checksum.
    damaged[i] ^= 0x10;
    EXPECT_FALSE(DecodePng(damaged)) << i;
  }
}

TEST(Png, RefusesAnImageThatWouldExhaustMemory) {
  // 4104 pixels at one bit fill 513 bytes a row, and the equal rows compress well, yet decoding to
  // four bytes a pixel would take over 67 million bytes.
  EXPECT_FALSE(DecodePng(Encode(4104, 4104, PNG_COLOR_TYPE_GRAY, 1, Bytes(513))));
  // At 40000 pixels in total this needs little memory, so here the width alone must lead to
  // refusal.
  EXPECT_FALSE(DecodePng(Encode(40000, 1, PNG_COLOR_TYPE_GRAY, 1, Bytes(5000))));
}

}  // namespace
}  // namespace imaging
