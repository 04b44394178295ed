"""The sales floor: walls, counters and shelves, food stores, cashier desks, the prize desk and
the office."""
import json
import os

from common import layer
from layout import *
from shapes import node, part, rbox, nav_surface, nav_obstacle

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "assets", "JsonData")


def card_colors():
    cards = json.load(open(os.path.join(DATA, "Scratchcard.json"), encoding="utf-8"))
    return {int(c["ID"].split("_")[1]): c["OutDyeColor"] for c in cards}


def counter_kinds():
    rows = json.load(open(os.path.join(DATA, "Counter.json"), encoding="utf-8"))
    return [r["ScratchersTypes"] for r in rows]


def hall():
    x0, z0, x1, z1 = SALES
    w, d = x1 - x0, z1 - z0
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    tiles = []
    for i in range(int(w // 4)):
        for j in range(int(d // 4)):
            if (i + j) % 2:
                tiles.append(part("Tile_%d_%d" % (i, j), "Plane",
                                  [x0 + 2 + 4 * i, 0.23, z0 + 2 + 4 * j], [4, 0, 4], TILE_B))
    door_lo, door_hi = DOOR_Z
    walls = [
        # The walls nearest the camera are cut low, so the rooms read like a diorama.
        wall("WallS", [cx, z0 - 0.4], [w + 1.6, 0.8], LOW_WALL),
        wall("WallW_S", [x0 - 0.4, (z0 + door_lo) / 2], [0.8, door_lo - z0], LOW_WALL),
        wall("WallW_N", [x0 - 0.4, (door_hi + FACTORY[3]) / 2], [0.8, FACTORY[3] - door_hi],
             LOW_WALL),
    ]
    return node("SalesHall", children=[
        rbox("Base", [cx + 3, 0.08, cz + 11], [w + 10, 0.16, d + 28], GRASS_DARK, 0.1),
        rbox("Floor", [cx, 0.12, cz], [w, 0.2, d], TILE_A, 0.05),
        node("Tiles", children=tiles),
        rbox("DoorMat", [1.2, 0.23, (door_lo + door_hi) / 2], [2.2, 0.04, 3.6], LOTTO_RED, 0.05),
        rbox("Awning", [-0.9, 3.4, (door_lo + door_hi) / 2], [1.8, 0.3, 5.0], TRIM, 0.12),
    ] + walls)


def wall(name, c, size, height=3.0):
    return node(name, pos=[c[0], 0, c[1]], children=[
        rbox("Body", [0, height / 2, 0], [size[0], height, size[1]], WALL, 0.12),
        rbox("Trim", [0, height + 0.15, 0], [size[0] + 0.2, 0.3, size[1] + 0.2], TRIM, 0.1)])


def shelf(c, kinds, colors):
    """The shelf behind counter c, placed under its counter's model: per level k the stacks of
    slots A.. up to level k, six stacks a slot (one default order fills them all), two to a
    board; each stack's cards are its child, so a delivery can pop them."""
    levels = []
    for k in range(5):
        slots = []
        for s in range(k + 1):
            color = colors[kinds[s]]
            sz = -2.4 + s * 1.2
            stacks = [node("Stack_%d" % h, pos=[-0.1, 1.07 + 0.75 * (h // 2),
                                                 -0.27 + 0.54 * (h % 2)], active=False,
                           children=[rbox("Cards", [0, 0, 0], [0.9, 0.4, 0.46], color, 0.06,
                                          static=False)])
                      for h in range(6)]
            slots.append(node("ABCDE"[s], pos=[0, 0, sz], children=stacks))
        levels.append(node("ShelfLv_%d" % k, children=slots, active=(k == 0)))
    cid = "Counter_%d" % (c + 1)
    return node("Shelf", pos=[SHELF_X - COUNTER_X, 0, 0],
                comps=[{"type": "Shelf", "c_ID": cid}], children=[
        rbox("Frame", [0, 1.5, 0], [1.4, 3.0, 6.4], WOOD, 0.12),
        rbox("Back", [0.55, 1.6, 0], [0.3, 3.2, 6.6], "#A86F45", 0.1),
        node("Boards", children=[
            rbox("Board_%d" % k, [-0.15, 0.75 + 0.75 * k, 0], [1.5, 0.12, 6.5], "#E0B084", 0.04)
            for k in range(3)]),
        rbox("Sign", [0, 3.4, 0], [0.3, 0.7, 3.0], LOTTO_RED, 0.12),
        node("Levels", children=levels),
        unlack(cid)])


def unlack(cid):
    """The out-of-stock bubble: a red "!" that faces the camera, with a world button over it."""
    return node("UnLack", pos=[-1.2, 4.6, 0], active=False,
                comps=[{"type": "UnLack", "c_ID": cid}], children=[
        part("Bubble", "Sphere", [0, 0, 0], [1.2, 1.2, 0.5], LOTTO_RED, static=False),
        rbox("Bang", [0, 0.12, -0.3], [0.2, 0.55, 0.12], WALL, 0.05, static=False),
        part("Dot", "Sphere", [0, -0.32, -0.3], [0.2, 0.2, 0.12], WALL, static=False),
        node("Canvas", comps=[
            {"type": "RectTransform", "size": [90, 90]}, {"type": "Canvas"},
            {"type": "Image", "color": "#FFFFFF00"}, {"type": "Button", "sink": 0}])])


def counter(c, kinds, colors):
    z = COUNTER_Z[c]
    levels = []
    for k in range(5):
        w = 5.0 + 0.25 * k
        kids = [rbox("Desk", [0, 0.7, 0], [2.4, 1.2, w], WOOD, 0.15),
                rbox("Top", [0, 1.38, 0], [2.7, 0.18, w + 0.3], LOTTO_RED, 0.08),
                rbox("Sign", [0.6, 2.4, 0], [0.2, 0.9, 2.2], GOLD, 0.12)]
        for s in range(k + 1):
            kids.append(rbox("Cards_%d" % s, [-0.3, 1.6, -w / 2 + 0.8 + s * (w - 1.6) / 4],
                             [0.9, 0.25, 0.7], colors[kinds[s]], 0.05))
        if k >= 3:
            kids.append(part("Star", "Sphere", [0.6, 3.2, 0], [0.6, 0.6, 0.6], GOLD))
        levels.append(node("Lv_%d" % k, children=kids, active=(k == 0)))
    cid = "Counter_%d" % (c + 1)
    return node("CounterStand_%d" % (c + 1), pos=[COUNTER_X, 0, z],
                comps=[{"type": "Counter", "counterID": cid}], children=[
        rbox("Plate", [1.5, 0.25, 0], [8.5, 0.1, 7.6], "#E0CBA8", 0.1),
        node("Model", children=[node("Levels", children=levels), shelf(c, kinds, colors)]),
        buy_marker("Box", [1.5, 0, 0]),
        shelf_nav(c),
        layer(cid, "架子区", c + 1, [2.5, 1.5, 0], [9, 3, 7.8])])


def buy_marker(name, pos):
    """What stands on a plot that can be bought next: a parcel with a gold plus over it."""
    return node(name, pos=pos, active=False, children=[
        rbox("Carton", [0, 0.55, 0], [1.1, 1.1, 1.1], "#D7A86E", 0.1),
        rbox("Tape", [0, 1.11, 0], [1.12, 0.04, 0.3], "#F5E6C8", 0.02),
        rbox("PlusH", [0, 2.0, 0], [0.25, 0.25, 0.9], GOLD, 0.08),
        rbox("PlusV", [0, 2.0, 0], [0.25, 0.9, 0.25], GOLD, 0.08)])


def shelf_nav(c):
    return node("Nav", children=[nav_obstacle("Desk", (0, 0), (2.8, 5.6)),
                                 nav_obstacle("Shelf", (SHELF_X - COUNTER_X, 0), (1.6, 6.6))])


def counter_rails():
    """Low rails along the counters' front, across each gap between two desks and from the end
    desks to the walls: behind them is the staff's side of the counters."""
    x0, z0, x1, z1 = SALES
    half = 2.8  # half the desk's length on the floor (its nav obstacle)
    spans = [(z0, COUNTER_Z[0] - half)]
    spans += [(COUNTER_Z[c] + half, COUNTER_Z[c + 1] - half) for c in range(COUNTERS - 1)]
    spans.append((COUNTER_Z[-1] + half, z1))
    rails = []
    for k, (a, b) in enumerate(spans):
        length = b - a
        rails.append(node("CounterRail_%d" % k, pos=[COUNTER_FRONT + 0.1, 0, (a + b) / 2],
                          children=[
            rbox("Bar", [0, 0.85, 0], [0.1, 0.1, length], GOLD, 0.04),
            rbox("PostA", [0, 0.45, -length / 2 + 0.1], [0.12, 0.9, 0.12], GOLD, 0.04),
            rbox("PostB", [0, 0.45, length / 2 - 0.1], [0.12, 0.9, 0.12], GOLD, 0.04)]))
    return node("CounterRails", children=rails)


def counters():
    colors, kinds = card_colors(), counter_kinds()
    return node("Counters", children=[counter(c, kinds[c], colors) for c in range(COUNTERS)]
                + [counter_rails()])


GOODS_STAGES = 15


def goods_stage(g, color):
    """Stage g of a store's goods: one more pack, along the stall top, then the crate, then a
    second row; each stage has its own sparkle for the upgrade that reveals it."""
    if g < 5:
        pos = [-1.3 + 0.65 * g, 1.33, 0.25]
    elif g < 10:
        pos = [-1.3 + 0.65 * (g - 5), 1.13, -1.2]
    else:
        pos = [-1.3 + 0.65 * (g - 10), 1.33, -0.3]
    sparkle = {"type": "ParticleSystem", "duration": 0.6, "looping": False,
               "playOnAwake": False, "lifetime": [0.4, 0.7], "speed": [1.5, 3],
               "size": [0.12, 0.22], "startColor": ["#FFF59D", "#FFFFFF"],
               "gravity": [0, -3, 0], "rate": 0, "bursts": [{"time": 0, "count": 10}],
               "maxParticles": 20, "space": "World", "shape": "Sphere", "radius": 0.2,
               "endSize": 0.05}
    return node("Goods_%d" % g, pos=pos, active=(g == 0), children=[
        rbox("Pack", [0, 0, 0], [0.5, 0.45, 0.4], color if g % 2 == 0 else WALL, 0.1,
             static=False),
        rbox("Label", [0, 0.05, 0.21], [0.3, 0.18, 0.02], WALL if g % 2 == 0 else color, 0.02,
             static=False),
        node("Sparkle", pos=[0, 0.4, 0], comps=[sparkle])])


def food_store(i):
    color = FOOD_COLORS[i]
    fid = "Food_%d" % (i + 1)
    goods = [goods_stage(g, color) for g in range(GOODS_STAGES)]
    return node(FOOD_AREAS[i], pos=[FOOD_X[i], 0, FOOD_Z],
                comps=[{"type": "FoodStore", "foodID": fid}], children=[
        rbox("Plate", [0, 0.24, 0.5], [4.0, 0.1, 4.4], "#E6D2B0", 0.1),
        node("Store", children=[
            rbox("Stall", [0, 0.6, 0], [3.6, 1.0, 1.6], color, 0.18),
            rbox("Crate", [0, 0.5, -1.2], [3.4, 0.8, 0.8], WALL, 0.12),
            part("Pole", "Cylinder", [-1.5, 1.6, -1.2], [0.15, 2.4, 0.15], WALL),
            part("Sign", "Cylinder", [-1.5, 2.9, -1.2], [1.2, 0.2, 1.2], color, rot=[90, 45, 0]),
            part("SignDot", "Sphere", [-1.5, 2.9, -1.2], [0.5, 0.5, 0.5], WALL),
            node("FoodShelf", children=goods)]),
        buy_marker("Lock", [0, 0, 0.5]),
        nav_obstacle("Nav", (0, -0.2), (3.8, 2.2)),
        layer(fid, "食品区", i + 1, [0, 1.5, 0.5], [4, 3, 4.4])])


def food_stores():
    return node("FoodStores", children=[food_store(i) for i in range(7)])


def cashiers():
    desks = []
    for d in range(CASHIER_DESKS):
        desks.append(node("Cashier_%d" % (d + 1), pos=[CASHIER_X, 0, CASHIER_Z[d]], children=[
            rbox("Desk", [0, 0.6, 0], [2.6, 1.1, 1.6], WALL, 0.15),
            rbox("Top", [0, 1.2, 0], [2.8, 0.12, 1.8], TRIM, 0.06),
            rbox("Register", [-0.4, 1.55, 0], [0.8, 0.6, 0.9], "#455A64", 0.1),
            rbox("Screen", [-0.4, 2.0, 0], [0.15, 0.5, 0.7], "#80DEEA", 0.05),
            part("Lamp", "Sphere", [0.8, 1.5, 0.4], [0.4, 0.4, 0.4], GOLD),
            nav_obstacle("Nav", (0, 0), (2.8, 1.8)),
            layer("CashierDesk_%d" % (d + 1), "柜台区", d + 1, [0, 1.2, 0], [3, 2.4, 2])]))
    # A rail closes each gap between two desks: walkers go round the row, never squeeze through
    # a gap too narrow for two to pass, where a pair meeting head-on would stand for ever.
    for d in range(CASHIER_DESKS - 1):
        gap_from, gap_to = CASHIER_Z[d] + 0.9, CASHIER_Z[d + 1] - 0.9
        length = gap_to - gap_from
        desks.append(node("Rail_%d" % (d + 1), pos=[CASHIER_X, 0, (gap_from + gap_to) / 2],
                          children=[
            rbox("Bar", [0.6, 0.85, 0], [0.1, 0.1, length], GOLD, 0.04),
            rbox("PostA", [0.6, 0.45, -length / 2 + 0.1], [0.12, 0.9, 0.12], GOLD, 0.04),
            rbox("PostB", [0.6, 0.45, length / 2 - 0.1], [0.12, 0.9, 0.12], GOLD, 0.04),
            nav_obstacle("Nav", (0, 0), (2.8, length))]))
    return node("Cashiers", children=desks)


def prize_desk():
    x, z = PRIZE
    return node("PrizeDesk", pos=[x, 0, z], children=[
        rbox("Plate", [0, 0.24, 0], [6.4, 0.1, 4.6], "#FFE082", 0.12),
        rbox("Desk", [0, 0.7, 0], [5.0, 1.2, 1.6], GOLD, 0.18),
        rbox("Top", [0, 1.35, 0], [5.2, 0.14, 1.8], LOTTO_RED, 0.06),
        rbox("Banner", [0, 3.0, 1.0], [4.2, 1.1, 0.2], LOTTO_RED, 0.12),
        part("Trophy", "Cylinder", [1.6, 1.9, 0], [0.5, 0.9, 0.5], GOLD),
        part("TrophyCup", "Sphere", [1.6, 2.5, 0], [0.8, 0.6, 0.8], GOLD),
        nav_obstacle("Nav", (0, 0), (5.2, 1.8)),
        layer("PrizeDesk", "中奖台", 1, [0, 1.5, 0], [6.4, 3, 4.6])])


def office():
    x0, z0, x1, z1 = OFFICE
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    lo, hi = OFFICE_DOOR_Z
    door = node("OfficeDoor", pos=[x0, 0, lo], tag="Door", children=[
        rbox("Panel", [0, 1.3, (hi - lo) / 2], [0.25, 2.6, hi - lo], "#8D6E63", 0.08,
             static=False),
        part("Knob", "Sphere", [-0.2, 1.3, hi - lo - 0.4], [0.2, 0.2, 0.2], GOLD, static=False),
        node("Sensor", pos=[0, 1, (hi - lo) / 2], tag="Door", layer=SENSOR_LAYER,
             comps=[{"type": "BoxCollider", "size": [3, 2, 3.2], "isTrigger": True}])])
    return node("OfficeRoom", children=[
        rbox("Floor", [cx, 0.12, cz], [x1 - x0, 0.2, z1 - z0], "#D1C4E9", 0.05),
        wall("WallE", [x1 + 0.4, cz], [0.8, z1 - z0 + 1.6]),
        wall("WallN", [cx, z1 + 0.4], [x1 - x0, 0.8]),
        wall("WallS", [cx, z0 - 0.4], [x1 - x0, 0.8], LOW_WALL),
        wall("WallW_S", [x0, (z0 + lo) / 2], [0.5, lo - z0]),
        wall("WallW_N", [x0, (hi + z1) / 2], [0.5, z1 - hi]),
        rbox("Desk", [58, 0.6, -3.5], [3.2, 1.1, 1.6], "#7E57C2", 0.15),
        rbox("Monitor", [58, 1.6, -3.9], [1.2, 0.8, 0.15], "#37474F", 0.06),
        rbox("Sofa", [58.5, 0.5, 5.5], [4.0, 1.0, 1.4], "#FF8A65", 0.3),
        rbox("Rug", [56, 0.23, 1], [5, 0.03, 4], "#B39DDB", 0.05),
        part("Plant", "Sphere", [61, 1.0, -6.5], [1.3, 1.5, 1.3], TREE_A),
        nav_obstacle("NavWallS", (x0, (z0 + lo) / 2), (0.6, lo - z0)),
        nav_obstacle("NavWallN", (x0, (hi + z1) / 2), (0.6, z1 - hi)),
        nav_obstacle("NavDesk", (58, -3.5), (3.4, 1.8)),
        nav_obstacle("NavSofa", (58.5, 5.8), (4.2, 1.2)),
        door,
        layer("Office", "办公室", 1, [cx, 1.5, cz], [x1 - x0, 3, z1 - z0])])


def sales_floor():
    x0, z0, x1, z1 = SALES
    # Customers walk only in front of the counters (COUNTER_FRONT).
    x1 = COUNTER_FRONT
    return node("SalesFloor", children=[
        nav_surface("NavFloor", 0, ((x0 + x1) / 2, (z0 + z1) / 2), (x1 - x0, z1 - z0)),
        hall(), counters(), food_stores(), cashiers(), prize_desk(), office()])
