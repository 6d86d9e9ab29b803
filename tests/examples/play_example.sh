#!/bin/sh
# The five-sector example: made, checked clean by check-content, then played headless for a game day
# (1,170 s of frame time) with it as the content.
set -eu
game="$1"
source_dir="$2"
work=$(mktemp -d "${TMPDIR:-/tmp}/iw-example.XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 "$source_dir/examples/five-sectors/make_example.py" "$work/content" >/dev/null
"$game" check-content "$work/content"
"$game" --headless --seconds 1170 --skip-tutorial --content "$work/content" --data-dir "$work/data" \
    --dump-state "$work/state.json"
# The game played the example's prison: its 164 rooms and five sectors, and it earned.
python3 - "$work/state.json" <<'PY'
import json, sys
state = json.load(open(sys.argv[1]))
rooms = len(state["World"]["Business"]["Rooms"]["Content"])
sectors = len(state["Scene"]["Sectors"])
money = state["World"]["Currency"]["Money"]["Mantissa"]
if rooms != 164 or sectors != 5 or money <= 0:
    sys.exit("the game day played another prison: %d rooms, %d sectors, money %s" % (rooms, sectors, money))
PY
if grep -E "\[(error|warning)\] \[(Content|Navigation)\]" "$work/data/idle-warden.log"; then
    echo "the example's game day logged content or navigation faults" >&2
    exit 1
fi
echo "the five-sector example checks clean and plays a game day"
