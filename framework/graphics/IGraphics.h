#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "framework/IEditorLink.h"
#include "framework/IPtrList.h"
#include "framework/graphics/IArgb.h"
#include "framework/graphics/IBitmapRef.h"
#include "framework/graphics/IBlend.h"
#include "framework/graphics/IBox.h"
#include "framework/graphics/IControl.h"
#include "framework/graphics/IHostHooks.h"
#include "framework/graphics/IMouseKeys.h"
#include "framework/graphics/ITextStyle.h"

class DrovaBase;
class IMenu;
class IParameter;
class KitBitmap;
class KitCachedFont;
class KitMemBitmap;
class KitSysBitmap;

/// A plug-in's editor object: it owns the controls and the back buffer that they draw into, shows
/// parameters in them and hands them the user's input. It lives as long as the plug-in; a subclass
/// opens and closes a window on it.
///
/// It takes no lock. Operations marked [any thread] only store values for the next redraw, and do
/// not allocate; all the others belong to the editor thread.
class IGraphics : public IEditorLink {
 public:
  static constexpr int kNoControl = -1;

  /// A frame rate below 1 gives 25 frames per second.
  IGraphics(DrovaBase& plug, int width, int height, int framesPerSecond);
  ~IGraphics() override;

  // ---- What a window system implements, with IEditorLink::AskForFileName ----

  virtual bool CopyToScreen(const IBox& area) = 0;
  virtual bool MeasureTextBox(ITextStyle& style, const char* text, IBox& box);
  virtual void CancelTextEntry() = 0;
  /// Deletes every control: the caller lays the editor out again.
  virtual void SetEditorSize(int width, int height);
  virtual bool HasOpenWindow() const { return EditorWindowHandle() != nullptr; }
  virtual const char* DrawingBackendName() const { return ""; }
  /// The type and the answer are those of a Windows message box.
  virtual int ShowMessageDialog(const char* text, const char* caption, int type) = 0;
  /// Ends the mouse capture first. Answers the menu or submenu that holds the choice, with its
  /// chosen index set, or null.
  virtual IMenu* RunPopupMenu(IMenu& menu, const IBox& anchor) = 0;
  /// The text arrives later: through ApplyEnteredText, or without a parameter through the control's
  /// AcceptEnteredText.
  virtual void OpenTextEntry(IControl& control, const ITextStyle& style, const IBox& box,
                             const char* text, const IParameter* parameter) = 0;
  virtual void GetHostFolder(ITextBuf& folder) = 0;
  virtual void GetModuleFolder(ITextBuf& folder) = 0;
  virtual void GetDesktopFolder(ITextBuf& folder) = 0;
  virtual void GetUserDataFolder(ITextBuf& folder) = 0;
  /// Answers whether the user chose one. Alpha stays as it is.
  virtual bool AskForColour(IArgb& colour, const char* title) = 0;
  /// All but the address may be null.
  virtual bool OpenWebPage(const char* address, const char* title, const char* confirmText,
                           const char* errorText) = 0;
  virtual bool ReservedQuery(intptr_t /*a*/, intptr_t /*b*/, intptr_t /*c*/, intptr_t /*d*/) {
    return false;
  }
  /// Takes and answers native window handles; null on failure.
  virtual void* CreateEditorWindow(void* parent) = 0;
  virtual void ReservedNotifyArg(intptr_t /*argument*/) {}
  virtual void ReservedNotify() {}
  /// Must call DispatchCaptureLost: the window may close in the middle of a drag.
  virtual void DestroyEditorWindow() = 0;
  virtual void* EditorWindowHandle() const = 0;
  virtual void ConcealCursor() {}
  virtual void RevealCursor() {}
  virtual void ReservedPlatformHook() = 0;
  /// Null when the image is missing or damaged.
  virtual std::unique_ptr<KitBitmap> LoadResourceImage(int resourceId, const char* name) = 0;
  /// Makes the font that ObtainFont then caches. Null when the system refuses it.
  virtual std::unique_ptr<KitCachedFont> CreateSystemFont(const ITextStyle& style) = 0;

  // ---- Controls and redrawing (IGraphics.cpp) ----

