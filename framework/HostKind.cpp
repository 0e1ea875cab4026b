/*
 * Translates between a host's reported name and its EHostKind, with one table serving both
 * directions. Recognition lowercases the name and searches it for each row's key, while naming
 * looks a row up by its kind.
 */
#include "framework/HostKind.h"

#include <cstring>

#include "framework/Text.h"

namespace {

using enum EHostKind;

// Also the answer for a kind without a row, such as NotIdentified.
constexpr char kUnknownName[] = "Unknown";

// The first key that a name contains decides, so the order matters.
constexpr struct {
  // Keys must be lowercase, because they are searched for in a lowercased name. A null key marks a
  // kind that has a name but is not found by searching.
  EHostKind kind;
  const char* key;
  const char* name;
} kHosts[] = {
    {Cubase, "cubase", "Cubase"},
    {Reaper, "reaper", "Reaper"},
    {Nuendo, "nuendo", "Nuendo"},
    {Sonar, "cakewalk", "Sonar"},
    {Samplitude, "samplitude", "Samplitude"},
    {FLStudio, "fruity", "FLStudio"},
    {Live, "live", "Live"},
    {Melodyne, "melodyne", kUnknownName},
    {VSTScanner, "vstmanlib", "VSTScanner"},
    {AULab, "aulab", "AULab"},
    {GarageBand, "garageband", "GarageBand"},
    {Forte, "forte", "Forte"},
    {Chainer, "chainer", "Chainer"},
    {Audition, "audition", "Audition"},
    {Orion, "orion", "Orion"},
    {SAWStudio, "sawstudio", "SAWStudio"},
    {Logic, "logic", "Logic"},
    {DigitalPerformer, "digital", "DigitalPerformer"},
    {AudioMulch, "audiomulch", "AudioMulch"},
    {StudioOne, "presonus", "StudioOne"},
    {VST3PluginTestHost, "vst3plugintesthost", "VST3PluginTestHost"},
    {ProTools, "protools", "ProTools"},
    {Ardour, "ardour", "Ardour"},
    {Standalone, "standalone", "Standalone"},
    {Vegas, nullptr, "Vegas"},
};

}  // namespace

EHostKind FindHostKindByName(const char* name) {
  char lowercase[256];
  LowercaseCopy(lowercase, name);
  for (const auto& host : kHosts) {
    // The null test must come first, since strstr needs a real string. "Digital Live" contains two
    // keys and gives Live, whose row is higher.
    if (host.key && std::strstr(lowercase, host.key)) return host.kind;
  }
  return Unknown;
}

void GetHostKindName(EHostKind kind, std::span<char> out) {
  const char* name = kUnknownName;
  for (const auto& host : kHosts) {
    if (host.kind == kind) name = host.name;
  }
  CopyText(out, name);
}
