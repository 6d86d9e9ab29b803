#!/usr/bin/env python3
"""Writes the game's configuration assets (rooms, prison, schedule, missions, configs).

The numbers live here so the curves stay consistent; content/README.md explains them.
Run from anywhere: python3 content/Game/tools/make_content.py
It prints the totals the designer checks (prestige reachable, energy and water budget).

It also makes a prison of another size, as a whole content folder (these assets, the level drawn by
content/Levels/tools/make_level.py and the ten language files), for a pack of one's own or a bench:
  make_content.py --sectors 30 --blocks 3 --cells 10 --layout corridor --out /tmp/prison10x
Without --out the shipped content is written; --check makes it in a scratch folder and fails when a
shipped file differs (docs/modding.md).
"""
import argparse
import filecmp
import contextlib
import importlib
import io
import json
import math
import os
import shutil
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Bonus types.
NULL, ENERGY, WATER = 0, 1, 2
PROFIT_BY_PERIOD, SERVICE_PROFIT, SERVICE_TIME, FLOW, PROFIT_BONUS = 101, 102, 103, 104, 105
FOOD, HEALTH, MOOD, HYGIENE, SECURITY, CLEANLINESS = 1001, 1002, 1003, 1004, 1005, 1006


def unit(uid, key, bonus_type=NULL, bonus=0.0, inc_bonus=0.0, price=0.0, coef=1.15, start=0, maximum=10,
         points=0, time=0.0, inc_time=0.0, energy=0, inc_energy=0, water=0, inc_water=0):
    return {
        "Id": uid,
        "Name": key + ".name",
        "CloseDescription": key + ".close",
        "Description": key + ".description",
        "Icon": key,
        "PointsCount": points,
        "InteractTime": time,
        "IncreaseInteractTime": inc_time,
        "BonusType": bonus_type,
        "Bonus": bonus,
        "IncreaseBonus": inc_bonus,
        "Energy": energy,
        "IncreaseEnergy": inc_energy,
        "Water": water,
        "IncreaseWater": inc_water,
        "UpgradeLevelData": {
            "OpenPrice": price,
            "UpgradePrice": price,
            "CoefPrice": coef,
            "StartLevel": start,
            "MaximumLevel": maximum,
        },
    }


NO_ROOM = -1  # RequiredRoomId of a room that requires no other one

# Seconds a prisoner spends at a content piece (before the random use factor): long enough to read
# as eating, showering, exercising or reading, short enough that a meal's diners still find a free
# table. A piece's level raises its bonus, not its use time. The power, water, security and
# janitor rooms take no visitors; their pieces get a nominal check-up time.
USE_SECONDS = {
    "admission.detector": 3.0, "admission.guardpost": 5.0,
    "dining.register": 2.0, "dining.tables": 15.0, "dining.kitchen": 5.0,
    "showers.coinbox": 2.0, "showers.soap": 4.0, "showers.heater": 8.0,
    "yard.benches": 12.0, "yard.gym": 15.0, "yard.watchtower": 6.0, "yard.court": 20.0,
    "infirmary.pharmacy": 4.0, "infirmary.beds": 15.0, "infirmary.xray": 8.0,
    "laundry.terminal": 3.0, "laundry.dryers": 8.0, "laundry.ironing": 10.0,
    "commissary.shelves": 6.0, "commissary.fridge": 3.0,
    "visiting.desk": 4.0, "visiting.playcorner": 15.0,
    "library.bookstand": 6.0, "library.tables": 25.0,
    "bakery.till": 3.0, "bakery.ovens": 6.0,
    "cell.bunk": 20.0, "cell.basin": 6.0,
}
CHECK_UP_SECONDS = 5.0


def use_seconds(piece):
    return USE_SECONDS.get(piece["Icon"], CHECK_UP_SECONDS)


def room(rid, key, open_price, open_time, required_room=NO_ROOM, prestige=0, start_open=False,
         improvement_max=1, improvement_bonus=0.0, improvement_inc=0.0, improvement_price=0.0,
         places=(), content=(), bonus=()):
    return {
        "Id": rid,
        "Name": key + ".name",
        "Description": key + ".description",
        "Icon": key,
        "MiniIcon": key + ".mini",
        "OpenPrice": open_price,
        "OpenTime": open_time,
        "RequiredRoomId": required_room,
        "RequiredPrestige": prestige,
        "Improvement": unit(1, key + ".improvement", NULL, improvement_bonus, improvement_inc,
                            price=improvement_price, coef=1.25, start=1 if start_open else 0,
                            maximum=improvement_max),
        "ServicePlaces": list(places),
        "Content": [dict(c, InteractTime=c["InteractTime"] or use_seconds(c)) for c in content],
        "BonusContent": list(bonus),
        "UnlockContent": [],
    }


def service_place(uid, key, points, time, inc_time, price, coef=1.16, start=0, maximum=15,
                  energy=0, inc_energy=0, water=0, inc_water=0):
    return unit(uid, key, SERVICE_TIME, 0.0, 0.0, price, coef, start, maximum, points, time, inc_time,
                energy, inc_energy, water, inc_water)


def bonus_item(bid, key, price, bonus, prestige):
    return {"Id": bid, "Name": key + ".name", "Icon": key, "OpenPrice": price, "Bonus": bonus,
            "RequiredPrestige": prestige}


