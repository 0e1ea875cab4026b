/*
 * Runs the audio side: PrepareProcessing sizes the buffers, HandleMidiEvent queues notes, and
 * ProcessDoubleBlock copies the input, lets the engine render and measures the result. The meter
 * sums and their counter live in members, because one meter interval may span several blocks or
 * end inside one.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "plugin/ZintraSeries.h"

namespace {

constexpr double kMeterMilliseconds = 40;
constexpr double kMeterRangeInDecibels = 70;
constexpr double kMeterFloor = 0.00001;

double MeterPosition(double level) {
  if (std::isnan(level)) return 0;
  // Catches zero before the logarithm. Above the floor, a level of 0.1 is -20 dB and gives (-20 +
  // 70) / 70 = 0.71.
  if (level <= kMeterFloor) return level;
  const double decibels = 20 * std::log10(level);
  return std::clamp((decibels + kMeterRangeInDecibels) / kMeterRangeInDecibels, 0.0, 1.0);
}

}  // namespace

void ZintraSeries::PrepareProcessing() {
  const IMutexGuard guard(GetLock());
  engine_->SetSampleRate(GetSampleRate());
  // At 44100 Hz this is 1764 samples. The limit is applied to the double, since converting a value
  // too large for int is undefined.
  meterInterval_ = static_cast<int>(std::min<double>(GetSampleRate() / 1000 * kMeterMilliseconds,
                                                     std::numeric_limits<int>::max()));
  // Room for all that one block can bring, however short blocks are.
  engine_->GetMidiQueue().Resize(std::max(GetBlockSize(), 2 * IMidiInbox::kCapacity));
  ReserveInputCopy(GetBlockSize());
}

void ZintraSeries::ReserveInputCopy(int frames) {
  // Only grows, so a shorter block allocates nothing.
  inputCopy_.resize(std::max(inputCopy_.size(), 2 * static_cast<size_t>(frames)));
}

void ZintraSeries::HandleMidiEvent(const IMidiEvent& event) {
  const EMidiStatusKind kind = event.GetStatusKind();
  if (kind == EMidiStatusKind::NoteOn || kind == EMidiStatusKind::NoteOff) {
    engine_->GetMidiQueue().Add(event);
  }
}

void ZintraSeries::ProcessDoubleBlock(double** inputs, double** outputs, int frames) {
  // Comes before the pointers are taken, as resizing may move the samples. The right copy starts
  // at `frames`, so its place shifts with the block length.
  ReserveInputCopy(frames);
  double* const copies[] = {inputCopy_.data(), inputCopy_.data() + frames};
  std::copy_n(inputs[0], frames, copies[0]);
  std::copy_n(inputs[1], frames, copies[1]);

  if (IsOutputConnected(1) != stereo_) UpdateStereoState();
  engine_->Render(copies, outputs, frames);
  MeasureLevels(copies, outputs, frames);
}

void ZintraSeries::MeasureLevels(const double* const* inputs, const double* const* outputs,
                                 int frames) {
  for (int i = 0; i < frames; ++i) {
    if (meterCounter_ == 0) {
      // Runs on the frame after a full interval, so dividing by its length gives the mean absolute
      // level.
      UpdateMeters(sums_.inputLeft / meterInterval_, sums_.inputRight / meterInterval_,
                   sums_.outputLeft / meterInterval_, sums_.outputRight / meterInterval_);
      sums_ = {};
    }
    // The modulo also brings back a counter left beyond an interval that a new sample rate has
    // shortened: 1701 with an interval of 1280 goes on at 421.
    if (++meterCounter_ >= meterInterval_) meterCounter_ %= meterInterval_;
    sums_.inputLeft += std::abs(inputs[0][i]);
    sums_.inputRight += std::abs(inputs[1][i]);
    sums_.outputLeft += std::abs(outputs[0][i]);
    sums_.outputRight += std::abs(outputs[1][i]);
  }
}

void ZintraSeries::UpdateMeters(double inputLeft, double inputRight, double outputLeft,
                                double outputRight) {
  editor_->ShowLevels({MeterPosition(inputLeft), MeterPosition(inputRight),
                       MeterPosition(outputLeft), MeterPosition(outputRight),
                       engine_->GetTrigIndicator(), engine_->GetResetIndicator()});
}
