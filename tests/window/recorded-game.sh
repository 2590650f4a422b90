#!/usr/bin/env bash
# A game played in a real window by synthetic mouse clicks (through the title, a new game and
# the choice of lord) is recorded; played back headless, it ends with the same state dump and
# the same trace, the clock's readings aside (real in the window, virtual headless).
# Runs under run-under-xvfb.sh; exits 77 (skipped) when xdotool is missing.
# Usage: recorded-game.sh GAME_FOLDER
set -u
if ! command -v xdotool >/dev/null; then
  echo "skipped: xdotool is not installed, so no clicks can reach the window"
  exit 77
fi
work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$1" "$work/game"
journal="$work/journal.txt"
export SDL_AUDIODRIVER=dummy

fail() {
  echo "FAILED: $*"
  echo "--- the journal:"; cat "$journal"
  echo "--- the game said:"; cat "$work/window.log"
  exit 1
}

"$work/game/velmora" --record "$journal" --trace "$work/window-trace.jsonl" \
  --dump-state "$work/window-dump.json" >"$work/window.log" 2>&1 &
game=$!
window=$(timeout 20 xdotool search --sync --name '^Velmora$' | head -n 1)
[ -n "$window" ] || fail "the window never appeared"

lines() { wc -l <"$journal"; }
# Waits until the journal has `count` lines that match `pattern`, then until it has been quiet
# for three seconds, longer than the game's longest pause: the game has handled what came and
# waits for the player again. (A click in a handler's pause would be handled before the next
# screen is built, and lost, as it would be for a player.)
settle() {
  local pattern=$1 count=$2 i last quiet=0
  for ((i = 0; i < 300; i++)); do
    [ "$(grep -c -- "$pattern" "$journal")" -ge "$count" ] && break
    sleep 0.1
  done
  [ "$i" -lt 300 ] || fail "waited in vain for $count lines of '$pattern'"
  last=$(lines)
  for ((i = 0; i < 60 && quiet < 3; i++)); do
    sleep 1
    if [ "$(lines)" -eq "$last" ]; then quiet=$((quiet + 1)); else quiet=0; fi
    last=$(lines)
  done
}
click() {  # at (x, y) of the window; the screen picture sits at (16, 12) in it
  xdotool mousemove --window "$window" "$1" "$2" click 1
  settle "^input [0-9]* up left $(($1 - 16)) $(($2 - 12))\$" "$3"
}

settle '^music ' 4            # the title has sent its music commands (stop, close, open, play)
click 235 265 1              # はじめから
click 372 265 1              # ゲーム開始: the choice of lord
click 335 322 1              # 許昌: 曹操
click 240 236 1              # はい
xdotool key --window "$window" Escape
for ((i = 0; i < 200; i++)); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game" || fail "the window's game ended with status $?"
grep -q '"MyKun":7,' "$work/window-dump.json" || fail "the clicks did not choose 曹操"

"$work/game/velmora" --headless --replay "$journal" --trace "$work/replay-trace.jsonl" \
  --dump-state "$work/replay-dump.json" --shots "$work" >"$work/replay.log" 2>&1 ||
  fail "the replay failed: $(cat "$work/replay.log")"
[ -f "$work/replay-end.png" ] || fail "the replay left no picture of its end"

without_times() { sed -E 's/"t":[0-9]+,//; s/"time":[0-9]+//' "$1"; }
diff <(without_times "$work/window-trace.jsonl") <(without_times "$work/replay-trace.jsonl") \
  >"$work/trace.diff" || fail "the traces differ: $(head -20 "$work/trace.diff")"
cmp -s <(without_times "$work/window-dump.json") <(without_times "$work/replay-dump.json") ||
  fail "the state dumps differ"
echo "the replay ended as the window's game did: $(wc -l <"$journal") lines of journal"