def core_rooms():
    rooms = []
    # Admission: the only room paid nothing per service (id 101 is never paid per service).
    rooms.append(room(101, "room.admission", 0, 0, start_open=True, places=[
        service_place(1, "admission.desk1", 1, 6.0, -0.2, 60, start=1, maximum=10, energy=1, inc_energy=0),
        service_place(2, "admission.desk2", 1, 6.0, -0.2, 900, maximum=10, energy=1, inc_energy=0),
    ], content=[
        unit(1, "admission.detector", SECURITY, 4, 2, price=150, coef=1.17, maximum=15, energy=1, inc_energy=0),
        unit(2, "admission.guardpost", SECURITY, 6, 3, price=1200, coef=1.18, maximum=15),
    ]))
    # Dining room: the tutorial's first purchase, so it opens for free after a short build.
    rooms.append(room(102, "room.dining", 0, 10, improvement_max=10, improvement_bonus=0, improvement_inc=1,
                      improvement_price=500, places=[
        service_place(1, "dining.counter1", 2, 8.0, -0.25, 30, energy=2, inc_energy=0, water=1, inc_water=0),
        service_place(2, "dining.counter2", 2, 8.0, -0.25, 450, energy=2, inc_energy=0, water=1, inc_water=0),
        service_place(3, "dining.counter3", 2, 8.0, -0.25, 6000, energy=2, inc_energy=1, water=1, inc_water=0),
    ], content=[
        unit(1, "dining.register", SERVICE_PROFIT, 2, 1, price=40, coef=1.15, maximum=25),
        unit(2, "dining.tables", FOOD, 10, 4, price=50, coef=1.16, maximum=25),
        unit(3, "dining.kitchen", FOOD, 12, 5, price=700, coef=1.17, maximum=25, energy=3, inc_energy=1,
             water=2, inc_water=1),
    ], bonus=[bonus_item(1, "dining.special", 20000, 0.5, 120)]))
    # Showers: water-hungry; the first paid-per-service room after the dining room.
    rooms.append(room(103, "room.showers", 250, 60, required_room=102, improvement_max=10, improvement_inc=1,
                      improvement_price=1500, places=[
        service_place(i, "showers.stall%d" % i, 1, 10.0, -0.3, [80, 300, 1100, 4000][i - 1],
                      water=3, inc_water=1) for i in range(1, 5)
    ], content=[
        unit(1, "showers.coinbox", SERVICE_PROFIT, 3, 1.5, price=120, coef=1.15, maximum=25),
        unit(2, "showers.soap", HYGIENE, 10, 4, price=150, coef=1.16, maximum=25),
        unit(3, "showers.heater", HYGIENE, 14, 6, price=2500, coef=1.17, maximum=25, energy=3, inc_energy=1),
    ]))
    # Yard: open from the start so the walk task has somewhere to go.
    rooms.append(room(104, "room.yard", 0, 0, start_open=True, content=[
        unit(1, "yard.benches", MOOD, 6, 3, price=60, coef=1.15, start=1, maximum=25),
        unit(2, "yard.gym", MOOD, 10, 4, price=1800, coef=1.17, maximum=25),
        unit(3, "yard.watchtower", SECURITY, 8, 4, price=3000, coef=1.17, maximum=20, energy=2, inc_energy=1),
        unit(4, "yard.court", MOOD, 16, 6, price=45000, coef=1.18, maximum=20),
    ]))
    # Power and water rooms: their generation caps what the other rooms may consume.
    rooms.append(room(105, "room.power", 0, 0, start_open=True, content=[
        unit(1, "power.generator1", ENERGY, 12, 6, price=100, coef=1.16, start=1, maximum=20),
        unit(2, "power.generator2", ENERGY, 25, 12, price=3000, coef=1.17, maximum=20, water=2, inc_water=1),
        unit(3, "power.solar", ENERGY, 60, 30, price=150000, coef=1.18, maximum=20),
    ]))
    rooms.append(room(106, "room.water", 0, 0, start_open=True, content=[
        unit(1, "water.pump1", WATER, 12, 6, price=100, coef=1.16, start=1, maximum=20, energy=1, inc_energy=0),
        unit(2, "water.pump2", WATER, 25, 12, price=3500, coef=1.17, maximum=20, energy=2, inc_energy=1),
        unit(3, "water.tower", WATER, 60, 30, price=180000, coef=1.18, maximum=20),
    ]))

    # Service rooms: each earns per service and meets one more need.
    def service_room(rid, key, price, time, required, prestige, place_specs, content):
        return room(rid, key, price, time, required_room=required, prestige=prestige, improvement_max=10,
                    improvement_inc=price / 400.0, improvement_price=price * 0.5, places=place_specs,
                    content=content)

    rooms.append(room(201, "room.infirmary", 900, 180, required_room=103, prestige=25, improvement_max=10,
                      improvement_inc=5, improvement_price=1000, places=[
        service_place(1, "infirmary.desk1", 1, 15.0, -0.5, 400, energy=3, inc_energy=1),
        service_place(2, "infirmary.desk2", 1, 15.0, -0.5, 5000, energy=3, inc_energy=1),
    ], content=[
        unit(1, "infirmary.pharmacy", SERVICE_PROFIT, 15, 6, price=600, coef=1.16, maximum=25),
        unit(2, "infirmary.beds", HEALTH, 12, 5, price=800, coef=1.16, maximum=25, energy=1, inc_energy=0),
        unit(3, "infirmary.xray", HEALTH, 20, 8, price=12000, coef=1.18, maximum=25, energy=5, inc_energy=1),
    ]))
    rooms.append(room(202, "room.laundry", 2500, 600, required_room=103, prestige=100, improvement_max=10,
                      improvement_inc=10, improvement_price=4000, places=[
        service_place(1, "laundry.machine1", 2, 20.0, -0.6, 1500, energy=2, inc_energy=1, water=3, inc_water=1),
        service_place(2, "laundry.machine2", 2, 20.0, -0.6, 15000, energy=2, inc_energy=1, water=3, inc_water=1),
    ], content=[
        unit(1, "laundry.terminal", SERVICE_PROFIT, 30, 12, price=2500, coef=1.16, maximum=25),
        unit(2, "laundry.dryers", CLEANLINESS, 15, 6, price=3000, coef=1.17, maximum=25, energy=2, inc_energy=1),
        unit(3, "laundry.ironing", CLEANLINESS, 20, 8, price=30000, coef=1.18, maximum=25),
    ]))
    rooms.append(room(203, "room.commissary", 5000, 900, required_room=102, prestige=160, improvement_max=10,
                      improvement_inc=15, improvement_price=7500, places=[
        service_place(1, "commissary.till1", 1, 12.0, -0.4, 3000, energy=1, inc_energy=1),
        service_place(2, "commissary.till2", 1, 12.0, -0.4, 40000, energy=1, inc_energy=1),
    ], content=[
        unit(1, "commissary.shelves", SERVICE_PROFIT, 50, 20, price=5000, coef=1.16, maximum=25),
        unit(2, "commissary.fridge", MOOD, 18, 7, price=8000, coef=1.17, maximum=25, energy=3, inc_energy=1),
    ]))
    rooms.append(room(204, "room.visiting", 15000, 1800, required_room=201, prestige=200, improvement_max=10,
                      improvement_inc=40, improvement_price=20000, places=[
        service_place(i, "visiting.booth%d" % i, 1, 25.0, -0.8, [8000, 30000, 120000][i - 1], energy=1,
                      inc_energy=0) for i in range(1, 4)
    ], content=[
        unit(1, "visiting.desk", SERVICE_PROFIT, 120, 45, price=12000, coef=1.16, maximum=25),
        unit(2, "visiting.playcorner", MOOD, 25, 10, price=20000, coef=1.17, maximum=25),
    ]))
    # Security office and janitor room: no service, only content for their needs.
    rooms.append(room(205, "room.security", 800, 300, required_room=101, prestige=30, content=[
        unit(1, "security.cameras", SECURITY, 10, 5, price=1200, coef=1.16, maximum=25, energy=2, inc_energy=1),
        unit(2, "security.armory", SECURITY, 15, 6, price=9000, coef=1.17, maximum=25),
        unit(3, "security.control", SECURITY, 30, 12, price=90000, coef=1.18, maximum=25, energy=4, inc_energy=1),
    ]))
    rooms.append(room(206, "room.janitor", 250, 120, required_room=102, prestige=5, content=[
        unit(1, "janitor.mops", CLEANLINESS, 8, 4, price=300, coef=1.16, maximum=25, water=1, inc_water=0),
        unit(2, "janitor.scrubber", CLEANLINESS, 14, 6, price=6000, coef=1.17, maximum=25, energy=2, inc_energy=1,
             water=2, inc_water=1),
    ]))
    rooms.append(room(207, "room.library", 40000, 3600, required_room=204, prestige=380, improvement_max=10,
                      improvement_inc=150, improvement_price=40000, places=[
        service_place(1, "library.desk", 2, 30.0, -1.0, 20000, energy=2, inc_energy=1),
    ], content=[
        unit(1, "library.bookstand", SERVICE_PROFIT, 400, 150, price=25000, coef=1.16, maximum=25),
        unit(2, "library.tables", MOOD, 40, 15, price=35000, coef=1.17, maximum=25, energy=1, inc_energy=1),
    ]))
    rooms.append(room(208, "room.bakery", 80000, 7200, required_room=102, prestige=520, improvement_max=10,
                      improvement_inc=300, improvement_price=100000, places=[
        service_place(1, "bakery.counter1", 1, 18.0, -0.6, 40000, energy=3, inc_energy=1, water=2, inc_water=1),
        service_place(2, "bakery.counter2", 1, 18.0, -0.6, 160000, energy=3, inc_energy=1, water=2, inc_water=1),
    ], content=[
        unit(1, "bakery.till", SERVICE_PROFIT, 900, 300, price=50000, coef=1.16, maximum=25),
        unit(2, "bakery.ovens", FOOD, 40, 15, price=70000, coef=1.17, maximum=25, energy=4, inc_energy=1),
    ]))
    return rooms


