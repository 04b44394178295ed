"""The outdoors: grass, trees, the road, the car park with its barrier, board and blockers,
and the paper trucks' bays."""
from layout import *
from shapes import node, part, rbox, nav_surface, nav_obstacle


def trees():
    spots = [(-70, -60), (-70, -30), (-70, 0), (-70, 30), (-70, 60), (-46, -20), (-30, -16),
             (-16, -14), (-48, 44), (-30, 48), (-20, 60), (12, 72), (30, 72), (52, 70),
             (68, 40), (68, 14), (68, -20), (60, -48), (30, -50), (6, -50), (-20, -40),
             (-40, -48), (-70, 86), (-46, 84)]
    out = []
    for i, (x, z) in enumerate(spots):
        big = i % 3 == 0
        s = 1.25 if big else 1.0
        out.append(node("Tree_%d" % i, pos=[x, 0, z], children=[
            part("Trunk", "Cylinder", [0, 0.7 * s, 0], [0.6 * s, 1.4 * s, 0.6 * s], TRUNK),
            part("Low", "Cone", [0, 2.2 * s, 0], [3.2 * s, 2.4 * s, 3.2 * s],
                 TREE_B if i % 2 else TREE_A),
            part("High", "Cone", [0, 3.6 * s, 0], [2.3 * s, 2.0 * s, 2.3 * s],
                 TREE_A if i % 2 else TREE_B)]))
    return node("Trees", children=out)


def road():
    dashes = [part("Dash_%d" % i, "Box", [0, 0.07, -86 + 8 * i], [0.3, 0.02, 3.2], PAINT)
              for i in range(24)]
    service = rbox("ServiceRoad", [-33, 0.04, 71], [58, 0.08, 6], ROAD, 0.05)
    lane = rbox("BayLane", [-8, 0.04, 46], [8, 0.08, 52], ROAD, 0.05)
    return node("Road", children=[
        rbox("Asphalt", [ROAD_X, 0.04, 5], [8, 0.08, 190], ROAD, 0.05,
             children=dashes),
        rbox("CurbW", [ROAD_X - 4.3, 0.12, 5], [0.6, 0.24, 190], ROAD_EDGE, 0.1),
        service, lane,
        rbox("ParkEntry", [-48.5, 0.04, 12], [13, 0.08, 40], ROAD, 0.05)])


def car_park():
    x0, x1 = PARK_SLOT_X[0] - 3, PARK_SLOT_X[-1] + 3
    z0, z1 = PARK_ROW_Z[0] - 6, PARK_ROW_Z[-1] + 5
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    lines = []
    for r, z in enumerate(PARK_ROW_Z):
        for o in range(PARK_SLOTS + 1):
            x = PARK_SLOT_X[0] - 2.3 + 4.6 * o
            lines.append(part("Line_%d_%d" % (r + 1, o), "Box", [x, 0.1, z + 2], [0.25, 0.02, 4.6],
                              PAINT))
    # Rows 2-3 and rows 4-5 are closed off until the car park grows.
    blockers = [
        node("ParkBlock_0", pos=[cx, 0, (PARK_ROW_Z[1] + PARK_ROW_Z[2]) / 2], children=block(
            x1 - x0, PARK_ROW_Z[2] - PARK_ROW_Z[1] + 8)),
        node("ParkBlock_1", pos=[cx, 0, (PARK_ROW_Z[3] + PARK_ROW_Z[4]) / 2], children=block(
            x1 - x0, PARK_ROW_Z[4] - PARK_ROW_Z[3] + 8))]
    board = node("CarParkBoard", pos=list(BOARD_POS[0]), children=[
        part("Post", "Cylinder", [0, 1.2, 0], [0.3, 2.4, 0.3], "#546E7A"),
        rbox("Foot", [0, 0.1, 0], [0.9, 0.2, 0.9], "#455A64", 0.08),
        board_sign()])
    # The arm lifts while a car is inside the trigger (the Handrail component).
    barrier = node("Handrail", pos=[-50, 0, -7], comps=[{"type": "Handrail"}], children=[
        rbox("Box", [4.5, 0.6, 0], [1.0, 1.2, 1.0], "#FFB300", 0.12),
        node("Arm", pos=[4.5, 1.1, 0], children=[
            rbox("Pole", [-4, 0, 0], [8, 0.25, 0.25], LOTTO_RED, 0.1, static=False),
            rbox("Stripe", [-2, 0, 0], [1, 0.28, 0.28], WALL, 0.1, static=False),
            rbox("Stripe2", [-6, 0, 0], [1, 0.28, 0.28], WALL, 0.1, static=False)]),
        node("Trigger", pos=[0, 1, 0], tag="Barrier", layer=SENSOR_LAYER,
             comps=[{"type": "BoxCollider", "size": [8, 2, 6], "isTrigger": True}])])
    return node("CarPark", children=[
        rbox("Tarmac", [cx, 0.05, cz], [x1 - x0, 0.1, z1 - z0], "#6B7280", 0.1),
        node("Lines", children=lines), barrier, board] + blockers)


