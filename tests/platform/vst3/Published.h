#pragma once

// Our VST3 interface copies side by side with the format's published interface headers, which
// scripts/setup unpacks into the build tree, and what the checks need to compare the two.
//
// The checks run while this folder compiles: a difference stops the win64 build, and names the
// item in its message.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "platform/vst3/IAudioProcessor.h"
#include "platform/vst3/IBStream.h"
#include "platform/vst3/IComponent.h"
#include "platform/vst3/IComponentHandler.h"
#include "platform/vst3/IEditController.h"
#include "platform/vst3/IEventList.h"
#include "platform/vst3/IParameterChanges.h"
#include "platform/vst3/IPlugView.h"
#include "platform/vst3/IPluginBase.h"
#include "platform/vst3/IPluginFactory.h"
#include "platform/vst3/IUnitInfo.h"
#include "platform/vst3/ProcessData.h"
#include "platform/vst3/Strings.h"
#include "pluginterfaces/base/ibstream.h"
#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivstcontextmenu.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/ivstevents.h"
#include "pluginterfaces/vst/ivsthostapplication.h"
#include "pluginterfaces/vst/ivstmessage.h"
#include "pluginterfaces/vst/ivstparameterchanges.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "pluginterfaces/vst/ivstunits.h"
#include "pluginterfaces/vst/vstspeaker.h"

/// The published headers' namespace, named here alone.
namespace published = Steinberg;

namespace vst3_check {

/// Our ids are `std::array`s, so that the records that hold them copy as values; the published ones
/// are C arrays. Both hold the bytes in memory order.
constexpr bool SameId(const vst3::Id& ours, const char (&theirs)[16]) {
  return std::equal(ours.begin(), ours.end(), theirs);
}

constexpr bool SameText(const char* ours, const char* theirs) {
  return std::string_view(ours) == theirs;
}

/// The published type that stands where our copy has `T`. Our own enumerations stand for the
/// published integer typedefs that carry them; `std::array` stands for a C array; our 16-bit text
/// unit is char16_t, which the published headers spell wchar_t on Windows: the same unit, and
/// char16_t keeps the native build's texts portable. Every record and interface that crosses has
/// its counterpart below; one missing makes its signatures differ.
template <class T, class = void>
struct Published {
  using type = T;
};
template <class T>
using PublishedType = typename Published<T>::type;

template <class T>
struct Published<T, std::enable_if_t<std::is_enum_v<T> && !std::is_const_v<T>>> {
  using type = std::underlying_type_t<T>;
};
template <>
struct Published<char16_t> {
  using type = published::char16;
};
template <class T>
struct Published<const T> {
  using type = const PublishedType<T>;
};
template <class T>
struct Published<T*> {
  using type = PublishedType<T>*;
};
template <class T>
struct Published<T&> {
  using type = PublishedType<T>&;
};
template <class T, size_t Size>
struct Published<std::array<T, Size>> {
  using type = PublishedType<T>[Size];
};

#define ZS_COUNTERPART(Ours, Theirs) \
  template <>                        \
  struct Published<Ours> {           \
    using type = Theirs;             \
  };

ZS_COUNTERPART(vst3::FUnknown, published::FUnknown)
ZS_COUNTERPART(vst3::IPluginBase, published::IPluginBase)
ZS_COUNTERPART(vst3::IHostApplication, published::Vst::IHostApplication)
ZS_COUNTERPART(vst3::IConnectionPoint, published::Vst::IConnectionPoint)
ZS_COUNTERPART(vst3::IMessage, published::Vst::IMessage)
ZS_COUNTERPART(vst3::IPluginFactory, published::IPluginFactory)
ZS_COUNTERPART(vst3::IPluginFactory2, published::IPluginFactory2)
ZS_COUNTERPART(vst3::IPluginFactory3, published::IPluginFactory3)
ZS_COUNTERPART(vst3::PFactoryInfo, published::PFactoryInfo)
ZS_COUNTERPART(vst3::PClassInfo, published::PClassInfo)
ZS_COUNTERPART(vst3::PClassInfo2, published::PClassInfo2)
ZS_COUNTERPART(vst3::PClassInfoW, published::PClassInfoW)
ZS_COUNTERPART(vst3::IComponent, published::Vst::IComponent)
ZS_COUNTERPART(vst3::BusInfo, published::Vst::BusInfo)
ZS_COUNTERPART(vst3::RoutingInfo, published::Vst::RoutingInfo)
ZS_COUNTERPART(vst3::IAudioProcessor, published::Vst::IAudioProcessor)
ZS_COUNTERPART(vst3::ProcessSetup, published::Vst::ProcessSetup)
ZS_COUNTERPART(vst3::ProcessData, published::Vst::ProcessData)
ZS_COUNTERPART(vst3::ProcessContext, published::Vst::ProcessContext)
ZS_COUNTERPART(vst3::AudioBusBuffers, published::Vst::AudioBusBuffers)
ZS_COUNTERPART(vst3::IEditController, published::Vst::IEditController)
ZS_COUNTERPART(vst3::IEditController2, published::Vst::IEditController2)
ZS_COUNTERPART(vst3::ParameterInfo, published::Vst::ParameterInfo)
ZS_COUNTERPART(vst3::IComponentHandler, published::Vst::IComponentHandler)
ZS_COUNTERPART(vst3::IComponentHandler3, published::Vst::IComponentHandler3)
ZS_COUNTERPART(vst3::IContextMenu, published::Vst::IContextMenu)
ZS_COUNTERPART(vst3::IContextMenuTarget, published::Vst::IContextMenuTarget)
ZS_COUNTERPART(vst3::ContextMenuItem, published::Vst::IContextMenuItem)
ZS_COUNTERPART(vst3::IPlugView, published::IPlugView)
ZS_COUNTERPART(vst3::IPlugFrame, published::IPlugFrame)
ZS_COUNTERPART(vst3::ViewRect, published::ViewRect)
ZS_COUNTERPART(vst3::IUnitInfo, published::Vst::IUnitInfo)
ZS_COUNTERPART(vst3::UnitInfo, published::Vst::UnitInfo)
ZS_COUNTERPART(vst3::ProgramListInfo, published::Vst::ProgramListInfo)
ZS_COUNTERPART(vst3::IBStream, published::IBStream)
ZS_COUNTERPART(vst3::IEventList, published::Vst::IEventList)
ZS_COUNTERPART(vst3::Event, published::Vst::Event)
ZS_COUNTERPART(vst3::NoteOnEvent, published::Vst::NoteOnEvent)
ZS_COUNTERPART(vst3::NoteOffEvent, published::Vst::NoteOffEvent)
ZS_COUNTERPART(vst3::IParamValueQueue, published::Vst::IParamValueQueue)
ZS_COUNTERPART(vst3::IParameterChanges, published::Vst::IParameterChanges)

}  // namespace vst3_check
