// Every record that crosses to the host, against the published one: its size, and the offset, size
// and type of each field. The fields of each list must also fill their record in both copies, so
// that a field left out of a list shows as a gap. These records have padding only before 8-byte
// fields and at their ends, where a field of at most 4 bytes could still hide.
// RoutingInfo and the context menu's item are only named in our copy, which never reads them.

#include "tests/platform/vst3/Published.h"

namespace vst3_check {

/// Where a field sits, and the alignment that puts it there.
struct Placement {
  size_t offset;
  size_t size;
  size_t alignment;
};

/// Doubles, 64-bit integers and pointers: the widest alignment in these records.
inline constexpr size_t kWideAlignment = 8;

constexpr size_t RoundUp(size_t value, size_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

/// True when each field starts where the one before it ends, or at the next multiple of 8 for an
/// 8-byte field, and the last one ends the record but for its closing padding.
template <class Record, size_t Count>
constexpr bool FillsRecord(const std::array<Placement, Count>& fields) {
  size_t end = 0;
  for (const Placement& field : fields) {
    const bool padded =
        field.alignment == kWideAlignment && field.offset == RoundUp(end, kWideAlignment);
    if (field.offset != end && !padded) return false;
    end = field.offset + field.size;
  }
  return RoundUp(end, alignof(Record)) == sizeof(Record);
}

// The kinds of field in a list:
// - Typed: our type stands for the published one (Published.h).
// - Bytes: our copy reads these bytes otherwise, or not at all; the list says why.
// - Union: the first of a union's members that we name. A union is as aligned as its widest
//   member, and in these records that is as aligned as the record.
// - Overlaid: another member of that union, at the same offset.
#define ZS_SAME_TYPE_Typed(Name, ourName, theirName)                                       \
  static_assert(                                                                           \
      std::is_same_v<PublishedType<decltype(Ours::ourName)>, decltype(Theirs::theirName)>, \
      #Name "::" #ourName ": its type differs from the published " #theirName);
#define ZS_SAME_TYPE_Bytes(Name, ourName, theirName)
#define ZS_SAME_TYPE_Union ZS_SAME_TYPE_Typed
#define ZS_SAME_TYPE_Overlaid ZS_SAME_TYPE_Typed

#define ZS_PLACEMENT_Typed(Record, field) \
  Placement{offsetof(Record, field), sizeof(Record::field), alignof(decltype(Record::field))},
#define ZS_PLACEMENT_Bytes ZS_PLACEMENT_Typed
#define ZS_PLACEMENT_Union(Record, field) \
  Placement{offsetof(Record, field), sizeof(Record::field), alignof(Record)},
#define ZS_PLACEMENT_Overlaid(Record, field)

#define ZS_CHECK_FIELD(Name, kind, ourName, theirName)                                      \
  static_assert(offsetof(Ours, ourName) == offsetof(Theirs, theirName),                     \
                #Name "::" #ourName ": its offset differs from the published " #theirName); \
  static_assert(sizeof(Ours::ourName) == sizeof(Theirs::theirName),                         \
                #Name "::" #ourName ": its size differs from the published " #theirName);   \
  ZS_SAME_TYPE_##kind(Name, ourName, theirName)
#define ZS_OUR_PLACEMENT(Name, kind, ourName, theirName) ZS_PLACEMENT_##kind(Ours, ourName)
#define ZS_THEIR_PLACEMENT(Name, kind, ourName, theirName) ZS_PLACEMENT_##kind(Theirs, theirName)

#define ZS_CHECK_RECORD(Name, OursType, TheirsType, FIELDS)                                    \
  namespace Name##_record {                                                                    \
    using Ours = OursType;                                                                     \
    using Theirs = TheirsType;                                                                 \
    static_assert(sizeof(Ours) == sizeof(Theirs), #Name ": its size differs");                 \
    FIELDS(ZS_CHECK_FIELD, Name)                                                               \
    static_assert(FillsRecord<Ours>(std::array{FIELDS(ZS_OUR_PLACEMENT, Name)}),               \
                  #Name ": our copy has a field that the list lacks, or another order");       \
    static_assert(FillsRecord<Theirs>(std::array{FIELDS(ZS_THEIR_PLACEMENT, Name)}), #Name     \
                  ": the published record has a field that the list lacks, or another order"); \
  }

// Each record's fields in order: FIELD(record, kind, our name, published name).

#define ZS_PFACTORYINFO_FIELDS(FIELD, Name) \
  FIELD(Name, Typed, vendor, vendor)        \
  FIELD(Name, Typed, url, url)              \
  FIELD(Name, Typed, email, email)          \
  FIELD(Name, Typed, flags, flags)
ZS_CHECK_RECORD(PFactoryInfo, vst3::PFactoryInfo, published::PFactoryInfo, ZS_PFACTORYINFO_FIELDS)

#define ZS_PCLASSINFO_FIELDS(FIELD, Name)      \
  FIELD(Name, Typed, cid, cid)                 \
  FIELD(Name, Typed, cardinality, cardinality) \
  FIELD(Name, Typed, category, category)       \
  FIELD(Name, Typed, name, name)
ZS_CHECK_RECORD(PClassInfo, vst3::PClassInfo, published::PClassInfo, ZS_PCLASSINFO_FIELDS)

#define ZS_PCLASSINFO2_FIELDS(FIELD, Name)         \
  ZS_PCLASSINFO_FIELDS(FIELD, Name)                \
  FIELD(Name, Typed, classFlags, classFlags)       \
  FIELD(Name, Typed, subCategories, subCategories) \
  FIELD(Name, Typed, vendor, vendor)               \
  FIELD(Name, Typed, version, version)             \
  FIELD(Name, Typed, sdkVersion, sdkVersion)
ZS_CHECK_RECORD(PClassInfo2, vst3::PClassInfo2, published::PClassInfo2, ZS_PCLASSINFO2_FIELDS)
ZS_CHECK_RECORD(PClassInfoW, vst3::PClassInfoW, published::PClassInfoW, ZS_PCLASSINFO2_FIELDS)

#define ZS_BUSINFO_FIELDS(FIELD, Name)           \
  FIELD(Name, Typed, mediaType, mediaType)       \
  FIELD(Name, Typed, direction, direction)       \
  FIELD(Name, Typed, channelCount, channelCount) \
  FIELD(Name, Typed, name, name)                 \
  FIELD(Name, Typed, busType, busType)           \
  FIELD(Name, Typed, flags, flags)
ZS_CHECK_RECORD(BusInfo, vst3::BusInfo, published::Vst::BusInfo, ZS_BUSINFO_FIELDS)

#define ZS_PARAMETERINFO_FIELDS(FIELD, Name)                         \
  FIELD(Name, Typed, id, id)                                         \
  FIELD(Name, Typed, title, title)                                   \
  FIELD(Name, Typed, shortTitle, shortTitle)                         \
  FIELD(Name, Typed, units, units)                                   \
  FIELD(Name, Typed, stepCount, stepCount)                           \
  FIELD(Name, Typed, defaultNormalizedValue, defaultNormalizedValue) \
  FIELD(Name, Typed, unitId, unitId)                                 \
  FIELD(Name, Typed, flags, flags)
ZS_CHECK_RECORD(ParameterInfo, vst3::ParameterInfo, published::Vst::ParameterInfo,
                ZS_PARAMETERINFO_FIELDS)

#define ZS_UNITINFO_FIELDS(FIELD, Name)          \
  FIELD(Name, Typed, id, id)                     \
  FIELD(Name, Typed, parentUnitId, parentUnitId) \
  FIELD(Name, Typed, name, name)                 \
  FIELD(Name, Typed, programListId, programListId)
ZS_CHECK_RECORD(UnitInfo, vst3::UnitInfo, published::Vst::UnitInfo, ZS_UNITINFO_FIELDS)

#define ZS_PROGRAMLISTINFO_FIELDS(FIELD, Name) \
  FIELD(Name, Typed, id, id)                   \
  FIELD(Name, Typed, name, name)               \
  FIELD(Name, Typed, programCount, programCount)
ZS_CHECK_RECORD(ProgramListInfo, vst3::ProgramListInfo, published::Vst::ProgramListInfo,
                ZS_PROGRAMLISTINFO_FIELDS)

#define ZS_PROCESSSETUP_FIELDS(FIELD, Name)                  \
  FIELD(Name, Typed, processMode, processMode)               \
  FIELD(Name, Typed, symbolicSampleSize, symbolicSampleSize) \
  FIELD(Name, Typed, maxSamplesPerBlock, maxSamplesPerBlock) \
  FIELD(Name, Typed, sampleRate, sampleRate)
ZS_CHECK_RECORD(ProcessSetup, vst3::ProcessSetup, published::Vst::ProcessSetup,
                ZS_PROCESSSETUP_FIELDS)

#define ZS_AUDIOBUSBUFFERS_FIELDS(FIELD, Name)           \
  FIELD(Name, Typed, numChannels, numChannels)           \
  FIELD(Name, Typed, silenceFlags, silenceFlags)         \
  FIELD(Name, Union, channelBuffers32, channelBuffers32) \
  FIELD(Name, Overlaid, channelBuffers64, channelBuffers64)
ZS_CHECK_RECORD(AudioBusBuffers, vst3::AudioBusBuffers, published::Vst::AudioBusBuffers,
                ZS_AUDIOBUSBUFFERS_FIELDS)

#define ZS_PROCESSDATA_FIELDS(FIELD, Name)                           \
  FIELD(Name, Typed, processMode, processMode)                       \
  FIELD(Name, Typed, symbolicSampleSize, symbolicSampleSize)         \
  FIELD(Name, Typed, numSamples, numSamples)                         \
  FIELD(Name, Typed, numInputs, numInputs)                           \
  FIELD(Name, Typed, numOutputs, numOutputs)                         \
  FIELD(Name, Typed, inputs, inputs)                                 \
  FIELD(Name, Typed, outputs, outputs)                               \
  FIELD(Name, Typed, inputParameterChanges, inputParameterChanges)   \
  FIELD(Name, Typed, outputParameterChanges, outputParameterChanges) \
  FIELD(Name, Typed, inputEvents, inputEvents)                       \
  FIELD(Name, Typed, outputEvents, outputEvents)                     \
  FIELD(Name, Typed, processContext, processContext)
ZS_CHECK_RECORD(ProcessData, vst3::ProcessData, published::Vst::ProcessData, ZS_PROCESSDATA_FIELDS)

// The published header misspells continuousTimeSamples. Our copy reads neither the chord nor the
// frame rate: it keeps their bytes as plain words, not the published key, root and mask, or rate
// and flags.
#define ZS_PROCESSCONTEXT_FIELDS(FIELD, Name)                     \
  FIELD(Name, Typed, state, state)                                \
  FIELD(Name, Typed, sampleRate, sampleRate)                      \
  FIELD(Name, Typed, projectTimeSamples, projectTimeSamples)      \
  FIELD(Name, Typed, systemTime, systemTime)                      \
  FIELD(Name, Typed, continuousTimeSamples, continousTimeSamples) \
  FIELD(Name, Typed, projectTimeMusic, projectTimeMusic)          \
  FIELD(Name, Typed, barPositionMusic, barPositionMusic)          \
  FIELD(Name, Typed, cycleStartMusic, cycleStartMusic)            \
  FIELD(Name, Typed, cycleEndMusic, cycleEndMusic)                \
  FIELD(Name, Typed, tempo, tempo)                                \
  FIELD(Name, Typed, timeSigNumerator, timeSigNumerator)          \
  FIELD(Name, Typed, timeSigDenominator, timeSigDenominator)      \
  FIELD(Name, Bytes, chord, chord)                                \
  FIELD(Name, Typed, smpteOffsetSubframes, smpteOffsetSubframes)  \
  FIELD(Name, Bytes, frameRate, frameRate)                        \
  FIELD(Name, Typed, samplesToNextClock, samplesToNextClock)
ZS_CHECK_RECORD(ProcessContext, vst3::ProcessContext, published::Vst::ProcessContext,
                ZS_PROCESSCONTEXT_FIELDS)

#define ZS_NOTEONEVENT_FIELDS(FIELD, Name) \
  FIELD(Name, Typed, channel, channel)     \
  FIELD(Name, Typed, pitch, pitch)         \
  FIELD(Name, Typed, tuning, tuning)       \
  FIELD(Name, Typed, velocity, velocity)   \
  FIELD(Name, Typed, length, length)       \
  FIELD(Name, Typed, noteId, noteId)
ZS_CHECK_RECORD(NoteOnEvent, vst3::NoteOnEvent, published::Vst::NoteOnEvent, ZS_NOTEONEVENT_FIELDS)

#define ZS_NOTEOFFEVENT_FIELDS(FIELD, Name) \
  FIELD(Name, Typed, channel, channel)      \
  FIELD(Name, Typed, pitch, pitch)          \
  FIELD(Name, Typed, velocity, velocity)    \
  FIELD(Name, Typed, noteId, noteId)        \
  FIELD(Name, Typed, tuning, tuning)
ZS_CHECK_RECORD(NoteOffEvent, vst3::NoteOffEvent, published::Vst::NoteOffEvent,
                ZS_NOTEOFFEVENT_FIELDS)

// The published union also holds the other kinds of event, which our copy skips unread.
#define ZS_EVENT_FIELDS(FIELD, Name)             \
  FIELD(Name, Typed, busIndex, busIndex)         \
  FIELD(Name, Typed, sampleOffset, sampleOffset) \
  FIELD(Name, Typed, ppqPosition, ppqPosition)   \
  FIELD(Name, Typed, flags, flags)               \
  FIELD(Name, Typed, type, type)                 \
  FIELD(Name, Union, noteOn, noteOn)             \
  FIELD(Name, Overlaid, noteOff, noteOff)
ZS_CHECK_RECORD(Event, vst3::Event, published::Vst::Event, ZS_EVENT_FIELDS)

#define ZS_VIEWRECT_FIELDS(FIELD, Name) \
  FIELD(Name, Typed, left, left)        \
  FIELD(Name, Typed, top, top)          \
  FIELD(Name, Typed, right, right)      \
  FIELD(Name, Typed, bottom, bottom)
ZS_CHECK_RECORD(ViewRect, vst3::ViewRect, published::ViewRect, ZS_VIEWRECT_FIELDS)

}  // namespace vst3_check
