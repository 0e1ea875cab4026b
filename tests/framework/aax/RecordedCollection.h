/*
 * Stands in for the host while a plug-in describes itself, and keeps what it is told for tests to
 * compare. The collection is also its own effect descriptor, and a component is also its own
 * property map, so whatever is reached through those interfaces ends up in one object. A component
 * is first a draft that the plug-in fills in, and `AddComponent` then copies it into `components`.
 * The calls that record something report success, so a description runs to its end.
 */
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/aax/AAX_ICollection.h"

/// A component as it was described: its fields as texts, and its properties by number.
struct RecordedComponent : AAX_IComponentDescriptor, AAX_IPropertyMap {
  AAXResult AddAudioInputs(int32_t field) override { return Note(field, "inputs"); }
  AAXResult AddAudioOutputs(int32_t field) override { return Note(field, "outputs"); }
  AAXResult AddBufferLength(int32_t field) override { return Note(field, "length"); }
  AAXResult AddMidiNode(int32_t field, EAAXNodeKind kind, const char* name,
                        uint32_t mask) override {
    // The parts are joined by spaces in the order kind, name, mask: kind 0, name "In" and mask 1
    // would read "node 0 In 1".
    return Note(field, "node " + std::to_string(static_cast<int>(kind)) + " " + name + " " +
                           std::to_string(mask));
  }
  AAXResult AddMeters(int32_t field, const uint32_t* /*meterIDs*/, int32_t count) override {
    return Note(field, "meters " + std::to_string(count));
  }
  AAXResult AddAuxiliaryOutput(uint32_t stemFormat, const char* name) override {
    // Keyed by name, so a second output of the same name replaces the first instead of being
    // listed twice.
    auxiliaryOutputs[name] = stemFormat;
    return kAAXSuccess;
  }
  AAXResult AddPrivateData(int32_t field, int32_t size, uint32_t /*options*/) override {
    // The size is kept apart from the text, so tests can compare the set of fields without
    // depending on the size of a private type.
    privateSizes[field] = size;
    return Note(field, "private");
  }
  // Maps made for one component are this same object, so properties asked for twice are merged and
  // the later value wins.
  AAX_IPropertyMap* MakePropertyMap() override { return this; }
  AAXResult Add(EAAXProperty property, uint32_t value) override {
    properties[static_cast<int>(property)] = value;
    return kAAXSuccess;
  }
  // The map can be ignored because its properties were already stored in this component when they
  // were added.
  AAXResult SetRenderProcedure(AAXRenderProcedure procedure, AAX_IPropertyMap& /*map*/) override {
    render = procedure;
    return kAAXSuccess;
  }

  // A field number holds one text; describing the same number again overwrites the earlier one.
  AAXResult Note(int32_t field, const std::string& content) {
    fields[field] = content;
    return kAAXSuccess;
  }

  std::map<int, std::string> fields;
  std::map<int, int> privateSizes;
  std::map<std::string, uint32_t> auxiliaryOutputs;
  std::map<int, uint32_t> properties;
  AAXRenderProcedure render = nullptr;
};

/// The host's collection, with room for one effect.
struct RecordedCollection : AAX_ICollection, AAX_IEffectDescriptor {
  // Returns the collection itself, which is why there is room for one effect: a second one would
  // add its names and components to the first.
  AAX_IEffectDescriptor* MakeEffectDescriptor() override { return this; }
  AAXResult AddEffect(const char* id, AAX_IEffectDescriptor& /*effect*/) override {
    return Note(effectIDs, id);
  }
  AAXResult AddManufacturerName(const char* name) override { return Note(makerNames, name); }
  AAXResult AddPackageName(const char* name) override { return Note(packageNames, name); }
  AAXResult SetPackageVersion(uint32_t versionWord) override {
    version = versionWord;
    return kAAXSuccess;
  }

  // A deque keeps its elements in place when it grows at the end, so pointers to earlier drafts
  // stay valid. A vector could move them.
  AAX_IComponentDescriptor* MakeComponentDescriptor() override { return &drafts.emplace_back(); }
  AAXResult AddComponent(AAX_IComponentDescriptor& component) override {
    // The cast needs a component that came from `MakeComponentDescriptor`. It is copied as it
    // stands, so later changes to the draft do not show in `components`.
    components.push_back(static_cast<RecordedComponent&>(component));
    return kAAXSuccess;
  }
  AAXResult AddName(const char* name) override { return Note(effectNames, name); }
  AAXResult AddCategory(uint32_t value) override {
    category = value;
    return kAAXSuccess;
  }
  AAXResult AddCreateProcedure(EAAXObjectKind kind, AAXCreateProcedure procedure) override {
    creators[static_cast<int>(kind)] = procedure;
    return kAAXSuccess;
  }

  static AAXResult Note(std::vector<std::string>& list, const char* text) {
    // Copies the text, so the caller's string need not outlive the call; the pointer must not be
    // null.
    list.emplace_back(text);
    return kAAXSuccess;
  }

  std::vector<std::string> effectIDs, effectNames, packageNames, makerNames;
  uint32_t version = 0, category = 0;
  std::deque<RecordedComponent> drafts;
  std::vector<RecordedComponent> components;
  std::map<int, AAXCreateProcedure> creators;
};
