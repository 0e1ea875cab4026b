/*
 * Holds an editor's effect and container for the host and calls the subclass's hooks around them.
 */
#include "platform/aax/AAX_CEffectGUI.h"

#include <utility>

AAXResult AAX_CEffectGUI::Initialize(const AAXHostServices& /*host*/,
                                     AAX_CEffectParameters* effect) {
  if (initialised_) return kAAXUnexpected;
  initialised_ = true;
  if (effect) effect->AddReference();
  effect_.reset(effect);
  return GuardedAAXCall([this] {
    FetchGraphics();
    return kAAXSuccess;
  });
}

AAXResult AAX_CEffectGUI::SetViewContainer(AAX_IViewContainer* container) {
  return GuardedAAXCall([&] {
    // Passing the same container again closes and reopens the editor, since nothing compares old
    // and new.
    if (std::exchange(container_, nullptr)) CloseInContainer();
    container_ = container;
    if (container_) OpenInContainer();
    return kAAXSuccess;
  });
}
