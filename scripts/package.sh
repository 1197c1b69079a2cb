#!/usr/bin/env bash
# Builds the Debian package of the game: installs missing Debian packages, builds Release, runs
# CPack's DEB generator. The package lands in build/release/velmora_<version>_<arch>.deb; its
# Depends come from dpkg-shlibdeps on the binary. Install it with: sudo apt-get install ./<file>
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
(cd build/release && cpack -G DEB)

deb=$(ls -t build/release/velmora_*.deb | head -n 1)
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net build/release/io.velmora.velmora.metainfo.xml
fi
echo "Package: $PWD/$deb ($(du -h "$deb" | cut -f1))"
dpkg-deb -f "$deb" Depends
