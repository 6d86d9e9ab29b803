#!/usr/bin/env python3
"""Plays a new game's tutorial in step mode up to the room window's first dialog and writes a picture.

    room-window-tutorial-dialog.py WxH OUT.png path/to/idle-warden
"""
import json
import subprocess
import sys
import tempfile

size, out, binary = sys.argv[1:4]
data = tempfile.mkdtemp(prefix="iw-shot-")
game = subprocess.Popen([binary, "--headless", "--script", "-", "--size", size, "--data-dir", data, "--seed", "3"],
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def run(line):
    game.stdin.write(line + "\n")
    game.stdin.flush()
    return json.loads(game.stdout.readline())


run("wait-until hud/money 20")
for move in range(300):
    ui = run("dump-ui -")["ui"]
    tutorial = ui["tutorial"]
    if not tutorial.get("active"):
        break
    windows = {w["id"]: w.get("state") for w in ui["windows"]}
    if windows.get("RoomWindow") == "Open" and tutorial.get("dialog"):
        run("wait 1.5")
        print(run("screenshot " + out))
        break
    target = tutorial.get("target", "")
    if ":" in target:
        run("tap " + target)
    elif target:
        if run("wait-until %s 3" % target)["ok"]:
            run("click " + target)
    elif tutorial.get("dialog") and run("wait-until Tutorial/dialog 2")["ok"]:
        run("click Tutorial/dialog")
    run("wait 0.1")
run("quit")
