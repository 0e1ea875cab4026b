#pragma once

#include <cstdint>
#include <memory>

#include "framework/rtas/DrovaRTAS.h"
#include "framework/rtas/EditorInterface.h"
#include "framework/rtas/ProcessInterface.h"
#include "platform/rtas/CEffectProcess.h"
#include "platform/rtas/DirectMIDI.h"

class DrovaDigiView;
class IGraphics;

/// What the RTAS host deals with for one plug-in instance, which it creates and owns: it presents
/// the parameters as controls, the state as one chunk and the editor as a view.
class DrovaProcess : public virtual CEffectProcess, public ProcessInterface {
 public:
  /// `id` is a four-character code, and also names the chunk.
  explicit DrovaProcess(int32_t id);
  ~DrovaProcess() override;

  /// Null when the plug-in could not be made.
  virtual DrovaRTAS* GetPlug() const { return plug_.get(); }
  virtual IGraphics* GetGraphics() const;
  virtual void MarkStateChanged() { CountStateChange(); }

  // ---- The host's figures. Without a MIDI client times are 0 or left alone. [any thread] ----

  virtual int GetMaxBlockSize() const = 0;
  virtual double GetTempo() const = 0;
  virtual void GetTimeSignature(int& numerator, int& denominator) const = 0;
  virtual int GetSamplePosition() const = 0;
  virtual void GetTransport(ITransportInfo& transport) const = 0;
  /// As a version word.
  virtual int QueryHostVersion() const;

  // ---- ProcessInterface and controls (DrovaProcess.cpp) ----

  int SetControlValue(int controlIndex, int controlValue) override;
  int GetControlValue(int controlIndex, int& controlValue) override;
  int GetControlDefault(int controlIndex, int& controlValue) override;
  int TouchControl(int controlIndex) override;
  int ReleaseControl(int controlIndex) override;
  int YieldToHost() override;
  void* GetModuleInstance() const override { return moduleInstance_; }
  int16_t SelectPlugInResources() override;
  void RestoreResources(int16_t previous) override;
  int HighlightControl(int controlIndex, int16_t highlighted, int16_t colour) override;
  /// Answers the control of the last automation click, once, wherever `point` is.
  int ControlUnderMouse(HostPoint point, int& controlIndex) override;

  // ---- Chunks (DrovaProcessChunks.cpp) [any thread] ----

  int CountChunks(int& count) override;
  int ChunkIdAt(int index, int32_t& id) override;
  int ChunkByteSize(int32_t id, int& size) override;
  int FillChunk(int32_t id, HostChunk& chunk) override;
  /// These two refuse a record whose size does not even cover its header.
  int ApplyChunk(int32_t id, const HostChunk& chunk) override;
  int ChunkMatchesState(const HostChunk& chunk, bool& matches) override;

  // ---- Editor (DrovaProcessEditor.cpp) [editor thread] ----

  void SetEditor(std::unique_ptr<EditorInterface> editor) override;
  void GetEditorBounds(HostRect& bounds) override;
  void AttachEditorWindow(HostWindowPort* port) override;
  /// Closes the editor and asks the host to lay its window out again. Nothing without an editor.
  int RequestEditorResize();

 protected:
  void SetUpEffect() override;
  void ApplyHostControlValue(int controlIndex) override;
  void OnSideChainConnected() override;
  void OnSideChainDisconnected() override;
  std::unique_ptr<CPlugInView> CreateEditorView() override;

  /// Null when the host gave none.
  DirectMIDIClient* GetMidiClient() const { return midiClient_; }

 private:
  void RegisterMidiClient();
  bool OwnsChunk(int32_t id) const { return plug_ && id == id_; }
  void MeasureEditor();

  const int32_t id_;
  void* const moduleInstance_;
  std::unique_ptr<DrovaRTAS> plug_;
  DirectMIDIClient* midiClient_ = nullptr;
  std::unique_ptr<EditorInterface> editor_;
  HostRect viewRect_;
  /// Belongs to the view that CreateEditorView last answered.
  DrovaDigiView* view_ = nullptr;
};
