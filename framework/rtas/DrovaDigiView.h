#pragma once

#include <memory>

#include "platform/rtas/CPlugInView.h"

class EditorInterface;

/// The editor's place among the RTAS host's views. It passes the host's requests to draw on to the
/// embedding. [editor thread]
class DrovaDigiView : public CCustomView {
 public:
  static constexpr char kClassName[] = "DrovaDigiView";

  /// The editor is not owned.
  virtual void SetEditor(EditorInterface* editor) { editor_ = editor; }

 protected:
  void DrawArea(const HostRect& area) override;

 private:
  EditorInterface* editor_ = nullptr;
};

std::unique_ptr<CCustomView> CreateDrovaDigiView();
