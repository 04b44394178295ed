"""The factory: six production lines with their equipment tiers, the two paper machines, the
wall and door of the line extension, and the cart lane."""
from common import layer
from floor import wall
from layout import *
from anim import animator, pulse, spin
from shapes import node, part, rbox, tiers, nav_surface, nav_obstacle

TIER_COLORS = [TEAL, "#1E88E5", "#8E24AA", "#E53935"]


def trim(t):
    return GOLD if t == 3 else HAZARD


def wheel(t):
    s = 1.0 + 0.15 * t
    return [rbox("Base", [0, 0.6, 0], [2.2 * s, 1.0, 2.4], TIER_COLORS[t], 0.15),
            rbox("Edge", [0, 0.12, 0], [2.4 * s, 0.16, 2.6], trim(t), 0.05),
            node("Wheel", pos=[0, 1.6, 0], children=[
                part("Disc", "Cylinder", [0, 0, 0], [1.6 * s, 0.4, 1.6 * s], ORANGE,
                     static=False, rot=[90, 0, 0]),
                rbox("Spoke", [0, 0, -0.22], [1.4 * s, 0.25, 0.06], HAZARD, 0.03,
                     static=False)])]


def coloring(t):
    s = 1.0 + 0.15 * t
    return [rbox("Tank", [0, 1.1, 0], [2.0 * s, 2.0 * s, 2.6], TIER_COLORS[t], 0.3),
            rbox("Edge", [0, 0.12, 0], [2.2 * s, 0.16, 2.8], trim(t), 0.05),
            part("Nozzle", "Cone", [0, 2.4 * s, 0], [0.8, 0.7, 0.8], ORANGE, rot=[180, 0, 0]),
            part("Paint", "Sphere", [0.7, 2.2 * s, 0.8], [0.5, 0.5, 0.5], "#F06292")]


def fan(t):
    s = 1.0 + 0.15 * t
    return [rbox("Housing", [0, 1.0, 0], [2.0 * s, 1.8, 2.4], TIER_COLORS[t], 0.25),
            rbox("Edge", [0, 0.12, 0], [2.2 * s, 0.16, 2.6], trim(t), 0.05),
            node("Fan", pos=[0, 2.05, 0], children=[
                rbox("BladeA", [0, 0, 0], [1.9 * s, 0.08, 0.35], ORANGE, 0.04, static=False),
                rbox("BladeB", [0, 0, 0], [0.35, 0.08, 1.9 * s], ORANGE, 0.04, static=False)])]


def printing(t):
    s = 1.0 + 0.15 * t
    return [rbox("Press", [0, 1.2, 0], [2.4 * s, 2.2, 2.6], TIER_COLORS[t], 0.2),
            rbox("Edge", [0, 0.12, 0], [2.6 * s, 0.16, 2.8], trim(t), 0.05),
            part("Roller", "Cylinder", [0, 2.5, 0], [0.6, 2.2, 0.6], ORANGE, rot=[90, 0, 0])]


def stamp(t):
    s = 1.0 + 0.15 * t
    return [rbox("Frame", [0, 1.4, 0], [1.8 * s, 2.6, 2.4], TIER_COLORS[t], 0.2),
            rbox("Edge", [0, 0.12, 0], [2.0 * s, 0.16, 2.6], trim(t), 0.05),
            rbox("Head", [0, 3.0, 0], [1.0, 0.6, 1.0], ORANGE, 0.12, static=False)]


PIECES = [("Wheel", wheel), ("Coloring", coloring), ("Fan", fan), ("Printing", printing),
          ("Stamp", stamp)]


