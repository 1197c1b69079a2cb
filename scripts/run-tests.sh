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
