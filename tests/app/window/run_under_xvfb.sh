#!/usr/bin/env bash
# The real window path under a virtual X display: the game opens its SDL window, a script taps a
# closed room, checks its window opened and closed again, and takes screenshots.
# Usage: run_under_xvfb.sh IDLE_WARDEN_BINARY SCRIPT
set -euo pipefail
binary="$1"
script="$2"
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is not installed (scripts/setup installs it); skipping"
  exit 77
fi
# The GL driver and the X libraries keep a few allocations until exit that LeakSanitizer reports as
# leaks of unknown modules; the game's own code is leak-checked by every other test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$script" play.script
keep="${IW_XVFB_KEEP:-}" # a folder to copy the screenshots to, for looking at them
status=0
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$binary" --script play.script --data-dir "$work/data" --dump-ui "$work/ui.json" >out.txt 2>err.txt || status=$?
if [ "$status" -ne 0 ]; then
  echo "the game ended with exit code $status"
  cat out.txt err.txt
  exit 1
fi
for shot in site.png field.png; do
  # A real frame: a PNG of at least a few kilobytes.
  if [ ! -s "$shot" ] || [ "$(stat -c %s "$shot")" -lt 4000 ]; then
    echo "no usable screenshot $shot"
    exit 1
  fi
done
if [ -n "$keep" ]; then cp site.png field.png ui.json "$keep"/; fi
grep -q '"hud"' ui.json || { echo "the UI dump has no HUD"; exit 1; }
echo "window path ok"
