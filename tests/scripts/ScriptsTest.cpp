#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/ParameterId.h"
#include "plugin/ZintraSeries.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;

/// Programs that install, build, check or need root. In the sandbox each writes its command line
/// to the log after "$ ", and some do the little that the scripts rely on.
constexpr struct {
  const char* name;
  const char* action;
} kStandIns[] = {
    // Installing, it is a while between the download and the unpacking, as for a user: the row of
    // dots for the download must stand whole before the unpacking starts.
    {"apt-get", R"(case " $* " in *" install "*)
       before=$(dots-shown)
       printf '%s\n' dlstatus:1:100.0:Retrieving 'Get:1 a package'
       await-dots $((before + 50)) 'the download'
       echo pmstatus:cmake:50.0:Unpacking ;;
     esac)"},
    {"dpkg", ""},
    {"dpkg-query", ""},
    {"dpkg-deb", ""},
    {"tar", ""},
    {"mount", ""},
    {"tee", ""},
    // A build, or its dry run (-n), goes through Ninja's steps as Ninja shows them where it has no
    // terminal: 25 files compiled, then a link. A build named in FINDING, such as tidy, fails on
    // the last file with what the tool says of it.
    // Where the scripts count the steps, each tenth file's dot must be on the screen before the
    // next file is built, as a user waiting for a slow build would see it.
    {"cmake", R"(case "$1 $*" in
       --preset*) mkdir -p "build/$2" && touch "build/$2/build.ninja" ;;
       *" build.ninja"*) ;;
       --build*)
         dry=; case " $* " in *" -n "*) dry=yes ;; esac
         before=$(dots-shown)
         for i in $(seq 26); do
           printf '%s' "${NINJA_STATUS-[%f/%t] }" | sed "s|%f|$i|; s|%t|26|"
           if [ $i -lt 26 ]; then echo "Building CXX object f$i.o"; else echo "Linking CXX executable t"; fi
           if [ -z "$dry" ] && [ "${NINJA_STATUS:-}" ] && [ $((i % 10)) = 0 ]; then
             await-dots $((before + i / 10)) f$i.o
           fi
         done
         [ -z "$dry" ] || exit 0
         case " ${FINDING:-} " in *" ${2#build/} "*)
           printf '%s\n' 'FAILED: f25.o ' '/usr/bin/cmake -E __run_co_compile --tidy=clang-tidy -- c++ f25.cpp' \
             'f25.cpp:1:1: error: a finding [bugprone-x,-warnings-as-errors]' '1 warning generated.' \
             'ninja: build stopped: cannot make progress due to previous errors.'
           exit 1 ;;
         esac ;;
     esac)"},
    // Like ctest, it names the folder of the tests, then each test as it ends, and counts them: 5
    // for native, one fewer for each later build. Under Wine each is a GoogleTest program of 3
    // cases, labelled GoogleTest, which reports them, as GoogleTest does, in the folder that
    // GTEST_OUTPUT names by its Windows path: Wine's drive Z: is the root. There a check follows
    // that is no such program. A build named in FAILS has a case of its last program fail; in
    // CRASHES, its last program crashes before its report; in DIES, ctest stops without a count.
    // A -R pattern that starts with NoSuch matches no test.
    {"ctest", R"(while [ $# -gt 0 ]; do
         case $1 in --test-dir) build=${2#build/} ;; -R) pattern=$2 ;; -L) label=$2 ;; -N) list=yes ;; esac
         shift
       done
       echo "Internal ctest changing into directory: $PWD/build/$build"
       case ${pattern:-} in NoSuch*) echo 'No tests were found!!!' >&2; exit 8 ;; esac
       case $build in native) n=5 ;; threads) n=4 ;; fuzz) n=3 ;; win64) n=2 ;; *) n=1 ;; esac
       tests=$(for i in $(seq $n); do printf 't%s ' $i; done)
       case $build in win*) [ "${label:-}" = '^GoogleTest$' ] || tests="${tests}check" ;; esac
       if [ "${list:-}" ]; then
         i=0; for test in $tests; do i=$((i + 1)); echo "  Test #$i: $test"; done
         exit 0
       fi
       case " ${DIES:-} " in *" $build "*) exit 1 ;; esac
       case ${GTEST_OUTPUT:-} in xml:Z:/*/) reports=${GTEST_OUTPUT#xml:Z:} ;; *) reports= ;; esac
       i=0 lost=0 count=$(echo $tests | wc -w)
       for test in $tests; do
         i=$((i + 1)) result='   Passed' failures=0
         if [ $test = t$n ]; then
           case " ${FAILS:-} " in *" $build "*) result=***Failed failures=1 ;; esac
           case " ${CRASHES:-} " in *" $build "*) result='***Exception: SegFault' reports= ;; esac
         fi
         [ -z "$reports" ] || [ $test = check ] || printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' \
           "<testsuites tests=\"3\" failures=\"$failures\" disabled=\"0\" errors=\"0\">" \
           '</testsuites>' >"$reports$test.xml"
         [ "$result" = '   Passed' ] || lost=$((lost + 1))
         echo "$i/$count Test #$i: $test ...........................$result    0.01 sec"
       done
       printf '\n%s\n' "$(((count - lost) * 100 / count))% tests passed, $lost tests failed out of $count"
       [ $lost = 0 ] || exit 8)"},
    {"clang-format", ""},
    {"clang-tidy", ""},
    {"xvfb-run", R"(shift 3 && exec "$@")"},
    {"wine", ""},
    {"wineserver", ""},
    {"wineboot", ""},
    {"python3", ""},
    {"fc-list", "echo 'Inter:style=Regular'"},
};

/// A copy of the scripts in a scratch project where the programs above are stand-ins. Its log
/// holds, in order, what the scripts printed and which programs they started.
class Sandbox {
 public:
  Sandbox() {
    const fs::path source = ZINTRA_SOURCE_DIR;
    fs::create_directories(root_ / "plugin");
    fs::copy(source / "scripts", root_ / "scripts", fs::copy_options::recursive);
    fs::copy(source / "CMakeLists.txt", root_);
    fs::copy(source / "plugin/FactoryPresets.cpp", root_ / "plugin");
    // The cross-builds install into these.
    for (const char* triplet : {"x86_64-w64-mingw32", "i686-w64-mingw32"}) {
      fs::create_directories(root_ / "build/deps" / triplet);
    }
    fs::create_directories(root_ / "build/native");
    std::ofstream(root_ / "build/native/compile_commands.json")
        << "[\n{\n  \"file\": \"" << (root_ / "tests/ATest.cpp").string() << "\",\n},\n{\n"
        << "  \"file\": \"" << (root_ / "dsp/Unit.cpp").string() << "\"\n}\n]\n";

    fs::create_directories(bin_);
    for (const auto& standIn : kStandIns) {
      WriteProgram(standIn.name, "printf '%s\\n' \"\\$ " + std::string(standIn.name) + " $*\" >>'" +
                                     log_.string() + "'\n" + standIn.action);
    }
    WriteProgram("sudo", "exec \"$@\"");
    // What the stand-ins use to see what the user sees: how many dots the log holds, and a wait
    // of up to 5 s for it to hold COUNT, after which the log says that the dot after WHAT is
    // missing.
    WriteProgram("dots-shown", "tr -cd . <\"$SANDBOX_LOG\" | wc -c");
    WriteProgram("await-dots", R"sh(tries=0
      until [ "$(dots-shown)" -ge "$1" ]; do
        tries=$((tries + 1))
        [ $tries -le 50 ] || { printf '\n%s\n' "no dot after $2" >>"$SANDBOX_LOG"; exit; }
        sleep 0.1
      done)sh");
  }

  /// Runs a command line, as "scripts/setup art", in the project; answers its exit status.
  int Run(const std::string& command) const {
    const std::string line = "cd '" + root_.string() + "' && PATH='" + bin_.string() +
                             "':\"$PATH\" SANDBOX_LOG='" + log_.string() + "' " + command + " >>'" +
                             log_.string() + "' 2>&1 </dev/null";
    return WEXITSTATUS(std::system(line.c_str()));
  }

  /// Writes a file of the project.
  void Write(const std::string& path, const std::string& text) const {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }

  std::vector<std::string> Log() const {
    std::ifstream file(log_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

 private:
  void WriteProgram(const std::string& name, const std::string& body) const {
    std::ofstream(bin_ / name) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(bin_ / name, fs::perms::owner_exec, fs::perm_options::add);
  }

  ScratchFolder folder_;
  const fs::path root_ = folder_.PathOf("project");
  const fs::path bin_ = folder_.PathOf("bin");
  const fs::path log_ = folder_.PathOf("log");
};

/// The command lines of the programs started, whole, that match the extended regular expression.
std::vector<std::string> StartedPrograms(const std::vector<std::string>& log,
                                         const std::string& pattern = "") {
  std::vector<std::string> started;
  for (const std::string& line : log) {
    if (line.starts_with("$ ") && testing::Value(line, ContainsRegex(pattern))) {
      started.push_back(line);
    }
  }
  return started;
}

/// The line that the user had read last when the first program whose command line matches started.
std::string LineBefore(const std::vector<std::string>& log, const std::string& command) {
  std::string shown = "(nothing)";
  for (const std::string& line : log) {
    if (!line.starts_with("$ ")) {
      shown = line;
    } else if (!StartedPrograms({line}, "^\\$ " + command).empty()) {
      return shown;
    }
  }
  return "(" + command + " never started)";
}

/// The columns of a line, which two spaces or more keep apart.
std::vector<std::string> Columns(std::string_view line) {
  std::vector<std::string> columns;
  for (size_t start = line.find_first_not_of(' '); start != std::string_view::npos;
       start = line.find_first_not_of(' ', start)) {
    const size_t end = std::min(line.find("  ", start), line.size());
    columns.emplace_back(line.substr(start, end - start));
    start = end;
  }
  return columns;
}

TEST(Scripts, SayWhatEachSlowStepDoesAsItStarts) {
  const struct {
    const char *script, *command, *announcement;
  } cases[] = {
      {"scripts/setup", "apt-get update$", "Updating the package lists"},
      {"scripts/setup", "apt-get .* install .* cmake ninja-build",
       "Installing [0-9]+ packages and what they need: cmake ninja-build .* xauth"},
      {"scripts/setup", "apt-get .* source ", "Fetching the libpng source"},
      {"scripts/setup", "apt-get download ", "Fetching the VST3 interface headers"},
      {"scripts/setup", "cmake -S [^ ]*/libpng .*x86_64", "Building libpng for x86_64-w64-mingw32"},
      {"scripts/setup", "cmake -S /usr/src/googletest .*i686",
       "Building googletest for i686-w64-mingw32"},
      {"scripts/test", "clang-format", "Checking the format of 1 C\\+\\+ files"},
      {"scripts/test", "cmake --preset tidy", "Configuring the tidy build"},
      {"scripts/test", "cmake --build build/tidy -- -k 0",
       "Running clang-tidy: 25 files, a dot for every ten"},
      {"scripts/test", "cmake --preset native", "Configuring the native build"},
      // A build's own announcement, not that of its configuring, is the last line before it.
      {"scripts/test", "cmake --build build/native --$",
       "Building the native tests: 25 files, a dot for every ten"},
      {"scripts/test", "ctest --test-dir build/native ", "Running the native tests"},
      {"scripts/test", "cmake --build build/fuzz --target abuse --$",
       "Building the fuzz tests: 25 files, a dot for every ten"},
      {"scripts/test", "cmake --build build/win32 --$",
       "Building the win32 tests: 25 files, a dot for every ten"},
      {"scripts/test", "xvfb-run .* ctest --test-dir build/win32 ", "Running the win32 tests"},
      {"scripts/with-wine --desktop true", "wineboot", "Making the Wine prefix, build/wine"},
  };
  for (const auto& c : cases) {
    const Sandbox sandbox;
    ASSERT_EQ(sandbox.Run(c.script), 0) << c.script;
    EXPECT_THAT(LineBefore(sandbox.Log(), c.command), testing::MatchesRegex(c.announcement))
        << c.script << ", " << c.command;
  }
}

