/*
 * Forwards free functions to the host that is currently set. None of them checks for one, so they
 * may be called only between WinPlugInOpen and WinPlugInClose.
 */
#include "platform/rtas/RTASHost.h"

#include "platform/rtas/CProcess.h"
#include "platform/rtas/RTASModule.h"

uint16_t FicGetVersion() { return GetRTASHost().GetVersion(); }

int32_t FicSDSReserveName() { return GetRTASHost().ReserveName(); }

int FicSDSDispatchToken(const HostToken& token) { return GetRTASHost().DispatchToken(token); }

int FicRegisterDirectMIDIClient(int version, const CProcess& process, void* context,
                                DirectMIDIClient*& client) {
  // The host gets the process's reserved name, not the object.
  return GetRTASHost().RegisterDirectMIDIClient(version, process.GetDispatchName(), context,
                                                client);
}

int FicUnRegisterDirectMIDIClient(DirectMIDIClient* client) {
  return GetRTASHost().UnRegisterDirectMIDIClient(client);
}

HostKeyMap GetHostKeyMap() {
  // Starts with no key down; the host fills it in by reference.
  HostKeyMap keys;
  GetRTASHost().GetKeys(keys);
  return keys;
}

void* NativeWindowOfPort(HostWindowPort& port) { return GetRTASHost().NativeWindowOfPort(port); }
