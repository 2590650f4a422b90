#!/usr/bin/env bash
# Records the golden new game of tests/replay_program_test.cpp afresh, after a change of behaviour
# that is meant: runs the committed script with the same seed on a copy of the game folder and
# writes the trace (the folder written GAME), the FNV-1a hashes of its shots and its state dump
# over tests/expected/new_game_replay/. Review the difference before committing it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
expected="$here/tests/expected/new_game_replay"
program="$here/build/game/velmora"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -r "$here/build/game/." "$work/"
sed "s|^dump final.json$|dump $work/final.json|" "$expected/script.txt" > "$work/script.txt"
"$program" --headless --game-dir "$work" --seed 11 --script "$work/script.txt" \
  --trace "$work/trace.jsonl" --shots "$work/shots" > "$work/output.txt"

sed "s|$work/|GAME/|g" "$work/trace.jsonl" > "$expected/trace.jsonl"
cp "$work/final.json" "$expected/final.json"
python3 - "$work/shots" > "$expected/shots.txt" <<'PY'
import os, sys
folder = sys.argv[1]
for name in sorted(os.listdir(folder)):
    h = 0xcbf29ce484222325
    for byte in open(os.path.join(folder, name), 'rb').read():
        h = ((h ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    print(f"{name[:-4]} {h:016x}")
PY
echo "recorded into $expected"