TEST(Scripts, SetupShowsHowFarTheInstallIsAsItGoesWithADotForEach2PercentAndHidesTheRest) {
  const Sandbox sandbox;
  ASSERT_EQ(sandbox.Run("scripts/setup art"), 0);
  EXPECT_THAT(
      sandbox.Log(),
      testing::AllOf(testing::Not(testing::Contains(testing::StartsWith("no dot after"))),
                     testing::Contains("  Downloading " + std::string(50, '.')),
                     testing::Contains("  Unpacking and setting up " + std::string(25, '.')),
                     testing::Not(testing::Contains("Get:1 a package"))));
}

TEST(Scripts, TidyTheDemoAndTheTestsShowADotForEveryTenFilesAsTheyAreBuiltAndOnlyWhatTheToolsSay) {
  const std::string error = "f25.cpp:1:1: error: a finding [bugprone-x,-warnings-as-errors]";
  const struct {
    const char *command, *announcement;
    int status;
    std::vector<std::string> shown;
  } cases[] = {
      {"scripts/tidy", "Running clang-tidy: 25 files, a dot for every ten", 0, {"  .."}},
      {"FINDING=tidy scripts/tidy",
       "Running clang-tidy: 25 files, a dot for every ten",
       1,
       {"  ..", error, "tidy: clang-tidy has findings"}},
      {"scripts/demo --seconds 1",
       "Building the VST3 module: 25 files, a dot for every ten",
       0,
       {"  ..", "Rendering the preset and picturing the editor"}},
      {"scripts/test native",
       "Building the native tests: 25 files, a dot for every ten",
       0,
       {"  ..", "Running the native tests"}},
      // A build that fails stops the run.
      {"FINDING=threads scripts/test threads",
       "Building the threads tests: 25 files, a dot for every ten",
       1,
       {"  ..", error}},
  };
  for (const auto& c : cases) {
    const Sandbox sandbox;
    EXPECT_EQ(sandbox.Run(c.command), c.status) << c.command;
    std::vector<std::string> shown;
    const std::vector<std::string> log = sandbox.Log();
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::StartsWith("no dot after"))))
        << c.command;
    for (auto line = std::find(log.begin(), log.end(), c.announcement); line != log.end(); ++line) {
      if (!line->starts_with("$ ")) shown.push_back(*line);
    }
    ASSERT_FALSE(shown.empty()) << c.command << ": no line " << c.announcement;
    shown.erase(shown.begin());
    shown.resize(std::min(shown.size(), c.shown.size()));
    EXPECT_EQ(shown, c.shown) << c.command;
  }
}

