#!/bin/sh
# The full prison at lunch, headless, at 1280x720 and 1920x1080: a new game's save with every room,
# block and sector open, every unit at level 1 and a prisoner in every bed, loaded at 12:30 (lunch
# runs 12:00 to 13:00), so the dining hall and its wait area hold the whole prison; then a payment on
# its way to the money. Run from this folder with the game's program:
#   sh full-prison.sh ../../build/debug/idle-warden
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
business = save["World"]["Business"]
for room in business["Rooms"]["Content"]:
    room["Improvement"]["Level"] = max(1, room["Improvement"]["Level"])
    for place in room["Service"]["Places"]:
        place["Level"] = max(1, place["Level"])
    for piece in room["Content"]["Content"]:
        piece["Level"] = max(1, piece["Level"])
for sector in business["Prison"]["Content"]:
    sector["IsOpen"] = True
    for block in sector["Content"]:
        block["IsOpen"] = True
    sector["VisitorCount"] = 2 * 10 * len(sector["Content"])  # two per cell, ten cells a block
save["World"]["Currency"]["Money"] = {"Mantissa": 1.0, "Order": 6}
json.dump(save, open(path, "w"))
PY
"$game" --data-dir "$data/game" import-save "$data/save.json"
cp -r "$data/game" "$data/game1080"
"$game" --headless --data-dir "$data/game" --size 1280x720 --script full-prison.script
sed 's/\.png/-1080.png/' full-prison.script > "$data/full-prison-1080.script"
"$game" --headless --data-dir "$data/game1080" --size 1920x1080 --script "$data/full-prison-1080.script"
rm -rf "$data"
