/*
 * Builds the constant table of plain functions through which the host reaches groups and
 * processes. Each entry is an instance of one template, which rejects a null object, calls the
 * member function and turns exceptions into result codes, so that none crosses into the host.
 * Virtual operations still reach their overrides, because the call goes through the object.
 */
#include "platform/rtas/RTASRoutines.h"

#include <new>
#include <type_traits>

namespace {

// The object's and the arguments' types are deduced from the table entry that takes the address.
template <auto kOperation, typename Object, typename... Arguments>
int Dispatch(Object* object, Arguments... arguments) {
  if (!object) return kRTASBadArgument;
  try {
    // An operation that returns nothing can fail only by throwing, so coming back from it counts
    // as success.
    if constexpr (std::is_void_v<decltype((object->*kOperation)(arguments...))>) {
      (object->*kOperation)(arguments...);
      return kRTASNoError;
    } else {
      return (object->*kOperation)(arguments...);
    }
  } catch (...) {
    return ResultOfCurrentException();
  }
}

// An argument that the table declares as a reference is deduced as one, so answers are written
// straight into the host's variable. Operations of CProcess are called on a CEffectProcess, as the
// field's type says.
constexpr RTASRoutines kRoutines = {
    .describe = Dispatch<&CEffectGroup::Describe>,
    .describeType = Dispatch<&CEffectGroup::DescribeType>,
    .instantiateType = Dispatch<&CEffectGroup::InstantiateType>,
    .disposeProcess = Dispatch<&CEffectGroup::DisposeProcess>,

    .render = Dispatch<&CEffectProcess::Render>,
    .connectSideChain = Dispatch<&CEffectProcess::ConnectSideChain>,
    .reportLatency = Dispatch<&CProcess::ReportLatency>,

    .countControls = Dispatch<&CProcess::CountControls>,
    .describeControl = Dispatch<&CProcess::DescribeControl>,
    .getControlName = Dispatch<&CProcess::GetControlName>,
    .getControlText = Dispatch<&CProcess::GetControlText>,
    .canAutomateControl = Dispatch<&CProcess::CanAutomateControl>,
    .getControlValue = Dispatch<&CProcess::GetControlValue>,
    .getControlDefault = Dispatch<&CProcess::GetControlDefault>,
    .changeControlForHost = Dispatch<&CProcess::ChangeControlForHost>,
    .highlightControl = Dispatch<&CProcess::HighlightControl>,
    .controlUnderMouse = Dispatch<&CProcess::ControlUnderMouse>,

    .countChunks = Dispatch<&CProcess::CountChunks>,
    .chunkIdAt = Dispatch<&CProcess::ChunkIdAt>,
    .chunkByteSize = Dispatch<&CProcess::ChunkByteSize>,
    .fillChunk = Dispatch<&CProcess::FillChunk>,
    .applyChunk = Dispatch<&CProcess::ApplyChunk>,
    .chunkMatchesState = Dispatch<&CProcess::ChunkMatchesState>,
    .getStateChangeCount = Dispatch<&CProcess::GetStateChangeCount>,

    .getEditorBounds = Dispatch<&CProcess::GetEditorBounds>,
    .buildEditorView = Dispatch<&CProcess::BuildEditorView>,
    .attachEditorWindow = Dispatch<&CProcess::AttachEditorWindow>,
    .updateEditorView = Dispatch<&CProcess::UpdateEditorView>,
};

}  // namespace

const RTASRoutines& GetRTASRoutines() { return kRoutines; }

int ResultOfCurrentException() noexcept {
  try {
    // Throws the current exception again to sort it by type. Without one in flight this would end
    // the program, hence the call belongs in a catch block.
    throw;
  } catch (uint32_t systemError) {
    // A code of 0 would read as kRTASNoError, so it becomes kRTASFailed; a thrown 5 is answered as
    // 5.
    return systemError != 0 ? static_cast<int>(systemError) : kRTASFailed;
  } catch (const std::bad_alloc&) {
    return kRTASOutOfMemory;
  } catch (...) {
    return kRTASFailed;
  }
}
