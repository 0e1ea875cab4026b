#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

enum class EAAXParameterType : int32_t { Discrete, Continuous };

/// What the host lists of a parameter. The texts live as long as the parameter.
struct AAXParameterInfo {
  const char* id = "";
  const char* name = "";
  double defaultNormalized = 0;
  int32_t steps = 0;
  EAAXParameterType type = EAAXParameterType::Continuous;
  bool automatable = false;
};

/// A parameter as the host sees it. It is set up before the host lists it; after that any thread
/// may read and change its value.
class AAX_IParameter {
 public:
  virtual ~AAX_IParameter() = default;

  const std::string& GetID() const { return id_; }
  AAXParameterInfo GetInfo() const;
  void SetStepCount(int32_t steps) { steps_ = steps; }
  void SetType(EAAXParameterType type) { type_ = type; }

  double GetNormalized() const { return normalized_.load(std::memory_order_relaxed); }
  /// Clamps to 0..1, and ignores what is not a number.
  void TakeNormalized(double normalized);

  virtual bool GetAsBool() const = 0;
  virtual std::string TextFor(double normalized) const = 0;
  virtual std::optional<double> NormalizedFor(const std::string& text) const = 0;

 protected:
  AAX_IParameter(const char* id, const char* name, double defaultNormalized, bool automatable);

 private:
  std::string id_;
  std::string name_;
  double defaultNormalized_;
  bool automatable_;
  int32_t steps_ = 0;
  EAAXParameterType type_ = EAAXParameterType::Continuous;
  std::atomic<double> normalized_;
};