TEST(Scripts, DemoHelpListsEveryFactoryPresetByNumberAndName) {
  const Sandbox sandbox;
  ASSERT_EQ(sandbox.Run("scripts/demo --help"), 0);
  const std::vector<std::string> log = sandbox.Log();
  EXPECT_THAT(StartedPrograms(log), IsEmpty());

  // Pairs of a number and a name, in columns.
  std::map<int, std::string> listed;
  auto line = std::find(log.begin(), log.end(), "The factory presets:");
  ASSERT_NE(line, log.end());
  for (++line; line != log.end(); ++line) {
    const std::vector<std::string> columns = Columns(*line);
    ASSERT_EQ(columns.size() % 2, 0U) << *line;
    for (size_t i = 0; i < columns.size(); i += 2) listed[std::stoi(columns[i])] = columns[i + 1];
  }
  ZintraSeries plug;
  std::map<int, std::string> expected;
  for (int i = 0; i < plug.GetPresetCount(); ++i) expected[i + 1] = plug.PresetNameAt(i);
  EXPECT_EQ(expected.size(), 32U);
  EXPECT_EQ(listed, expected);
}

TEST(Scripts, DemoHelpSaysThatItPlaysNotesForThePresetsThatWaitForThem) {
  ZintraSeries plug;
  std::vector<int> waiting;
  for (int i = 0; i < plug.GetPresetCount(); ++i) {
    plug.RecallPreset(i);
    const IParameter& mode = *plug.ParameterAt(kControlMode);
    if (std::string_view(mode.LookupValueText(mode.GetInt())) == "midi step")
      waiting.push_back(i + 1);
  }
  ASSERT_THAT(waiting, ElementsAre(25, 26, 32));

  const Sandbox sandbox;
  ASSERT_EQ(sandbox.Run("scripts/demo --help"), 0);
  const std::vector<std::string> log = sandbox.Log();
  // The text before the list, its lines joined, one space between words.
  std::string help;
  for (auto line = log.begin(); line != log.end() && *line != "The factory presets:"; ++line) {
    std::istringstream words(*line);
    for (std::string word; words >> word;) help += word + " ";
  }
  EXPECT_THAT(help, testing::HasSubstr(
                        "Presets 25, 26 and 32 wait for MIDI notes in a host; the demo plays them "
                        "notes of its own"));
}

