#pragma once

#include "framework/graphics/IHostHooks.h"

/// The editor's manners inside the RTAS host, which keeps its own map of the keys that are held and
/// draws its automation menu itself. [editor thread]
class RTASHostHooks final : public IHostHooks {
 public:
  EAltKeySource GetAltKeySource() const override { return EAltKeySource::Host; }
  bool IsAltDownInHost() const override;
  bool ForwardsOwnerDraw() const override { return true; }
  bool IsAutomationClick() const override;
};
