/*
 * Reads a file up to a size limit, and replaces a file by way of a temporary one. The new bytes
 * are written, flushed and closed under the temporary name before the move over the target, and a
 * failure on the way removes the temporary file.
 */
#include "framework/Files.h"

#include <cstdio>
#include <memory>
#include <string>

#include "framework/System.h"

namespace {

// The unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool Exists(const std::string& path) { return File(std::fopen(path.c_str(), "rb")) != nullptr; }

std::string UnusedPathBeside(const char* path) {
  // For "a.bin" this tries "a.bin.tmp", then "a.bin.tmp~", and so on.
  std::string candidate = std::string(path) + ".tmp";
  while (Exists(candidate)) candidate += '~';
  return candidate;
}

// Closes the file whatever happened before. Empty input skips fwrite, which would answer 0 items
// and look like a failure.
bool WriteAndClose(std::FILE* file, std::span<const uint8_t> bytes) {
  const bool written =
      (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) && FlushToDisk(file);
  return std::fclose(file) == 0 && written;
}

}  // namespace

EFileResult ReadFileBytes(const char* path, int maxSize, IStateChunk& bytes) {
  const File file(std::fopen(path, "rb"));
  if (!file) return EFileResult::Unreadable;

  // One byte more than allowed shows a file that is too long, whatever its length.
  bytes.ResizeZeroFilled(maxSize + 1);
  // A size still within the limit means that the buffer could not grow.
  if (bytes.GetSize() <= maxSize) return EFileResult::Unreadable;
  const size_t size = std::fread(bytes.GetBytes().data(), 1, bytes.GetSize(), file.get());
  bytes.ResizeZeroFilled(static_cast<int>(size));

  if (std::ferror(file.get())) return EFileResult::Unreadable;
  // With a limit of 100, a file of 100 bytes is Ok, while one of 5000 fills all 101 bytes and is
  // TooLarge.
  return bytes.GetSize() > maxSize ? EFileResult::TooLarge : EFileResult::Ok;
}

EFileResult ReplaceFileBytes(const char* path, std::span<const uint8_t> bytes) {
  const std::string temporary = UnusedPathBeside(path);
  std::FILE* const file = std::fopen(temporary.c_str(), "wb");
  if (!file) return EFileResult::Unwritable;
  if (WriteAndClose(file, bytes) && MoveOverFile(temporary.c_str(), path)) return EFileResult::Ok;

  std::remove(temporary.c_str());
  return EFileResult::Unwritable;
}
