#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtas/CEffectTypeRTAS.h"

/// A product as the host lists it. The texts and lists live as long as the group.
struct RTASGroupInfo {
  /// The forms of a name, longest first, one to a line.
  const char* manufacturerNames = "";
  int32_t manufacturerID = 0;
  const char* productNames = "";
  int32_t version = 0;
  std::span<const int32_t> features;
  int32_t typeCount = 0;
};

/// All that a module offers: one product, its effect types, and the processes made from them.
class CEffectGroup {
 public:
  /// Also disposes of the processes that the host has left behind.
  virtual ~CEffectGroup() = default;

  /// Once, right after construction.
  virtual void Initialize() { AddEffectTypes(); }
  /// Lets the host run.
  static int Idle();

  /// The rest: [any thread]
  void Describe(RTASGroupInfo& info) const;
  /// Types count from 1.
  int DescribeType(int index, RTASTypeInfo& info) const;
  int InstantiateType(const HostProcessSetup& setup, CEffectProcess*& process);
  int DisposeProcess(CEffectProcess* process);

 protected:
  virtual void AddEffectTypes() = 0;

  void SetManufacturer(std::string_view names, int32_t id);
  void SetProduct(std::string_view names, int32_t version);
  void AddFeature(int32_t feature) { features_.push_back(feature); }
  void AddEffectType(std::unique_ptr<CEffectTypeRTAS> type);

 private:
  std::string manufacturerNames_;
  int32_t manufacturerID_ = 0;
  std::string productNames_;
  int32_t version_ = 0;
  std::vector<int32_t> features_;
  std::vector<std::unique_ptr<CEffectTypeRTAS>> types_;
  std::mutex processesLock_;
  std::vector<std::unique_ptr<CEffectProcess>> processes_;
};

/// The group factory, which the module's binding defines. Null when memory cannot be had.
std::unique_ptr<CEffectGroup> CreateDrovaGroup();
