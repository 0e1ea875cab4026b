/*
 * Plays the host in plug-in tests by turning the calls it receives into short strings such as
 * "begin 7", so a test can compare the order of a whole exchange at once. Edits and menu requests
 * go through one helper, while restarts build their own text from the flag bits. A performed value
 * is kept apart from the text, so only the latest survives. The menu variant adds to the same list
 * but keeps popup positions in the menu object.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/vst3/FObject.h"
#include "platform/vst3/IComponentHandler.h"

/// A component handler that notes, in words, what it is told.
class RecordingHandler : public vst3::Implements<vst3::FObject, vst3::IComponentHandler> {
 public:
  /// The flags of `restartComponent` as the format writes them.
  static constexpr int32_t kReloadComponent = 1 << 0;
  static constexpr int32_t kParamValuesChanged = 1 << 2;
  static constexpr int32_t kLatencyChanged = 1 << 3;
  static constexpr std::pair<int32_t, const char*> kRestartFlags[] = {
      {kReloadComponent, "reload"}, {kParamValuesChanged, "values"}, {kLatencyChanged, "latency"}};
  static constexpr int32_t kKnownRestartFlags =
      kReloadComponent | kParamValuesChanged | kLatencyChanged;

  vst3::Result beginEdit(vst3::ParamId id) override { return Note("begin", id); }
  vst3::Result performEdit(vst3::ParamId id, double normalized) override {
    lastValue = normalized;
    return Note("perform", id);
  }
  vst3::Result endEdit(vst3::ParamId id) override { return Note("end", id); }
  /// Names the flags that the format gives these bits.
  vst3::Result restartComponent(int32_t flags) override {
    // Flags 11 (8 + 2 + 1) become "restart reload latency 2", and zero leaves the bare word
    // "restart".
    std::string call = "restart";
    for (const auto& [bit, name] : kRestartFlags) {
      if (flags & bit) call.append(" ").append(name);
    }
    // Bits without a name are kept as one decimal sum, so an unexpected flag still shows in a
    // comparison.
    if (const int32_t others = flags & ~kKnownRestartFlags) {
      call.append(" ").append(std::to_string(others));
    }
    calls.push_back(std::move(call));
    return vst3::kResultOk;
  }

  vst3::Result Note(const std::string& call, int64_t argument) {
    calls.push_back(call + " " + std::to_string(argument));
    return vst3::kResultOk;
  }

  std::vector<std::string> calls;
  // Lies outside the normalized range of 0 to 1, so it means that no value has been performed yet.
  double lastValue = -1;
};

/// The handler of a host that has context menus.
class MenuHandler : public vst3::Implements<RecordingHandler, vst3::IComponentHandler3> {
 public:
  struct Menu : vst3::Implements<vst3::FObject, vst3::IContextMenu> {
    int32_t getItemCount() override { return 0; }
    vst3::Result getItem(int32_t, vst3::ContextMenuItem*, vst3::IContextMenuTarget**) override {
      return vst3::kResultFalse;
    }
    vst3::Result addItem(const vst3::ContextMenuItem*, vst3::IContextMenuTarget*) override {
      return vst3::kResultFalse;
    }
    vst3::Result removeItem(const vst3::ContextMenuItem*, vst3::IContextMenuTarget*) override {
      return vst3::kResultFalse;
    }
    vst3::Result popup(int32_t x, int32_t y) override {
      popups.emplace_back(x, y);
      return vst3::kResultOk;
    }

    std::vector<std::pair<int, int>> popups;
  };

  vst3::IContextMenu* createContextMenu(vst3::IPlugView* view, const vst3::ParamId* id) override {
    menuView = view;
    Note("menu", *id);
    // The caller gets a reference of its own to release; without this, its release would take away
    // a count never added for it.
    menu.addRef();
    return &menu;
  }

  // One object serves every request, so popup positions add up over the handler's life.
  Menu menu;
  vst3::IPlugView* menuView = nullptr;
};
