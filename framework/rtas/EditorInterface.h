#pragma once

#include <cstdint>
#include <memory>

class DrovaProcess;
class ProcessInterface;

/// The editor embedding, as the RTAS process and its view use it. [editor thread]
class EditorInterface {
 public:
  explicit EditorInterface(ProcessInterface& process) : process_(process) {}
  virtual ~EditorInterface() = default;

  /// Takes a native window handle; false for null. Throws the Windows error code as a uint32_t.
  virtual bool OpenEditor(void* hostWindow, int16_t left, int16_t top) = 0;
  /// False when it was not open.
  virtual bool CloseEditor() = 0;
  virtual void DrawArea(int left, int top, int right, int bottom) = 0;
  virtual void GetBounds(int16_t& left, int16_t& top, int16_t& right, int16_t& bottom) = 0;
  virtual void NotifyArea(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}
  virtual void HighlightControl(int controlIndex, int16_t highlighted, int16_t colour) = 0;
  virtual void FindControlAt(int x, int y, int& controlIndex) = 0;

 protected:
  ProcessInterface& GetProcess() const { return process_; }

 private:
  ProcessInterface& process_;
};

/// Makes the embedding of the window system that the program is linked with, for a process that has
/// its plug-in. Null when memory cannot be had. Throws the Windows error code as a uint32_t.
std::unique_ptr<EditorInterface> CreateDrovaCustomUI(DrovaProcess& process);
