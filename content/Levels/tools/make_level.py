#!/usr/bin/env python3
"""Draws the first prison into ../Prison.json.

The prison is laid out from the room ids of the content pack (see content/README.md): the core rooms
1xx north of the central corridor, the service wing 2xx south of it, the three sectors of cell blocks
(3xx) east of it, and the van road west of admission. Units are metres; x grows east, z grows north.
Edit this script and run it; do not hand-edit the generated JSON. content/Game/tools/make_content.py
calls write_level to draw a prison of another size (sectors, blocks in each, cells in each block, and
the sectors all north of the central corridor or on both sides of it) into a content folder.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
WALL = 0.6

KINDS = {
    # The showers route as the dining room does (service, content, leave), so they can give their visitors
    # back at a task change; a queue room cannot.
    101: "WaitAreaQueueRoom", 102: "DiningRoom", 103: "DiningRoom", 104: "PrisonYardRoom",
    105: "EmptyRoom", 106: "EmptyRoom",
    201: "QueueRoom", 202: "QueueRoom", 203: "QueueRoom", 204: "QueueRoom", 205: "EmptyRoom",
    206: "EmptyRoom", 207: "QueueRoom", 208: "QueueRoom",
}
NAMES = {
    101: "Admission", 102: "Dining hall", 103: "Showers", 104: "Prison yard", 105: "Power room",
    106: "Water room", 201: "Infirmary", 202: "Laundry", 203: "Commissary", 204: "Visiting room",
    205: "Security office", 206: "Janitor room", 207: "Library", 208: "Bakery",
}
# Rooms a new game owns (open at start); the rest show as building sites until bought.
OPEN_AT_START = {101, 104, 105, 106, 301, 302, 303, 304}


def rooms_config(content):
    configs = {}
    folder = os.path.join(content, "Game", "Rooms")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            data = json.load(open(os.path.join(folder, name)))
            configs[data["Id"]] = data
    return configs


def rect(x0, z0, x1, z1):
    return [round(min(x0, x1), 2), round(min(z0, z1), 2), round(max(x0, x1), 2), round(max(z0, z1), 2)]


def pt(pid, x, z, rot=0.0):
    return {"Id": pid, "At": [round(x, 2), round(z, 2)], "Rotation": rot}


def room(rid, r, door, facing, configs, extra=None):
    """A room with its floor rectangle, a door rectangle through its wall, and inner parts laid out
    from its configuration: service places along the back wall, content pieces along the sides."""
    x0, z0, x1, z1 = r
    cfg = configs.get(rid, {})
    kind = KINDS.get(rid, "PrisonCellRoom")
    cx = (x0 + x1) / 2
    # 'facing' is the side the door is on: "S" (door in the south wall) or "N" or "W".
    inward = 1 if facing == "S" else -1
    door_x = (door[0] + door[2]) / 2
    door_z = z0 if facing == "S" else z1
    back_z = z1 - 1.2 if facing == "S" else z0 + 1.2
    parts = {
        "Id": rid, "Kind": kind, "Name": NAMES.get(rid, "Cell %d" % rid), "Rect": rect(*r),
        "Doors": [rect(*door)], "OpenAtStart": rid in OPEN_AT_START,
        "Entrance": {"Zone": rect(door_x - 1.2, door_z, door_x + 1.2, door_z + inward * 2.0),
                     "Point": pt("%d/entrance" % rid, door_x, door_z + inward * 1.0, 0 if inward > 0 else 180)},
        "ServicePlaces": [], "Content": [], "Queues": [], "WaitAreas": [], "GatheringZones": [], "BedPoints": [],
    }
    # The utility rooms take nobody into their furniture; a cell keeps its prisoners moving between its
    # standing spots and its bought furniture until they are taken out.
    parts["ContentKind"] = {"PrisonCellRoom": "Wait", "EmptyRoom": "Empty"}.get(kind, "Standart")
    parts["VisitRange"] = [1, 3]
    if kind == "PrisonCellRoom":
        parts["BedPoints"] = [pt("%d/bed1" % rid, x0 + 0.6, back_z, 90), pt("%d/bed2" % rid, x1 - 0.6, back_z, 270)]
        mid_z = (z0 + z1) / 2
        parts["WaitSpots"] = [pt("%d/spot%d" % (rid, k + 1), x0 + (x1 - x0) * (k + 1) / 4, mid_z, 0)
                              for k in range(3)]
        parts["Content"] = [
            {"Id": 1, "Name": "bunk", "Rect": rect(x0 + 0.2, z1 - 2.4, x1 - 0.2, z1 - 0.2),
             "Places": [{"PlaceCount": 2, "Kind": "RotateInspection", "InfiniteTime": False,
                         "Points": [pt("%d/bunk1" % rid, x0 + 0.6, z1 - 1.8, 90),
                                    pt("%d/bunk2" % rid, x1 - 0.6, z1 - 1.8, 270)]}]},
            {"Id": 2, "Name": "wash basin", "Rect": rect(x1 - 0.8, z0 + 0.9, x1 - 0.2, z0 + 1.5),
             "Places": [{"PlaceCount": 1, "Kind": "RotateInspection", "InfiniteTime": False,
                         "Points": [pt("%d/basin" % rid, x1 - 1.2, z0 + 1.2, 90)]}]},
        ]
        return parts
    places = cfg.get("ServicePlaces", [])
    width = x1 - x0
    for i, sp in enumerate(places):
        px = x0 + width * (i + 1) / (len(places) + 1)
        count = max(1, sp.get("PointsCount", 1))
        points = [pt("%d/service%d/%d" % (rid, sp["Id"], k + 1), px + (k - (count - 1) / 2) * 1.0, back_z,
                     0 if inward < 0 else 180) for k in range(count)]
        place = {"Id": sp["Id"], "Points": points, "PointKind": "Single",
                 "OutputPoints": [pt("%d/service%d/out%d" % (rid, sp["Id"], k + 1), p["At"][0] + 0.6,
                                     p["At"][1] - inward * 1.2, 0 if inward > 0 else 180)
                                  for k, p in enumerate(points)]}
        if kind in ("QueueRoom", "WaitAreaQueueRoom", "DiningRoom") and i == 0:
            # The first counter serves from the head of the room's queue.
            place["PointKind"] = "Queue"
            place["Queue"] = "%d/queue" % rid
        parts["ServicePlaces"].append(place)
    content = cfg.get("Content", [])
    for i, c in enumerate(content):
        # Alternate the side walls, front to back.
        left = i % 2 == 0
        row = i // 2
        depth = z1 - z0
        cz0 = z0 + 2.5 + row * 3.0 if facing == "S" else z1 - 2.5 - row * 3.0 - 2.0
        cz0 = max(z0 + 0.3, min(cz0, z1 - 2.3))
        bx0 = x0 + 0.3 if left else x1 - 2.3
        piece = rect(bx0, cz0, bx0 + 2.0, cz0 + 2.0)
        place_x = bx0 + (2.6 if left else -0.6)
        parts["Content"].append({
            "Id": c["Id"], "Name": c["Name"].split(".")[1] if "." in c["Name"] else c["Name"], "Rect": piece,
            "Places": [{"PlaceCount": 1, "Kind": "RotateInspection", "InfiniteTime": False,
                        "Points": [pt("%d/content%d" % (rid, c["Id"]), place_x, cz0 + 1.0, 270 if left else 90)]}],
        })
        del depth
    if kind in ("QueueRoom", "WaitAreaQueueRoom", "DiningRoom"):
        qpoints = [pt("%d/queue/%d" % (rid, k), door_x, door_z + inward * (2.2 + 0.8 * k), 0 if inward > 0 else 180)
                   for k in range(5)]
        parts["Queues"].append({"Id": "%d/queue" % rid, "Points": qpoints})
    # Corners: TopLeft is the corner with the greater x and z, BottomRight the one with the lesser.
    if kind in ("WaitAreaQueueRoom", "DiningRoom", "PrisonYardRoom"):
        # The overflow of the room's line (the yard's is the crowd at its door) stands here. At a full
        # prison's meal or shower nearly every prisoner waits at once, so a dining room's or shower's
        # area takes its floor from the entrance to the service line, and the yard's its grass: at
        # least 0.5 m2 each (WAIT_AREA_CHECK below). Admission waits for a van's load at most.
        depth = z1 - z0
        ax0, ax1, near, far = {
            "WaitAreaQueueRoom": (cx + 1.0, cx + 4.5, 3.0, 8.0),
            "DiningRoom": (x0 + 0.5, x1 - 0.5, 2.2, depth - 2.0),
            "PrisonYardRoom": (x0 + 1.5, x1 - 1.5, 3.0, depth - 1.5),
        }[kind]
        az0, az1 = sorted([door_z + inward * near, door_z + inward * far])
        parts["WaitAreas"].append({
            "Id": "%d/wait" % rid, "TopLeft": [round(ax1, 2), round(az1, 2)],
            "BottomRight": [round(ax0, 2), round(az0, 2)], "Rotation": 0 if inward > 0 else 180,
            "WaitingSeconds": 5.0, "Infinite": False, "PlaceCount": -1})
    if kind in ("WaitAreaQueueRoom", "DiningRoom"):
        parts["QueueWaitAreas"] = [{"Id": "%d/queuewait" % rid, "Queue": "%d/queue" % rid,
                                    "WaitArea": "%d/wait" % rid}]
    if kind == "PrisonYardRoom":
        # The yard's crowd gathers on the same grass it waits on.
        parts["GatheringZones"].append({"Id": "%d/gathering" % rid, "Kind": "Square",
                                        "TopLeft": [round(ax1, 2), round(az1, 2)],
                                        "BottomRight": [round(ax0, 2), round(az0, 2)]})
    if extra:
        parts.update(extra)
    return parts


def num(x):
    """A whole number written as one (the shipped level's lengths are)."""
    x = round(x, 2)
    return int(x) if x == int(x) else x


def mirror(value, key=None):
    """A sector drawn north of the central corridor (z 0 to 4), turned into the same sector south of it."""
    if isinstance(value, dict):
        out = {k: mirror(v, k) for k, v in value.items()}
        if "At" in value and "Rotation" in value:
            out["Rotation"] = (180 - value["Rotation"]) % 360
        return out
    if key in ("Rect", "Zone"):
        return rect(value[0], 4 - value[1], value[2], 4 - value[3])
    if key == "Doors":
        return [mirror(d, "Rect") for d in value]
    if key == "At":
        return [value[0], round(4 - value[1], 2)]
    if key == "Points" and value and isinstance(value[0], list):
        return [[p[0], round(4 - p[1], 2)] for p in value]
    if isinstance(value, list):
        return [mirror(v) for v in value]
    return value


def write_level(content, sectors=3, blocks=3, cells=10, layout="corridor"):
    configs = rooms_config(content)
    level = {"Name": "The first prison", "Navigation": {"CellSize": 0.15, "AgentRadius": 0.3},
             "Floor": [], "Points": [], "Rooms": [], "Ways": [], "WayGroups": [], "Selectors": [],
             "Patrols": [], "VanRoads": [], "CameraTargets": []}
    floor = level["Floor"]

    # Central corridor and the outside forecourt by the gate; the sectors stand in slots east of the
    # service wing, one a slot along the corridor, or two (north and south) on both sides of it.
    block_length = num(3.6 + (cells - 1) * 3.1 + 2.5)
    spacing = block_length + 4
    slots = sectors if layout == "corridor" else (sectors + 1) // 2
    west, east = -44.0, float(52 + slots * spacing)
    floor.append({"Name": "Central corridor", "Rect": rect(west, 0, east, 4)})
    floor.append({"Name": "Forecourt", "Rect": rect(-58, -4, west - WALL, 20)})

    # Core rooms north of the corridor.
    widths = [(101, 12), (102, 16), (103, 12), (104, 22), (105, 10), (106, 10)]
    x = west
    for rid, w in widths:
        depth = 18 if rid == 104 else 12
        r = (x, 4 + WALL, x + w, 4 + WALL + depth)
        dx = x + w / 2
        level["Rooms"].append(room(rid, r, (dx - 1.2, 4, dx + 1.2, 4 + WALL), "S", configs))
        x += w + WALL
    # Admission also opens west onto the forecourt, where the vans unload.
    level["Rooms"][0]["Doors"].append(rect(west - WALL, 9, west, 11.4))

    # Service wing south of the corridor.
    x = west
    for rid in range(201, 209):
        w = 11
        r = (x, -WALL - 10, x + w, -WALL)
        dx = x + w / 2
        level["Rooms"].append(room(rid, r, (dx - 1.2, -WALL, dx + 1.2, 0), "N", configs))
        x += w + WALL

    # Sectors: a corridor north from the central one, blocks of cells east of it.
    sector_list = []
    cell_id = 301
    block_id = 1
    for s in range(sectors):
        south = layout == "both" and s % 2 == 1
        x0 = 52 + (s if layout == "corridor" else s // 2) * spacing
        drawn = {"Floor": [], "Rooms": [], "Ways": []}
        drawn["Floor"].append({"Name": "Sector %d corridor" % (s + 1),
                               "Rect": rect(x0, 4, x0 + 3, num(30 + (blocks - 3) * 8.4))})
        sector_way = "sector%d/in" % (s + 1)
        drawn["Ways"].append({"Id": sector_way, "Kind": "CachedAdvanced", "Type": "Full",
                              "Points": [[-37.5, 2], [x0 + 1.5, 2], [x0 + 1.5, 5.5]]})
        block_list = []
        for k in range(blocks):
            zb = round(5 + k * 8.4, 2)
            drawn["Floor"].append({"Name": "Block %d corridor" % block_id,
                                   "Rect": rect(x0 + 3, zb, x0 + block_length, zb + 3)})
            cell_ids = []
            for i in range(cells):
                cx0 = x0 + 3.6 + i * 3.1
                r = (cx0, zb + 3 + WALL, cx0 + 2.5, zb + 3 + WALL + 4)
                drawn["Rooms"].append(room(cell_id, r, (cx0 + 0.55, zb + 3, cx0 + 1.95, zb + 3 + WALL), "S", configs))
                cell_ids.append(cell_id)
                cell_id += 1
            block_way = "block%d/in" % block_id
            drawn["Ways"].append({"Id": block_way, "Kind": "CachedAdvanced", "Type": "Part",
                                  "Points": [[x0 + 1.5, round(zb + 1.5, 2)], [x0 + 5, round(zb + 1.5, 2)],
                                             [x0 + block_length - 1, round(zb + 1.5, 2)]]})
            block_list.append({"Id": block_id, "InsideWay": block_way, "Cells": cell_ids, "Bathroom": 103,
                               "DiningRoom": 102, "PrisonYardRoom": 104})
            block_id += 1
        if south:
            drawn = mirror(drawn)
        floor += drawn["Floor"]
        level["Rooms"] += drawn["Rooms"]
        level["Ways"] += drawn["Ways"]
        sector_list.append({"Id": s + 1, "InsideWay": sector_way, "Blocks": block_list})

    # Named points: where the vans unload and where released prisoners leave.
    level["Points"] += [pt("outside", -55, -2, 180), pt("van/spawn", -50, 10, 90)]
    level["Ways"].append({"Id": "outside", "Kind": "CachedAdvanced", "Type": "End",
                          "Points": [[-38, 2], [-38, 8], [-43, 10.2], [-50, 10.2], "outside"]})
    level["Prison"] = {"OutsidePoint": "outside", "OutsideWay": "outside", "Sectors": sector_list}

    # Patrol loops and their guards.
    far = num(east - 2)
    sector1 = [[53.5, 4.5], [53.5, num(28 + (blocks - 3) * 8.4)]]
    for k in reversed(range(blocks)):
        z = num(7 + k * 8.4)
        sector1.append([52 + block_length - 1, z])
        if k % 2 == 1:
            sector1.append([53.5, z])
    loops = {
        "patrol/corridor": [[-42, 1], [20, 1], [90, 1], [far, 1], [far, 3], [90, 3], [20, 3], [-42, 3]],
        "patrol/sector1": sector1,
    }
    yard = next(r for r in level["Rooms"] if r["Id"] == 104)
    yx0, yz0, yx1, yz1 = yard["Rect"]
    loops["patrol/yard"] = [[yx0 + 1, yz0 + 1], [yx1 - 1, yz0 + 1], [yx1 - 1, yz1 - 1], [yx0 + 1, yz1 - 1]]
    for way_id, points in loops.items():
        level["Ways"].append({"Id": way_id, "Kind": "Advanced", "Type": "Full", "Points": points})
    level["Patrols"] = [
        {"Way": "patrol/corridor", "Guards": [{"Template": "Guard", "StartPoint": 0}, {"Template": "Guard", "StartPoint": 4}]},
        {"Way": "patrol/yard", "Guards": [{"Template": "Guard", "StartPoint": 1}]},
        {"Way": "patrol/sector1", "Guards": [{"Template": "Guard", "StartPoint": 0}, {"Template": "Guard", "StartPoint": 3}]},
    ]

    # The yard: an in-way from the door and a choice of walks around it.
    level["Ways"].append({"Id": "yard/in", "Kind": "Standart", "Points": [[(yx0 + yx1) / 2, 2], [(yx0 + yx1) / 2, yz0 + 2]]})
    walks = []
    for i, (ax, az) in enumerate([(yx0 + 2, yz1 - 2), (yx1 - 2, yz1 - 2), (yx0 + 3, (yz0 + yz1) / 2), (yx1 - 3, yz0 + 4)]):
        wid = "yard/walk%d" % (i + 1)
        level["Ways"].append({"Id": wid, "Kind": "CachedStandart",
                              "Points": [[(yx0 + yx1) / 2, yz0 + 2], [ax, az], [(yx0 + yx1) / 2, (yz0 + yz1) / 2]]})
        walks.append(wid)
    level["Selectors"].append({"Id": "yard/selector", "Cached": True, "In": "yard/in", "Out": walks})
    level["WayGroups"].append({"Id": "yard/walks", "Kind": "WayGroup", "Ways": walks})

    # The van road: in from the south, a stop by the gate, out to the north.
    level["VanRoads"].append({"Id": "road", "Spline": [[-75, -40], [-66, -10], [-61, 5], [-60, 10]],
                              "Spawn": "van/spawn", "Wait": [-60, 10], "Door": [-57.5, 10],
                              "Inside": {"Backwards": False, "Speed": 8, "Ease": "OutSine"},
                              "Outside": {"Backwards": True, "Speed": 8, "Ease": "InSine"}})
    # The whole prison: the shipped view, moved and widened with the corridor.
    whole = {"Id": "whole", "At": [num(50 + (east - 166) / 2), 6 if layout == "corridor" else 2],
             "Size": max(70, round(70 * (east + 44) / 210, 1))}
    level["CameraTargets"] = [{"Id": "start", "At": [-8, 6], "Size": 26}, {"Id": "cells", "At": [70, 16], "Size": 16},
                              whole]
    # The warden, in the corner of admission by its desk, pays on the managers' period.
    level["Managers"] = [{"Id": "manager/1", "At": [-33.2, 15.6], "Rotation": 180}]

    # WAIT_AREA_CHECK: standing area per waiting prisoner at a full prison (two per cell), when all
    # come at once: everyone but those at the room's service points, its queue and its pieces.
    prisoners = 2 * sum(1 for r in level["Rooms"] if r["Kind"] == "PrisonCellRoom")
    for r in level["Rooms"]:
        for w in r["WaitAreas"]:
            area = (w["TopLeft"][0] - w["BottomRight"][0]) * (w["TopLeft"][1] - w["BottomRight"][1])
            held = sum(len(p["Points"]) for p in r["ServicePlaces"]) + sum(len(q["Points"]) for q in r["Queues"])
            held += sum(len(pl["Points"]) for c in r["Content"] for pl in c["Places"])
            waiting = 20 - held if r["Kind"] == "WaitAreaQueueRoom" else prisoners - held  # a van brings 20
            print("%s %.1f m2 for %d waiting: %.2f m2 each" % (w["Id"], area, waiting, area / max(1, waiting)))

    out = os.path.join(content, "Levels", "Prison.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        json.dump(level, f, indent=1)
        f.write("\n")
    print("rooms", len(level["Rooms"]), "ways", len(level["Ways"]), "floor", len(floor))


def main():
    write_level(os.path.normpath(os.path.join(HERE, "..", "..")))


if __name__ == "__main__":
    main()
