#pragma once

#include <memory>

#include "platform/aax/AAX_CEffectParameters.h"

/// An effect's editor as the host sees it. [editor thread]
class AAX_IEffectGUI : public CACFUnknown {
 public:
  virtual AAXResult Initialize(const AAXHostServices& host, AAX_CEffectParameters* effect) = 0;
  /// Null takes the container away.
  virtual AAXResult SetViewContainer(AAX_IViewContainer* container) = 0;
  virtual AAXResult ReportViewSize(AAXPoint& size) const = 0;
};

/// Keeps what the host hands to an editor, and tells its subclass when that changes.
class AAX_CEffectGUI : public AAX_IEffectGUI {
 public:
  AAXResult Initialize(const AAXHostServices& host, AAX_CEffectParameters* effect) override;
  AAXResult SetViewContainer(AAX_IViewContainer* container) override;

 protected:
  /// At the end of Initialize.
  virtual void FetchGraphics() = 0;
  /// After a container has been stored, and after it has been cleared.
  virtual void OpenInContainer() = 0;
  virtual void CloseInContainer() = 0;

  AAX_CEffectParameters* GetEffectParameters() const { return effect_.get(); }
  AAX_IViewContainer* GetViewContainer() const { return container_; }

 private:
  bool initialised_ = false;
  // Counted, so that the host may release the two objects in either order.
  std::unique_ptr<AAX_CEffectParameters, ACFReleaser> effect_;
  AAX_IViewContainer* container_ = nullptr;
};
