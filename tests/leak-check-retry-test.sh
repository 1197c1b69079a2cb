#!/usr/bin/env bash
# The retry runs a program again only when LeakSanitizer's tracer crashed after passing tests.
set -u
retry="$(dirname "$0")/leak-check-retry.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

# A fake test program: each run prints its next answer from the list and exits with its status.
fake() {  # fake NAME "status|text" ...
  local name=$1; shift
  printf '%s\n' "$@" > "$dir/$name.answers"
  cat > "$dir/$name" <<SCRIPT
#!/usr/bin/env bash
n=\$(( \$(cat "$dir/$name.runs" 2>/dev/null || echo 0) + 1 )); echo \$n > "$dir/$name.runs"
line=\$(sed -n "\${n}p" "$dir/$name.answers"); printf '%b\n' "\${line#*|}"; exit "\${line%%|*}"
SCRIPT
  chmod +x "$dir/$name"
}
expect() {  # expect NAME STATUS RUNS
  "$retry" "$dir/$1" > /dev/null 2>&1
  local status=$? runs; runs=$(cat "$dir/$1.runs")
  if [ "$status" -ne "$2" ] || [ "$runs" -ne "$3" ]; then
    echo "$1: exit $status after $runs runs, expected exit $2 after $3 runs"; failures=$((failures + 1))
  fi
}
tracer='[  PASSED  ] 1 test.\nTracer caught signal 11: addr=0x1970\n==1==LeakSanitizer has encountered a fatal error.'

fake crash_then_pass "1|$tracer" "0|[  PASSED  ] 1 test."
expect crash_then_pass 0 2
fake always_crash "1|$tracer" "1|$tracer" "1|$tracer" "0|never reached"
expect always_crash 1 3
fake failed_test "1|[  FAILED  ] A.B\nTracer caught signal 11: addr=0x0\n==1==LeakSanitizer has encountered a fatal error."
expect failed_test 1 1
fake leak "23|==1==ERROR: LeakSanitizer: detected memory leaks"
expect leak 23 1
fake pass "0|[  PASSED  ] 1 test."
expect pass 0 1
exit $((failures > 0))
