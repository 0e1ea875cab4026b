#include "platform/imaging/Blender.h"

#include <algorithm>
#include <cmath>

namespace imaging {
namespace {

constexpr uint32_t kFull = Blender::kFull;
constexpr uint32_t kAlphaBits = 0xFF000000;
constexpr uint32_t kEvenChannels = 0x00FF00FF;

/// Divides each half of the word by 255, to the nearest. A half holds at most 255 x 255.
constexpr uint32_t DivideHalves(uint32_t halves) {
  halves += 0x00800080;
  return (halves + (halves >> 8 & kEvenChannels)) >> 8 & kEvenChannels;
}

constexpr uint32_t Scale(uint32_t channel, uint32_t opacity) {
  return DivideHalves(channel * opacity);
}

/// Two channels per multiplication: this is the inner loop of every redraw.
constexpr uint32_t Mix(uint32_t dest, uint32_t source, uint32_t opacity) {
  const uint32_t rest = kFull - opacity;
  const uint32_t even = (source & kEvenChannels) * opacity + (dest & kEvenChannels) * rest;
  const uint32_t odd = (source >> 8 & kEvenChannels) * opacity + (dest >> 8 & kEvenChannels) * rest;
  return DivideHalves(even) | DivideHalves(odd) << 8;
}

constexpr uint32_t Add(uint32_t dest, uint32_t source) { return dest + source; }

constexpr uint32_t Dodge(uint32_t dest, uint32_t source) {
  return dest * kFull / std::max(kFull - source, 1U);
}

template <uint32_t (*Operation)(uint32_t, uint32_t)>
constexpr uint32_t Brighten(uint32_t dest, uint32_t source, uint32_t opacity) {
  uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t channel =
        Operation(dest >> shift & kFull, Scale(source >> shift & kFull, opacity));
    result |= std::min(channel, kFull) << shift;
  }
  return result;
}

}  // namespace

Blender::Blender(const Blend& blend)
    : operation_(blend.mode & kModeOperationMask),
      usesSourceAlpha_((blend.mode & kModeSourceAlpha) != 0),
      weight_(ToCoverage(blend.weight)) {}

void Blender::Apply(uint32_t& dest, uint32_t source, uint32_t coverage) const {
  uint32_t opacity = Scale(weight_, coverage);
  if (usesSourceAlpha_) {
    opacity = Scale(opacity, source >> 24);
    source |= kAlphaBits;
  }
  if (operation_ == kModeAdd) {
    dest = Brighten<Add>(dest, source, opacity);
  } else if (operation_ == kModeDodge) {
    dest = Brighten<Dodge>(dest, source, opacity);
  } else {
    dest = Mix(dest, source, opacity);
  }
}

void Blender::ApplyRow(uint32_t* dest, const uint32_t* source, int count) const {
  if (Replaces() && !usesSourceAlpha_) {
    std::copy_n(source, count, dest);
  } else if (operation_ == kModeCopy && usesSourceAlpha_) {
    // Free of branches, so that the compiler can work on several pixels at once.
    const uint32_t weight = weight_;
    for (int i = 0; i < count; ++i) {
      dest[i] = Mix(dest[i], source[i] | kAlphaBits, Scale(source[i] >> 24, weight));
    }
  } else {
    for (int i = 0; i < count; ++i) Apply(dest[i], source[i]);
  }
}

void Blender::FillRow(uint32_t* dest, uint32_t colour, int count) const {
  if (Replaces() && (!usesSourceAlpha_ || colour >= kAlphaBits)) {
    std::fill_n(dest, count, colour);
  } else {
    for (int i = 0; i < count; ++i) Apply(dest[i], colour);
  }
}

uint32_t Blender::ToCoverage(double share) {
  return share > 0 ? static_cast<uint32_t>(std::lround(std::min(share, 1.0) * kFull)) : 0;
}

}  // namespace imaging
