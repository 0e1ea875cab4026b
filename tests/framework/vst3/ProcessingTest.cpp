/*
 * Drives the plug-in as a host does while it plays: it arranges buses, sets up a sample size,
 * queues automation and notes, and compares what the blocks give back. Queued changes take effect
 * in the next block processed, so they come before the render that is to show them. Bypass hands
 * the input back unchanged, which lets tests compare buffers exactly; where the samples cannot be
 * foretold, the peak tells sound from silence.
 */
#include "tests/framework/vst3/Vst3Test.h"

namespace {

using enum vst3::EBusDirection;
using enum vst3::EMediaType;
using enum vst3::ESampleSize;
using testing::Each;

/// Longer than a mode fade and the glide of the levels.
constexpr int kSettlingFrames = 8192;

class Vst3Processing : public Vst3Test {
 protected:
  // Describes the first bus of a kind by its name and channel count, as in "MIDI Input 1" for one
  // channel of "MIDI Input", or answers "none" if the plug-in refuses. It also checks that the bus
  // is active by default.
  std::string DescribeBus(vst3::EMediaType type, vst3::EBusDirection direction) {
    vst3::BusInfo info;
    if (component_.getBusInfo(type, direction, 0, &info) != vst3::kResultOk) return "none";
    EXPECT_EQ(info.flags, vst3::BusInfo::kDefaultActive);
    return vst3::Narrow(info.name.data()) + " " + std::to_string(info.channelCount);
  }

  /// The left output's peak over some frames without input.
  double Listen(int frames = kSettlingFrames) {
    // The instance carries on from call to call, so a test can use one call to let the sound
    // settle and measure in the next.
    return Peak(Render(plugin_, Channels<float>(2, std::vector<float>(frames)), 2)[0]);
  }

