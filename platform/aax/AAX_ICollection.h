#pragma once

#include <cstdint>

#include "platform/aax/AAXResult.h"

class CACFUnknown;

// The interfaces through which a module describes itself. The host owns every object that they
// make, copies every text, and answers null when it cannot make one.

enum class EAAXProperty : int32_t {
  MakerCode = 11,
  ProductCode = 12,
  NativeCode = 13,
  AudioSuiteCode = 14,
  InputStemFormat = 51,
  OutputStemFormat = 52,
  // What these mean is the host's affair; a module only passes their values on.
  Property56 = 56,
  Property60 = 60,
  Property151 = 151,
};

enum class EAAXNodeKind : int32_t { Input = 0, Global = 2, Transport = 3 };

enum class EAAXObjectKind : int32_t { EffectParameters, GUI };

/// Answers a new object of the kind that it was registered for, or null.
using AAXCreateProcedure = CACFUnknown* (*)();
/// Gets a range of pointers to render contexts: arrays of one pointer for each described field.
using AAXRenderProcedure = void (*)(void* const* begin, void* const* end);

class AAX_IPropertyMap {
 public:
  virtual ~AAX_IPropertyMap() = default;

  virtual AAXResult Add(EAAXProperty property, uint32_t value) = 0;
};

/// One algorithm: the fields of its render context, and the procedure that renders it.
class AAX_IComponentDescriptor {
 public:
  virtual ~AAX_IComponentDescriptor() = default;

  virtual AAXResult AddAudioInputs(int32_t field) = 0;
  virtual AAXResult AddAudioOutputs(int32_t field) = 0;
  virtual AAXResult AddBufferLength(int32_t field) = 0;
  virtual AAXResult AddMidiNode(int32_t field, EAAXNodeKind kind, const char* name,
                                uint32_t channelMask) = 0;
  virtual AAXResult AddMeters(int32_t field, const uint32_t* meterIDs, int32_t count) = 0;
  virtual AAXResult AddAuxiliaryOutput(uint32_t stemFormat, const char* name) = 0;
  virtual AAXResult AddPrivateData(int32_t field, int32_t size, uint32_t options) = 0;
  virtual AAX_IPropertyMap* MakePropertyMap() = 0;
  virtual AAXResult SetRenderProcedure(AAXRenderProcedure procedure,
                                       AAX_IPropertyMap& properties) = 0;
};

/// One effect, as the user picks it from a menu.
class AAX_IEffectDescriptor {
 public:
  virtual ~AAX_IEffectDescriptor() = default;

  virtual AAX_IComponentDescriptor* MakeComponentDescriptor() = 0;
  virtual AAXResult AddComponent(AAX_IComponentDescriptor& component) = 0;
  virtual AAXResult AddName(const char* name) = 0;
  virtual AAXResult AddCategory(uint32_t category) = 0;
  virtual AAXResult AddCreateProcedure(EAAXObjectKind kind, AAXCreateProcedure procedure) = 0;
};

/// Everything that one module offers.
class AAX_ICollection {
 public:
  virtual ~AAX_ICollection() = default;

  virtual AAX_IEffectDescriptor* MakeEffectDescriptor() = 0;
  virtual AAXResult AddEffect(const char* effectID, AAX_IEffectDescriptor& effect) = 0;
  virtual AAXResult AddManufacturerName(const char* name) = 0;
  virtual AAXResult AddPackageName(const char* name) = 0;
  virtual AAXResult SetPackageVersion(uint32_t versionWord) = 0;
};

/// Each module defines this. ACFRegisterPlugin calls it.
AAXResult DescribeEffect(AAX_ICollection& collection);
