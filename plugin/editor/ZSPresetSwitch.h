#pragma once

#include "plugin/editor/ZSPresetControl.h"

/// The base of the preset bar's buttons, whose outline darkens while they are held.
class ZSPresetSwitch : public ZSPresetControl {
 public:
  ZSPresetSwitch(DrovaBase* plug, IBox box, const IBitmapRef& font, ZSHelpPanel* helpPanel,
                 const char* helpText);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  void HandleMouseUp(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& graphics) override;

 protected:
  /// Goes round from the last preset to the first, and back.
  void RecallNeighbour(int step);

 private:
  virtual const char* GetLabel() const = 0;
  virtual void Act() = 0;
};

/// Recalls the next preset.
class ZSPresetSwitchInc : public ZSPresetSwitch {
 public:
  using ZSPresetSwitch::ZSPresetSwitch;

 private:
  const char* GetLabel() const override { return ">"; }
  void Act() override { RecallNeighbour(1); }
};

/// Recalls the previous preset.
class ZSPresetSwitchDec : public ZSPresetSwitch {
 public:
  using ZSPresetSwitch::ZSPresetSwitch;

 private:
  const char* GetLabel() const override { return "<"; }
  void Act() override { RecallNeighbour(-1); }
};

/// Stores the current sound in the current preset, which keeps its name.
class ZSPresetSwitchStore : public ZSPresetSwitch {
 public:
  using ZSPresetSwitch::ZSPresetSwitch;

 private:
  const char* GetLabel() const override { return "S"; }
  void Act() override;
};
