#pragma once

#include "platform/vst3/FUnknown.h"

namespace vst3 {

using ParamId = uint32_t;

/// The normalised values that one parameter takes during one block, in time order.
struct IParamValueQueue : Extends<FUnknown> {
  static constexpr Id kId = ParseId("183A260107ED6F4F98C9D3564686F9BA");

  virtual ParamId getParameterId() = 0;
  virtual int32_t getPointCount() = 0;
  virtual Result getPoint(int32_t index, int32_t* sampleOffset, double* value) = 0;
  virtual Result addPoint(int32_t sampleOffset, double value, int32_t* index) = 0;
};

/// One block's queues. They are lent: no reference comes with them.
struct IParameterChanges : Extends<FUnknown> {
  static constexpr Id kId = ParseId("639677A4B60B564AB44384A8466FEB9D");

  virtual int32_t getParameterCount() = 0;
  virtual IParamValueQueue* getParameterData(int32_t index) = 0;
  virtual IParamValueQueue* addParameterData(const ParamId* id, int32_t* index) = 0;
};

}  // namespace vst3
