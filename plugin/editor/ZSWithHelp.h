#pragma once

#include <utility>

#include "plugin/editor/ZSHelpPanel.h"

/// Makes a control show its help text while the pointer is over it, even when it is greyed.
template <typename Control>
class ZSWithHelp : public Control {
 public:
  void HandleMouseOver(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) override {
    if (helpPanel_) helpPanel_->SetHelpText(helpText_);
  }
  void HandleMouseLeave() override {
    if (helpPanel_) helpPanel_->SetHelpText("");
  }

 protected:
  /// Panel and text may be null, and are not owned. The other arguments are the control's.
  template <typename... Arguments>
  ZSWithHelp(ZSHelpPanel* helpPanel, const char* helpText, Arguments&&... arguments)
      : Control(std::forward<Arguments>(arguments)...), helpPanel_(helpPanel), helpText_(helpText) {
    this->SetHoverWhileGrayed(true);
  }

 private:
  ZSHelpPanel* helpPanel_;
  const char* helpText_;
};