SECTORS = [
    # (sector id, open, price, seconds, prestige, [(block id, open, price, seconds, prestige)])
    (1, True, 0, 0, 0, [(1, True, 0, 0, 0), (2, False, 2000, 300, 30), (3, False, 10000, 900, 120)]),
    (2, False, 25000, 1800, 330, [(4, False, 15000, 1800, 330), (5, False, 90000, 3600, 480),
                                   (6, False, 220000, 7200, 620)]),
    (3, False, 3000000, 14400, 900, [(7, False, 600000, 14400, 900), (8, False, 2000000, 28800, 1050),
                                    (9, False, 8000000, 43200, 1200)]),
]
CELLS_PER_BLOCK = 10
OPEN_CELLS_AT_START = 4
SHIPPED_CELLS = 90


class Size:
    """The prison's size: sectors, blocks in each, cells in each block, and the layout of the sectors
    (all north of the central corridor, or on both sides of it)."""

    def __init__(self, sectors=3, blocks=3, cells=CELLS_PER_BLOCK, layout="corridor"):
        self.sectors, self.blocks, self.cells, self.layout = sectors, blocks, cells, layout

    def block_count(self):
        return self.sectors * self.blocks

    def first_cell(self, block):
        return 301 + (block - 1) * self.cells

    def cell(self, block, k):
        """The k-th cell of a block (1-based), or None when the prison has no such block."""
        if block > self.block_count():
            return None
        return self.first_cell(block) + min(k, self.cells) - 1


