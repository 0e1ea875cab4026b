// The preview host behind scripts/demo, which checks the user's options and explains them.

#include <fcntl.h>
#include <io.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/host/EditorWindow.h"
#include "tools/host/PluginModule.h"
#include "tools/preview/LivePlayer.h"
#include "tools/preview/Peak.h"

namespace {

using namespace std::chrono_literals;
using Path = std::filesystem::path;

// Used when there is neither an input file nor a length on the command line.
constexpr double kDefaultSeconds = 20;
/// Several ticks of the editor's redraw timer.
constexpr auto kRedrawTime = 300ms;

/// The command line, in order. The last three may be empty.
struct Arguments {
  Path module;
  Path sound;
  Path picture;
  std::string preset;
  std::string seconds;
  Path input;
  bool live;
};

// Expects the words without the program's name. The last is a flag: any text in it means live, an
// empty word means not.
Arguments ParseArguments(std::span<wchar_t*> words) {
  if (words.size() != 7) {
    throw std::runtime_error("usage: preview MODULE WAV PNG PRESET SECONDS INPUT LIVE");
  }
  return {words[0], words[1],          words[2], Path(words[3]).string(), Path(words[4]).string(),
          words[5], *words[6] != L'\0'};
}

/// Numbers count from 1, as in the editor.
int FindPreset(const std::vector<std::string>& names, const std::string& wanted) {
  const int count = static_cast<int>(names.size());
  for (int i = 0; i < count; ++i) {
    // Either form will do, in any letter case for names: "3" gives index 2. The first match in
    // list order wins.
    if (_stricmp(names[i].c_str(), wanted.c_str()) == 0 || std::to_string(i + 1) == wanted)
      return i;
  }
  throw std::runtime_error("no preset '" + wanted + "'; give a name or a number from 1 to " +
                           std::to_string(count) + ", as scripts/demo --help lists them");
}

// An empty path means no input, which is no error. A file that cannot be opened yields no bytes,
// which the decoder refuses, so it ends in the same message as a malformed one.
std::optional<Recording> ReadInput(const Path& path) {
  if (path.empty()) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::optional<Recording> input =
      DecodeWav(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}));
  if (!input) throw std::runtime_error("cannot read '" + path.string() + "' as a WAV file");
  return input;
}

void WriteBytes(const Path& path, std::span<const uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // Closing flushes what is still buffered, so the check below also catches a write that fails
  // only then.
  file.close();
  if (!file) throw std::runtime_error("cannot write '" + path.string() + "'");
}

std::vector<uint8_t> EncodePng(Picture picture) {
  // The top byte is alpha in this format, and setting it makes each pixel opaque whatever the
  // capture left there.
  for (uint32_t& pixel : picture.pixels) pixel |= 0xFF000000;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = picture.width;
  image.height = picture.height;
  image.format = PNG_FORMAT_BGRA;
  // An upper bound for the allocation. The write replaces it with the true size, to which the
  // vector is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<uint8_t> file(size);
  if (!png_image_write_to_memory(&image, file.data(), &size, 0, picture.pixels.data(), 0,
                                 nullptr)) {
    throw std::runtime_error(image.message);
  }
  file.resize(size);
  return file;
}

// Keeps exactly the frames asked for: 1000 frames take one block of 512 and 488 frames of the
// next. The rest of that last block is dropped, though the performance has moved past it.
Recording Record(Performance& performance, size_t frames) {
  Recording recording{performance.SampleRate(), {}};
  while (recording.Frames() < frames) {
    const Performance::Block& block = performance.NextBlock();
    const size_t count = std::min(frames - recording.Frames(), block[0].size());
    for (size_t channel = 0; channel < block.size(); ++channel) {
      std::copy_n(block[channel].begin(), count, std::back_inserter(recording.channels[channel]));
    }
  }
  return recording;
}

void Report(int preset, const std::string& name, const Recording& recording) {
  std::printf("Preset %d, \"%s\": %.1f s at %u Hz, %s\n", preset + 1, name.c_str(),
              static_cast<double>(recording.Frames()) / recording.sampleRate, recording.sampleRate,
              DescribePeak(recording).c_str());
  std::fflush(stdout);
}

// The order of the locals matters, as they are destroyed in reverse: the player's thread ends
// first, then the window, the performance and the plug-in go, and the module is unloaded last.
void Run(const Arguments& arguments) {
  std::optional<Recording> input = ReadInput(arguments.input);
  double seconds =
      input ? static_cast<double>(input->Frames()) / input->sampleRate : kDefaultSeconds;
  // A given length overrides that of the input, which loops if it is shorter. Text that is no
  // number throws, and wmain reports it.
  if (!arguments.seconds.empty()) seconds = std::stod(arguments.seconds);

  const PluginModule module(arguments.module);
  HostedPlugin plugin(*module.Factory());
  const std::vector<std::string> names = plugin.PresetNames();
  const int preset = FindPreset(names, arguments.preset);
  Performance performance(plugin, preset, std::move(input));
  EditorWindow window(plugin.Controller(), "ZintraSeries");

  // Recording ends before the player is made, so only one thread at a time asks the performance
  // for blocks.
  const Recording recording = Record(performance, std::llround(seconds * performance.SampleRate()));
  WriteBytes(arguments.sound, EncodeWav(recording));
  // Lets the editor's timer redraw it with the state after the recording, before the picture is
  // taken.
  window.RunFor(kRedrawTime);
  WriteBytes(arguments.picture, EncodePng(window.Capture()));
  Report(preset, names[preset], recording);

  if (!arguments.live) return;
  const LivePlayer player(performance);
  while (window.RunFor(kRedrawTime)) continue;
}

}  // namespace

int wmain(int count, wchar_t** words) {
  // The output goes to a Unix terminal or pipe, where a carriage return would be litter.
  for (std::FILE* stream : {stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  try {
    // Drops the program's name, which ParseArguments does not count.
    Run(ParseArguments(std::span(words, count).subspan(1)));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "demo: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
