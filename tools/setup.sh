#!/usr/bin/env bash
# Makes sure this machine has what a make target needs, installing what is missing on
# Debian and Ubuntu (apt-get as root, else through sudo) and saying exactly what to
# install elsewhere. Each target asks only for what it uses: running the program needs
# no test libraries.
# Usage: tools/setup.sh build|test|bench|fuzz
set -euo pipefail

need=${1:-build}

# Debian package, the command or file that shows it is there, and why it is needed.
build_packages=(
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
)
bench_packages=(
  "libbenchmark-dev|file:/usr/include/benchmark/benchmark.h|for the benchmarks (Google Benchmark)"
  "bc|cmd:bc|to compare against bc -l"
)
fuzz_packages=(
  "clang-14|cmd:clang++|for the fuzz targets (libFuzzer)"
  "libclang-rt-14-dev|clangrt|for the fuzzer and sanitizer runtimes"
)

wanted=("${build_packages[@]}")
case "$need" in
  build) ;;
  test) wanted+=("${test_packages[@]}") ;;
  bench) wanted+=("${test_packages[@]}" "${bench_packages[@]}") ;;
  fuzz) wanted+=("${fuzz_packages[@]}") ;;
  *) echo "setup: unknown target '$need' (build, test, bench or fuzz)" >&2; exit 2 ;;
esac

present() {
  local probe=$1
  case "$probe" in
    cmd:*) command -v "${probe#cmd:}" >/dev/null 2>&1 ;;
    file:*) [ -e "${probe#file:}" ] ;;
    py:*) python3 -c "import ${probe#py:}" >/dev/null 2>&1 ;;
    clangrt) compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null ;;
  esac
}

missing=()
reasons=()
for entry in "${wanted[@]}"; do
  IFS='|' read -r package probe why <<<"$entry"
  if ! present "$probe"; then
    case " ${missing[*]-} " in *" $package "*) continue ;; esac
    missing+=("$package")
    reasons+=("  $package: $why")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: 'make' needs packages this machine lacks:"
printf '%s\n' "${reasons[@]}"

if ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: this is not a Debian or Ubuntu system; install the equivalents of" >&2
  echo "  ${missing[*]}" >&2
  echo "with the system's package manager, then run make again." >&2
  exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  echo "setup: installing them through sudo (it may ask for your password)"
  as_root=(sudo)
else
  echo "setup: not root and no sudo; as root, run:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "setup: apt-get install ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
echo "setup: done"