SIZE = Size()


def sector_plan():
    """SECTORS for the prison's size: the shipped prices by sector and by block number, and past them
    curves that keep every gate reachable (a block's prestige grows by half what its cells can add)."""
    flat = [b for sector in SECTORS for b in sector[5]]
    plan = []
    for s in range(1, SIZE.sectors + 1):
        blocks = []
        for b in range(1 + (s - 1) * SIZE.blocks, 1 + s * SIZE.blocks):
            if b <= len(flat):
                blocks.append(flat[b - 1])
            else:
                past = b - len(flat)
                blocks.append((b, False, round(flat[-1][2] * 1.1 ** past, -3), flat[-1][3],
                               flat[-1][4] + 5 * SIZE.cells * past))
        if s <= len(SECTORS):
            price, seconds = SECTORS[s - 1][2], SECTORS[s - 1][3]
        else:
            price, seconds = round(SECTORS[-1][2] * 1.5 ** (s - len(SECTORS)), -4), SECTORS[-1][3]
        plan.append((s, s == 1, price, seconds, blocks[0][4], blocks))
    return plan


def cell_price(index):
    """The cells' price curve: steep over the shipped cells, gentle past them."""
    paid = max(0, index - OPEN_CELLS_AT_START)
    steep = min(paid, SHIPPED_CELLS - OPEN_CELLS_AT_START - 1)
    return round(120 * 1.10 ** steep * 1.01 ** (paid - steep), -1)


def cell_rooms():
    rooms = []
    index = 0
    for sector in sector_plan():
        for block in sector[5]:
            first = SIZE.first_cell(block[0])
            for rid in range(first, first + SIZE.cells):
                start_open = rid < 301 + OPEN_CELLS_AT_START
                paid = max(0, index - OPEN_CELLS_AT_START)
                price = 0 if start_open else cell_price(index)
                # Cells of a block are bought in order, so the block fills from its door.
                required = rid - 1 if rid > first else NO_ROOM
                rooms.append(room(rid, "room.cell", price, 20 + 4 * paid, required_room=required,
                                  prestige=block[4], start_open=start_open, content=[
                    unit(1, "cell.bunk", MOOD, 1, 0.5, price=round(price / 4 + 40, -1), coef=1.2, maximum=5),
                    unit(2, "cell.basin", HYGIENE, 1, 0.5, price=round(price / 3 + 60, -1), coef=1.2, maximum=5,
                         water=1, inc_water=0),
                ]))
                index += 1
    return rooms


def cover_utilities(rooms):
    """Grows the largest generator and the water tower until generation at maximum is twice the use
    at maximum, as in the shipped prison, so a bigger prison's cells can all be filled."""
    for kind, key, tops in ((ENERGY, "Energy", "power.solar"), (WATER, "Water", "water.tower")):
        gen, use = utility_budget(rooms, kind, key)
        if gen >= 2 * use:
            continue
        top = next(u for r in rooms for u in r["Content"] if u["Icon"] == tops)
        levels = top["UpgradeLevelData"]["MaximumLevel"] - 1
        own = top["Bonus"] + top["IncreaseBonus"] * levels
        factor = (own + 2 * use - gen) / own
        top["Bonus"] = math.ceil(top["Bonus"] * factor)
        top["IncreaseBonus"] = math.ceil(top["IncreaseBonus"] * factor)


def utility_budget(rooms, kind, key):
    """Generation and use of one utility with every unit at its maximum level."""
    def at_max(u, field):
        return u[field] + u["Increase" + field] * (u["UpgradeLevelData"]["MaximumLevel"] - 1)

    def generates(r):
        return r["Content"] and r["Content"][0]["BonusType"] == kind
    gen = sum(u["Bonus"] + u["IncreaseBonus"] * (u["UpgradeLevelData"]["MaximumLevel"] - 1)
              for r in rooms for u in r["Content"] if generates(r))
    use = sum(at_max(u, key) for r in rooms if not generates(r)
              for u in [r["Improvement"]] + r["ServicePlaces"] + r["Content"] if u[key] or u["Increase" + key])
    return gen, use