def line(i):
    z = LINE_Z[i]
    x0, x1 = LINE_X
    length = x1 - x0
    cx = (x0 + x1) / 2
    equipment = [tiers(name, [x0 + 4 + 5.5 * k - cx, 0, 0], build)
                 for k, (name, build) in enumerate(PIECES)]
    equipment.append(node("Outfeed", pos=[length / 2 - 0.5, 0, 0], children=[
        part("Roller", "Cylinder", [0, 0.95, 0], [0.5, 1.4, 0.5], ORANGE, rot=[90, 0, 0])]))
    # Each machine part answers to every part step; only its own one moves it.
    for k, piece in enumerate(equipment):
        piece.setdefault("components", []).append(animator(
            [pulse("Part_%d" % (j + 1), "", amount=1.1 if j == k else 1.0) for j in range(6)]))
    outline = [rbox("N", [0, 0.26, 2.2], [length + 2, 0.06, 0.3], HAZARD, 0.03),
               rbox("S", [0, 0.26, -2.2], [length + 2, 0.06, 0.3], HAZARD, 0.03),
               rbox("W", [-length / 2 - 1, 0.26, 0], [0.3, 0.06, 4.4], HAZARD, 0.03),
               rbox("E", [length / 2 + 1, 0.26, 0], [0.3, 0.06, 4.4], HAZARD, 0.03)]
    machinery = [rbox("Belt", [0, 0.55, 0], [length, 0.5, 1.4], "#37474F", 0.12),
                 rbox("BeltTop", [0, 0.82, 0], [length, 0.06, 1.1], "#607D8B", 0.03)]
    machinery += [part("Leg_%d" % k, "Cylinder", [-length / 2 + 1 + 4 * k, 0.3, 0.5],
                       [0.3, 0.6, 0.3], "#455A64") for k in range(8)]
    machinery += equipment
    stack = [rbox("Card_%d" % k, [0, 0.15 + 0.22 * k, 0], [1.3, 0.18, 0.9], "#FFFFFF", 0.05,
                  static=False) for k in range(4)]
    wheel_loop = animator([spin("Wheel", ["Machinery/Wheel/Tier_%d/Wheel" % t for t in range(4)],
                                1.2, 2)])
    return node("Line_%d" % (i + 1), pos=[cx, 0, z], comps=[wheel_loop], children=[
        rbox("Plate", [0, 0.22, 0], [length + 3, 0.06, 5], FACTORY_BASE, 0.1),
        node("Outline", children=outline, active=False),
        node("Hole", active=False, children=[
            rbox("Pit", [0, 0.24, 0], [length + 1, 0.05, 3.8], "#78909C", 0.1),
            rbox("Cross", [0, 0.28, 0], [length - 4, 0.04, 0.4], HAZARD, 0.02)]),
        node("Machinery", children=machinery, comps=[animator([spin(
            "Fan", ["Fan/Tier_%d/Fan" % t for t in range(4)], 0.6)])]),
        node("CreateParent", pos=[-length / 2 + 0.5, 0.9, 0]),
        node("CardPlace", pos=[length / 2 + 2.2, 0, 0], children=stack, active=False),
        nav_obstacle("Nav", (0, 0), (length + 0.5, 2.6)),
        layer("Pipeline_%d" % (i + 1), "流水线区", i + 1, [0, 1.5, 0], [length + 3, 3, 5]),
        layer("PipelineEquip_%d" % (i + 1), "流水线装备", i + 1, [0, 3.5, 0],
              [length, 1, 2.6])])


# The paper machine of lines 1 to 3 stands on the right of the hall, the one of lines 4 to 6 on
# the left; each holds its three rolls in a group named like the roll template it takes.
PAPER_MACHINES = [("PipelineRight", "PaperRight"), ("PipelineLeft", "PaperLeft")]


def paper_machine(m):
    zc = BAY_Z[m]
    name, rolls = PAPER_MACHINES[m]
    slots = []
    for s in range(3):
        z = LINE_Z[3 * m + s] - zc
        slots.append(node("Paper_%d" % s, pos=[0, 1.9, z], active=False, children=[
            part("Roll", "Cylinder", [0, 0, 0], [1.4, 1.6, 1.4], "#B39DDB", static=False,
                 rot=[90, 0, 0]),
            part("Core", "Cylinder", [0, 0, 0], [0.5, 1.7, 0.5], "#7E57C2", static=False,
                 rot=[90, 0, 0])]))
    return node(name, pos=[4.2, 0, zc], children=[
        rbox("Frame", [0, 0.7, 0], [2.6, 1.2, 16.0], TEAL, 0.2),
        rbox("Edge", [0, 0.12, 0], [2.8, 0.16, 16.2], HAZARD, 0.05),
        node(rolls, children=slots),
        nav_obstacle("Nav", (0, 0), (2.8, 16.2))])


