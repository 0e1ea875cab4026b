#pragma once

#include "platform/vst3/IParameterChanges.h"
#include "platform/vst3/IPlugView.h"

namespace vst3 {

/// How a plug-in tells its host about edits. [editor thread]
struct IComponentHandler : Extends<FUnknown> {
  static constexpr Id kId = ParseId("A3BEA093D00BDB458E890B0CC1E46AC6");
  // Flags of `restartComponent`. A host answers the lowest bit, which is not ours to send, by
  // reloading the whole component.
  /// The host is to read every parameter's value again.
  static constexpr int32_t kParamValuesChanged = 1 << 2;
  static constexpr int32_t kLatencyChanged = 1 << 3;

  virtual Result beginEdit(ParamId id) = 0;
  virtual Result performEdit(ParamId id, double normalized) = 0;
  virtual Result endEdit(ParamId id) = 0;
  virtual Result restartComponent(int32_t flags) = 0;
};

struct ContextMenuItem;
struct IContextMenuTarget;

/// A menu that the host fills and runs.
struct IContextMenu : Extends<FUnknown> {
  static constexpr Id kId = ParseId("63C8932E9C0C884597DBECF5AD17817D");

  virtual int32_t getItemCount() = 0;
  virtual Result getItem(int32_t index, ContextMenuItem* item, IContextMenuTarget** target) = 0;
  virtual Result addItem(const ContextMenuItem* item, IContextMenuTarget* target) = 0;
  virtual Result removeItem(const ContextMenuItem* item, IContextMenuTarget* target) = 0;
  /// The position is in the view's coordinates.
  virtual Result popup(int32_t x, int32_t y) = 0;
};

/// Offered by the component handler of a host that has context menus for parameters.
struct IComponentHandler3 : Extends<FUnknown> {
  static constexpr Id kId = ParseId("1716F1696BD20D40A4B6B9647B6EBBAB");

  /// The caller releases the menu.
  virtual IContextMenu* createContextMenu(IPlugView* view, const ParamId* id) = 0;
};

}  // namespace vst3
