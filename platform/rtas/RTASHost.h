#pragma once

#include <cstdint>

#include "platform/rtas/DirectMIDI.h"
#include "platform/rtas/RTASTypes.h"

class CProcess;

/// The services that a host gives the module when it opens it. A process is known to the host by
/// the name that was reserved for it.
class RTASHost {
 public:
  virtual uint16_t GetVersion() = 0;
  /// The longest block that it will render, or 0 when it does not say.
  virtual int GetMaximumQuantum() = 0;
  virtual void GetKeys(HostKeyMap& keys) = 0;
  virtual void* NativeWindowOfPort(HostWindowPort& port) = 0;

  virtual int32_t ReserveName() = 0;
  virtual int DispatchToken(const HostToken& token) = 0;
  /// These three may come on the audio thread. A change is reported whoever made it.
  virtual int ControlChanged(int32_t name, int controlIndex, int controlValue) = 0;
  virtual int ControlTouched(int32_t name, int controlIndex) = 0;
  virtual int ControlReleased(int32_t name, int controlIndex) = 0;
  /// Makes the calls that it has queued for the process, waiting that long for one.
  virtual int DeliverRequests(int32_t name, int waitMilliseconds) = 0;
  virtual int Idle() = 0;

  virtual int RegisterDirectMIDIClient(int version, int32_t name, void* context,
                                       DirectMIDIClient*& client) = 0;
  virtual int UnRegisterDirectMIDIClient(DirectMIDIClient* client) = 0;

 protected:
  ~RTASHost() = default;
};

// The host's calls, as a binding makes them. The module must be open.

uint16_t FicGetVersion();
int32_t FicSDSReserveName();
int FicSDSDispatchToken(const HostToken& token);
int FicRegisterDirectMIDIClient(int version, const CProcess& process, void* context,
                                DirectMIDIClient*& client);
int FicUnRegisterDirectMIDIClient(DirectMIDIClient* client);
HostKeyMap GetHostKeyMap();
void* NativeWindowOfPort(HostWindowPort& port);
