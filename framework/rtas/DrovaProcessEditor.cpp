#include <new>
#include <utility>

#include "framework/Text.h"
#include "framework/rtas/DrovaDigiView.h"
#include "framework/rtas/DrovaProcess.h"
#include "platform/rtas/RTASHost.h"

namespace {

constexpr char kViewTemplate[] = "!DrovaDigiView[('NoID')]";

HostToken ResizeToken(int32_t dispatchName) {
  constexpr int16_t kTokenKind = 38;
  return {.senderName = dispatchName,
          .codes = {FourCharCode("SETV"), FourCharCode("WNRS"), FourCharCode("DGDN"),
                    FourCharCode("Proc")},
          .subjectName = dispatchName,
          .kind = kTokenKind};
}

}  // namespace

void DrovaProcess::SetEditor(std::unique_ptr<EditorInterface> editor) {
  editor_ = std::move(editor);
  if (view_) view_->SetEditor(editor_.get());
}

void DrovaProcess::MeasureEditor() {
  if (!editor_) SetEditor(CreateDrovaCustomUI(*this));
  if (!editor_) throw std::bad_alloc();
  editor_->GetBounds(viewRect_.left, viewRect_.top, viewRect_.right, viewRect_.bottom);
}

void DrovaProcess::GetEditorBounds(HostRect& bounds) {
  if (!plug_) return;
  MeasureEditor();
  bounds = viewRect_;
}

std::unique_ptr<CPlugInView> DrovaProcess::CreateEditorView() {
  if (!plug_) return nullptr;
  // The earlier view goes, whatever is answered here.
  view_ = nullptr;
  try {
    if (!editor_) MeasureEditor();
    auto frame = std::make_unique<CNoResourceView>();
    frame->SetSize(viewRect_.right, viewRect_.bottom);
    view_ = dynamic_cast<DrovaDigiView*>(
        frame->AddSubView(kViewTemplate, 0, 0, viewRect_.right, viewRect_.bottom));
    if (view_) view_->SetEditor(editor_.get());
    return frame;
  } catch (...) {
    editor_.reset();
    return nullptr;
  }
}

void DrovaProcess::AttachEditorWindow(HostWindowPort* port) {
  CProcess::AttachEditorWindow(port);
  if (!port) {
    if (editor_) editor_->CloseEditor();
    if (view_) view_->SetEnabled(false);
  } else if (editor_) {
    editor_->OpenEditor(NativeWindowOfPort(*port), 0, 0);
    editor_->DrawArea(viewRect_.left, viewRect_.top, viewRect_.right, viewRect_.bottom);
  }
}

int DrovaProcess::RequestEditorResize() {
  if (!editor_) return kRTASNoError;
  editor_->CloseEditor();
  plug_->HandleEditorResized();
  return FicSDSDispatchToken(ResizeToken(GetDispatchName()));
}
