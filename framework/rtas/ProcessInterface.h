#pragma once

#include <cstdint>
#include <memory>

class EditorInterface;

/// The RTAS process, as the plug-in and the editor embedding use it. Controls count from 1, and an
/// int that is answered is a result code.
class ProcessInterface {
 public:
  virtual ~ProcessInterface() = default;

  /// Stores the value and tells the host. These three: [any thread]
  virtual int SetControlValue(int controlIndex, int controlValue) = 0;
  virtual int GetControlValue(int controlIndex, int& controlValue) = 0;
  virtual int GetControlDefault(int controlIndex, int& controlValue) = 0;

  /// The rest: [editor thread]
  virtual void SetEditor(std::unique_ptr<EditorInterface> editor) = 0;
  /// Begin and end an automation gesture.
  virtual int TouchControl(int controlIndex) = 0;
  virtual int ReleaseControl(int controlIndex) = 0;
  /// Lets the host run during a long operation.
  virtual int YieldToHost() = 0;
  virtual void* GetModuleInstance() const = 0;
  /// Makes the module's resource file current, and answers what to give RestoreResources.
  virtual int16_t SelectPlugInResources() = 0;
  virtual void RestoreResources(int16_t previous) = 0;
};
