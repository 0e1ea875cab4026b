#include "platform/aax/CACFUnknown.h"

namespace {

std::atomic<int32_t> sLiveObjects = 0;

}  // namespace

CACFUnknown::CACFUnknown() { ++sLiveObjects; }

CACFUnknown::~CACFUnknown() { --sLiveObjects; }

void CACFUnknown::AddReference() { ++references_; }

void CACFUnknown::Release() {
  if (--references_ == 0) delete this;
}

bool CACFUnknown::AnyAlive() { return sLiveObjects > 0; }