  DrovaBase& GetPlug() const { return plug_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetFramesPerSecond() const { return framesPerSecond_; }
  /// The hooks are not owned. Null restores the default behaviour.
  void SetHostHooks(IHostHooks* hooks) { hostHooks_ = hooks ? hooks : &defaultHooks_; }
  IHostHooks& GetHostHooks() const { return *hostHooks_; }
  /// Takes effect when the window next opens.
  void SetTooltipsEnabled(bool enabled) { tooltipsEnabled_ = enabled; }
  bool AreTooltipsEnabled() const { return tooltipsEnabled_; }
  void ShowError(const char* text) override;

  /// Nothing may be drawn before this.
  void CreateBackBuffer() override;
  KitSysBitmap* GetBackBuffer() const { return backBuffer_.get(); }

  /// Answers the control's index. Later controls lie on top. Before other threads see the editor.
  int AddControl(std::unique_ptr<IControl> control);
  /// These two insert the background, at index 0.
  void AttachBackdrop(int resourceId, const char* name);
  void AttachBackdropPanel(const IArgb& colour);
  /// It gets the keys that are pressed over the background.
  void SetKeyFallbackControl(std::unique_ptr<IControl> control);
  void DeleteControls();
  int GetControlCount() const { return controls_.GetSize(); }
  /// Null outside the list.
  IControl* ControlAt(int index) const { return controls_.Get(index); }

  /// [any thread]
  void MarkAllControlsDirty();
  /// On, as at the start: a redraw draws once every control that overlaps its area. Off: it draws
  /// each dirty control in turn, together with whatever lies under and over that.
  void SetFullOverlapRedraw(bool fullOverlap);
  /// Widens `area` by the box of every dirty control, and answers whether there is one.
  bool CollectDirtyArea(IBox& area);
  /// Draws into the back buffer, then copies `area` to the screen.
  bool RedrawArea(const IBox& area);

  // ---- Parameters (IGraphicsParameters.cpp) ----

  /// These five: [any thread]
  void PushParameterToControls(int paramIndex, double value, bool isNormalized) override;
  void PushValueToControl(int controlIndex, double normalized);
  void SetParamControlsHidden(int paramIndex, bool hidden);
  void SetParamControlsGrayed(int paramIndex, bool grayed);
  void SetParamControlsClampRange(int paramIndex, double low, double high, bool isNormalized);

  void PushUserValueToParamControls(int paramIndex, double normalized);
  /// With a menu of the parameter's value texts, or with the text-entry box. These two do nothing
  /// without a parameter.
  void AskUserForValue(IControl& control, const IParameter* parameter, const IBox& box);
  static void ApplyEnteredText(IControl& control, const IParameter* parameter, const char* text);

  // ---- Mouse and keys (IGraphicsInput.cpp) ----

  /// The control that holds the mouse, or else the topmost one that takes input at the point.
  int FindControlAt(int x, int y, bool overMode = false) const;
  /// Also ends the host edit that the press began. Called from within that press, as by a popup
  /// menu, it leaves the edit open until the control has applied the choice.
  void EndMouseCapture();
  void DispatchMouseDown(int x, int y, const IMouseKeys& keys);
  /// For the release of any button.
  void DispatchMouseUp(int x, int y, const IMouseKeys& keys);
  /// No release will come: the control that holds the mouse gets one where the drag last was.
  void DispatchCaptureLost();
  void DispatchMouseDrag(int x, int y, const IMouseKeys& keys);
  /// Answers whether the window must capture the mouse.
  bool DispatchDoubleClick(int x, int y, const IMouseKeys& keys);
  void DispatchWheel(int x, int y, const IMouseKeys& keys, int notches);
  bool DispatchKey(int x, int y, EKeyCode key);
  /// Answers whether over handling is on.
  bool DispatchMouseOver(int x, int y, const IMouseKeys& keys);
  void DispatchMouseLeave();
  /// Controls get hover events only while this is on. It starts off.
  void SetOverHandling(bool on) { overHandling_ = on; }
  int GetOverIndex() const { return overIndex_; }
  /// Remembers the parameter at the point for the host, which takes it once. kNoParameter for none.
  int NoteAutomationTarget(int x, int y);
  /// [any thread]
  int TakeAutomationTarget() { return automationTarget_.Exchange(kNoParameter); }
  void TickIdleControls();

  // ---- Images (IGraphicsImages.cpp) ----

  /// All instances share one copy of each resource. One that cannot be loaded has no size.
  IBitmapRef LoadImageStrip(int resourceId, const char* name, int frames = 1,
                            bool framesHorizontal = false);
  /// These two make a new image, which the cache keeps until it is dropped.
  static IBitmapRef ScaleImage(const IBitmapRef& source, int width, int height);
  static IBitmapRef CropImage(const IBitmapRef& source, const IBox& region);
  /// The cache takes the image over.
  static void KeepImageCached(const IBitmapRef& bitmap);
  /// Deletes the image, if the cache holds it.
  static void DropCachedImage(const IBitmapRef& bitmap);

  /// Of all drawing, only these three keep to the area that is being redrawn.
  bool BlitBitmap(const IBitmapRef& bitmap, const IBox& dest, int sourceX, int sourceY,
                  const IBlend& blend = {});
  /// Frames count from 1.
  bool BlitFrame(const IBitmapRef& bitmap, const IBox& dest, int frame, const IBlend& blend = {});
  /// The base shows through where the rotated mask or top image is opaque.
  bool BlitRotatedMasked(const IBitmapRef& base, const IBitmapRef& mask, const IBitmapRef& top,
                         int x, int y, double degrees, const IBlend& blend = {});
  bool BlitRotated(const IBitmapRef& bitmap, int centreX, int centreY, double radians,
                   int rotationCentreYOffset = 0, const IBlend& blend = {});

  // ---- Shapes (IGraphicsShapes.cpp). Angles are radians, clockwise from straight up. ----

  /// Sets the nearest pixel.
  bool PlotPoint(const IArgb& colour, float x, float y, const IBlend& blend = {},
                 bool antiAlias = false);
  bool StrokeLine(const IArgb& colour, float x1, float y1, float x2, float y2,
                  const IBlend& blend = {}, bool antiAlias = false);
  bool StrokeArc(const IArgb& colour, float cx, float cy, float radius, float startAngle,
                 float endAngle, const IBlend& blend = {}, bool antiAlias = false);
  bool StrokeCircle(const IArgb& colour, float cx, float cy, float radius, const IBlend& blend = {},
                    bool antiAlias = false);
  bool StrokeRoundedBox(const IArgb& colour, const IBox& box, const IBlend& blend, int cornerRadius,
                        bool antiAlias = false);
  bool StrokeSpoke(const IArgb& colour, float cx, float cy, float angle, float innerRadius,
                   float outerRadius, const IBlend& blend = {}, bool antiAlias = false);
  /// These five are opaque, and include both ends: an outline covers the right and bottom edges.
  bool StrokeBox(const IArgb& colour, const IBox& box);
  bool StrokeVertical(const IArgb& colour, int x, int y1, int y2);
  bool StrokeHorizontal(const IArgb& colour, int y, int x1, int x2);
  /// The fraction counts from the left edge, and from the bottom edge.
  bool StrokeVerticalAt(const IArgb& colour, const IBox& box, float fraction);
  bool StrokeHorizontalAt(const IArgb& colour, const IBox& box, float fraction);

  bool PaintBox(const IArgb& colour, const IBox& box, const IBlend& blend = {});
  bool PaintRoundedBox(const IArgb& colour, const IBox& box, const IBlend& blend, int cornerRadius,
                       bool antiAlias = false);
  bool PaintDisc(const IArgb& colour, int cx, int cy, float radius, const IBlend& blend = {},
                 bool antiAlias = false);
  /// The polygon must be convex.
  bool PaintPolygon(const IArgb& colour, std::span<const int> xs, std::span<const int> ys,
                    const IBlend& blend = {});
  bool PaintTriangle(const IArgb& colour, int x1, int y1, int x2, int y2, int x3, int y3,
                     const IBlend& blend = {});

  IArgb ReadPixel(int x, int y) const;
  /// Does not blend. The point must lie inside the editor.
  bool SetPixelDirect(const IArgb& colour, int x, int y);
  uint32_t* BackBufferPixels();

  // ---- Text (IGraphicsText.cpp) ----

  /// Measuring fits `box` to the text, by the style's alignment. False when there is no font.
  bool RenderText(ITextStyle& style, const char* text, IBox& box, bool measureOnly = false);
  /// Null when the system refuses the font.
  KitCachedFont* ObtainFont(ITextStyle& style);

 private:
  void RedrawOverlapping(const IBox& area);
  void RedrawEverything();
  void RedrawDirtyControls();
  double NormalizedFor(int paramIndex, double value, bool isNormalized) const;
  void PickValueFromMenu(IControl& control, const IParameter& parameter, const IBox& box);
  void Capture(int index, int x, int y);
  bool GivePressToHost(int paramIndex, int x, int y, const IMouseKeys& keys);
  void BeginHostEdit(int paramIndex);
  void EndHostEdit();

  DrovaBase& plug_;
  IPtrList<IControl> controls_;
  std::unique_ptr<IControl> keyFallback_;
  IHostHooks defaultHooks_;
  IHostHooks* hostHooks_ = &defaultHooks_;

  IBox drawArea_;
  std::unique_ptr<KitSysBitmap> backBuffer_;
  std::unique_ptr<KitMemBitmap> scratch_;
  int width_;
  int height_;
  const int framesPerSecond_;
  bool fullOverlapRedraw_ = true;
  bool tooltipsEnabled_ = false;

  int captureIndex_ = kNoControl;
  int overIndex_ = kNoControl;
  int lastX_ = 0;
  int lastY_ = 0;
  bool overHandling_ = false;
  Relaxed<int> automationTarget_ = kNoParameter;
  /// The parameter whose host edit is open.
  int editedParam_ = kNoParameter;
  /// A control is still handling the press that began that edit.
  bool handlingPress_ = false;
};

/// The plug-in's editor object, or null while it has none.
IGraphics* GraphicsOf(const DrovaBase& plug);

/// Makes the editor object of the window system that the program is linked with.
std::unique_ptr<IGraphics> CreateGraphicsForPlug(DrovaBase& plug, int width, int height,
                                                 int framesPerSecond);
