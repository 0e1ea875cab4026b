/*
 * Plays the host for an AAX plug-in under test. AAXHost takes a module from registration through
 * startup to its class factory, and creates objects from the creators that the plug-in described.
 * AAXTrack creates one effect, serves as its controller, automation, transport and MIDI node, and
 * notes what it is told. Its blocks build the render context from the described fields. The host
 * must outlive its tracks, which keep references into its description.
 */
#include "tests/framework/aax/AAXHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

AAXHost::AAXHost(const AAXExports& exports) : exports_(exports) {
  uint64_t version = 0;
  EXPECT_EQ(exports.getVersion(&version), 0);
  EXPECT_GT(version, 0U);
  AAX_ICollection* described = nullptr;
  EXPECT_EQ(exports.registerPlugin(&description, &described), 0);
  EXPECT_EQ(described, &description);

  uint32_t classID = 0;
  EXPECT_EQ(exports.registerComponent(0, &classID), 0);
  EXPECT_EQ(exports.startup(), 0);
  EXPECT_EQ(exports.getClassFactory(classID, &factory_), 0);
}

// Each object that was created must be released by now. While one is alive the module answers
// kAAXNo, as Create checks.
AAXHost::~AAXHost() {
  EXPECT_EQ(exports_.shutdown(), 0);
  EXPECT_EQ(exports_.canUnloadNow(), 0);
}

// The caller owns the object and has to release it, which ACFHandle does. A kind that was not
// described makes at() throw.
CACFUnknown* AAXHost::Create(EAAXObjectKind kind) {
  CACFUnknown* object = nullptr;
  EXPECT_EQ(factory_->Create(description.creators.at(static_cast<int>(kind)), object), 0);
  EXPECT_EQ(exports_.canUnloadNow(), kAAXNo);
  return object;
}

AAXResult FakeContainer::RequestViewSize(const AAXPoint& size) {
  sizeRequests.emplace_back(size.vertical, size.horizontal);
  return kAAXSuccess;
}

AAXResult FakeContainer::OfferClick(const char* id, uint32_t keys) {
  offers.push_back(std::string(id) + ":" + std::to_string(keys));
  return takesClicks ? kAAXSuccess : kAAXNo;
}

// The buffer ends with the data, so a plug-in that goes further leaves the allocation. Header
// fields that are not set here are zero.
ChunkRecord::ChunkRecord(std::span<const uint8_t> data) : bytes_(sizeof(HostChunk) + data.size()) {
  Get().size = static_cast<int32_t>(data.size());
  Get().id = kPlugCode;
  std::ranges::copy(data, Get().GetData());
}

// The effect is declared ahead of host_ and so is created first. That is why it uses the parameter
// and not the member.
AAXTrack::AAXTrack(AAXHost& host, int component, float sampleRate)
    : effect(static_cast<AAX_CEffectParameters*>(host.Create(EAAXObjectKind::EffectParameters))),
      host_(host),
      component_(host.description.components.at(component)),
      sampleRate_(sampleRate) {
  // The plug-in can call back into the track from here on, so the component and sample rate must
  // already be set.
  EXPECT_EQ(effect->Initialize({*this, *this, *this}), 0);
  for (const auto& [field, size] : component_.privateSizes) {
    // Filled with 0xAA so that an effect which counts on zeroed memory does not pass by luck.
    privateData_[field].assign(size, 0xAA);
    EXPECT_EQ(effect->InitAlgorithmField(field, privateData_[field].data(), size), 0);
  }
}

ACFHandle<AAX_IEffectGUI> AAXTrack::MakeGUI() {
  ACFHandle<AAX_IEffectGUI> gui(static_cast<AAX_IEffectGUI*>(host_.Create(EAAXObjectKind::GUI)));
  EXPECT_EQ(gui->Initialize({*this, *this, *this}, effect.get()), 0);
  return gui;
}

