/*
 * Describes one algorithm component to the host: the fields of its render context, its properties
 * and its render procedure. DescribeAlgorithm takes these steps in order and adds the component to
 * the effect last, when it is complete. Results are OR-ed, so a failed step shows in the answer
 * without stopping the later ones; only a missing descriptor or property map ends the work early.
 */
#include "framework/aax/AAXComponentInfo.h"

#include <algorithm>
#include <iterator>

#include "framework/aax/AAX_CDrovaParameters.h"

namespace {

using Context = AAXRenderContext;

/// Room for one pointer. It also keeps the place of a field that the component does not use.
AAXResult AddPrivateField(AAX_IComponentDescriptor& component, int32_t field) {
  return component.AddPrivateData(field, sizeof(void*), 0);
}

// A node that is off still takes up its field, so the context keeps one pointer for it.
AAXResult AddNode(AAX_IComponentDescriptor& component, int32_t field, EAAXNodeKind kind,
                  const AAXComponentInfo::Node& node) {
  return node.on ? component.AddMidiNode(field, kind, node.name.c_str(), node.channelMask)
                 : AddPrivateField(component, field);
}

AAXResult AddFields(AAX_IComponentDescriptor& component, const AAXComponentInfo& info) {
  AAXResult result =
      AddNode(component, Context::kGlobalNode, EAAXNodeKind::Global, info.globalNode);
  result |= AddNode(component, Context::kInputNode, EAAXNodeKind::Input, info.inputNode);
  result |= AddNode(component, Context::kTransportNode, EAAXNodeKind::Transport,
                    {.on = info.transportNodeOn, .name = "Transport"});
  result |= component.AddAudioInputs(Context::kInputs);
  result |= component.AddAudioOutputs(Context::kOutputs);
  result |= component.AddBufferLength(Context::kFrames);
  result |= info.meterCount > 0
                ? component.AddMeters(Context::kMeters, info.meterIDs, info.meterCount)
                : AddPrivateField(component, Context::kMeters);
  // The array has 16 entries, so a count of 20 describes 16; zero or less describes none.
  const int outputs = std::min(info.auxiliaryOutputCount, AAXComponentInfo::kMaxAuxiliaryOutputs);
  for (int i = 0; i < outputs; ++i) {
    const AAXComponentInfo::AuxiliaryOutput& output = info.auxiliaryOutputs[i];
    result |= component.AddAuxiliaryOutput(output.stemFormat, output.name);
  }
  // The field in which AAX_CDrovaParameters::InitAlgorithmField later leaves the object's address.
  return result | AddPrivateField(component, Context::kEffect);
}

AAXResult AddProperties(AAX_IPropertyMap& map, const AAXComponentInfo& info) {
  using enum EAAXProperty;
  // The result of this one is not collected, so a refusal does not show in the answer.
  if (info.property151) map.Add(Property151, 1);
  AAXResult result = map.Add(Property56, info.property56);
  result |= map.Add(InputStemFormat, info.inputStemFormat);
  result |= map.Add(OutputStemFormat, info.outputStemFormat);
  result |= map.Add(Property60, info.property60);
  result |= map.Add(MakerCode, info.makerCode);
  result |= map.Add(ProductCode, info.productCode);
  result |= map.Add(NativeCode, info.nativeCode);
  // Without a code the property is left out altogether, whereas the codes above are added even
  // when they are kNoCode.
  if (info.audioSuiteCode != AAXComponentInfo::kNoCode) {
    result |= map.Add(AudioSuiteCode, info.audioSuiteCode);
  }
  return result;
}

}  // namespace

AAXResult DescribeAlgorithm(AAX_IEffectDescriptor& effect, const AAXComponentInfo& info) {
  AAX_IComponentDescriptor* const component = effect.MakeComponentDescriptor();
  if (!component) return kAAXNullObject;
  AAXResult result = AddFields(*component, info);

  AAX_IPropertyMap* const properties = component->MakePropertyMap();
  // Returns before AddComponent, so the effect gets no component without properties.
  if (!properties) return result | kAAXNullObject;
  result |= AddProperties(*properties, info);
  result |= component->SetRenderProcedure(AlgorithmCallback, *properties);
  return result | effect.AddComponent(*component);
}

uint32_t AAXStemFormatForChannels(int channels) {
  // Indexed by the channel count minus one: 3 channels take layout 2, 6 take 6 and 8 take 12.
  // Counts of 0 and 9 are outside the table and give kAAXNoStem.
  static constexpr uint32_t kLayouts[] = {0, 1, 2, 4, 5, 6, 8, 12};
  if (channels < 1 || channels > std::ssize(kLayouts)) return kAAXNoStem;
  return AAXStemFormat(kLayouts[channels - 1], channels);
}
