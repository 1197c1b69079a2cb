#!/usr/bin/env bash
# A monkey soak on the sanitizer build: scripts/monkey-soak.sh SECONDS SEED [SEED...]
# Runs `velmora --headless --monkey SEED --seconds SECONDS` for each seed (in parallel, each on a
# fresh data folder) on build/ci, samples each run's resident memory every 5 s, and prints per
# seed: exit code, actions, screens reached, sanitizer reports, and VmRSS at 1 min and at the end.
# Logs and samples go to build/soak/. Exit 1 when a run failed or grew by more than 5 %.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "usage: scripts/monkey-soak.sh SECONDS SEED [SEED...]" >&2
  exit 2
fi
seconds=$1
shift
game=build/ci/velmora
if [ ! -x "$game" ]; then
  echo "monkey-soak.sh: build the ci preset first (cmake --preset ci && cmake --build --preset ci)" >&2
  exit 2
fi
out=build/soak
mkdir -p "$out"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LP_NUM_THREADS=${LP_NUM_THREADS:-1}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}

run() {
  local seed=$1 data=$out/data-$1 log=$out/monkey-$1.log rss=$out/rss-$1.txt
  rm -rf "$data" && mkdir -p "$data"
  "$game" --headless --monkey "$seed" --seconds "$seconds" --data-dir "$data" > "$log" 2>&1 &
  local pid=$! start=$SECONDS
  : > "$rss"
  while kill -0 "$pid" 2>/dev/null; do
    local kb fds
    kb=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    fds=$(ls "/proc/$pid/fd" 2>/dev/null | wc -l)
    [ -n "$kb" ] && echo "$((SECONDS - start)) $kb $fds" >> "$rss"
    sleep 5
  done
  local rc=0
  wait "$pid" || rc=$?
  echo "$rc" > "$out/rc-$seed"
}

for seed in "$@"; do run "$seed" & done
wait

status=0
for seed in "$@"; do
  log=$out/monkey-$seed.log rss=$out/rss-$seed.txt
  rc=$(cat "$out/rc-$seed")
  actions=$(grep -c 'monkey: #' "$log" || true)
  screens=$(grep -o 'screens reached: .*' "$log" | tail -n 1)
  reports=$(grep -cE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log" || true)
  at1=$(awk '$1 >= 60 {print $2; exit}' "$rss")
  end=$(tail -n 1 "$rss" | awk '{print $2}')
  growth=$(awk -v a="${at1:-0}" -v b="${end:-0}" 'BEGIN { if (a > 0) printf "%.1f", (b - a) * 100 / a; else print "n/a" }')
  echo "seed $seed: exit $rc, $actions actions, $reports sanitizer reports, VmRSS ${at1:-?} kB at 1 min, ${end:-?} kB at the end ($growth %), $(tail -n 1 "$rss" | awk '{print $3}') fds; $screens"
  if [ "$rc" != 0 ] || [ "$reports" != 0 ] || awk -v g="$growth" 'BEGIN { exit !(g != "n/a" && g > 5) }'; then
    status=1
  fi
done
exit $status
