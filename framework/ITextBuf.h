#pragma once

#include "framework/IGrowBuf.h"
#include "framework/Text.h"

/// A growable, terminated text in the process's ANSI code page. A source text may be a part of the
/// buffer itself. A `maxLength` below 1 takes the whole source; a null source is empty.
class ITextBuf {
 public:
  explicit ITextBuf(const char* text = nullptr, int maxLength = 0);

  void Assign(const char* text, int maxLength = 0);
  void Append(const char* text, int maxLength = 0);
  /// `tailLength` is the number of characters behind `position` that are kept.
  void InsertText(int position, const char* text, int length, int tailLength);
  /// Keeps at most `maxLength` characters of the formatted text.
  ZINTRA_PRINTF(3, 4) void Printf(int maxLength, const char* format, ...);

  /// Never null.
  const char* Get() const { return buffer_.GetSize() > 0 ? buffer_.As<char>().data() : ""; }
  int GetLength() const { return buffer_.GetSize() > 0 ? buffer_.GetSize() - 1 : 0; }

 private:
  bool Holds(const char* text) const;
  void Splice(int position, const char* text, int length, int tailLength);

  IGrowBuf buffer_{IGrowBuf::kTextGranularity};
};
