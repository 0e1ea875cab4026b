#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "platform/aax/AAXHostInterfaces.h"
#include "platform/aax/AAX_CParameterManager.h"
#include "platform/aax/CACFUnknown.h"

enum class EAAXUpdateSource : int32_t { Unspecified, Automation, Chunk };

/// The host's side of one effect instance: its parameters and its saved state. The host calls the
/// virtual operations, Initialize first and the others on any thread.
class AAX_CEffectParameters : public CACFUnknown {
 public:
  /// The host's own bypass button drives the parameter with this identifier.
  static constexpr char kMasterBypassID[] = "MasterBypassID";

  virtual AAXResult Initialize(const AAXHostServices& host);

  virtual AAXResult DescribeParameter(int32_t index, AAXParameterInfo& info) const;
  /// "" while no parameter carries kMasterBypassID.
  virtual const char* GetMasterBypassID() const;
  virtual AAXResult GetNormalizedValue(const char* id, double& normalized) const;
  /// The text is cut to fit.
  virtual AAXResult TextForValue(const char* id, double normalized, std::span<char> out) const;
  virtual AAXResult ValueForText(const char* id, const char* text, double& normalized) const;
  virtual AAXResult SetParameterFromHost(const char* id, double normalized,
                                         EAAXUpdateSource source) = 0;

  /// For changes that start in the plug-in: these three tell the host.
  virtual AAXResult TouchParameter(const char* id);
  virtual AAXResult SetNormalizedValue(const char* id, double normalized);
  virtual AAXResult ReleaseParameter(const char* id);

  /// Fills a private data field of the render context; by default with zeros.
  virtual AAXResult InitAlgorithmField(int32_t field, void* data, int32_t size);

  /// A host that sees this number move knows that there is something to save.
  virtual int32_t CountChanges() const { return changes_; }
  virtual int32_t CountChunks() const { return 1; }
  virtual AAXResult ChunkIdAt(int32_t index, uint32_t& id) = 0;
  virtual AAXResult ChunkByteSize(uint32_t id, int32_t& size) = 0;
  /// The host has made room for ChunkByteSize bytes of data.
  virtual AAXResult FillChunk(uint32_t id, HostChunk& chunk) = 0;
  virtual AAXResult ApplyChunk(uint32_t id, const HostChunk& chunk) = 0;
  virtual AAXResult ChunkMatchesState(const HostChunk& chunk, bool& matches) = 0;

 protected:
  /// Adds the parameters. The controller exists by then.
  virtual AAXResult SetUpEffect() = 0;

  /// Null before Initialize.
  AAX_IController* GetController() const { return controller_; }
  AAX_CParameterManager& GetParameterManager() { return manager_; }
  /// The packet dispatcher: passes the news of a parameter's changed data on to the host.
  AAXResult DispatchDataChanged(const char* id) { return controller_->NoteDataChanged(id); }
  void CountChange() { ++changes_; }

 private:
  AAX_IController* controller_ = nullptr;
  AAX_IAutomation* automation_ = nullptr;
  AAX_CParameterManager manager_;
  std::atomic<int32_t> changes_ = 0;
};