def prison_config():
    sectors = []
    for sid, is_open, price, seconds, prestige, blocks in sector_plan():
        sectors.append({
            "Id": sid, "Name": "sector.%d.name" % sid, "Description": "sector.%d.description" % sid,
            "IsOpen": is_open, "OpenPrice": price, "OpenTime": seconds, "RequiredPrestige": prestige,
            "Blocks": [{
                "Id": bid, "Name": "block.%d.name" % bid, "Description": "block.%d.description" % bid,
                "IsOpen": b_open, "OpenPrice": b_price, "OpenTime": b_seconds, "RequiredPrestige": b_prestige,
                "CellIds": "%d-%d" % (SIZE.first_cell(bid), SIZE.first_cell(bid) + SIZE.cells - 1),
            } for bid, b_open, b_price, b_seconds, b_prestige in blocks],
        })
    return {
        "ProfitPerPrisoner": 10.0,
        "SatisfactionShareProfit": 0.5,
        "Sectors": sectors,
        "PrisonerNeeds": [
            {"Id": 1, "NeedType": FOOD, "Points": 2},
            {"Id": 2, "NeedType": HEALTH, "Points": 1},
            {"Id": 3, "NeedType": MOOD, "Points": 2},
            {"Id": 4, "NeedType": HYGIENE, "Points": 2},
            {"Id": 5, "NeedType": SECURITY, "Points": 1},
            {"Id": 6, "NeedType": CLEANLINESS, "Points": 1},
        ],
    }


def schedule_config():
    sleep, rest, shower, walk, dining = 1, 2, 3, 4, 5
    tasks = [(0, "schedule.sleep", sleep), (420, "schedule.shower", shower), (480, "schedule.breakfast", dining),
             (540, "schedule.walk", walk), (720, "schedule.lunch", dining), (780, "schedule.rest", rest),
             (900, "schedule.walk", walk), (1080, "schedule.dinner", dining), (1140, "schedule.shower", shower),
             (1200, "schedule.rest", rest), (1320, "schedule.sleep", sleep)]
    return {
        "PrisonersRelease": {"ReleaseTimeStart": 600, "ReleaseTimeEnd": 1080, "ReleaseInterval": 120,
                             "ReleasePrisonerCount": 2},
        "Tasks": [{"Id": i + 1, "Name": name, "StartTime": start, "TaskType": kind}
                  for i, (start, name, kind) in enumerate(tasks)],
    }


PURCHASE_ROOM, UPGRADE_CONTENT, PLAY_TIME = 1, 6, 7
SOFT, HARD = 1, 2


def missions():
    def buy(room_id, reward, kind=SOFT):
        return (PURCHASE_ROOM, room_id, 0, 1, "mission.purchase_room", kind, reward)

    def buy_cell(block, k, reward, kind=SOFT):
        # A cell names its block: every block's cells share one name, so "Build the Cell" would read
        # the same in two mission slots.
        return (PURCHASE_ROOM, SIZE.cell(block, k), 0, 1, "mission.purchase_cell.block%d" % block, kind, reward)

    def up(room_id, content_id, level, reward, kind=SOFT):
        return (UPGRADE_CONTENT, room_id, content_id, level, "mission.upgrade_content", kind, reward)

    def play(seconds, reward, kind=SOFT):
        return (PLAY_TIME, 0, 0, seconds, "mission.play_time", kind, reward)

    groups = {
        1: [buy(102, 50), up(102, 1, 2, 60), up(102, 2, 3, 100), play(300, 150), buy_cell(1, 5, 150), buy(103, 300),
            up(103, 2, 3, 300), up(104, 1, 5, 400), buy_cell(1, 6, 300), up(105, 1, 5, 600), play(1800, 50, HARD)],
        2: [up(101, 1, 3, 200), buy(206, 500), up(206, 1, 5, 40, HARD), buy(201, 1200), up(201, 2, 5, 2000),
            buy(205, 2500), up(205, 1, 5, 3000), play(3600, 100, HARD), buy(202, 6000), up(202, 2, 8, 9000),
            up(106, 2, 5, 8000)],
        3: [buy_cell(2, 1, 3000), up(102, 3, 10, 8000), buy(203, 12000), up(203, 2, 10, 20000), buy_cell(3, 1, 20000),
            buy(204, 100, HARD), up(204, 2, 10, 60000), up(105, 2, 10, 50000), play(10800, 200, HARD),
            up(103, 3, 15, 90000), up(104, 4, 5, 120000)],
        4: [buy_cell(4, 1, 30000), buy(207, 150, HARD), up(207, 2, 10, 80000), buy(208, 100000),
            up(208, 2, 10, 150000), buy_cell(5, 1, 120000), up(105, 3, 10, 250000), buy_cell(6, 1, 300000),
            play(36000, 400, HARD), buy_cell(7, 1, 600000), up(205, 3, 20, 1000000), play(86400, 800, HARD)],
    }
    # Past the shipped blocks, the last group asks for a cell in each new block, paid its price.
    cells = {r["Id"]: r for r in cell_rooms()}
    for block in range(len([b for sector in SECTORS for b in sector[5]]) + 1, SIZE.block_count() + 1):
        groups[4].append(buy_cell(block, 1, cells[SIZE.first_cell(block)]["OpenPrice"]))
    result = {}
    for group, items in groups.items():
        # A smaller prison lacks some of the cells asked for.
        items = [m for m in items if m[1] is not None]
        result[group] = [{
            "GroupId": group, "Id": i + 1, "MissionType": kind, "RoomId": room_id, "TotalContentIds": content_id,
            "ContentRequiredCount": 0, "TargetProgress": target, "Description": description,
            "RewardType": reward_type, "RewardCount": reward,
        } for i, (kind, room_id, content_id, target, description, reward_type, reward) in enumerate(items)]
    return result


