#!/usr/bin/env bash
# The first command on a machine that may have nothing but bash: installs what a make
# target needs, make itself among it, and runs that target. On Debian and Ubuntu it
# installs with apt-get (as root, else through sudo); without either it prints the one
# command root must run, and elsewhere the packages to look for.
#
# Usage: tools/setup.sh TARGET [PROGRAM ARGUMENTS...]
#          installs what `make TARGET` needs, then runs it; `run` passes the arguments to
#          the program (bash tools/setup.sh run --dir /tmp/cells)
#        tools/setup.sh --install-only TARGET   what the Makefile calls before each target
#        tools/setup.sh --fuzz-compiler         the clang++ the fuzz build uses
# TARGET: all, run, test, sanitize, bench, fuzz, install, uninstall, deb, or ci (everything
# .ci/run does).
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian package, the command or file that shows it is there, and why it is needed.
build_packages=(
  "make|cmd:make|to run the build's targets"
  "cmake|cmd:cmake|to configure the build"
  "ninja-build|cmd:ninja|to run the build"
  "g++|cmd:g++|to compile the program (C++20)"
)
test_packages=(
  "libgtest-dev|file:/usr/include/gtest/gtest.h|for the unit tests (GoogleTest)"
  "libgmock-dev|file:/usr/include/gmock/gmock.h|for the unit tests (GoogleMock)"
  "tmux|cmd:tmux|for the end-to-end tests in a real terminal"
  "python3|cmd:python3|for the arithmetic reference tests"
  "python3-mpmath|py:mpmath|for the arithmetic reference values"
  "bc|cmd:bc|for the arithmetic comparison"
  "man-db|cmd:man|to check that the manual page reads without a warning"
)
bench_packages=(
  "libbenchmark-dev|file:/usr/include/benchmark/benchmark.h|for the benchmarks (Google Benchmark)"
  "bc|cmd:bc|to compare against bc -l"
)
# Debian's clang-14 installs clang++-14 only; the clang package adds the plain name.
fuzz_packages=(
  "clang-14|cmd:fuzz-compiler|for the fuzz targets (clang++ with libFuzzer)"
  "libclang-rt-14-dev|fuzz-runtime|for the fuzzer and sanitizer runtimes of clang++"
)
FUZZ_COMPILERS=(clang++ clang++-14)

# The resource folder of compiler $1 holds its libFuzzer runtime.
has_fuzz_runtime() {
  local dir
  dir=$("$1" -print-resource-dir 2>/dev/null) || return 1
  compgen -G "$dir/lib/*/libclang_rt.fuzzer*.a" >/dev/null
}

# The first clang++ that has its fuzzer runtime, else the first one there is.
fuzz_compiler() {
  local c found=""
  for c in "${FUZZ_COMPILERS[@]}"; do
    command -v "$c" >/dev/null 2>&1 || continue
    if has_fuzz_runtime "$c"; then echo "$c"; return 0; fi
    [ -n "$found" ] || found=$c
  done
  [ -n "$found" ] && echo "$found"
}

present() {
  local probe=$1 compiler
  case "$probe" in
    cmd:fuzz-compiler) fuzz_compiler >/dev/null ;;
    fuzz-runtime) compiler=$(fuzz_compiler) && has_fuzz_runtime "$compiler" ;;
    cmd:*) command -v "${probe#cmd:}" >/dev/null 2>&1 ;;
    file:*) [ -e "${probe#file:}" ] ;;
    py:*) command -v python3 >/dev/null 2>&1 && python3 -c "import ${probe#py:}" >/dev/null 2>&1 ;;
  esac
}

# Prints the entries of `wanted` that this machine lacks, one package each.
lacking() {
  local entry package probe why seen=" "
  for entry in "${wanted[@]}"; do
    IFS='|' read -r package probe why <<<"$entry"
    case "$seen" in *" $package "*) continue ;; esac
    if ! present "$probe"; then
      seen+="$package "
      echo "$package|$why"
    fi
  done
}

