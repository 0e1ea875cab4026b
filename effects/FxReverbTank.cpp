#include "effects/FxReverbTank.h"

#include <cmath>
#include <numbers>

#include "effects/FxMath.h"

namespace {

constexpr double kTimeOffsetMilliseconds = 0.001;
constexpr double kAllpassGain = 0.5;
constexpr double kWanderRoomMilliseconds = 5.0;
constexpr double kWanderHertz = 1.0;
// The wander's standard deviation: it seldom leaves -1..1.
constexpr double kWanderDeviation = 0.3;
constexpr uint32_t kNoiseLevels = 32768;

// Uniform noise has a power of 1/3, of which a resonator passes pi * bandwidth / sample rate.
double WanderGain(double sampleRate) {
  return kWanderDeviation * std::sqrt(3.0 * sampleRate / (std::numbers::pi * kWanderHertz));
}

}  // namespace

// At this gain an allpass holds a frequency for a third to three times its delay, and those that it
// holds longest outlast the rest. The weight is measured.
double FxReverbTank::Times::Passage() const {
  constexpr double kAllpassWeight = 2.0;
  return firstLine + secondLine + kAllpassWeight * (firstAllpass + secondAllpass);
}

FxReverbTank::Stage::Stage(double sampleRate, double allpassMilliseconds, double lineMilliseconds)
    : allpassTime(allpassMilliseconds),
      lineTime(lineMilliseconds),
      wander(sampleRate),
      allpass(allpassTime + kWanderRoomMilliseconds, FxMillisecondsToSamples(1.0, sampleRate)),
      line(lineTime + kTimeOffsetMilliseconds, FxMillisecondsToSamples(1.0, sampleRate)) {
  allpass.SetFeedback(kAllpassGain);
  wander.SetResonance(kWanderHertz, kWanderHertz, WanderGain(sampleRate));
}

FxReverbTank::FxReverbTank(double sampleRate, const Times& times, uint32_t seed)
    : first_(sampleRate, times.firstAllpass, times.firstLine),
      damping_(sampleRate),
      second_(sampleRate, times.secondAllpass, times.secondLine),
      random_(seed) {}

double FxReverbTank::Tick(double diffused, double crossFeed, double size, double depth) {
  const Taps first = TickStage(first_, crossFeed + diffused, size, depth);
  const double damped = damping_.TickLowPass(first.line);
  const Taps second = TickStage(second_, damped, size, depth);
  end_ = FxFlush(second.line);
  return first.allpass + diffused + first.line + damped + second.allpass + end_;
}

FxReverbTank::Taps FxReverbTank::TickStage(Stage& stage, double in, double size, double depth) {
  const double wander = stage.wander.Tick(NextNoise()) * depth;
  const double smeared =
      stage.allpass.Tick(in, wander + (size * stage.allpassTime + kTimeOffsetMilliseconds));
  return {smeared, stage.line.TickWhole(smeared, size * stage.lineTime + kTimeOffsetMilliseconds)};
}

double FxReverbTank::NextNoise() {
  return static_cast<double>(random_() % kNoiseLevels) * 2.0 / kNoiseLevels - 1.0;
}