def board_sign():
    """The parking sign on the post: a world canvas that faces the screen and zooms with the
    world, a white "P" on blue and the free slots in yellow on a dark display. CarManager writes
    the number into "BoardText"."""
    def widget(name, size, pos=(0, 0), anchor="center", comps=(), children=None):
        return node(name, pos=[pos[0], pos[1], 0], children=children, comps=[
            {"type": "RectTransform", "anchor": anchor, "size": list(size)}] + list(comps))

    def plate(color):
        return {"type": "Image", "color": color, "raycastTarget": False}
    return node("Sign", pos=[0, 2.35, 0], comps=[
        {"type": "RectTransform", "size": [232, 128], "pivot": [0.5, 0]},
        {"type": "Canvas", "mode": "world", "zoomReference": 20},
        {"type": "FadeGroup", "blocksRaycasts": False}], children=[
        widget("Edge", [0, 0], anchor="stretch", comps=[plate("#0D47A1")]),
        widget("Rim", [-8, -8], anchor="stretch", comps=[plate(WALL)]),
        widget("Plate", [-20, -20], anchor="stretch", comps=[plate("#1E88E5")]),
        widget("P", [84, 108], pos=(16, 0), anchor="left", comps=[{
            "type": "Text", "text": "P", "size": 104, "color": WALL, "outline": "#0D47A1",
            "outlineWidth": 3, "wrap": False}]),
        widget("Display", [112, 84], pos=(-20, 0), anchor="right", comps=[plate("#102A4C")],
               children=[widget("BoardText", [0, 0], anchor="stretch", comps=[{
                   "type": "Text", "text": "0", "size": 72, "color": "#FFD54F",
                   "outline": "#06152B", "outlineWidth": 2, "wrap": False}])])])


def block(w, d):
    return [rbox("Fence", [0, 0.5, -d / 2 + 0.3], [w, 1.0, 0.4], "#FF8A3D", 0.15),
            rbox("Cover", [0, 0.12, 0], [w, 0.1, d - 1], "#9E9E9E", 0.05),
            part("ConeA", "Cone", [-w / 3, 0.6, -d / 2 + 1.2], [0.8, 1.2, 0.8], ORANGE),
            part("ConeB", "Cone", [0, 0.6, -d / 2 + 1.2], [0.8, 1.2, 0.8], ORANGE),
            part("ConeC", "Cone", [w / 3, 0.6, -d / 2 + 1.2], [0.8, 1.2, 0.8], ORANGE)]


def bays():
    out = []
    for i, z in enumerate(BAY_Z):
        out.append(node("PaperBay_%d" % i, pos=[-3.5, 0, z], children=[
            rbox("Pad", [0, 0.1, 0], [7, 0.12, 6], "#78909C", 0.1),
            rbox("StripeN", [0, 0.18, 2.8], [7, 0.03, 0.3], HAZARD, 0.02),
            rbox("StripeS", [0, 0.18, -2.8], [7, 0.03, 0.3], HAZARD, 0.02)]))
    return node("PaperBays", children=out)


def ground_nav():
    """Graph 1 (outer grounds and road) and graph 0 where customers walk outdoors."""
    x0, x1 = PARK_SLOT_X[0] - 3, PARK_SLOT_X[-1] + 3
    z0, z1 = PARK_ROW_Z[0] - 6, PARK_ROW_Z[-1] + 5
    park = ((x0 + x1) / 2, (z0 + z1) / 2)
    size = (x1 - x0, z1 - z0)
    return node("NavOutdoor", children=[
        nav_surface("Road", 1, (ROAD_X, 5), (8, 190)),
        nav_surface("ParkEntry", 1, (-48.5, 12), (13, 40)),
        nav_surface("CarPark", 1, park, size),
        nav_surface("ServiceRoad", 1, (-33, 71), (58, 6)),
        nav_surface("BayLane", 1, (-8, 46), (10, 52)),
        # The bays themselves: a truck reverses onto the pad and drives off from there.
        nav_surface("Bay_0", 1, (-3.5, BAY_Z[0]), (7, 6)),
        nav_surface("Bay_1", 1, (-3.5, BAY_Z[1]), (7, 6)),
        nav_surface("ParkWalk", 0, park, size),
        nav_surface("Sidewalk", 0, ((x1 + 0.5) / 2, -2), (0.5 - x1, 5)),
        nav_obstacle("Barrier", (-45.5, -7), (1.0, 1.0))])


def outdoors():
    return node("Outdoors", children=[
        part("Grass", "Plane", [0, 0, 5], [420, 0, 420], GRASS),
        trees(), road(), car_park(), bays(), ground_nav()])
