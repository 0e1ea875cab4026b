# Sourced by the other scripts: strict mode, the project root as working directory, shared steps.
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/.."

fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# quietly COMMAND...: shows the command's output only when it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || {
    echo "$output" >&2
    return 1
  }
}

# configure PRESET [CMAKE OPTION...]
configure() {
  echo "Configuring the $1 build"
  quietly cmake --preset "$@"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || configure "$preset"
  cmake --build "build/$preset" ${1:+--target "$@"}
}

# build_with_dots [--keep-going] ANNOUNCEMENT PRESET [TARGET...]
# Builds, after saying how many files it compiles, with a dot for every ten as they finish, since a
# whole build takes minutes. Of the build's output it shows only what the tools say of the files.
# With --keep-going it builds all that it can before it fails.
build_with_dots() {
  local ninja_options=()
  [[ $1 != --keep-going ]] || { ninja_options=(-k 0) && shift; }
  local announcement=$1 preset=$2
  shift 2
  [[ -f build/$preset/build.ninja ]] || configure "$preset"
  # Brings the list of files up to date with the CMake files, and then counts what is out of date.
  quietly cmake --build "build/$preset" --target build.ninja
  local count
  count=$(ninja_run "$preset" "$@" -- -n | grep -c '^\[[0-9]*/[0-9]*\] Building ' || :)
  case $count in
    0) echo "$announcement: nothing has changed" ;;
    1) echo "$announcement: 1 file" ;;
    [1-9]) echo "$announcement: $count files" ;;
    *) echo "$announcement: $count files, a dot for every ten" ;;
  esac
  ninja_run "$preset" "$@" -- "${ninja_options[@]}" | show_files_built
}

# show_files_built: of Ninja's output, a dot for every ten files built and what the tools say. Each
# line is answered as it comes: Ninja's steps can end minutes apart, and a reader that waits for a
# full buffer, as some awks do on a pipe, would show the dots in bursts.
show_files_built() {
  # Ninja names each step as it ends, and a failed one once more after "FAILED:", followed by its
  # command line.
  local step='^\[[0-9]+/[0-9]+\] ' built='^\[[0-9]+/[0-9]+\] +Building '
  local noise='^ninja: (build stopped|no work to do)|^[0-9]+ warnings? generated\.$'
  local line files=0 dots=0
  while IFS= read -r line || [[ $line ]]; do
    if [[ $line =~ $step ]]; then
      if [[ $line =~ $built ]] && ((++files % 10 == 0)); then
        ((dots++)) || printf '  '
        printf '.'
      fi
    elif [[ $line == 'FAILED: '* ]]; then
      IFS= read -r line || :
    elif [[ ! $line =~ $noise ]]; then
      if ((dots)); then echo; fi
      dots=0
      printf '%s\n' "$line"
    fi
  done
  if ((dots)); then echo; fi
}

# ninja_run PRESET [TARGET...] -- [NINJA OPTION...]: Ninja with a counter of the steps ended.
ninja_run() {
  local preset=$1 targets=()
  shift
  while [[ $1 != -- ]]; do targets+=("$1") && shift; done
  NINJA_STATUS='[%f/%t] ' cmake --build "build/$preset" ${targets[0]:+--target "${targets[@]}"} "$@" 2>&1
}

# Every C++ file of the project, NUL-separated.
source_files() {
  find . \( -name build -o -name '.?*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}
