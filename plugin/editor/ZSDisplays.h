#pragma once

class ZSAboutBox;
class ZSSpacingReadout;
class ZSVis;

/// The controls that the plug-in feeds directly, since no parameter is bound to them. The editor
/// object owns them; the numbers are places in its control list.
struct ZSDisplays {
  ZSVis* visualiser = nullptr;
  ZSSpacingReadout* spacingReadout = nullptr;
  ZSAboutBox* aboutBox = nullptr;
  int trigIndicator = -1;
  int resetIndicator = -1;
  int leftInputMeter = -1;
  int rightInputMeter = -1;
  int leftOutputMeter = -1;
  int rightOutputMeter = -1;
};
