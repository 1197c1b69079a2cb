#!/usr/bin/env bash
# Runs one test program under the sanitizer build. Now and then LeakSanitizer's exit-time check
# crashes inside the runtime itself ("Tracer caught signal"), after the tests passed and before any
# leak was looked at. Such a run says nothing about the program, so it runs again, up to twice. A
# failed test or a leak report is never run again.
set -u
log=$(mktemp "${TMPDIR:-/tmp}/velmora-test.XXXXXX")
trap 'rm -f "$log"' EXIT
for attempt in 1 2 3; do
  "$@" >"$log" 2>&1
  status=$?
  cat "$log"
  if [ "$status" -eq 0 ] || ! grep -q '^Tracer caught signal' "$log" ||
     ! grep -q 'LeakSanitizer has encountered a fatal error' "$log" ||
     grep -q -e 'ERROR: LeakSanitizer: detected memory leaks' -e '^\[  FAILED  \]' "$log"; then
    exit "$status"
  fi
  echo "leak-check-retry: LeakSanitizer's tracer crashed (attempt $attempt of 3); running again" >&2
done
exit "$status"
