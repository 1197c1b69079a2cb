#!/usr/bin/env bash
# Runs one libFuzzer target for a while: scripts/fuzz.sh NAME SECONDS [libFuzzer options...]
# NAME is one of fuzz/CMakeLists.txt's targets (item_data, background_config, remote_config,
# outfit, skeleton, ad_settings, script). Builds the fuzz preset (clang) first. The seeds in
# fuzz/corpus/NAME are read, never written: what the run finds goes to build/fuzz/corpus/NAME, and
# an input that breaks the parser to build/fuzz/findings/NAME/ (exit 1).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh NAME SECONDS [libFuzzer options...]" >&2
  exit 2
fi
name=$1
seconds=$2
shift 2
if [ ! -d "fuzz/corpus/$name" ]; then
  echo "fuzz.sh: no target '$name'; the targets are: $(ls fuzz/corpus | tr '\n' ' ')" >&2
  exit 2
fi

if [ -z "${VELMORA_FUZZ_NO_BUILD:-}" ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "${VELMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}" >/dev/null
fi

work=build/fuzz/corpus/$name
findings=build/fuzz/findings/$name
mkdir -p "$work" "$findings"
# Leaks are findings too; a run stops at the first fault and keeps its input.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$@" "$work" "fuzz/corpus/$name"
