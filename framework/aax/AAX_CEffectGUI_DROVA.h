#pragma once

#include "platform/aax/AAX_CEffectGUI.h"

class DrovaAAX;
class IGraphics;

/// Opens the plug-in's editor in the host's view container. The editor object stays the plug-in's.
class AAX_CEffectGUI_DROVA : public AAX_CEffectGUI {
 public:
  AAXResult ReportViewSize(AAXPoint& size) const override;

 protected:
  ~AAX_CEffectGUI_DROVA() override;

  void FetchGraphics() override;
  void OpenInContainer() override;
  void CloseInContainer() override;

 private:
  DrovaAAX* plug_ = nullptr;
  IGraphics* graphics_ = nullptr;
};
