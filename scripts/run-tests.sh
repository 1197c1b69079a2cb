#!/usr/bin/env bash
# Sets up and runs every test: installs missing Debian packages, builds with warnings as errors
# under AddressSanitizer and UBSan (one build: the optimised code's warnings and the sanitizers'
# findings both fail it), and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
scripts/deps.sh

echo "== configure and build (warnings as errors, ASan + UBSan)"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
echo "== tests"
ctest --preset ci -j "$jobs"

# The parsers' fuzz targets (fuzz/): built with clang and each run briefly from its seeds. The
# normal build above already replays every kept input under the sanitizers.
if command -v clang++ >/dev/null && [ -n "$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a | grep /)" ]; then
  echo "== fuzz targets (clang, libFuzzer): a few seconds each"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
  for target in fuzz/corpus/*/; do
    name=$(basename "$target")
    if ! VELMORA_FUZZ_NO_BUILD=1 scripts/fuzz.sh "$name" "${VELMORA_FUZZ_SECONDS:-4}" > "build/fuzz/$name.log" 2>&1; then
      tail -n 40 "build/fuzz/$name.log"
      echo "fuzz target $name found a fault; its input is in build/fuzz/findings/$name/" >&2
      exit 1
    fi
    echo "$name: $(grep -o 'stat::number_of_executed_units: [0-9]*' "build/fuzz/$name.log" | grep -o '[0-9]*$') inputs"
  done
else
  echo "== fuzz targets skipped: clang with libFuzzer is not installed"
fi