def configs():
    metric_types = [
        (ENERGY, "energy", 0), (WATER, "water", 0), (PROFIT_BY_PERIOD, "profit_by_period", 0),
        (SERVICE_PROFIT, "service_profit", 0), (SERVICE_TIME, "service_time", 1), (FLOW, "flow", 1),
        (PROFIT_BONUS, "profit_bonus", 0), (FOOD, "food", 0), (HEALTH, "health", 0), (MOOD, "mood", 0),
        (HYGIENE, "hygiene", 0), (SECURITY, "security", 0), (CLEANLINESS, "cleanliness", 0),
        (2001, "prestige", 0)]
    return {
        # The prison world's scene values: world clock speed by day and at night, the profit payment
        # windows (minutes of the hour) and the share of the hourly profit they pay, the managers'
        # period and the shared ticker's interval (seconds).
        "PrisonWorldConfig": {"StandardMultiplier": 1, "NightMultiplier": 4,
                              "AccrualMinutes": [0, 15, 30, 45, 60], "AccrualMultiplier": 1.0,
                              "ManagerTime": 30.0, "TickerInterval": 0.05},
        "ImprovedMetricConfig": {"_data": [{
            "BonusType": t, "Icon": "metric." + n, "HeadName": "metric.%s.head" % n,
            "ProfitFormat": "metric.%s.profit" % n, "UpgradeFormat": "metric.%s.upgrade" % n, "RoundUpTo": r,
        } for t, n, r in metric_types]},
        "RewardsConfig": {"_rewards": [{"Type": SOFT, "MiniIcon": "reward.money"},
                                       {"Type": HARD, "MiniIcon": "reward.gems"}]},
        "RubishBinConfig": {"Volume": 10, "FillingTimeInterval": [20.0, 40.0], "ProfitCoef": 0.5},
        "VendingMachineConfig": {"Volume": 8, "FillingTimeInterval": [15.0, 30.0], "ProfitCoef": 1.5},
    }


