#!/bin/sh
# The prisoners window and the rate-the-game prompt, headless: a played game with 5 000 money whose
# tutorial is done starts building the showers (a rate target) and waits for the prompt. Run from
# this folder with the game's program: sh prompts.sh ../../build/debug/idle-warden
set -e
game=${1:-idle-warden}
data=$(mktemp -d)
printf 'wait 3\n' > "$data/first.script"
"$game" --headless --data-dir "$data/game" --script "$data/first.script"
"$game" --data-dir "$data/game" export-save "$data/save.json"
python3 - "$data/save.json" <<'PY'
import json, sys
path = sys.argv[1]
save = json.load(open(path))
save["TutorialInfo"]["IsTutorialCompleted"] = True
save["World"]["Currency"]["Money"] = {"Mantissa": 5.0, "Order": 3}
save["World"]["Currency"]["Gems"] = 40
json.dump(save, open(path, "w"))
PY
"$game" --data-dir "$data/game" import-save "$data/save.json"
"$game" --headless --data-dir "$data/game" --script prompts.script
"$game" --headless --data-dir "$data/game" --size 1920x1080 --script prompts-1080.script
rm -rf "$data"