def hall():
    x0, z0, x1, z1 = FACTORY
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    stripes = [rbox("Walk_%d" % k, [cx, 0.235, z], [x1 - x0 - 2, 0.02, 0.25], HAZARD, 0.02)
               for k, z in enumerate([LINE_Z[k] + 3.5 for k in range(6)])]
    return node("FactoryHall", children=[
        rbox("Floor", [cx, 0.12, cz], [x1 - x0, 0.2, z1 - z0], FACTORY_FLOOR, 0.05),
        node("Stripes", children=stripes),
        wall("WallN", [cx + 3, z1 + 0.4], [x1 - x0 + 7.6, 0.8]),
        wall("WallW_A", [x0 - 0.4, (z0 + BAY_Z[0] - 3) / 2], [0.8, BAY_Z[0] - 3 - z0], LOW_WALL),
        wall("WallW_B", [x0 - 0.4, (BAY_Z[0] + 3 + BAY_Z[1] - 3) / 2],
             [0.8, BAY_Z[1] - BAY_Z[0] - 6], LOW_WALL),
        wall("WallW_C", [x0 - 0.4, (BAY_Z[1] + 3 + z1) / 2], [0.8, z1 - BAY_Z[1] - 3],
             LOW_WALL),
        wall("Divider", [(x0 + x1 - 3) / 2, z0 - 2], [x1 - x0 - 3, 0.8], height=2.2)])


def extension():
    x0, _, x1, _ = FACTORY
    w = x1 - x0 - 3
    cx = (x0 + x1 - 3) / 2
    door_w = 6.0
    return node("PipelineExtension", children=[
        node("PipelineExtendEquip", children=[
            node("Extend_0", children=[rbox("Cabinet", [41.5, 1.2, 26], [1.6, 2.4, 3], TEAL, 0.2)]),
            node("Extend_1", active=False, children=[
                rbox("Cabinet", [41.5, 1.2, 49], [1.6, 2.4, 3], TEAL, 0.2),
                rbox("Lamp", [41.5, 2.8, 49], [0.8, 0.8, 0.8], HAZARD, 0.3)])]),
        node("PipelineExtendDoor", children=[
            wall("Wall", [cx, EXTEND_WALL_Z], [w, 0.8]),
            nav_obstacle("Nav", (cx, EXTEND_WALL_Z), (w, 0.8))]),
        node("PipelineDoor", active=False, children=[
            wall("WallW", [x0 + (w - door_w) / 4, EXTEND_WALL_Z], [(w - door_w) / 2, 0.8]),
            wall("WallE", [x1 - 3 - (w - door_w) / 4, EXTEND_WALL_Z], [(w - door_w) / 2, 0.8]),
            rbox("Arch", [cx, 3.2, EXTEND_WALL_Z], [door_w + 0.4, 0.5, 1.0], TRIM, 0.15)])])


def cart_lane():
    x0, z0, x1, z1 = LANE
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    ox0, oz0, ox1, oz1 = OFFICE
    return node("CartLane", children=[
        rbox("Floor", [cx, 0.13, cz], [x1 - x0, 0.2, z1 - z0], "#B0BEC5", 0.05),
        rbox("Guide", [cx, 0.24, cz], [0.3, 0.02, z1 - z0 - 2], WALL, 0.02),
        wall("WallS", [cx, z0 - 0.4], [x1 - x0 + 0.8, 0.8], LOW_WALL),
        wall("WallE_S", [x1 + 0.4, (z0 + oz0) / 2], [0.8, oz0 - z0]),
        wall("WallE_N", [x1 + 0.4, (oz1 + z1) / 2], [0.8, z1 - oz1]),
        nav_surface("Lane", 2, (cx, cz), (x1 - x0, z1 - z0)),
        nav_surface("Office", 2, ((ox0 + ox1) / 2, (oz0 + oz1) / 2), (ox1 - ox0, oz1 - oz0)),
        nav_surface("OfficeDoorway", 2, (x1, 0), (2, OFFICE_DOOR_Z[1] - OFFICE_DOOR_Z[0]))])


def factory():
    return node("Factory", children=[hall(), extension(), cart_lane()]
                + [line(i) for i in range(LINES)]
                + [paper_machine(m) for m in range(2)])