def write(out, path, data):
    full = os.path.join(out, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def load_tool(path, name):
    """The sibling generator at path (under the content folder), imported as the module name."""
    folder = os.path.dirname(os.path.join(ROOT, path))
    if folder not in sys.path:
        sys.path.insert(0, folder)
    return importlib.import_module(name)


def write_assets(out):
    """The configuration assets of the prison of SIZE into the content folder out."""
    rooms = core_rooms() + cell_rooms()
    cover_utilities(rooms)
    for folder in ("Game/Rooms", "Data/Missions"):
        shutil.rmtree(os.path.join(out, folder), ignore_errors=True)
    for r in rooms:
        write(out, "Game/Rooms/%d.json" % r["Id"], r)
    write(out, "Game/Prison/PrisonConfig.json", prison_config())
    write(out, "Game/Schedule/ScheduleConfig.json", schedule_config())
    for group, items in missions().items():
        for m in items:
            write(out, "Data/Missions/%d/%02d.json" % (group, m["Id"]), m)
    write(out, "Game/DailyMissions/DailyMissionGroupConfig.json", {"CountPerDay": 3, "Missions": [
        {"GroupId": 0, "Id": i + 1, "MissionType": PLAY_TIME, "RoomId": 0, "TotalContentIds": 0,
         "ContentRequiredCount": 0, "TargetProgress": seconds, "Description": "mission.play_time",
         "RewardType": kind, "RewardCount": reward}
        for i, (seconds, kind, reward) in enumerate([(300, HARD, 2), (900, HARD, 4), (1800, HARD, 6), (3600, HARD, 10),
                                                     (600, HARD, 3), (1200, HARD, 5)])]})
    for name, data in configs().items():
        write(out, "Game/Configs/%s.json" % name, data)
    return rooms


def pack_texts():
    """The language lines a prison of SIZE needs beyond the translators' tables: its sectors, blocks and
    their missions, and a block's description when it holds other than ten cells."""
    blocks, sectors = SIZE.block_count(), SIZE.sectors
    lines = []
    if sectors > 3:
        lines.append("sector.[4-%d].description | A further wing of cell blocks. | Ein weiterer Flügel mit "
                     "Zellenblöcken. | Mais uma ala de blocos de celas. | Ещё одно крыло с блоками камер. | Otra "
                     "ala de bloques de celdas. | Sayap lain berisi blok sel. | Une aile de plus, avec ses blocs "
                     "de cellules. | Kolejne skrzydło z blokami cel. | Hücre bloklarıyla yeni bir kanat. | "
                     "Un'altra ala di blocchi di celle." % sectors)
    if SIZE.blocks != 3:
        # The shipped text counts three blocks.
        lines.append("sector.2.description | A further wing of cell blocks. | Ein weiterer Flügel mit "
                     "Zellenblöcken. | Mais uma ala de blocos de celas. | Ещё одно крыло с блоками камер. | Otra "
                     "ala de bloques de celdas. | Sayap lain berisi blok sel. | Une aile de plus, avec ses blocs "
                     "de cellules. | Kolejne skrzydło z blokami cel. | Hücre bloklarıyla yeni bir kanat. | "
                     "Un'altra ala di blocchi di celle.")
    if SIZE.cells != 10:
        c, p = SIZE.cells, 2 * SIZE.cells
        lines.append(("block.[1-%d].description | {c} cells for {p} prisoners. | {c} Zellen für {p} Häftlinge. | "
                      "{c} celas para {p} presos. | Камер: {c}, мест: {p}. | {c} celdas para {p} presos. | {c} sel "
                      "untuk {p} tahanan. | {c} cellules pour {p} détenus. | Cele: {c}, miejsca: {p}. | {p} mahkûm "
                      "için {c} hücre. | {c} celle per {p} detenuti.").format(c=c, p=p) % max(blocks, 9))
    ranges = {"sector.": max(sectors, 3), "block.": max(blocks, 9), "mission.purchase_cell.block": max(blocks, 9)}
    return ranges, lines


def write_pack(out, copy_rest=True):
    """A whole content folder for the prison of SIZE: these assets, the level and the language files
    made for the size, and (copy_rest) what else the game loads, copied from the shipped content."""
    if copy_rest and os.path.abspath(out) != os.path.abspath(ROOT):
        shutil.copytree(ROOT, out, dirs_exist_ok=True, ignore=shutil.ignore_patterns("tools", "*.py"))
    rooms = write_assets(out)
    level = load_tool("Levels/tools/make_level.py", "make_level")
    languages = load_tool("Localization/tools/make_languages.py", "make_languages")
    ranges, lines = pack_texts()
    with contextlib.redirect_stdout(io.StringIO()):
        level.write_level(out, SIZE.sectors, SIZE.blocks, SIZE.cells, SIZE.layout)
        if languages.write_languages(os.path.join(out, "Localization"), ranges, lines) != 0:
            raise SystemExit(1)
    return rooms


def check_shipped():
    """Makes the shipped prison in a scratch folder and compares it file by file with content/."""
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "content")
        os.makedirs(out)
        write_pack(out, copy_rest=False)
        differ = []
        for folder, _, files in os.walk(out):
            for name in files:
                made = os.path.join(folder, name)
                shipped = os.path.join(ROOT, os.path.relpath(made, out))
                if not os.path.exists(shipped) or not filecmp.cmp(made, shipped, shallow=False):
                    differ.append(os.path.relpath(made, out))
        for folder in ("Game/Rooms", "Data/Missions"):
            for base, _, files in os.walk(os.path.join(ROOT, folder)):
                for name in files:
                    rel = os.path.relpath(os.path.join(base, name), ROOT)
                    if not os.path.exists(os.path.join(out, rel)):
                        differ.append(rel + " (not made)")
    if differ:
        print("the shipped content is not what the generators make (edit the generators and run them):\n  " +
              "\n  ".join(sorted(differ)), file=sys.stderr)
        return 1
    print("the shipped content is what the generators make")
    return 0


def main(argv=None):
    global SIZE
    parser = argparse.ArgumentParser(description="Writes the prison's content assets.")
    parser.add_argument("--sectors", type=int, default=3, help="sectors of cell blocks (1 to 100)")
    parser.add_argument("--blocks", type=int, default=3, help="blocks in each sector (1 to 20)")
    parser.add_argument("--cells", type=int, default=CELLS_PER_BLOCK, help="cells in each block (4 to 40)")
    parser.add_argument("--layout", choices=("corridor", "both"), default="corridor",
                        help="sectors north of the central corridor, or on both sides of it")
    parser.add_argument("--out", help="the content folder to write (default: the shipped content); "
                                      "the files the generators do not make are copied from the shipped one")
    parser.add_argument("--check", action="store_true", help="write nothing; fail when the shipped content "
                                                             "is not what the generators make")
    args = parser.parse_args(argv)
    for name, low, high in (("sectors", 1, 100), ("blocks", 1, 20), ("cells", 4, 40)):
        if not low <= getattr(args, name) <= high:
            parser.error("--%s must be from %d to %d" % (name, low, high))
    SIZE = Size(args.sectors, args.blocks, args.cells, args.layout)
    if args.check:
        return check_shipped()
    os.makedirs(args.out or ROOT, exist_ok=True)
    rooms = write_pack(args.out or ROOT)
    report(rooms)
    return 0


def report(rooms):
    # Designer checks.
    prestige = sum(u["UpgradeLevelData"]["MaximumLevel"] for r in rooms for u in r["ServicePlaces"] + r["Content"])
    print("rooms", len(rooms), "max prestige", prestige)
    for kind, key, name in ((ENERGY, "Energy", "energy"), (WATER, "Water", "water")):
        gen, use = utility_budget(rooms, kind, key)
        print(name, "max generation", gen, "max use", use)


if __name__ == "__main__" and not os.environ.get("SIMULATE"):
    sys.exit(main())


