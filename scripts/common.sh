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

# Every C++ file of the project, NUL-separated.
source_files() {
  find . \( -name build -o -name '.?*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}
