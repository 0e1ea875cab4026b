#pragma once

#include <cstdint>
#include <span>

#include "platform/rtas/CEffectGroup.h"

/// The dispatcher: every call that a host can make, as a plain function that answers a result code
/// and never throws. Each stands for the operation of the same name, on an object that the host
/// only holds on to.
struct RTASRoutines {
  template <typename... Arguments>
  using OnGroup = int (*)(CEffectGroup*, Arguments...);
  template <typename... Arguments>
  using OnProcess = int (*)(CEffectProcess*, Arguments...);

  OnGroup<RTASGroupInfo&> describe;
  OnGroup<int, RTASTypeInfo&> describeType;
  OnGroup<const HostProcessSetup&, CEffectProcess*&> instantiateType;
  OnGroup<CEffectProcess*> disposeProcess;

  OnProcess<const HostBlock&> render;
  OnProcess<bool> connectSideChain;
  OnProcess<int&> reportLatency;

  OnProcess<int&> countControls;
  OnProcess<int, RTASControlInfo&> describeControl;
  OnProcess<int, std::span<char>> getControlName;
  OnProcess<int, int, std::span<char>> getControlText;
  OnProcess<int, int16_t&> canAutomateControl;
  OnProcess<int, int&> getControlValue;
  OnProcess<int, int&> getControlDefault;
  OnProcess<int, int> changeControlForHost;
  OnProcess<int, int16_t, int16_t> highlightControl;
  OnProcess<HostPoint, int&> controlUnderMouse;

  OnProcess<int&> countChunks;
  OnProcess<int, int32_t&> chunkIdAt;
  OnProcess<int32_t, int&> chunkByteSize;
  OnProcess<int32_t, HostChunk&> fillChunk;
  OnProcess<int32_t, const HostChunk&> applyChunk;
  OnProcess<const HostChunk&, bool&> chunkMatchesState;
  OnProcess<int&> getStateChangeCount;

  OnProcess<HostRect&> getEditorBounds;
  OnProcess<> buildEditorView;
  OnProcess<HostWindowPort*> attachEditorWindow;
  OnProcess<const HostRect&> updateEditorView;
};

const RTASRoutines& GetRTASRoutines();

/// For a catch block: the result code of the exception in flight. A system error code, thrown as a
/// uint32_t, is its own result.
int ResultOfCurrentException() noexcept;
