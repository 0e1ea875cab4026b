/*
 * Plays the host for a module under test. The constructor opens the module, lets it create its
 * effect group and fetches its routines; after that the module calls back into the overrides,
 * which note what they were told. Control reports pass through Note and wait behind a lock until
 * TakeReports empties the list, so another thread may send them while the test reads.
 */
#include "tests/framework/rtas/RTASTestHost.h"

#include <stdexcept>
#include <utility>

void TestMidiClient::SetPackets(const std::vector<std::vector<IMidiEvent>>& lists) {
  packets_.assign(lists.size(), {});
  // Sized in full before the loop, because table_ stores the address of each element and later
  // growth would leave those addresses dangling.
  lists_.resize(lists.size());
  table_ = {lists.size()};
  for (size_t i = 0; i < lists.size(); ++i) {
    for (const IMidiEvent& event : lists[i]) {
      packets_[i].push_back({event.offset, 3, event.status, event.data1, event.data2});
    }
    // The address is taken only after the last push_back, which could still have moved the
    // packets.
    lists_[i] = {static_cast<uint32_t>(packets_[i].size()), packets_[i].data()};
    table_.push_back(reinterpret_cast<uintptr_t>(&lists_[i]));
  }
  packetLists = reinterpret_cast<const DirectMIDIListTable*>(table_.data());
}

RTASTestHost::RTASTestHost(const RTASExports& exports) : exports_(exports) {
  if (exports.open(this) != kRTASNoError || exports.newPlugIn(&group) != kRTASNoError) {
    throw std::runtime_error("the module did not open");
  }
  routines = exports.getRoutines();
}

void RTASTestHost::HoldKeys(std::initializer_list<int> keys) {
  keys_ = {};
  // Key 59, for example, sets bit 27 of word 1.
  for (const int key : keys) keys_.words.at(key / 32) |= 1U << key % 32;
}

std::vector<ControlReport> RTASTestHost::TakeReports() {
  const std::scoped_lock guard(reportsLock_);
  return std::exchange(reports_, {});
}

int RTASTestHost::Note(const ControlReport& report) {
  // Called before the lock is taken, so a hook that blocks does not also block TakeReports.
  if (beforeTakingReport) beforeTakingReport();
  const std::scoped_lock guard(reportsLock_);
  reports_.push_back(report);
  return kRTASNoError;
}

int RTASTestHost::DispatchToken(const HostToken& token) {
  tokens.emplace_back(reinterpret_cast<const char*>(&token), sizeof token);
  return kRTASNoError;
}

int RTASTestHost::RegisterDirectMIDIClient(int midiVersion, int32_t /*name*/, void* /*context*/,
                                           DirectMIDIClient*& client) {
  midiVersionsAsked.push_back(midiVersion);
  // Also on failure, when the module must not use it.
  client = &midi;
  if (midiVersion > newestMidiVersion) return kRTASFailed;
  ++midiClientCount;
  return kRTASNoError;
}

int RTASTestHost::UnRegisterDirectMIDIClient(DirectMIDIClient* client) {
  if (client != &midi) return kRTASBadArgument;
  --midiClientCount;
  return kRTASNoError;
}