TEST(Scripts, DemoRefusesAnUnknownPresetAtOnceAndSaysWhereTheyAreListed) {
  const struct {
    const char* preset;
    bool known;
  } cases[] = {{"'No Such'", false},      {"0", false}, {"33", false}, {"01", false},
               {"'GLASSY ascent'", true}, {"32", true}};
  for (const auto& c : cases) {
    const Sandbox sandbox;
    const int status = sandbox.Run(std::string("scripts/demo --preset ") + c.preset);
    const std::vector<std::string> log = sandbox.Log();
    if (c.known) {
      EXPECT_EQ(status, 0) << c.preset;
      EXPECT_THAT(StartedPrograms(log, "xvfb-run .*preview.exe"), testing::SizeIs(1)) << c.preset;
    } else {
      EXPECT_NE(status, 0) << c.preset;
      EXPECT_THAT(log, ElementsAre(ContainsRegex("no preset .*; scripts/demo --help lists them")))
          << c.preset;
    }
  }
}

TEST(Scripts, ArtInstallsItsOwnPackagesOnlyAndThenRenders) {
  const Sandbox sandbox;
  ASSERT_EQ(sandbox.Run("scripts/art https://example.org/"), 0);
  const std::vector<std::string> log = sandbox.Log();
  EXPECT_THAT(
      StartedPrograms(log, "apt-get .*install"),
      ElementsAre(ContainsRegex(" install .* python3 librsvg2-bin fontconfig fonts-inter$")));
  EXPECT_EQ(StartedPrograms(log).back(), "$ python3 resources/art/render.py https://example.org/");
}

