#include "framework/rtas/RTASHostHooks.h"

#include "platform/rtas/RTASHost.h"

namespace {

// Bits of the host's key map.
constexpr int kAltKey = 58;
constexpr int kFirstAutomationKey = 55;
constexpr int kSecondAutomationKey = 59;

}  // namespace

bool RTASHostHooks::IsAltDownInHost() const { return GetHostKeyMap().IsDown(kAltKey); }

bool RTASHostHooks::IsAutomationClick() const {
  const HostKeyMap keys = GetHostKeyMap();
  return keys.IsDown(kFirstAutomationKey) && keys.IsDown(kSecondAutomationKey);
}