// The outputs are sized before the inputs are moved away, because they are declared first. They
// start at 99, so a sample that the plug-in leaves unwritten shows. The context has a slot up to
// the highest field: with fields 0 to 2 and 4 to 8 it has 9, and slot 3 stays null.
AAXTrack::Block::Block(AAXTrack& track, Channels inputs, std::vector<AAXMidiPacket> midi)
    : outputs(AAXChannelsOfStem(track.GetOutputStemFormat()),
              std::vector<float>(inputs.at(0).size(), 99)),
      track_(track),
      inputs_(std::move(inputs)),
      midi_(std::move(midi)),
      frames_(static_cast<int32_t>(inputs_[0].size())),
      context_(track.component_.fields.rbegin()->first + 1) {
  for (auto& channel : inputs_) inputPointers_.push_back(channel.data());
  for (auto& channel : outputs) outputPointers_.push_back(channel.data());
  for (const auto& [field, content] : track.component_.fields) {
    if (content == "inputs") context_[field] = inputPointers_.data();
    if (content == "outputs") context_[field] = outputPointers_.data();
    if (content == "length") context_[field] = &frames_;
    if (content == "private") context_[field] = track.privateData_.at(field).data();
    // The cast picks the node's part of the track before the type is lost in a void pointer. MIDI
    // and transport nodes are both the track itself.
    if (content.starts_with("node")) context_[field] = static_cast<AAX_IMidiNode*>(&track);
  }
}

void AAXTrack::Block::Run() {
  // The track only points at this block's packets, so they are valid no longer than the block.
  track_.midi_ = {static_cast<uint32_t>(midi_.size()), midi_.data()};
  void* const instance = context_.data();
  track_.component_.render(&instance, &instance + 1);
}

Channels AAXTrack::Render(Channels inputs, std::vector<AAXMidiPacket> midi) {
  Block block(*this, std::move(inputs), std::move(midi));
  block.Run();
  // A member is not moved on return by itself; without std::move the samples would be copied.
  return std::move(block.outputs);
}

AAXResult AAXTrack::Automate(const char* id, double normalized) const {
  return effect->SetParameterFromHost(id, normalized, EAAXUpdateSource::Automation);
}

double AAXTrack::ValueOf(const char* id) const {
  double normalized = -1;
  EXPECT_EQ(effect->GetNormalizedValue(id, normalized), 0);
  return normalized;
}

std::vector<uint8_t> AAXTrack::Save() const {
  uint32_t id = 0;
  int32_t size = 0;
  EXPECT_EQ(effect->ChunkIdAt(0, id), 0);
  EXPECT_EQ(effect->ChunkByteSize(id, size), 0);
  ChunkRecord record{std::vector<uint8_t>(size)};
  HostChunk& chunk = record.Get();
  // Clears the size that ChunkRecord set, so that the bytes returned are those that FillChunk
  // itself reports.
  chunk.size = 0;
  EXPECT_EQ(effect->FillChunk(id, chunk), 0);
  return {chunk.GetData(), chunk.GetData() + chunk.size};
}

AAXResult AAXTrack::Restore(std::span<const uint8_t> state) const {
  return effect->ApplyChunk(ChunkRecord::kPlugCode, ChunkRecord(state).Get());
}

bool AAXTrack::Matches(std::span<const uint8_t> state) const {
  bool matches = false;
  EXPECT_EQ(effect->ChunkMatchesState(ChunkRecord(state).Get(), matches), 0);
  return matches;
}

AAXResult AAXTrack::ReportLatency(int32_t samples) {
  return Tell("latency ", std::to_string(samples));
}

AAXResult AAXTrack::NoteDataChanged(const char* id) {
  const std::scoped_lock guard(toldLock_);
  return RecordedCollection::Note(changedData, id);
}

AAXResult AAXTrack::RecordValue(const char* id, double normalized) {
  Tell("value ", id);
  // Tell has released toldLock_ by now. The echo may lead the plug-in to call the track again on
  // this thread, and the mutex can't be taken twice.
  return echoes ? Automate(id, normalized) : kAAXSuccess;
}

AAXResult AAXTrack::Tell(const char* what, const std::string& detail) {
  // Runs ahead of the lock, since it may wait for another thread that has something to tell as
  // well.
  if (beforeTaking) beforeTaking();
  const std::scoped_lock guard(toldLock_);
  told.push_back(what + detail);
  return kAAXSuccess;
}

void AAXTrack::GetMeter(int32_t& numerator, int32_t& denominator) const {
  numerator = 7;
  denominator = 8;
}

bool AAXTrack::GetLoop(int64_t& startTick, int64_t& endTick) const {
  startTick = 960000;
  endTick = 3840000;
  return true;
}
