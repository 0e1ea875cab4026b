/*
 * Draws the partials as vertical bars beneath one amplitude profile, or two in dual mode. The
 * setters leave plain values in relaxed variables; Render reads them, brings the curves up to date
 * and then paints. Bars take their pitch and amplitude from the engine's displays, and their
 * height limit from the curve, so the curves have to be updated first.
 */
#include "plugin/editor/ZSVis.h"

#include <algorithm>
#include <array>

#include "dsp/ZSEngine.h"
#include "framework/graphics/IGraphics.h"

namespace {

constexpr IArgb kProfileColour{255, 100, 100, 100};
constexpr IBlend kFillBlend{EBlendKind::SourceAlpha, 0.25F};
constexpr IBlend kLineBlend{EBlendKind::SourceAlpha, 0.5F};
// The number of slices aimed at; rounding the slice width down can give more.
constexpr int kFillSlices = 64;
// In pixels: between the top edge and the profile, and between the profile and a bar.
constexpr int kHeadroom = 2;
// Lower than the highest audible pitch, so partials from 120 up to 127 lie outside the box and are
// not drawn.
constexpr float kRightEdgePitch = 120.0F;
// The engine silences a partial at or beyond this, as it does at or below 0.
constexpr float kHighestPitch = 127.0F;

IArgb GrayForAmplitude(float amplitude) {
  // Amplitudes from 0 to 1 map to grays from 200 to 255, so even a faint bar stays light.
  const auto level = static_cast<int>(amplitude * 55 + 200);
  return {255, level, level, level};
}

}  // namespace

ZSVis::ZSVis(DrovaBase* plug, IBox box, const ZSEngine& engine, ZSHelpPanel* helpPanel,
             const char* helpText)
    : ZSBaseControl(plug, box, kNoParameter, {}, "", ETextAlign::Centre, helpPanel, helpText),
      engine_(engine),
      leftProfile_(box.Width(), box.Height() - kHeadroom),
      rightProfile_(box.Width(), box.Height() - kHeadroom) {}

bool ZSVis::Render(IGraphics& graphics) {
  // Read once, so that a switch by another thread during drawing cannot pair a fill with a missing
  // outline or use a curve that was not updated.
  const bool dual = dual_;
  leftProfile_.Update(offset_, shape_);
  if (dual) rightProfile_.Update(detune_ + offset_, shape_);

  // The paint order sets the layers: fills at the back with the left over the right, then bars,
  // then outlines on top.
  if (dual) FillProfile(graphics, rightProfile_);
  FillProfile(graphics, leftProfile_);
  DrawBars(graphics, engine_.GetLeftDisplay(), leftProfile_, ESide::Left);
  if (dual) DrawBars(graphics, engine_.GetRightDisplay(), rightProfile_, ESide::Right);
  OutlineProfile(graphics, leftProfile_);
  if (dual) OutlineProfile(graphics, rightProfile_);
  return true;
}

void ZSVis::UpdateProfileCurves(float offset, float shape, float detune) {
  offset_ = offset;
  shape_ = shape;
  detune_ = detune;
}

// Caps the count at the number of partials there can be, because DrawBars uses it as its index
// limit.
void ZSVis::SetPartialCount(int count) { partialCount_ = std::min(count, kMaxPartials); }

void ZSVis::FillProfile(IGraphics& graphics, const ZSProfileCurve& profile) const {
  const IBox& box = GetDrawBox();
  const int base = box.bottom - 1;
  // A box of 64 pixels or more keeps this at 1 or above; at 0 the loop would never advance. A
  // width of 200 gives slices of 3, and 66 of them cover 198 columns, leaving the last two
  // unfilled.
  const int sliceWidth = box.Width() / kFillSlices;
  for (int first = 0; first + sliceWidth <= box.Width(); first += sliceWidth) {
    const int last = first + sliceWidth - 1;
    // Corners run from top left to top right, then back along the base, so each slice slopes
    // between its two profile heights.
    const std::array xs{box.left + first, box.left + last, box.left + last, box.left + first};
    const std::array ys{base - static_cast<int>(profile.HeightAt(first)),
                        base - static_cast<int>(profile.HeightAt(last)), base, base};
    graphics.PaintPolygon(kProfileColour, xs, ys, kFillBlend);
  }
}

void ZSVis::DrawBars(IGraphics& graphics, const ZSPartialDisplay& partials,
                     const ZSProfileCurve& profile, ESide side) const {
  const IBox& box = GetDrawBox();
  const auto base = static_cast<float>(box.bottom - 1);
  const int count = partialCount_;
  for (int i = 0; i < count; ++i) {
    const auto pitch = static_cast<float>(partials.GetPitch(i));
    // Written as a negated range so that a pitch that is not a number is skipped as well.
    if (!(pitch > 0 && pitch < kHighestPitch)) continue;
    // Pitch is spread evenly over the width: in a box 240 pixels wide, pitch 60 lies 120 pixels
    // from the left edge.
    const float x =
        static_cast<float>(box.Width()) * (pitch / kRightEdgePitch) + static_cast<float>(box.left);
    const int column = static_cast<int>(x) - box.left;
    // HeightAt does not check its column, so this has to come before the profile is read.
    if (column >= box.Width()) continue;

    const auto amplitude = static_cast<float>(partials.GetAmplitude(i));
    // The bar ends at least 2 pixels below the profile: in a box 102 high, amplitude 1 asks for
    // 100, but a profile of 60 limits it to 58. Near the profile's foot the limit turns negative
    // and the bar is dropped.
    const float height = std::min(static_cast<float>(box.Height() - kHeadroom) * amplitude,
                                  profile.HeightAt(column) - kHeadroom);
    if (!(height > 0)) continue;
    const IArgb colour = side == ESide::Left ? GrayForAmplitude(amplitude) : IArgb::Red;
    graphics.StrokeLine(colour, x, base - height, x, base, kLineBlend);
  }
}

void ZSVis::OutlineProfile(IGraphics& graphics, const ZSProfileCurve& profile) const {
  const IBox& box = GetDrawBox();
  const auto base = static_cast<float>(box.bottom - 1);
  for (int i = 0; i < box.Width(); ++i) {
    // One point for each column, so steep parts of the curve show gaps between points.
    graphics.PlotPoint(IArgb::Black, static_cast<float>(box.left + i), base - profile.HeightAt(i),
                       kLineBlend);
  }
}
