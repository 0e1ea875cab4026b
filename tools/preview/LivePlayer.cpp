/*
 * Pulls blocks from a performance on a background thread and sends them to the sound device as
 * 16-bit PCM. The thread first tries the device and, if it cannot be opened or stops accepting
 * blocks, goes on at the pace of the clock. Both loops check the stop token once per pass.
 */
#include "tools/preview/LivePlayer.h"

#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

constexpr int kChannels = 2;
// Together 4096 frames, about 93 ms at 44100 Hz: the delay before a change is heard, and the slack
// before the sound breaks up.
constexpr int kQueuedBlocks = 8;
constexpr DWORD kPollMilliseconds = 2;

struct DeviceBuffer {
  WAVEHDR header{};
  std::array<int16_t, kChannels * Performance::kBlockSize> samples{};
};

HWAVEOUT OpenDevice(DWORD sampleRate) {
  constexpr WORD kFrameSize = kChannels * sizeof(int16_t);
  const WAVEFORMATEX format{WAVE_FORMAT_PCM, kChannels, sampleRate, sampleRate * kFrameSize,
                            kFrameSize,      16,        0};
  HWAVEOUT device = nullptr;
  const MMRESULT result = waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL);
  return result == MMSYSERR_NOERROR ? device : nullptr;
}

void Interleave(const Performance::Block& block, DeviceBuffer& buffer) {
  for (size_t i = 0; i < buffer.samples.size(); ++i) {
    // Index 5 is channel 1 of frame 2. The clamp comes first because converting a float outside
    // the range of int16_t is undefined.
    const float sample = std::clamp(block[i % kChannels][i / kChannels], -1.0f, 1.0f);
    buffer.samples[i] = static_cast<int16_t>(sample * INT16_MAX);
  }
}

void PlayAloud(const std::stop_token& stop, Performance& performance, HWAVEOUT device) {
  std::array<DeviceBuffer, kQueuedBlocks> buffers;
  for (DeviceBuffer& buffer : buffers) {
    buffer.header.lpData = reinterpret_cast<char*>(buffer.samples.data());
    buffer.header.dwBufferLength = sizeof(buffer.samples);
    waveOutPrepareHeader(device, &buffer.header, sizeof(WAVEHDR));
  }
  for (size_t next = 0; !stop.stop_requested();) {
    DeviceBuffer& buffer = buffers[next % buffers.size()];
    // The device clears this flag once it has played the buffer. Buffers are queued in rotation,
    // so the next one is also the oldest.
    if (buffer.header.dwFlags & WHDR_INQUEUE) {
      Sleep(kPollMilliseconds);
      continue;
    }
    Interleave(performance.NextBlock(), buffer);
    if (waveOutWrite(device, &buffer.header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) break;
    ++next;
  }
  // Takes back the buffers still queued, which cannot be unprepared before that and must not
  // outlive this function's array.
  waveOutReset(device);
  for (DeviceBuffer& buffer : buffers) {
    waveOutUnprepareHeader(device, &buffer.header, sizeof(WAVEHDR));
  }
}

void Play(const std::stop_token& stop, Performance& performance) {
  if (const HWAVEOUT device = OpenDevice(performance.SampleRate())) {
    PlayAloud(stop, performance, device);
    waveOutClose(device);
  }
  const auto blockTime = std::chrono::nanoseconds(std::chrono::seconds(Performance::kBlockSize)) /
                         performance.SampleRate();
  // Adding a fixed step to the due time, not to the current time, keeps late wake-ups from adding
  // up.
  for (auto due = std::chrono::steady_clock::now(); !stop.stop_requested(); due += blockTime) {
    std::this_thread::sleep_until(due);
    performance.NextBlock();
  }
}

}  // namespace

LivePlayer::LivePlayer(Performance& performance) : thread_(Play, std::ref(performance)) {}
