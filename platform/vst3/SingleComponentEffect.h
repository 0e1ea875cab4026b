#pragma once

#include <string>
#include <vector>

#include "platform/vst3/EditController.h"
#include "platform/vst3/IAudioProcessor.h"
#include "platform/vst3/IComponent.h"

namespace vst3 {

/// A main bus. It is announced as active by default, and is so until the host says otherwise.
struct Bus {
  EMediaType mediaType;
  EBusDirection direction;
  std::string name;
  int32_t channelCount;
  SpeakerArrangement arrangement = kEmptyArrangement;
  bool active = true;
};

/// One object that is component, audio processor and edit controller at once. It keeps the buses;
/// processing is left to the class that derives from it.
class SingleComponentEffect : public Implements<EditController, IComponent, IAudioProcessor> {
 public:
  Result initialize(FUnknown* context) override { return EditController::initialize(context); }
  Result terminate() override;

  Result getControllerClassId(char*) override { return kNotImplemented; }
  Result setIoMode(int32_t) override { return kNotImplemented; }
  int32_t getBusCount(EMediaType type, EBusDirection direction) override;
  Result getBusInfo(EMediaType type, EBusDirection direction, int32_t index,
                    BusInfo* info) override;
  Result getRoutingInfo(RoutingInfo*, RoutingInfo*) override { return kNotImplemented; }
  Result activateBus(EMediaType type, EBusDirection direction, int32_t index,
                     uint8_t state) override;
  // The state travels through the edit controller.
  Result setProcessorState(IBStream*) override { return kNotImplemented; }
  Result getProcessorState(IBStream*) override { return kNotImplemented; }

  Result getBusArrangement(EBusDirection direction, int32_t index,
                           SpeakerArrangement* arrangement) override;
  Result setProcessing(uint8_t) override { return kNotImplemented; }

  std::string_view ClassName() const override { return "SingleComponentEffect"; }

 protected:
  bool IsOrDerivesFrom(std::string_view name) const override;

  static Bus MakeAudioBus(EBusDirection direction, std::string name,
                          SpeakerArrangement arrangement);
  void AddBus(Bus bus);
  /// `index` counts among the buses of that type and direction. Null when there is none.
  Bus* FindBus(EMediaType type, EBusDirection direction, int32_t index);

 private:
  std::vector<Bus> buses_;
};

}  // namespace vst3
