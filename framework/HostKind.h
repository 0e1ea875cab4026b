#pragma once

#include <cstdint>
#include <span>

/// The hosts that the framework recognises by name.
enum class EHostKind : int32_t {
  NotIdentified = -1,
  Unknown = 0,
  Reaper = 1,
  ProTools = 2,
  Cubase = 3,
  Nuendo = 4,
  Sonar = 5,
  Vegas = 6,
  FLStudio = 7,
  Samplitude = 8,
  Live = 9,
  Melodyne = 12,
  VSTScanner = 13,
  AULab = 14,
  Forte = 15,
  Chainer = 16,
  Audition = 17,
  Orion = 18,
  SAWStudio = 20,
  Logic = 21,
  GarageBand = 22,
  DigitalPerformer = 23,
  Standalone = 24,
  AudioMulch = 25,
  StudioOne = 26,
  VST3PluginTestHost = 27,
  Ardour = 28,
};

/// Looks for each host's key in the first 255 characters of `name`, whatever their case.
EHostKind FindHostKindByName(const char* name);

void GetHostKindName(EHostKind kind, std::span<char> out);
