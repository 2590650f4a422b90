#!/usr/bin/env bash
# Runs the real-window test under a private X server. Exits 77 (skipped) when none can start.
# The server keeps running between the tests' windows (-noreset): a reset while the next test
# connects would fail that test.
if [ -n "${DISPLAY:-}" ] && [ "${VELMORA_USE_DISPLAY:-}" = 1 ]; then exec "$@"; fi
if ! command -v xvfb-run >/dev/null; then
  echo "skipped: xvfb-run is not installed, so no X server can start"
  exit 77
fi
if ! xvfb-run -a -s "-screen 0 1024x768x24" true 2>/dev/null; then
  echo "skipped: Xvfb could not start an X server here"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$@"
