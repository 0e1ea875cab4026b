/*
 * Holds what an instance knows between initialize and terminate: the host's context, by reference,
 * and its peer, by bare pointer. A second initialize is refused until terminate has cleared the
 * flag, after which the object can be set up again.
 */
#include "platform/vst3/ComponentBase.h"

namespace vst3 {

Result ComponentBase::initialize(FUnknown* context) {
  if (initialised_) return kResultFalse;
  initialised_ = true;
  hostContext_ = Share(context);
  return kResultOk;
}

Result ComponentBase::terminate() {
  initialised_ = false;
  hostContext_.reset();
  peer_ = nullptr;
  return kResultOk;
}

Result ComponentBase::connect(IConnectionPoint* other) {
  if (!other) return kInvalidArgument;
  if (peer_) return kResultFalse;
  peer_ = other;
  return kResultOk;
}

Result ComponentBase::disconnect(IConnectionPoint* other) {
  // With no peer set, even a null `other` is refused, although the pointers would compare equal.
  if (!peer_ || other != peer_) return kResultFalse;
  peer_ = nullptr;
  return kResultOk;
}

bool ComponentBase::IsOrDerivesFrom(std::string_view name) const {
  return name == ComponentBase::ClassName() || FObject::IsOrDerivesFrom(name);
}

}  // namespace vst3
