#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/rtas/CPlugInView.h"
#include "platform/rtas/CPluginControl.h"
#include "platform/rtas/RTASTypes.h"

/// What the host needs to know to list a control.
struct RTASControlInfo {
  int32_t id = 0;
  int32_t stepCount = 0;
  bool isMasterBypass = false;
};

/// One plug-in instance as the host sees it: controls, which count from 1, chunks of saved state
/// and an editor view. Operations that answer an int give a result code.
class CProcess {
 public:
  CProcess();
  virtual ~CProcess() = default;

  /// The name by which the host knows this process.
  int32_t GetDispatchName() const { return dispatchName_; }
  int HandleHostRequests(int waitMilliseconds) const;
  virtual int ReportLatency(int& samples) = 0;

  // ---- Controls [any thread] ----

  /// Null outside the list.
  CPluginControl* ControlAt(int controlIndex) const;
  bool IsMasterBypassControl(int controlIndex) const { return controlIndex == bypassIndex_; }
  bool IsBypassed() const;

  void CountControls(int& count) const { count = static_cast<int>(controls_.size()); }
  int DescribeControl(int controlIndex, RTASControlInfo& info) const;
  /// These two choose a form that fits `out` together with its terminator.
  int GetControlName(int controlIndex, std::span<char> out) const;
  int GetControlText(int controlIndex, int controlValue, std::span<char> out) const;
  virtual int CanAutomateControl(int controlIndex, int16_t& answer);
  virtual int GetControlValue(int controlIndex, int& controlValue);
  virtual int GetControlDefault(int controlIndex, int& controlValue);

  /// Stores the value and tells the host.
  virtual int SetControlValue(int controlIndex, int controlValue);
  /// Tell the host that a gesture begins and ends.
  virtual int TouchControl(int controlIndex);
  virtual int ReleaseControl(int controlIndex);
  /// The host's own change. A value that the control already has is an echo, and is ignored:
  /// applying it would round the plug-in's value to the control's resolution.
  int ChangeControlForHost(int controlIndex, int controlValue);

  virtual int HighlightControl(int controlIndex, int16_t highlighted, int16_t colour) = 0;
  /// 0 for none.
  virtual int ControlUnderMouse(HostPoint point, int& controlIndex) = 0;

  // ---- Chunks, which count from 1 [any thread] ----

  virtual int CountChunks(int& count) = 0;
  virtual int ChunkIdAt(int index, int32_t& id) = 0;
  virtual int ChunkByteSize(int32_t id, int& size) = 0;
  /// The record has the room that ChunkByteSize asked for.
  virtual int FillChunk(int32_t id, HostChunk& chunk) = 0;
  virtual int ApplyChunk(int32_t id, const HostChunk& chunk) = 0;
  virtual int ChunkMatchesState(const HostChunk& chunk, bool& matches) = 0;
  /// Goes up whenever the state changes other than through a control.
  void GetStateChangeCount(int& count) const { count = stateChanges_; }

  // ---- Editor [editor thread] ----

  virtual void GetEditorBounds(HostRect& bounds) = 0;
  /// Replaces the view of an earlier call.
  int BuildEditorView();
  /// Null takes the window away.
  virtual void AttachEditorWindow(HostWindowPort* port);
  void UpdateEditorView(const HostRect& area);

 protected:
  /// Answers the control's index. Before other threads see the process.
  int AddControl(std::unique_ptr<CPluginControl> control);
  void SetMasterBypassControl(int controlIndex) { bypassIndex_ = controlIndex; }
  void CountStateChange() { ++stateChanges_; }

  /// The host has given the control a new value. [any thread]
  virtual void ApplyHostControlValue(int controlIndex) = 0;
  /// Null on failure.
  virtual std::unique_ptr<CPlugInView> CreateEditorView() = 0;

 private:
  const int32_t dispatchName_;
  std::vector<std::unique_ptr<CPluginControl>> controls_;
  int bypassIndex_ = 0;
  std::atomic<int> stateChanges_ = 0;
  std::unique_ptr<CPlugInView> editorView_;
};
