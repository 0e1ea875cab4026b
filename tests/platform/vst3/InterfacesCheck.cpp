// Every interface that platform/vst3 declares, against the published one: its id, and each slot of
// its function table, whose signature is held here and whose place SlotOrder.awk holds.
//
// C++ cannot name the slot that a function fills, but the compiler can: this file is compiled with
// GCC's class dump, which lists each function table slot by slot. For each interface, both sides
// get a probe: a chain of classes, one for each listed slot, that overrides that slot's function in
// `Layer<Interface, its number>`. A probe that is still abstract has a slot that the list lacks; in
// a probe's table, slot N must be filled from `Layer<..., N>`, or the two orders differ.
//
// Signatures are compared as they cross to the host. Where the published header takes a reference,
// our copy takes a pointer, which the call passes alike, and lets a null be told apart; a `const`
// on what a pointer reaches is ours to promise, and the call does not carry it. Beyond that, each
// of our types must stand for the published one (see Published.h).

#include "tests/platform/vst3/Published.h"

namespace vst3_check {

/// The type of a member function's own declaration, with which a probe overrides it.
template <class Member>
struct FunctionOf;
// Takes a pointer to member apart and keeps only its return and argument types. The class is
// dropped because it may be a base: `&Ours::addRef` has a type that names the class which declares
// addRef, not the interface under check. A member declared as `type name;` with a function type is
// a function declaration, and with the same name and arguments as a virtual function of a base it
// overrides that function. A const or noexcept member function matches no specialization and stops
// the build.
template <class Return, class Class, class... Arguments>
struct FunctionOf<Return (Class::*)(Arguments...)> {
  using type = Return(Arguments...);
};

/// What crosses the call for one argument.
template <class T>
struct Crossing {
  using type = T;
};
// A reference and a pointer come out as the same type, so our pointer can stand where the
// published header has a reference. The const goes from the referred type: `const int&` has T =
// const int and gives `int*`, just as `const int*` does below. References to different types still
// differ, since only the outermost const of T is removed.
template <class T>
struct Crossing<T&> {
  using type = std::remove_const_t<T>*;
};
// Only the const directly behind the outermost pointer goes; deeper ones stay and must agree on
// both sides. `const char*` gives `char*`, but `const char* const*` gives `const char**`. An array
// parameter needs no case of its own, because the language has already turned it into a pointer in
// the function's type, and a const on the parameter itself is likewise already gone from there.
template <class T>
struct Crossing<T*> {
  using type = std::remove_const_t<T>*;
};

// The two forms of a signature that ZS_CHECK_SLOT compares. The primary template is only declared,
// so a member that the specialization below does not match, such as a const function, is a compile
// error instead of a slot that passes unchecked.
template <class Member>
struct Crossed;
// `ours` is read for a function of our copy and `theirs` for a published one. Our arguments go
// through PublishedType first and then through Crossing: `const vst3::ViewRect*` becomes `const
// published::ViewRect*` and then `published::ViewRect*`, which is also what a published
// `ViewRect&` gives. The published arguments need only the second step. Return types do not go
// through Crossing, so there a reference against a pointer, or a differing const behind a pointer,
// counts as a difference. The class is left out, as our interfaces and the published ones are
// never the same class.
template <class Return, class Class, class... Arguments>
struct Crossed<Return (Class::*)(Arguments...)> {
  using ours = PublishedType<Return>(typename Crossing<PublishedType<Arguments>>::type...);
  using theirs = Return(typename Crossing<Arguments>::type...);
};

// Compares one slot's signature, then adds one layer to each side's probe. It uses Ours, Theirs
// and Layer from the namespace that ZS_CHECK_INTERFACE opens, so it works only inside that macro.
// Layer `number` derives from layer `number - 1`, which must already be defined: a list has to run
// upwards from 0, and a gap, a repeated number or a wrong order does not compile. Each side
// overrides under its own name, so a function that we renamed, such as setProcessorState for
// setState, still fills its slot. The overrides have no bodies, as no object of a probe is made
// here.
#define ZS_CHECK_SLOT(Name, number, ourName, theirName)                                        \
  static_assert(std::is_same_v<Crossed<decltype(&Ours::ourName)>::ours,                        \
                               Crossed<decltype(&Theirs::theirName)>::theirs>,                 \
                #Name "::" #ourName ": its signature differs from the published " #theirName); \
  template <>                                                                                  \
  struct Layer<Ours, number> : Layer<Ours, number - 1> {                                       \
    FunctionOf<decltype(&Ours::ourName)>::type ourName;                                        \
  };                                                                                           \
  template <>                                                                                  \
  struct Layer<Theirs, number> : Layer<Theirs, number - 1> {                                   \
    FunctionOf<decltype(&Theirs::theirName)>::type theirName;                                  \
  };

// Turns a slot list into a sum: after the leading 0 in ZS_CHECK_INTERFACE, the three FUnknown
// slots expand to `0 +1 +1 +1`, which is 3. It takes the same arguments as ZS_CHECK_SLOT, and
// ignores them, because one list serves both macros. For the same reason the entries of a list
// stand side by side without commas or semicolons, which would break this sum.
#define ZS_COUNT_SLOT(Name, number, ourName, theirName) +1

// Runs the whole check of one interface in a namespace of its own, so that Ours, Theirs, Layer and
// kSlotCount can be defined anew for the next. `TheirsType##_iid` pastes onto the last word of the
// name, so published::Vst::IComponent gives published::Vst::IComponent_iid; an alias of another
// name would look for the wrong id. Layer -1 is the bare interface, on which the slots build. As
// the numbers run from 0 without gaps, the top layer is kSlotCount - 1. It is abstract as long as
// one pure virtual function has no override, which is how an unlisted slot shows.
#define ZS_CHECK_INTERFACE(Name, OursType, TheirsType, SLOTS)                               \
  namespace Name##_table {                                                                  \
    using Ours = OursType;                                                                  \
    using Theirs = TheirsType;                                                              \
    static_assert(SameId(Ours::kId, TheirsType##_iid), #Name ": the interface id differs"); \
    template <class Interface, int Slot>                                                    \
    struct Layer;                                                                           \
    template <class Interface>                                                              \
    struct Layer<Interface, -1> : Interface {};                                             \
    SLOTS(ZS_CHECK_SLOT, Name)                                                              \
    constexpr int kSlotCount = 0 SLOTS(ZS_COUNT_SLOT, Name);                                \
    static_assert(!std::is_abstract_v<Layer<Ours, kSlotCount - 1>>,                         \
                  #Name ": our copy has a slot that the list lacks");                       \
    static_assert(!std::is_abstract_v<Layer<Theirs, kSlotCount - 1>>,                       \
                  #Name ": the published interface has a slot that the list lacks");        \
  }

// Each interface's table, its bases' slots first: SLOT(interface, number, our name, published
// name).

#define ZS_FUNKNOWN_SLOTS(SLOT, Name)           \
  SLOT(Name, 0, queryInterface, queryInterface) \
  SLOT(Name, 1, addRef, addRef)                 \
  SLOT(Name, 2, release, release)
// Here the probes are layers 0 to 2 on top of layer -1, kSlotCount is 3, and Layer<Ours, 2> and
// Layer<Theirs, 2> must not be abstract. Each list below begins with these three slots, directly
// or through another list, because a derived interface's table starts with its base's slots; its
// own numbers go on from there. IPluginBase adds 3 and 4, so IComponent, which builds on it,
// starts at 5. A new interface needs its list and one such call, and any interface or record of
// ours in its signatures needs a ZS_COUNTERPART line in Published.h.
ZS_CHECK_INTERFACE(FUnknown, vst3::FUnknown, published::FUnknown, ZS_FUNKNOWN_SLOTS)

#define ZS_IPLUGINBASE_SLOTS(SLOT, Name) \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)          \
  SLOT(Name, 3, initialize, initialize)  \
  SLOT(Name, 4, terminate, terminate)
ZS_CHECK_INTERFACE(IPluginBase, vst3::IPluginBase, published::IPluginBase, ZS_IPLUGINBASE_SLOTS)

#define ZS_IHOSTAPPLICATION_SLOTS(SLOT, Name) \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)               \
  SLOT(Name, 3, getName, getName)             \
  SLOT(Name, 4, createInstance, createInstance)
ZS_CHECK_INTERFACE(IHostApplication, vst3::IHostApplication, published::Vst::IHostApplication,
                   ZS_IHOSTAPPLICATION_SLOTS)

#define ZS_ICONNECTIONPOINT_SLOTS(SLOT, Name) \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)               \
  SLOT(Name, 3, connect, connect)             \
  SLOT(Name, 4, disconnect, disconnect)       \
  SLOT(Name, 5, notify, notify)
ZS_CHECK_INTERFACE(IConnectionPoint, vst3::IConnectionPoint, published::Vst::IConnectionPoint,
                   ZS_ICONNECTIONPOINT_SLOTS)

#define ZS_IPLUGINFACTORY_SLOTS(SLOT, Name)     \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)                 \
  SLOT(Name, 3, getFactoryInfo, getFactoryInfo) \
  SLOT(Name, 4, countClasses, countClasses)     \
  SLOT(Name, 5, getClassInfo, getClassInfo)     \
  SLOT(Name, 6, createInstance, createInstance)
ZS_CHECK_INTERFACE(IPluginFactory, vst3::IPluginFactory, published::IPluginFactory,
                   ZS_IPLUGINFACTORY_SLOTS)

#define ZS_IPLUGINFACTORY2_SLOTS(SLOT, Name) \
  ZS_IPLUGINFACTORY_SLOTS(SLOT, Name)        \
  SLOT(Name, 7, getClassInfo2, getClassInfo2)
ZS_CHECK_INTERFACE(IPluginFactory2, vst3::IPluginFactory2, published::IPluginFactory2,
                   ZS_IPLUGINFACTORY2_SLOTS)

#define ZS_IPLUGINFACTORY3_SLOTS(SLOT, Name)              \
  ZS_IPLUGINFACTORY2_SLOTS(SLOT, Name)                    \
  SLOT(Name, 8, getClassInfoUnicode, getClassInfoUnicode) \
  SLOT(Name, 9, setHostContext, setHostContext)
ZS_CHECK_INTERFACE(IPluginFactory3, vst3::IPluginFactory3, published::IPluginFactory3,
                   ZS_IPLUGINFACTORY3_SLOTS)

// The component's state pair has names of its own: the edit controller's pair has the same
// published names and arguments, and one override would fill both (see IComponent.h).
#define ZS_ICOMPONENT_SLOTS(SLOT, Name)                     \
  ZS_IPLUGINBASE_SLOTS(SLOT, Name)                          \
  SLOT(Name, 5, getControllerClassId, getControllerClassId) \
  SLOT(Name, 6, setIoMode, setIoMode)                       \
  SLOT(Name, 7, getBusCount, getBusCount)                   \
  SLOT(Name, 8, getBusInfo, getBusInfo)                     \
  SLOT(Name, 9, getRoutingInfo, getRoutingInfo)             \
  SLOT(Name, 10, activateBus, activateBus)                  \
  SLOT(Name, 11, setActive, setActive)                      \
  SLOT(Name, 12, setProcessorState, setState)               \
  SLOT(Name, 13, getProcessorState, getState)
ZS_CHECK_INTERFACE(IComponent, vst3::IComponent, published::Vst::IComponent, ZS_ICOMPONENT_SLOTS)

#define ZS_IAUDIOPROCESSOR_SLOTS(SLOT, Name)                \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)                             \
  SLOT(Name, 3, setBusArrangements, setBusArrangements)     \
  SLOT(Name, 4, getBusArrangement, getBusArrangement)       \
  SLOT(Name, 5, canProcessSampleSize, canProcessSampleSize) \
  SLOT(Name, 6, getLatencySamples, getLatencySamples)       \
  SLOT(Name, 7, setupProcessing, setupProcessing)           \
  SLOT(Name, 8, setProcessing, setProcessing)               \
  SLOT(Name, 9, process, process)                           \
  SLOT(Name, 10, getTailSamples, getTailSamples)
ZS_CHECK_INTERFACE(IAudioProcessor, vst3::IAudioProcessor, published::Vst::IAudioProcessor,
                   ZS_IAUDIOPROCESSOR_SLOTS)

#define ZS_IEDITCONTROLLER_SLOTS(SLOT, Name)                     \
  ZS_IPLUGINBASE_SLOTS(SLOT, Name)                               \
  SLOT(Name, 5, setComponentState, setComponentState)            \
  SLOT(Name, 6, setState, setState)                              \
  SLOT(Name, 7, getState, getState)                              \
  SLOT(Name, 8, getParameterCount, getParameterCount)            \
  SLOT(Name, 9, getParameterInfo, getParameterInfo)              \
  SLOT(Name, 10, getParamStringByValue, getParamStringByValue)   \
  SLOT(Name, 11, getParamValueByString, getParamValueByString)   \
  SLOT(Name, 12, normalizedParamToPlain, normalizedParamToPlain) \
  SLOT(Name, 13, plainParamToNormalized, plainParamToNormalized) \
  SLOT(Name, 14, getParamNormalized, getParamNormalized)         \
  SLOT(Name, 15, setParamNormalized, setParamNormalized)         \
  SLOT(Name, 16, setComponentHandler, setComponentHandler)       \
  SLOT(Name, 17, createView, createView)
ZS_CHECK_INTERFACE(IEditController, vst3::IEditController, published::Vst::IEditController,
                   ZS_IEDITCONTROLLER_SLOTS)

#define ZS_IEDITCONTROLLER2_SLOTS(SLOT, Name) \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)               \
  SLOT(Name, 3, setKnobMode, setKnobMode)     \
  SLOT(Name, 4, openHelp, openHelp)           \
  SLOT(Name, 5, openAboutBox, openAboutBox)
ZS_CHECK_INTERFACE(IEditController2, vst3::IEditController2, published::Vst::IEditController2,
                   ZS_IEDITCONTROLLER2_SLOTS)

#define ZS_ICOMPONENTHANDLER_SLOTS(SLOT, Name) \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)                \
  SLOT(Name, 3, beginEdit, beginEdit)          \
  SLOT(Name, 4, performEdit, performEdit)      \
  SLOT(Name, 5, endEdit, endEdit)              \
  SLOT(Name, 6, restartComponent, restartComponent)
ZS_CHECK_INTERFACE(IComponentHandler, vst3::IComponentHandler, published::Vst::IComponentHandler,
                   ZS_ICOMPONENTHANDLER_SLOTS)

#define ZS_ICOMPONENTHANDLER3_SLOTS(SLOT, Name) \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)                 \
  SLOT(Name, 3, createContextMenu, createContextMenu)
ZS_CHECK_INTERFACE(IComponentHandler3, vst3::IComponentHandler3, published::Vst::IComponentHandler3,
                   ZS_ICOMPONENTHANDLER3_SLOTS)

#define ZS_ICONTEXTMENU_SLOTS(SLOT, Name)   \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)             \
  SLOT(Name, 3, getItemCount, getItemCount) \
  SLOT(Name, 4, getItem, getItem)           \
  SLOT(Name, 5, addItem, addItem)           \
  SLOT(Name, 6, removeItem, removeItem)     \
  SLOT(Name, 7, popup, popup)
ZS_CHECK_INTERFACE(IContextMenu, vst3::IContextMenu, published::Vst::IContextMenu,
                   ZS_ICONTEXTMENU_SLOTS)

#define ZS_IPLUGVIEW_SLOTS(SLOT, Name)                            \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)                                   \
  SLOT(Name, 3, isPlatformTypeSupported, isPlatformTypeSupported) \
  SLOT(Name, 4, attached, attached)                               \
  SLOT(Name, 5, removed, removed)                                 \
  SLOT(Name, 6, onWheel, onWheel)                                 \
  SLOT(Name, 7, onKeyDown, onKeyDown)                             \
  SLOT(Name, 8, onKeyUp, onKeyUp)                                 \
  SLOT(Name, 9, getSize, getSize)                                 \
  SLOT(Name, 10, onSize, onSize)                                  \
  SLOT(Name, 11, onFocus, onFocus)                                \
  SLOT(Name, 12, setFrame, setFrame)                              \
  SLOT(Name, 13, canResize, canResize)                            \
  SLOT(Name, 14, checkSizeConstraint, checkSizeConstraint)
ZS_CHECK_INTERFACE(IPlugView, vst3::IPlugView, published::IPlugView, ZS_IPLUGVIEW_SLOTS)

#define ZS_IPLUGFRAME_SLOTS(SLOT, Name) \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)         \
  SLOT(Name, 3, resizeView, resizeView)
ZS_CHECK_INTERFACE(IPlugFrame, vst3::IPlugFrame, published::IPlugFrame, ZS_IPLUGFRAME_SLOTS)

#define ZS_IUNITINFO_SLOTS(SLOT, Name)                      \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)                             \
  SLOT(Name, 3, getUnitCount, getUnitCount)                 \
  SLOT(Name, 4, getUnitInfo, getUnitInfo)                   \
  SLOT(Name, 5, getProgramListCount, getProgramListCount)   \
  SLOT(Name, 6, getProgramListInfo, getProgramListInfo)     \
  SLOT(Name, 7, getProgramName, getProgramName)             \
  SLOT(Name, 8, getProgramInfo, getProgramInfo)             \
  SLOT(Name, 9, hasProgramPitchNames, hasProgramPitchNames) \
  SLOT(Name, 10, getProgramPitchName, getProgramPitchName)  \
  SLOT(Name, 11, getSelectedUnit, getSelectedUnit)          \
  SLOT(Name, 12, selectUnit, selectUnit)                    \
  SLOT(Name, 13, getUnitByBus, getUnitByBus)                \
  SLOT(Name, 14, setUnitProgramData, setUnitProgramData)
ZS_CHECK_INTERFACE(IUnitInfo, vst3::IUnitInfo, published::Vst::IUnitInfo, ZS_IUNITINFO_SLOTS)

#define ZS_IBSTREAM_SLOTS(SLOT, Name) \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)       \
  SLOT(Name, 3, read, read)           \
  SLOT(Name, 4, write, write)         \
  SLOT(Name, 5, seek, seek)           \
  SLOT(Name, 6, tell, tell)
ZS_CHECK_INTERFACE(IBStream, vst3::IBStream, published::IBStream, ZS_IBSTREAM_SLOTS)

#define ZS_IEVENTLIST_SLOTS(SLOT, Name)       \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)               \
  SLOT(Name, 3, getEventCount, getEventCount) \
  SLOT(Name, 4, getEvent, getEvent)           \
  SLOT(Name, 5, addEvent, addEvent)
ZS_CHECK_INTERFACE(IEventList, vst3::IEventList, published::Vst::IEventList, ZS_IEVENTLIST_SLOTS)

#define ZS_IPARAMVALUEQUEUE_SLOTS(SLOT, Name)   \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)                 \
  SLOT(Name, 3, getParameterId, getParameterId) \
  SLOT(Name, 4, getPointCount, getPointCount)   \
  SLOT(Name, 5, getPoint, getPoint)             \
  SLOT(Name, 6, addPoint, addPoint)
ZS_CHECK_INTERFACE(IParamValueQueue, vst3::IParamValueQueue, published::Vst::IParamValueQueue,
                   ZS_IPARAMVALUEQUEUE_SLOTS)

#define ZS_IPARAMETERCHANGES_SLOTS(SLOT, Name)        \
  ZS_FUNKNOWN_SLOTS(SLOT, Name)                       \
  SLOT(Name, 3, getParameterCount, getParameterCount) \
  SLOT(Name, 4, getParameterData, getParameterData)   \
  SLOT(Name, 5, addParameterData, addParameterData)
ZS_CHECK_INTERFACE(IParameterChanges, vst3::IParameterChanges, published::Vst::IParameterChanges,
                   ZS_IPARAMETERCHANGES_SLOTS)

}  // namespace vst3_check
