#include "plugin/ZintraSeries.h"

#include <cstdlib>

#include "framework/Product.h"
#include "framework/Text.h"
#include "plugin/FactoryPresets.h"
#include "plugin/ParameterTable.h"

namespace {

std::unique_ptr<IMutex>& PlugInstanceLock() {
  static auto lock = std::make_unique<IMutex>();
  return lock;
}

}  // namespace

std::unique_ptr<DrovaBase> CreatePlugInstance() {
  const IMutexGuard guard(PlugInstanceLock().get());
  [[maybe_unused]] static const int registered = std::atexit(DestroyPlugInstanceLock);
  return std::make_unique<ZintraSeries>();
}

void DestroyPlugInstanceLock() { PlugInstanceLock().reset(); }

ZintraSeries::ZintraSeries() : ZINTRA_BINDING(ProductInfo().config) {
  SetUpParameters(*this);
  MakeFactoryPresets(*this);
  editor_.emplace(*this, *engine_);
  RecallPreset(0);
}

// The visualiser reads the engine, so the controls go first.
ZintraSeries::~ZintraSeries() { ReleaseEditor(); }

void ZintraSeries::HandleActivation(bool /*active*/) {
  // Waits for a block or a parameter change that is under way.
  const IMutexGuard guard(GetLock());
}

bool ZintraSeries::DescribeMidiNote(int note, std::span<char> name) {
  CopyText(name, note % kNotesPerOctave == 0 ? "Reset" : "Trig");
  return true;
}

bool ZintraSeries::ShowAboutBoxForHost() {
  const IMutexGuard guard(GetLock());
  editor_->ShowAboutBox();
  return true;
}