install_only=false
case "${1:-}" in
  --fuzz-compiler)
    fuzz_compiler || { echo "setup: no clang++ (bash tools/setup.sh fuzz installs it)" >&2; exit 1; }
    exit 0 ;;
  --install-only) install_only=true; shift ;;
esac
target=${1:-run}
[ $# -gt 0 ] && shift

# What the target needs, and what a user without root asks root for at once: the program
# and its tests together, so that one command of root's is enough for both.
wanted=("${build_packages[@]}")
asked=("${build_packages[@]}" "${test_packages[@]}")
case "$target" in
  all | quorbel | run | install | install-built | uninstall | deb) ;;
  test | sanitize) wanted+=("${test_packages[@]}") ;;
  bench) wanted+=("${test_packages[@]}" "${bench_packages[@]}"); asked+=("${bench_packages[@]}") ;;
  fuzz) wanted+=("${fuzz_packages[@]}"); asked+=("${fuzz_packages[@]}") ;;
  ci)
    wanted+=("${test_packages[@]}" "${bench_packages[@]}" "${fuzz_packages[@]}")
    asked=("${wanted[@]}") ;;
  *) echo "setup: unknown target '$target' (all, run, test, sanitize, bench, fuzz, install," \
       "uninstall, deb or ci)" >&2
     exit 2 ;;
esac
if [ "$target" != run ] && [ $# -gt 0 ]; then
  echo "setup: only 'run' takes arguments (for the program)" >&2
  exit 2
fi

missing=()
while IFS='|' read -r package why; do
  [ -n "$package" ] || continue
  [ ${#missing[@]} -gt 0 ] || echo "setup: '$target' needs packages this machine lacks:"
  missing+=("$package")
  echo "  $package: $why"
done < <(lacking)

if [ ${#missing[@]} -gt 0 ]; then
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "setup: this is not a Debian or Ubuntu system; install the equivalents of" >&2
    echo "  ${missing[*]}" >&2
    echo "with the system's package manager, then run this again." >&2
    exit 1
  fi
  if [ "$(id -u)" -eq 0 ]; then
    as_root=(env DEBIAN_FRONTEND=noninteractive)
  elif command -v sudo >/dev/null 2>&1; then
    echo "setup: installing them through sudo (it may ask for your password)"
    as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
  else
    all_missing=$(wanted=("${asked[@]}"); lacking | cut -d'|' -f1 | tr '\n' ' ')
    echo "setup: you are not root and there is no sudo. As root, run this one command," >&2
    echo "which installs all that building, running and testing need, then run this again:" >&2
    echo "  apt-get update && apt-get install -y ${all_missing% }" >&2
    exit 1
  fi

  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  echo "setup: installing with apt-get, which may take a minute or more: ${missing[*]}"
  # apt-get's own output goes into the log; each package it sets up is shown as it goes.
  # Without the terminal on its input apt-get leaves it as it is: it would switch off the
  # line ends of what is shown meanwhile.
  set +e
  {
    "${as_root[@]}" apt-get update -q &&
      "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
  } </dev/null 2>&1 | tee "$log" | while IFS= read -r line; do
    case "$line" in
      "Need to get "* | "After this operation"*) echo "  $line" ;;
      "Setting up "*) echo "  ${line%% (*}" ;;
    esac
  done
  status=${PIPESTATUS[0]}
  set -e
  if [ "$status" -ne 0 ]; then
    echo "setup: apt-get failed (status $status); its last lines:" >&2
    tail -n 15 "$log" >&2
    exit 1
  fi
  # Installed is not the same as there: a package may lack what this machine needs.
  still=$(lacking | cut -d'|' -f1 | tr '\n' ' ')
  if [ -n "$still" ]; then
    echo "setup: still missing after the install: ${still% }" >&2
    exit 1
  fi
  echo "setup: installed ${missing[*]}"
fi

$install_only && exit 0
case "$target" in
  ci) exit 0 ;;
  run)
    make quorbel
    exec ./build/quorbel "$@" ;;
  *) exec make "$target" ;;
esac
