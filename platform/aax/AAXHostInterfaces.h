#pragma once

#include <cstdint>

#include "platform/aax/AAXRecords.h"
#include "platform/aax/AAXResult.h"

// What the host provides for one instance. It owns these objects.

/// The instance's place in the session. [any thread]
class AAX_IController {
 public:
  virtual ~AAX_IController() = default;

  virtual float GetSampleRate() const = 0;
  virtual uint32_t GetInputStemFormat() const = 0;
  virtual uint32_t GetOutputStemFormat() const = 0;
  virtual AAXResult ReportLatency(int32_t samples) = 0;
  /// The data that belongs to a parameter has changed.
  virtual AAXResult NoteDataChanged(const char* parameterID) = 0;
};

/// Records the changes that start in the plug-in. The host may send a value back, at once or later.
class AAX_IAutomation {
 public:
  virtual ~AAX_IAutomation() = default;

  virtual AAXResult BeginGesture(const char* parameterID) = 0;
  virtual AAXResult RecordValue(const char* parameterID, double normalized) = 0;
  virtual AAXResult EndGesture(const char* parameterID) = 0;
};

/// The session's timeline. [any thread]
class AAX_ITransport {
 public:
  static constexpr double kTicksPerQuarterNote = 960000;

  virtual ~AAX_ITransport() = default;

  virtual double GetTempo() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual void GetMeter(int32_t& numerator, int32_t& denominator) const = 0;
  virtual int64_t GetTickPosition() const = 0;
  virtual int64_t GetSampleLocation() const = 0;
  /// Answers whether the host is looping.
  virtual bool GetLoop(int64_t& startTick, int64_t& endTick) const = 0;
};

/// A MIDI or transport node of a render context. [audio thread]
class AAX_IMidiNode {
 public:
  virtual ~AAX_IMidiNode() = default;

  virtual AAXMidiBuffer GetBuffer() const = 0;
  /// Null unless this is the transport node.
  virtual AAX_ITransport* GetTransport() = 0;
};

/// The host's frame around an editor. [editor thread]
class AAX_IViewContainer {
 public:
  /// The bits of a modifier word.
  static constexpr uint32_t kShift = 1;
  static constexpr uint32_t kAlt = 4;
  static constexpr uint32_t kControl = 8;
  static constexpr uint32_t kRightButton = 16;

  virtual ~AAX_IViewContainer() = default;

  virtual void* GetNativeWindow() const = 0;
  virtual uint32_t GetModifiers() const = 0;
  virtual AAXResult RequestViewSize(const AAXPoint& size) = 0;
  /// Success means that the host has taken the click.
  virtual AAXResult OfferClick(const char* parameterID, uint32_t modifiers) = 0;
};

/// What an effect-parameters or GUI object is initialised with. All of it outlives the object.
struct AAXHostServices {
  AAX_IController& controller;
  AAX_IAutomation& automation;
  AAX_ITransport& transport;
};
