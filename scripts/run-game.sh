#!/usr/bin/env bash
# Sets up and runs the game: installs missing Debian packages, builds Release, starts it.
# Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  echo "No display found: running headless for 5 seconds; the last frame goes to build/release/screenshot.png"
  exec build/release/velmora --headless --seconds 5 --screenshot build/release/screenshot.png
fi
exec build/release/velmora "$@"
