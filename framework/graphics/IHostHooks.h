#pragma once

#include <cstdint>

#include "framework/graphics/IMouseKeys.h"

/// Where the editor window learns whether Alt is held. Mouse messages do not say.
enum class EAltKeySource : int32_t {
  /// The key's state when the message was posted.
  MessageQueue,
  /// Its state right now.
  Keyboard,
  /// IHostHooks::IsAltDownInHost.
  Host,
};

/// All that the editor leaves to the plug-in format. A binding overrides what its host needs and
/// hands the object to IGraphics::SetHostHooks. [editor thread]
class IHostHooks {
 public:
  virtual ~IHostHooks() = default;

  virtual EAltKeySource GetAltKeySource() const { return EAltKeySource::MessageQueue; }
  virtual bool IsAltDownInHost() const { return false; }
  /// Whether owner-draw messages go on to the host's root window.
  virtual bool ForwardsOwnerDraw() const { return false; }
  /// Whether the keys held make a press the host's automation click, which no control sees.
  virtual bool IsAutomationClick() const { return false; }
  /// Offers a press on a parameter's control to the host, and answers whether the host took it.
  virtual bool OfferClickToHost(int /*paramIndex*/, const IMouseKeys& /*keys*/) { return false; }
};
