#pragma once

#include <memory>

#include "platform/rtas/CEffectGroup.h"

/// Describes the product to the RTAS host, with one effect type for each channel configuration.
class DrovaGroup final : public CEffectGroup {
 public:
  DrovaGroup();

  void Initialize() override;

 protected:
  /// Configurations beyond the product's type codes get no type.
  void AddEffectTypes() override;
};

/// -1 for a count that the host has no format for.
int RTASStemFormatForChannels(int channels);

/// The process creator of every effect type. Null when memory cannot be had.
std::unique_ptr<CEffectProcess> CreateDrovaProcess();