  /// From a new instance.
  template <class Sample>
  Channels<Sample> RenderPhaser(AudioSettings settings, const Channels<Sample>& input,
                                int callSize = 512) {
    HostedPlugin plugin(*module_.Factory());
    // The sample size follows the template argument, whatever the caller's settings say.
    settings.sampleSize = kSampleSizeOf<Sample>;
    plugin.Start(settings);
    plugin.SelectPreset(kPhaserPreset);
    // Queued after the preset, whose recall could otherwise set the depth again. Without the
    // noise, renders from separate instances can be compared sample by sample.
    plugin.Automate(kNoiseModDepth, 0);
    return Render(plugin, input, settings.outputs, callSize);
  }
};

TEST_F(Vst3Processing, StartsInStereoAndTakesOnlyItsThreeChannelConfigurations) {
  EXPECT_EQ(DescribeBus(Event, Input), "MIDI Input 1");
  EXPECT_EQ(DescribeBus(Event, Output), "none");
  const struct {
    vst3::SpeakerArrangement input, output;
    bool accepted;
    const char* buses;
  } cases[] = {{vst3::kStereo, vst3::kMono, false, "Main Input 2, Output 2"},
               {vst3::kSurround51, vst3::kSurround51, false, "Main Input 2, Output 2"},
               {vst3::kMono, vst3::kStereo, true, "Input 1, Output 2"},
               {vst3::kMono, vst3::kMono, true, "Input 1, Output 1"},
               {vst3::kStereo, vst3::kStereo, true, "Input 2, Output 2"}};
  for (const auto& c : cases) {
    EXPECT_EQ(processor_.setBusArrangements(&c.input, 1, &c.output, 1), vst3::ToResult(c.accepted));
    EXPECT_EQ(DescribeBus(Audio, Input) + ", " + DescribeBus(Audio, Output), c.buses);
    vst3::SpeakerArrangement arrangement = 0;
    processor_.getBusArrangement(Input, 0, &arrangement);
    EXPECT_EQ(arrangement, c.accepted ? c.input : vst3::kStereo);
  }
  EXPECT_EQ(processor_.setBusArrangements(nullptr, 0, nullptr, 0), vst3::kResultFalse);
}

TEST_F(Vst3Processing, BothSampleSizesGiveTheSameSoundInEveryConfiguration) {
  // Mono to mono, mono to stereo and, with the defaults, stereo to stereo.
  for (const AudioSettings& settings :
       {AudioSettings{.inputs = 1, .outputs = 1}, {.inputs = 1}, {}}) {
    const auto floats = RenderPhaser(settings, TestSignal<float>(settings.inputs, 4096));
    const auto doubles = RenderPhaser(settings, TestSignal<double>(settings.inputs, 4096));
    // Render fills its output with 9 beforehand, so a peak below that shows that the samples were
    // written, and one above 0.01 that there is sound.
    EXPECT_THAT(Peak(floats[0]), testing::AllOf(testing::Gt(0.01), testing::Lt(9)));
    for (int channel = 0; channel < settings.outputs; ++channel) {
      // The doubles are rounded to float first, so the two renders may differ only by that
      // rounding.
      EXPECT_EQ(floats[channel],
                std::vector<float>(doubles[channel].begin(), doubles[channel].end()));
    }
  }
}

TEST_F(Vst3Processing, ACallLongerThanAnnouncedSoundsLikeSeveralBlocks) {
  const auto input = TestSignal<float>(2, 4000);
  // 4000 frames are 62 blocks of 64 and a rest of 32, so the long call has to cope with a short
  // last piece too.
  EXPECT_EQ(RenderPhaser({.blockSize = 64}, input, 4000),
            RenderPhaser({.blockSize = 64}, input, 64));
}

TEST_F(Vst3Processing, RefusesAnUnusableSetUpAndKeepsTheLastOne) {
  plugin_.Start({.sampleSize = Float64});
  // Each row spoils one field: an unknown sample size, an empty block, and a rate that is too low,
  // not a number or infinite. NaN needs a row of its own, since every ordering comparison with it
  // is false.
  const vst3::ProcessSetup cases[] = {{{}, vst3::ESampleSize{2}, 512, 44100},
                                      {{}, Float32, 0, 44100},
                                      {{}, Float32, 512, 199},
                                      {{}, Float32, 512, kNaN},
                                      {{}, Float32, 512, INFINITY}};
  for (const auto& setup : cases) EXPECT_EQ(processor_.setupProcessing(&setup), vst3::kResultFalse);
  plugin_.Automate(kBypass, 1);
  // Exact doubles come back, so the 64-bit set-up made before the refusals is still in force.
  EXPECT_EQ(Render(plugin_, TestSignal<double>(2, 512), 2), TestSignal<double>(2, 512));
}

/// One block, in buffers that each have a guard zone of as many samples behind them. Answers the
/// output buffers with their guard zones, where the plug-in may write nothing. The input's guard
/// zones hold other values, so that what is read from them shows where it is written.
template <class Sample>
Channels<Sample> RenderGuarded(HostedPlugin& plugin, Channels<Sample> input, int outputs) {
  // Taken before the buffers grow: 64 frames make buffers of 128, with the guard zone from index
  // 64 on.
  const int frames = static_cast<int>(input[0].size());
  for (auto& channel : input) channel.resize(2 * frames, 7);
  Channels<Sample> output(outputs, std::vector<Sample>(2 * frames, 9));
  std::vector<Sample*> from;
  std::vector<Sample*> to;
  for (auto& channel : input) from.push_back(channel.data());
  for (auto& channel : output) to.push_back(channel.data());
  // The plug-in is told of the frames only, not of the guard zones behind them.
  EXPECT_EQ(plugin.Process<Sample>(from, to, frames), vst3::kResultOk);
  return output;
}

/// What a bypassed plug-in gives back of `RenderGuarded`'s input.
template <class Sample>
Channels<Sample> GuardedPassThrough(Channels<Sample> signal) {
  // The padding is the 9 with which RenderGuarded fills its output, so one comparison covers both
  // the samples passed through and the untouched guard zone.
  for (auto& channel : signal) channel.resize(2 * channel.size(), 9);
  return signal;
}

TEST_F(Vst3Processing, ReadsAndWritesEachBlockInItsOwnSampleSize) {
  // A refused set-up leaves the other size set up.
  for (const auto& [setUp, refused] : {std::pair{Float64, Float32}, {Float32, Float64}}) {
    plugin_.Start({.sampleSize = setUp});
    // Only the rate of 100 is at fault, so a plug-in that took over the sample size before it
    // checked the rate would be found out.
    const vst3::ProcessSetup tooSlow{{}, refused, 512, 100};
    EXPECT_EQ(processor_.setupProcessing(&tooSlow), vst3::kResultFalse);
    plugin_.Automate(kBypass, 1);
    // The block comes in the size that is not set up, so the plug-in has to go by the size that
    // the block states. Were 64 floats taken for doubles, they would span 128 floats and reach
    // into the guard zones.
    if (refused == Float32) {
      EXPECT_EQ(RenderGuarded(plugin_, TestSignal<float>(2, 64), 2),
                GuardedPassThrough(TestSignal<float>(2, 64)));
    } else {
      EXPECT_EQ(RenderGuarded(plugin_, TestSignal<double>(2, 64), 2),
                GuardedPassThrough(TestSignal<double>(2, 64)));
    }
  }
}

TEST_F(Vst3Processing, RefusesABlockOfAnUnknownSampleSizeAndTouchesNothing) {
  plugin_.Start();
  auto input = TestSignal<float>(2, 64);
  Channels<float> output(2, std::vector<float>(64, 9));
  std::array from = {input[0].data(), input[1].data()};
  std::array to = {output[0].data(), output[1].data()};
  vst3::AudioBusBuffers inputBus{2, 0, {from.data()}};
  vst3::AudioBusBuffers outputBus{2, 0, {to.data()}};
  plugin_.Automate(kBypass, 1);
  EXPECT_EQ(plugin_.Process({{}, vst3::ESampleSize{2}, 64, 1, 1, &inputBus, &outputBus}),
            vst3::kInvalidArgument);
  EXPECT_THAT(output, Each(Each(9)));
  // The queued Bypass is not taken either: a refused block leaves the parameters as they were.
  EXPECT_EQ(controller_.getParamNormalized(kBypass), 0);
}

TEST_F(Vst3Processing, AutomationTakesTheLastPointWithinRangeAndIsHeard) {
  plugin_.Start();
  EXPECT_EQ(Listen(), 0);
  // Two points in one block, at frames 10 and 200. The later one counts, so the level ends at 0.5.
  plugin_.Automate(kWetLevel, 0, 10);
  plugin_.Automate(kWetLevel, 0.5, 200);
  // A value below the range ends at its lower limit, NaN leaves the Centre at its starting 60, and
  // an id that no parameter has is passed over.
  plugin_.Automate(kFeedback, -4);
  plugin_.Automate(kCentre, kNaN);
  plugin_.Automate(1000, 1);
  EXPECT_GT(Listen(), 0.01);
  EXPECT_DOUBLE_EQ(controller_.getParamNormalized(kWetLevel), 0.5);
  EXPECT_EQ(Plain(kFeedback), 0);
  EXPECT_DOUBLE_EQ(Plain(kCentre), 60);
}

TEST_F(Vst3Processing, ThePresetParameterRecallsByTruncationAndReadsTheCurrentPresetsStep) {
  const struct {
    double value, shape, read;
  } cases[] = {{0.999, 0.49, 31.0 / 32}, {1, 0.49, 31.0 / 32}, {0.06, 0.25, 1.0 / 32}, {0, 1, 0}};
  for (const auto& c : cases) {
    plugin_.Automate(kPreset, c.value);
    EXPECT_EQ(plugin_.Process(), vst3::kResultOk);
    EXPECT_EQ(Plain(kShape), c.shape) << c.value;
    EXPECT_EQ(controller_.getParamNormalized(kPreset), c.read) << c.value;
  }
}

// As a host does that shows the current program by the Preset parameter's value, and sends that
// value back to choose the program again.
TEST_F(Vst3Processing, ThePresetParametersValueRecallsTheSamePresetWhenSentBack) {
  const int count = static_cast<int>(plugin_.PresetNames().size());
  for (int preset = 0; preset < count; ++preset) {
    plugin_.SelectPreset(preset);
    plugin_.Process();
    const double value = controller_.getParamNormalized(kPreset);
    const std::vector<uint8_t> state = plugin_.SaveState();
    // Goes to another preset in between, from the last one round to the first, so that the saved
    // state can return only if the value recalls it.
    plugin_.SelectPreset((preset + 1) % count);
    plugin_.Process();
    plugin_.Automate(kPreset, value);
    plugin_.Process();
    EXPECT_EQ(plugin_.SaveState(), state) << preset;
    EXPECT_EQ(controller_.getParamNormalized(kPreset), value) << preset;
  }
}

TEST_F(Vst3Processing, BypassBeginsAboveAHalfAndAMissingInputReadsZeros) {
  plugin_.Start();
  plugin_.SelectPreset(kBellsPreset);
  plugin_.Automate(kBypass, 0.5);
  EXPECT_GT(Listen(), 0.01);
  plugin_.Automate(kBypass, 0.51);
  EXPECT_EQ(Render(plugin_, TestSignal<float>(2, 512), 2), TestSignal<float>(2, 512));
  // The input has one channel where the plug-in takes two. The left one passes through, and the
  // right one has to be silent rather than repeat the left or keep old samples.
  EXPECT_THAT(Render(plugin_, TestSignal<float>(1, 512), 2),
              testing::ElementsAre(TestSignal<float>(1, 512)[0], Each(0)));
}

TEST_F(Vst3Processing, NotesGateTheSoundAndNoneOutlastsOrWaitsOutABypass) {
  plugin_.Start();
  plugin_.SelectPreset(kGatedPreset);
  // The first call takes up the preset and lets what sounded before die away; only the second is
  // measured.
  Listen();
  EXPECT_LT(Listen(), 1e-6);
  plugin_.NoteOn(62, 1);
  EXPECT_GT(Listen(), 0.01);

  // These changes are all queued for the next render, at whose start bypass sets in. Note 62 ends
  // during the bypass, and note 64 begins there and is never released, yet silence is expected
  // afterwards: a bypass keeps no note for later.
  plugin_.Automate(kBypass, 1);
  plugin_.NoteOff(62);
  plugin_.NoteOn(64, 1, 100);
  Listen();
  plugin_.Automate(kBypass, 0);
  // A whole second at 44100 Hz for the sound to die away before the measurement.
  Listen(44100);
  EXPECT_LT(Listen(), 1e-6);
}

TEST_F(Vst3Processing, SurvivesCallsWithoutBusesBuffersOrSamples) {
  plugin_.Start();
  plugin_.SelectPreset(kBellsPreset);
  std::array<float*, 2> nulls{};
  // Three degrees of absence: a bus without an array of channels, a bus whose array holds null
  // pointers, and no bus at all.
  vst3::AudioBusBuffers noArray{2, 0, {nullptr}};
  vst3::AudioBusBuffers noChannels{2, 0, {nulls.data()}};
  for (vst3::AudioBusBuffers* bus :
       {&noArray, &noChannels, static_cast<vst3::AudioBusBuffers*>(nullptr)}) {
    for (const int frames : {0, -1, 600}) {
      // The count may promise a bus that is null, so neither the count nor the pointer alone tells
      // whether there is anything to use.
      for (const int buses : {0, 1}) {
        EXPECT_EQ(plugin_.Process({{}, Float32, frames, buses, buses, bus, bus}), vst3::kResultOk);
      }
    }
  }
  // The instance has to go on sounding after these calls, not merely get through them.
  EXPECT_GT(Listen(), 0.01);
}

TEST_F(Vst3Processing, AnInputBusReadsZerosWhileSwitchedOff) {
  plugin_.Start();
  plugin_.Automate(kBypass, 1);
  // The host still passes its signal in the buffers. Under bypass the output shows what the
  // plug-in took as input, here zeros.
  component_.activateBus(Audio, Input, 0, false);
  EXPECT_THAT(Render(plugin_, TestSignal<float>(2, 64), 2), Each(Each(0)));
  component_.activateBus(Audio, Input, 0, true);
  EXPECT_EQ(Render(plugin_, TestSignal<float>(2, 64), 2), TestSignal<float>(2, 64));
}

TEST_F(Vst3Processing, WritesAnOutputBusOnlyWhileActiveAndDoesNotLeaveItMarkedSilent) {
  plugin_.Start();
  component_.activateBus(Audio, Output, 0, false);
  // The 9 with which Render fills its output is still there, so nothing was written, not even
  // silence.
  EXPECT_THAT(Render(plugin_, TestSignal<float>(2, 64), 2), Each(Each(9)));

  component_.activateBus(Audio, Output, 0, true);
  std::array<float, 2> samples = {9, 9};
  std::array channels = {&samples[0], &samples[1]};
  // The flags hold one bit for each channel, so 3 marks both as silent, as if left over from an
  // earlier block. The plug-in has to clear them even though it writes zeros here.
  vst3::AudioBusBuffers bus{2, 3, {channels.data()}};
  plugin_.Process({.numSamples = 1, .numOutputs = 1, .outputs = &bus});
  EXPECT_THAT(samples, Each(0));
  EXPECT_EQ(bus.silenceFlags, 0u);
}

}  // namespace