TEST(Scripts, ArtSaysThatItRewritesTheAboutPageAndThatTheModulesMustBeBuiltAgain) {
  const Sandbox sandbox;
  ASSERT_EQ(sandbox.Run("scripts/art https://example.org/"), 0);
  const std::vector<std::string> log = sandbox.Log();
  EXPECT_THAT(LineBefore(log, "python3"),
              ContainsRegex("resources/img/zs_about.png.* https://example.org/"));
  EXPECT_THAT(log.back(),
              ContainsRegex("run scripts/build .*-DZINTRA_WEB_ADDRESS=https://example.org/"));

  const Sandbox refused;
  EXPECT_NE(refused.Run("scripts/art one two"), 0);
  EXPECT_THAT(
      refused.Log(),
      ElementsAre(ContainsRegex("usage: scripts/art .*resources/img/zs_about.png.*scripts/build")));
}

TEST(Scripts, BuildGivesItsSettingsToBothBuildsAfterTheSetUpAndBeforeBuildingThem) {
  const Sandbox sandbox;
  ASSERT_EQ(sandbox.Run("scripts/build -DZINTRA_WEB_ADDRESS=https://example.org/"), 0);
  // The set-up brings CMake.
  EXPECT_THAT(StartedPrograms(sandbox.Log(), "^\\$ (apt-get .*install|cmake --preset)"),
              ElementsAre(ContainsRegex("apt-get .* cmake "), ContainsRegex("cmake --preset win64"),
                          ContainsRegex("cmake --preset win32")));
  EXPECT_THAT(StartedPrograms(sandbox.Log(), "^\\$ cmake (--preset|--build build/win)"),
              ElementsAre("$ cmake --preset win64 -DZINTRA_WEB_ADDRESS=https://example.org/",
                          "$ cmake --build build/win64 --target modules",
                          "$ cmake --preset win32 -DZINTRA_WEB_ADDRESS=https://example.org/",
                          "$ cmake --build build/win32 --target modules"));

  const Sandbox refused;
  EXPECT_NE(refused.Run("scripts/build ZINTRA_WEB_ADDRESS=https://example.org/"), 0);
  EXPECT_THAT(StartedPrograms(refused.Log()), IsEmpty());
}

