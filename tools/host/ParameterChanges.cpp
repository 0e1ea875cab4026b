/*
 * Collects automation points in one queue per parameter, found by a linear search over the first
 * count_ queues. Queues past count_ are left from earlier blocks and wait for reuse.
 */
#include "tools/host/ParameterChanges.h"

void ParameterQueue::Reset(vst3::ParamId id) {
  id_ = id;
  points_.clear();
}

vst3::Result ParameterQueue::getPoint(int32_t index, int32_t* sampleOffset, double* value) {
  if (index < 0 || index >= getPointCount()) return vst3::kResultFalse;
  *sampleOffset = points_[index].sampleOffset;
  *value = points_[index].value;
  return vst3::kResultOk;
}

vst3::Result ParameterQueue::addPoint(int32_t sampleOffset, double value, int32_t* index) {
  // The count before the push is the new point's index.
  if (index) *index = getPointCount();
  points_.push_back({sampleOffset, value});
  return vst3::kResultOk;
}

vst3::IParamValueQueue* ParameterChanges::getParameterData(int32_t index) {
  return index >= 0 && index < count_ ? &queues_[index] : nullptr;
}

vst3::IParamValueQueue* ParameterChanges::addParameterData(const vst3::ParamId* id,
                                                           int32_t* index) {
  int32_t position = 0;
  while (position < count_ && queues_[position].getParameterId() != *id) ++position;
  if (position == count_) {
    // Growing a deque at its end leaves its elements in place, so queue pointers handed out
    // earlier stay valid.
    if (queues_.size() == static_cast<size_t>(count_)) queues_.emplace_back();
    queues_[count_++].Reset(*id);
  }
  if (index) *index = position;
  return &queues_[position];
}
