#!/usr/bin/env bash
# Sets up and runs every test: installs missing Debian packages, builds with warnings as errors
# and runs the tests, then builds and runs them again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
scripts/deps.sh

for preset in ci asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
done
