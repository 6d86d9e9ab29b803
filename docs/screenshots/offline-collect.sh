#!/bin/sh
# The offline earnings' collect, headless, at 1280x720: a played game past its tutorial is away an
# hour, and its collect flies "+amount" with its coins from the prison to the HUD's money (the number
# there already shows the new value). Run from this folder with the game's program:
#   sh offline-collect.sh ../../build/debug/idle-warden
set -e
game=${1:-idle-warden}
data=$(mktemp -d)
printf 'wait 5\n' > "$data/first.script"
"$game" --headless --skip-tutorial --data-dir "$data/game" --script "$data/first.script"
"$game" --headless --data-dir "$data/game" --size 1280x720 --script offline-collect.script
rm -rf "$data"
