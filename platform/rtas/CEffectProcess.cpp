/*
 * Stores what the host says about a process and passes side-chain changes on to overridable
 * handlers.
 */
#include "platform/rtas/CEffectProcess.h"

void CEffectProcess::Start(const HostProcessSetup& setup, int inputCount, int outputCount) {
  setup_ = setup;
  SetConnectedCounts(inputCount, outputCount);
  // Last, so that SetUpEffect can already read the mode, sample rate and channel counts.
  SetUpEffect();
}

void CEffectProcess::ConnectSideChain(bool connected) {
  if (connected) {
    OnSideChainConnected();
  } else {
    OnSideChainDisconnected();
  }
}

void CEffectProcess::SetConnectedCounts(int inputCount, int outputCount) {
  inputCount_ = inputCount;
  outputCount_ = outputCount;
}
