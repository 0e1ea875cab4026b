#pragma once

#include "framework/graphics/IHostHooks.h"
#include "platform/aax/AAXHostInterfaces.h"

/// The editor's behaviour in an AAX host, which gets the first say on every click on a parameter.
/// [editor thread]
class AAXHostHooks : public IHostHooks {
 public:
  /// Null while the editor is closed.
  void SetViewContainer(AAX_IViewContainer* container) { container_ = container; }
  AAX_IViewContainer* GetViewContainer() const { return container_; }

  EAltKeySource GetAltKeySource() const override { return EAltKeySource::Keyboard; }
  bool OfferClickToHost(int paramIndex, const IMouseKeys& keys) override;

 private:
  AAX_IViewContainer* container_ = nullptr;
};
