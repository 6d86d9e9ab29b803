#!/bin/sh
# The field's answers to the player, headless, at 1280x720 and 1920x1080: a played game past its
# tutorial with 5 000 money buys the dining hall, previews, buys and upgrades its tables, closes the
# room window to a payment flying to the money, and looks at block 1 with its first cells bought and
# the next one on offer. Run from this folder with the game's program: sh field.sh ../../build/debug/idle-warden
set -e
game=${1:-idle-warden}
data=$(mktemp -d)
printf 'wait 5\n' > "$data/first.script"
"$game" --headless --skip-tutorial --data-dir "$data/game" --script "$data/first.script"
"$game" --data-dir "$data/game" export-save "$data/save.json"
python3 - "$data/save.json" <<'PY'
import json, sys
path = sys.argv[1]
save = json.load(open(path))
save["World"]["Currency"]["Money"] = {"Mantissa": 5.0, "Order": 3}
json.dump(save, open(path, "w"))
PY
"$game" --data-dir "$data/game" import-save "$data/save.json"
cp -r "$data/game" "$data/game1080"
"$game" --headless --data-dir "$data/game" --size 1280x720 --script field.script
sed -e 's/\.png/-1080.png/' -e 's/^wheel 3 425 300/wheel 3 638 450/' -e 's/^drag 1200 600 106 600 1/drag 1800 900 159 900 1/' -e 's/^drag 106 600 1200 600 1/drag 159 900 1800 900 1/' field.script > "$data/field-1080.script"
"$game" --headless --data-dir "$data/game1080" --size 1920x1080 --script "$data/field-1080.script"
rm -rf "$data"
