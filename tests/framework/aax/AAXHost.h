#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "framework/Text.h"
#include "platform/aax/AAXEntryPoints.h"
#include "platform/aax/AAX_CEffectGUI.h"
#include "tests/framework/aax/RecordedCollection.h"

template <typename T>
using ACFHandle = std::unique_ptr<T, ACFReleaser>;
using Channels = std::vector<std::vector<float>>;

/// A module's entry points, whether linked in or found in a DLL.
struct AAXExports {
  decltype(&ACFGetSDKVersion) getVersion;
  decltype(&ACFRegisterPlugin) registerPlugin;
  decltype(&ACFRegisterComponent) registerComponent;
  decltype(&ACFStartup) startup;
  decltype(&ACFGetClassFactory) getClassFactory;
  decltype(&ACFShutdown) shutdown;
  decltype(&ACFCanUnloadNow) canUnloadNow;
};

/// Starts a module and takes its description. At the end it checks that the module can unload.
class AAXHost {
 public:
  explicit AAXHost(const AAXExports& exports);
  AAXHost(const AAXHost&) = delete;
  AAXHost& operator=(const AAXHost&) = delete;
  ~AAXHost();

  CACFUnknown* Create(EAAXObjectKind kind);

  RecordedCollection description;

 private:
  AAXExports exports_;
  AAX_IClassFactory* factory_ = nullptr;
};

/// The host's frame around an editor. It notes each click that it is offered, as "id:modifiers".
struct FakeContainer : AAX_IViewContainer {
  explicit FakeContainer(void* nativeWindow) : window(nativeWindow) {}

  void* GetNativeWindow() const override { return window; }
  uint32_t GetModifiers() const override { return modifiers; }
  AAXResult RequestViewSize(const AAXPoint& size) override;
  AAXResult OfferClick(const char* id, uint32_t keys) override;

  void* window;
  uint32_t modifiers = 0;
  bool takesClicks = false;
  std::vector<std::string> offers;
  std::vector<std::pair<float, float>> sizeRequests;
};

/// A chunk record in memory of exactly its size.
class ChunkRecord {
 public:
  static constexpr uint32_t kPlugCode = FourCharCode("Qvmx");

  explicit ChunkRecord(std::span<const uint8_t> data);

  HostChunk& Get() { return *reinterpret_cast<HostChunk*>(bytes_.data()); }

 private:
  std::vector<uint8_t> bytes_;
};

/// One instance on a track, with everything that the host provides for it. Like a real host, it
/// sends each value that it records straight back. Its transport loops in 7/8 at 90 beats a minute.
class AAXTrack : AAX_IController, AAX_IAutomation, AAX_ITransport, AAX_IMidiNode {
 public:
  enum EComponent { kMono, kMonoToStereo, kStereo };

  /// One block, laid out from the description alone, as a host would. It can then be run with
  /// none of the host's work around it.
  class Block {
   public:
    /// `inputs` has a buffer for each channel of the input stem.
    Block(AAXTrack& track, Channels inputs, std::vector<AAXMidiPacket> midi);
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    /// [audio thread]
    void Run();

    Channels outputs;

   private:
    AAXTrack& track_;
    Channels inputs_;
    std::vector<AAXMidiPacket> midi_;
    std::vector<float*> inputPointers_, outputPointers_;
    int32_t frames_;
    std::vector<void*> context_;
  };

  explicit AAXTrack(AAXHost& host, int component = kStereo, float sampleRate = 44100);

  ACFHandle<AAX_IEffectGUI> MakeGUI();
  /// One block. `inputs` has a buffer for each channel of the input stem.
  Channels Render(Channels inputs, std::vector<AAXMidiPacket> midi = {});
  AAXResult Automate(const char* id, double normalized) const;
  double ValueOf(const char* id) const;
  std::vector<uint8_t> Save() const;
  AAXResult Restore(std::span<const uint8_t> state) const;
  bool Matches(std::span<const uint8_t> state) const;
  int CountInputs() const { return AAXChannelsOfStem(GetInputStemFormat()); }

  /// What the plug-in told the host, as "touch 3", "value 3", "release 3" and "latency 8". These
  /// two are filled from any thread.
  std::vector<std::string> told;
  std::vector<std::string> changedData;
  bool echoes = true;
  /// For a host that waits for something before it takes what it is told, and before each service
  /// that the render callback asks of it. [the calling thread]
  std::function<void()> beforeTaking;
  std::function<void()> inRenderService;
  ACFHandle<AAX_CEffectParameters> effect;

 private:
  float GetSampleRate() const override { return sampleRate_; }
  uint32_t GetInputStemFormat() const override { return Serve(component_.properties.at(51)); }
  uint32_t GetOutputStemFormat() const override { return Serve(component_.properties.at(52)); }
  AAXResult ReportLatency(int32_t samples) override;
  AAXResult NoteDataChanged(const char* id) override;

  AAXResult BeginGesture(const char* id) override { return Tell("touch ", id); }
  AAXResult RecordValue(const char* id, double normalized) override;
  AAXResult EndGesture(const char* id) override { return Tell("release ", id); }
  AAXResult Tell(const char* what, const std::string& detail);

  double GetTempo() const override { return 90; }
  bool IsPlaying() const override { return true; }
  void GetMeter(int32_t& numerator, int32_t& denominator) const override;
  int64_t GetTickPosition() const override { return 1440000; }
  int64_t GetSampleLocation() const override { return 0x100000005; }
  bool GetLoop(int64_t& startTick, int64_t& endTick) const override;

  AAXMidiBuffer GetBuffer() const override { return Serve(midi_); }
  AAX_ITransport* GetTransport() override { return Serve(this); }
  template <typename T>
  T Serve(T answer) const {
    if (inRenderService) inRenderService();
    return answer;
  }

  AAXHost& host_;
  const RecordedComponent& component_;
  float sampleRate_;
  AAXMidiBuffer midi_;
  std::map<int, std::vector<uint8_t>> privateData_;
  std::mutex toldLock_;
};
