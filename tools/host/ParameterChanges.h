#pragma once

#include <deque>
#include <vector>

#include "platform/vst3/FObject.h"
#include "platform/vst3/IParameterChanges.h"

/// The points of one parameter in one block.
class ParameterQueue : public vst3::Implements<vst3::FObject, vst3::IParamValueQueue> {
 public:
  /// Empties the queue and gives it to another parameter.
  void Reset(vst3::ParamId id);

  vst3::ParamId getParameterId() override { return id_; }
  int32_t getPointCount() override { return static_cast<int32_t>(points_.size()); }
  vst3::Result getPoint(int32_t index, int32_t* sampleOffset, double* value) override;
  vst3::Result addPoint(int32_t sampleOffset, double value, int32_t* index) override;

 private:
  struct Point {
    int32_t sampleOffset;
    double value;
  };

  vst3::ParamId id_ = 0;
  std::vector<Point> points_;
};

/// The automation that a host sends with one block.
class ParameterChanges : public vst3::Implements<vst3::FObject, vst3::IParameterChanges> {
 public:
  /// Keeps the queues' memory for the next block.
  void Clear() { count_ = 0; }

  int32_t getParameterCount() override { return count_; }
  vst3::IParamValueQueue* getParameterData(int32_t index) override;
  vst3::IParamValueQueue* addParameterData(const vst3::ParamId* id, int32_t* index) override;

 private:
  std::deque<ParameterQueue> queues_;
  int32_t count_ = 0;
};
