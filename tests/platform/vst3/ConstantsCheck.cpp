// Every number and text that platform/vst3 declares for a host to read, against the published one.
// Our enumerations are scoped and typed where the published ones are plain enumerations carried in
// integer typedefs; the values are what count. Our copy declares only the values that the plug-in
// uses, and names some by that use. Helpers of our own (ParseId, ToResult, CopyText,
// CountSpeakers) have no published counterpart.

#include "tests/platform/vst3/Published.h"

namespace vst3_check {

#define ZS_SAME_VALUE(ours, theirs) \
  static_assert((ours) == (theirs), #ours " differs from " #theirs)
#define ZS_SAME_ENUMERATOR(ours, theirs)                                    \
  static_assert(static_cast<int64_t>(ours) == static_cast<int64_t>(theirs), \
                #ours " differs from " #theirs)
#define ZS_SAME_TEXT(ours, theirs) \
  static_assert(SameText(ours, theirs), #ours " differs from " #theirs)

// Result codes: the Windows build's values, which are COM's.
ZS_SAME_VALUE(vst3::kResultOk, published::kResultOk);
ZS_SAME_VALUE(vst3::kResultTrue, published::kResultTrue);
ZS_SAME_VALUE(vst3::kResultFalse, published::kResultFalse);
ZS_SAME_VALUE(vst3::kNotImplemented, published::kNotImplemented);
ZS_SAME_VALUE(vst3::kNoInterface, published::kNoInterface);
ZS_SAME_VALUE(vst3::kInvalidArgument, published::kInvalidArgument);
ZS_SAME_VALUE(vst3::kOutOfMemory, published::kOutOfMemory);
ZS_SAME_VALUE(vst3::kInternalError, published::kInternalError);

// The factory and its classes.
ZS_SAME_VALUE(vst3::kManyInstances, published::PClassInfo::kManyInstances);
ZS_SAME_TEXT(vst3::kAudioModuleCategory, kVstAudioEffectClass);
ZS_SAME_VALUE(vst3::kSimpleModeSupported, published::Vst::kSimpleModeSupported);
ZS_SAME_VALUE(vst3::PFactoryInfo::kUnicode, published::PFactoryInfo::kUnicode);

// Buses.
ZS_SAME_ENUMERATOR(vst3::EMediaType::Audio, published::Vst::kAudio);
ZS_SAME_ENUMERATOR(vst3::EMediaType::Event, published::Vst::kEvent);
ZS_SAME_ENUMERATOR(vst3::EBusDirection::Input, published::Vst::kInput);
ZS_SAME_ENUMERATOR(vst3::EBusDirection::Output, published::Vst::kOutput);
ZS_SAME_ENUMERATOR(vst3::EBusType::Main, published::Vst::kMain);
ZS_SAME_VALUE(vst3::BusInfo::kDefaultActive, published::Vst::BusInfo::kDefaultActive);

// Speaker arrangements.
ZS_SAME_VALUE(vst3::kEmptyArrangement, published::Vst::SpeakerArr::kEmpty);
ZS_SAME_VALUE(vst3::kMono, published::Vst::SpeakerArr::kMono);
ZS_SAME_VALUE(vst3::kStereo, published::Vst::SpeakerArr::kStereo);
ZS_SAME_VALUE(vst3::kStereoWithSurround, published::Vst::SpeakerArr::k30Music);
ZS_SAME_VALUE(vst3::kAmbisonic, published::Vst::SpeakerArr::kAmbi1stOrderACN);
ZS_SAME_VALUE(vst3::kSurround50, published::Vst::SpeakerArr::k50);
ZS_SAME_VALUE(vst3::kSurround51, published::Vst::SpeakerArr::k51);

// Processing.
ZS_SAME_ENUMERATOR(vst3::EProcessMode::RealTime, published::Vst::kRealtime);
ZS_SAME_ENUMERATOR(vst3::EProcessMode::Offline, published::Vst::kOffline);
ZS_SAME_ENUMERATOR(vst3::ESampleSize::Float32, published::Vst::kSample32);
ZS_SAME_ENUMERATOR(vst3::ESampleSize::Float64, published::Vst::kSample64);
ZS_SAME_VALUE(vst3::ProcessContext::kPlaying, published::Vst::ProcessContext::kPlaying);
ZS_SAME_VALUE(vst3::ProcessContext::kCycleActive, published::Vst::ProcessContext::kCycleActive);
ZS_SAME_ENUMERATOR(vst3::EEventType::NoteOn, published::Vst::Event::kNoteOnEvent);
ZS_SAME_ENUMERATOR(vst3::EEventType::NoteOff, published::Vst::Event::kNoteOffEvent);

// Parameters, units and the host's side of edits.
ZS_SAME_VALUE(vst3::ParameterInfo::kCanAutomate, published::Vst::ParameterInfo::kCanAutomate);
ZS_SAME_VALUE(vst3::ParameterInfo::kIsList, published::Vst::ParameterInfo::kIsList);
ZS_SAME_VALUE(vst3::ParameterInfo::kIsProgramChange,
              published::Vst::ParameterInfo::kIsProgramChange);
ZS_SAME_VALUE(vst3::ParameterInfo::kIsBypass, published::Vst::ParameterInfo::kIsBypass);
ZS_SAME_VALUE(vst3::kRootUnitId, published::Vst::kRootUnitId);
ZS_SAME_VALUE(vst3::kNoParentUnitId, published::Vst::kNoParentUnitId);
ZS_SAME_VALUE(vst3::kNoProgramListId, published::Vst::kNoProgramListId);
ZS_SAME_VALUE(vst3::IComponentHandler::kParamValuesChanged, published::Vst::kParamValuesChanged);
ZS_SAME_VALUE(vst3::IComponentHandler::kLatencyChanged, published::Vst::kLatencyChanged);

// Streams, texts and the editor.
ZS_SAME_ENUMERATOR(vst3::ESeekMode::FromStart, published::IBStream::kIBSeekSet);
ZS_SAME_ENUMERATOR(vst3::ESeekMode::FromCurrent, published::IBStream::kIBSeekCur);
ZS_SAME_ENUMERATOR(vst3::ESeekMode::FromEnd, published::IBStream::kIBSeekEnd);
ZS_SAME_VALUE(vst3::kStringSize, std::extent_v<published::Vst::String128>);
ZS_SAME_TEXT(vst3::kEditorViewName, published::Vst::ViewType::kEditor);
ZS_SAME_TEXT(vst3::kPlatformTypeHwnd, published::kPlatformTypeHWND);

}  // namespace vst3_check
