#pragma once

#include <atomic>

#include "platform/rtas/CProcess.h"

/// A process that has audio channels.
class CEffectProcess : public CProcess {
 public:
  /// Once, before anything else that the host asks.
  void Start(const HostProcessSetup& setup, int inputCount, int outputCount);
  /// [audio thread]
  virtual int Render(const HostBlock& block) = 0;
  /// [any thread]
  void ConnectSideChain(bool connected);

 protected:
  /// Adds the controls, and prepares for audio.
  virtual void SetUpEffect() = 0;
  virtual void OnSideChainConnected() { sideChainConnected_ = true; }
  virtual void OnSideChainDisconnected() { sideChainConnected_ = false; }

  EProcessMode GetMode() const { return setup_.mode; }
  int GetSampleRate() const { return setup_.sampleRate; }
  bool IsSideChainConnected() const { return sideChainConnected_; }
  /// The side chain is not counted. [audio thread]
  int GetConnectedInputCount() const { return inputCount_; }
  int GetConnectedOutputCount() const { return outputCount_; }
  void SetConnectedCounts(int inputCount, int outputCount);

 private:
  HostProcessSetup setup_;
  int inputCount_ = 0;
  int outputCount_ = 0;
  std::atomic<bool> sideChainConnected_ = false;
};
