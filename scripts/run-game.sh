#!/usr/bin/env bash
# Sets up and runs the game: installs missing Debian packages, builds Release, starts it.
# Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  # A first look that ends on home: a fresh data folder with the start-up house ad off (it would stay
  # over home until closed, and nobody is there to close it).
  first_look=$(mktemp -d /tmp/velmora-first-look.XXXXXX)
  echo '{"app_open": {"fill_rate": 0}}' >"$first_look/ad_network.json"
  echo "No display found: a first look, headless for 8 game seconds in a fresh data folder ($first_look)."
  echo "The home screen's last frame goes to $PWD/build/release/screenshot.png"
  exec build/release/velmora --headless --seconds 8 --data-dir "$first_look" --screenshot build/release/screenshot.png
fi
exec build/release/velmora "$@"
