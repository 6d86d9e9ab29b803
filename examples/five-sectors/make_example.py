#!/usr/bin/env python3
"""Makes the five-sector example prison into a folder: the generator's prison of five sectors, then
the hand-edited rooms of this folder (Game/Rooms/207.json: a cheaper, quicker library whose desk
goes to level 20) laid over it.

  python3 examples/five-sectors/make_example.py /tmp/five-sectors
  idle-warden check-content /tmp/five-sectors
  idle-warden --content /tmp/five-sectors
"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "..", "..", "content", "Game", "tools", "make_content.py")


def main():
    if len(sys.argv) != 2:
        print("usage: make_example.py OUT", file=sys.stderr)
        return 2
    out = sys.argv[1]
    subprocess.run([sys.executable, GENERATOR, "--sectors", "5", "--out", out], check=True,
                   stdout=subprocess.DEVNULL)
    rooms = os.path.join(HERE, "Game", "Rooms")
    for name in sorted(os.listdir(rooms)):
        shutil.copyfile(os.path.join(rooms, name), os.path.join(out, "Game", "Rooms", name))
    print("the five-sector prison is in", out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
