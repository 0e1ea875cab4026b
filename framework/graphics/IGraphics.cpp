/*
 * Manages the control list and decides what is redrawn. CollectDirtyArea gathers the boxes of
 * dirty controls, then RedrawArea picks one of three strategies, each of which sets drawArea_
 * before it renders controls into the back buffer, and copies the result to the screen. List order
 * is drawing order, and index 0 is the background, without which RedrawArea draws nothing.
 */
#include "framework/graphics/IGraphics.h"

#include "framework/DrovaBase.h"
#include "framework/graphics/IBitmapControl.h"
#include "framework/graphics/IPanelControl.h"
#include "platform/imaging/KitMemBitmap.h"
#include "platform/imaging/KitSysBitmap.h"

namespace {

constexpr int kDefaultFramesPerSecond = 25;
/// An OK button beside the error icon.
constexpr int kErrorDialogType = 0x10;

}  // namespace

IGraphics::IGraphics(DrovaBase& plug, int width, int height, int framesPerSecond)
    : plug_(plug),
      width_(width),
      height_(height),
      framesPerSecond_(framesPerSecond > 0 ? framesPerSecond : kDefaultFramesPerSecond) {}

IGraphics::~IGraphics() {
  // Done in the body, so that the controls go while the other members still exist.
  keyFallback_.reset();
  controls_.DeleteAll();
}

void IGraphics::SetEditorSize(int width, int height) {
  width_ = width;
  height_ = height;
  // The size is stored before this, since CreateBackBuffer reads it. The old controls were laid
  // out for the old size.
  DeleteControls();
  CreateBackBuffer();
  plug_.ResizeEditorWindow(width, height);
}

void IGraphics::ShowError(const char* text) {
  ShowMessageDialog(text, plug_.GetEffectName(), kErrorDialogType);
}

void IGraphics::CreateBackBuffer() {
  backBuffer_ = std::make_unique<KitSysBitmap>(width_, height_);
  scratch_ = std::make_unique<KitMemBitmap>(0, 0);
}

int IGraphics::AddControl(std::unique_ptr<IControl> control) {
  controls_.Add(std::move(control));
  return controls_.GetSize() - 1;
}

void IGraphics::AttachBackdrop(int resourceId, const char* name) {
  const IBitmapRef image = LoadImageStrip(resourceId, name);
  // Inserting at 0 moves the controls already in the list up by one, so indexes answered by
  // AddControl before this no longer match.
  controls_.InsertAt(
      0, std::make_unique<IBitmapControl>(&plug_, 0, 0, kNoParameter, image, EBlendKind::Opaque));
}

void IGraphics::AttachBackdropPanel(const IArgb& colour) {
  controls_.InsertAt(0,
                     std::make_unique<IPanelControl>(&plug_, IBox{0, 0, width_, height_}, colour));
}

void IGraphics::SetKeyFallbackControl(std::unique_ptr<IControl> control) {
  keyFallback_ = std::move(control);
}

void IGraphics::DeleteControls() {
  // The capture and the hover are kept as indexes into the list, so both must end before it is
  // emptied.
  EndMouseCapture();
  overIndex_ = kNoControl;
  controls_.DeleteAll();
}

void IGraphics::MarkAllControlsDirty() {
  for (IControl* control : controls_) control->MarkDirty(false);
}

void IGraphics::SetFullOverlapRedraw(bool fullOverlap) {
  fullOverlapRedraw_ = fullOverlap;
  MarkAllControlsDirty();
}

bool IGraphics::CollectDirtyArea(IBox& area) {
  bool found = false;
  for (IControl* control : controls_) {
    if (!control->NeedsRedraw()) continue;
    area = area.Union(control->GetDrawBox());
    found = true;
  }
  return found;
}

bool IGraphics::RedrawArea(const IBox& area) {
  IControl* const background = controls_.Get(0);
  if (!background) return true;

  if (fullOverlapRedraw_) {
    RedrawOverlapping(area);
  } else if (background->NeedsRedraw()) {
    RedrawEverything();
  } else {
    RedrawDirtyControls();
  }
  return CopyToScreen(area);
}

void IGraphics::RedrawOverlapping(const IBox& area) {
  drawArea_ = area;
  for (IControl* control : controls_) {
    if (!control->IsHidden() && area.Overlaps(control->GetDrawBox())) control->Render(*this);
    // Hidden controls are cleaned too, or they would ask for a redraw on every pass.
    control->MarkClean();
  }
}

void IGraphics::RedrawEverything() {
  const IControl* const background = controls_.Get(0);
  drawArea_ = background->GetDrawBox();
  for (IControl* control : controls_) {
    // The background is drawn even when hidden, as it has to cover the old picture.
    if (control != background && control->IsHidden()) continue;
    control->Render(*this);
    control->MarkClean();
  }
}

void IGraphics::RedrawDirtyControls() {
  // Starts at 1 because RedrawArea comes here only when the background is not dirty.
  for (int i = 1; i < controls_.GetSize(); ++i) {
    IControl* const dirty = controls_.Get(i);
    if (!dirty->NeedsRedraw()) continue;

    drawArea_ = dirty->GetDrawBox();
    // Goes through the whole list from the background up, so that what lies under the dirty
    // control is drawn before it and what lies over it after.
    for (IControl* control : controls_) {
      const bool involved = control == dirty || control->GetDrawBox().Overlaps(drawArea_);
      if (involved && !control->IsHidden()) control->Render(*this);
    }
    dirty->MarkClean();
  }
}

// The cast gives null both for no editor and for an editor of another kind.
IGraphics* GraphicsOf(const DrovaBase& plug) { return dynamic_cast<IGraphics*>(plug.GetEditor()); }
