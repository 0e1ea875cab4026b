#include "framework/graphics/IURLControl.h"

#include "framework/Text.h"
#include "framework/graphics/IGraphics.h"

IURLControl::IURLControl(DrovaBase* plug, IBox box, const char* address, const char* backupAddress,
                         const char* messageTitle)
    : IControl(plug, box) {
  CopyText(address_, address);
  CopyText(backupAddress_, backupAddress);
  CopyText(messageTitle_, messageTitle);
}

void IURLControl::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  if (!Open(address_)) Open(backupAddress_);
}

bool IURLControl::Open(const char* address) const {
  IGraphics* const graphics = GetGraphics();
  return graphics && address[0] != '\0' &&
         graphics->OpenWebPage(address, messageTitle_, nullptr, nullptr);
}
