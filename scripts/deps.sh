#!/usr/bin/env bash
# Installs the Debian packages the build needs, or says exactly what to run.
# Usage: scripts/deps.sh [extra packages...]
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libturbojpeg0-dev nlohmann-json3-dev libsqlite3-dev libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev fonts-dejavu-core espeak-ng
  libegl-mesa0 libgl1-mesa-dri
  dpkg-dev file  # scripts/package.sh: CPack's Debian package finds its Depends with dpkg-shlibdeps
  clang libclang-rt-14-dev  # the fuzz preset: clang with libFuzzer and its sanitizers
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
