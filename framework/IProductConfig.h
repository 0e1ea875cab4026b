#pragma once

#include <cstdint>

/// The plug-in format that a module is built for.
enum class EApiKind : int32_t { VST2, VST3, AU, RTAS, AAX, Standalone };

/// What a plug-in tells its base class about itself.
struct IProductConfig {
  int parameterCount = 0;
  /// The legal channel counts, as in "1-1 1-2 2-2".
  const char* channelIO = nullptr;
  int presetCount = 0;
  const char* effectName = "";
  const char* productName = "";
  const char* manufacturerName = "";
  int versionWord = 0;
  /// Four-character codes.
  int32_t uniqueID = 0;
  int32_t manufacturerID = 0;
  /// In samples.
  int latency = 0;
  bool doesMidi = false;
  /// Program and bank files hold the state as an opaque chunk, not parameter by parameter.
  bool usesChunks = false;
  bool isInstrument = false;
  int sideChainChannels = 0;
};