TEST(Scripts, TestEndsWithOneLineThatCountsTheTestCasesOfEveryBuildAndNamesTheBuildsThatFailed) {
  const struct {
    const char* command;
    int status;
    std::vector<std::string> end;
  } cases[] = {
      // Natively each test is a case; under Wine, a program of 3, and the check counts as one.
      {"scripts/test",
       0,
       {"Passed: native 5, threads 4, fuzz 3, win64 7, win32 4", "23 passed, 0 failed"}},
      {"FAILS='threads win64' scripts/test",
       1,
       {"Passed: native 5, threads 3, fuzz 3, win64 6, win32 4; failed: threads 1, win64 1",
        "21 passed, 2 failed"}},
      // A program that leaves no count is not lost from it.
      {"CRASHES=win32 scripts/test",
       1,
       {"t1 reported no count of its tests, so it counts as one that failed",
        "Passed: native 5, threads 4, fuzz 3, win64 7, win32 1; failed: win32 1",
        "20 passed, 1 failed"}},
      {"DIES=win64 scripts/test",
       1,
       {"Passed: native 5, threads 4, fuzz 3, win32 4; failed: win64 (ctest did not finish its "
        "run)",
        "16 passed, 1 failed"}},
      {"scripts/test native -R Preset", 0, {"Passed: native 5", "5 passed, 0 failed"}},
      {"scripts/test native -R NoSuchTest",
       1,
       {"Passed: none; failed: native (ctest found no test)", "0 passed, 1 failed"}},
  };
  for (const auto& c : cases) {
    const Sandbox sandbox;
    EXPECT_EQ(sandbox.Run(c.command), c.status) << c.command;
    std::vector<std::string> log = sandbox.Log();
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::HasSubstr("Internal ctest"))))
        << c.command;
    log.erase(log.begin(), log.end() - std::min(log.size(), c.end.size()));
    EXPECT_EQ(log, c.end) << c.command;
  }
}

TEST(Scripts, TestHelpNamesTheBuildsAndSaysThatCtestOptionsPassOn) {
  const Sandbox sandbox;
  ASSERT_EQ(sandbox.Run("scripts/test --help"), 0);
  const std::vector<std::string> log = sandbox.Log();
  EXPECT_THAT(StartedPrograms(log), IsEmpty());
  ASSERT_THAT(log, testing::Contains("Usage: scripts/test [PRESET [CTEST OPTION...]]"));
  std::string help;
  for (const std::string& line : log) help += line + " ";
  EXPECT_THAT(help, ContainsRegex("options after .* on to ctest"));

  std::vector<std::string> builds;
  auto line = std::find(log.begin(), log.end(), "The builds:");
  ASSERT_NE(line, log.end());
  for (++line; line != log.end(); ++line) builds.push_back(Columns(*line).front());
  EXPECT_THAT(builds, ElementsAre("native", "threads", "fuzz", "win64", "win32"));
}

TEST(Scripts, EachCommandCrossBuildsOnlyWhatItNeeds) {
  const std::string x64 = "x86_64-w64-mingw32", x86 = "i686-w64-mingw32";
  const struct {
    const char* command;
    std::vector<std::string> steps;
  } cases[] = {
      {"scripts/demo", {"Building libpng for " + x64}},
      {"scripts/build", {"Building libpng for " + x64, "Building libpng for " + x86}},
      {"scripts/tidy", {}},
      {"scripts/test native", {}},
      {"scripts/test",
       {"Fetching the VST3 interface headers", "Building libpng for " + x64,
        "Building googletest for " + x64, "Building libpng for " + x86,
        "Building googletest for " + x86}},
  };
  for (const auto& c : cases) {
    const Sandbox sandbox;
    EXPECT_EQ(sandbox.Run(c.command), 0) << c.command;
    std::vector<std::string> steps;
    for (const std::string& line : sandbox.Log()) {
      if (line.starts_with("Building libpng") || line.starts_with("Building googletest") ||
          line.starts_with("Fetching the VST3")) {
        steps.push_back(line);
      }
    }
    EXPECT_EQ(steps, c.steps) << c.command;
  }
}

TEST(Scripts, TestSetsABuildUpAgainWhenItWasSetUpWithoutTheTestLibraries) {
  const struct {
    const char* cached;
    bool configured;
  } cases[] = {{"GTest_DIR:PATH=GTest_DIR-NOTFOUND", true},
               {"GTest_DIR:PATH=/deps/lib/cmake/GTest", false}};
  for (const auto& c : cases) {
    const Sandbox sandbox;
    sandbox.Write("build/win64/build.ninja", "");
    sandbox.Write("build/win64/CMakeCache.txt", std::string(c.cached) + "\n");
    EXPECT_EQ(sandbox.Run("scripts/test win64"), 0) << c.cached;
    EXPECT_THAT(StartedPrograms(sandbox.Log(), "^\\$ cmake --preset win64$"),
                testing::SizeIs(c.configured ? 1 : 0))
        << c.cached;
  }
}

}  // namespace