def simulate(hours=200.0, step=5.0):
    """Rough pacing check: a player who always buys the cheapest thing available.

    Income per real second: the prisoners' profit of a full prison (one game hour per real minute)
    plus the paid rooms serving at half their flow. Energy, water and travel times are ignored, so
    real play is slower; the order of openings and their spacing is what this shows.
    """
    rooms = {r["Id"]: r for r in core_rooms() + cell_rooms()}
    prison = prison_config()
    level = {}  # (room, kind, id) -> level
    open_rooms = set()
    for r in rooms.values():
        if r["Improvement"]["UpgradeLevelData"]["StartLevel"] > 0:
            open_rooms.add(r["Id"])
        for kind in ("ServicePlaces", "Content"):
            for u in r[kind]:
                level[(r["Id"], kind, u["Id"])] = u["UpgradeLevelData"]["StartLevel"]
    open_blocks = {b["Id"] for s in prison["Sectors"] for b in s["Blocks"] if b["IsOpen"]}
    open_sectors = {s["Id"] for s in prison["Sectors"] if s["IsOpen"]}
    needs = {n["NeedType"]: n["Points"] for n in prison["PrisonerNeeds"]}

    def bonus(u, n):
        return 0 if n == 0 else u["Bonus"] + u["IncreaseBonus"] * (n - 1)

    def places():
        count = 0
        for s in prison["Sectors"]:
            for b in s["Blocks"]:
                if b["Id"] in open_blocks:
                    first, last = map(int, b["CellIds"].split("-"))
                    count += 2 * sum(1 for i in range(first, last + 1) if i in open_rooms)
        return count

    def income():
        p = places()
        prestige = sum(v for (rid, kind, uid), v in level.items())
        sat = []
        for need, points in needs.items():
            total = sum(bonus(u, level[(r["Id"], "Content", u["Id"])]) for r in rooms.values()
                        for u in r["Content"] if u["BonusType"] == need)
            sat.append(1.0 if p == 0 else min(1.0, total / (p * points)))
        q = sum(sat) / len(sat)
        per_hour = 10 * p * (0.5 + 0.5 * q) * (2 + 0.001 * prestige)
        service = 0.0
        for r in rooms.values():
            if r["Id"] == 101 or r["Id"] not in open_rooms or not r["Content"] or r["Content"][0]["BonusType"] != SERVICE_PROFIT:
                continue
            pay = sum(bonus(u, level[(r["Id"], "Content", u["Id"])]) for u in r["Content"])
            flow = sum(60.0 / (u["InteractTime"] + u["IncreaseInteractTime"] * (level[(r["Id"], "ServicePlaces", u["Id"])] - 1))
                       for u in r["ServicePlaces"] if level[(r["Id"], "ServicePlaces", u["Id"])] > 0)
            service += 0.5 * flow * pay  # per minute
        return (per_hour + service) / 60.0, prestige

    def offers(prestige):
        for r in rooms.values():
            if r["Id"] not in open_rooms:
                req = r["RequiredRoomId"]
                block_ok = True
                if r["Id"] >= 301:
                    block = (r["Id"] - 301) // CELLS_PER_BLOCK + 1
                    block_ok = block in open_blocks
                if (req == NO_ROOM or req in open_rooms) and r["RequiredPrestige"] <= prestige and block_ok:
                    yield r["OpenPrice"], ("room", r["Id"])
            else:
                for kind in ("ServicePlaces", "Content"):
                    for u in r[kind]:
                        n = level[(r["Id"], kind, u["Id"])]
                        d = u["UpgradeLevelData"]
                        if n < d["MaximumLevel"]:
                            yield d["UpgradePrice"] * d["CoefPrice"] ** n, ("unit", r["Id"], kind, u["Id"])
        for s in prison["Sectors"]:
            if s["Id"] not in open_sectors and s["RequiredPrestige"] <= prestige:
                yield s["OpenPrice"], ("sector", s["Id"])
            if s["Id"] in open_sectors:
                for b in s["Blocks"]:
                    if b["Id"] not in open_blocks and b["RequiredPrestige"] <= prestige:
                        yield b["OpenPrice"], ("block", b["Id"])

    money, t, log = 0.0, 0.0, []
    while t < hours * 3600:
        rate, prestige = income()
        available = list(offers(prestige))
        if not available:
            break
        # Save for the next opening when it costs at most half an hour of income; otherwise buy
        # the cheapest upgrade (what an idle player does between openings).
        openings = [o for o in available if o[1][0] != "unit"]
        cheapest_opening = min(openings, key=lambda o: o[0], default=None)
        if cheapest_opening and cheapest_opening[0] <= rate * 1800:
            price, what = cheapest_opening
        else:
            price, what = min(available, key=lambda o: o[0])
        if money < price:
            wait = max(step, (price - money) / max(rate, 1e-9))
            money += rate * wait
            t += wait
            continue
        money -= price
        if what[0] == "room":
            open_rooms.add(what[1])
            if what[1] < 301:
                log.append((t, "room %d (%.0f a minute, prestige %d)" % (what[1], rate * 60, prestige)))
        elif what[0] == "unit":
            level[what[1:]] += 1
        elif what[0] == "sector":
            open_sectors.add(what[1])
            log.append((t, "sector %d (%.0f a minute, prestige %d)" % (what[1], rate * 60, prestige)))
        else:
            open_blocks.add(what[1])
            log.append((t, "block %d" % what[1]))
    for when, name in log:
        print("%8.1f min  %s" % (when / 60, name))


if __name__ == "__main__" and os.environ.get("SIMULATE"):
    main()
    simulate()
