"""Every named place agents walk or drive to, and the curves cars and trucks reverse along."""
from layout import *
from shapes import node, marker, part, rbox


def blocked(x, z):
    """True where a wander point would stand inside furniture."""
    rects = [
        (CASHIER_X - 2.5, CASHIER_Z[0] - 2, 18, 15),          # desks and their queues
        (LOTTO[0] - 7, LOTTO[1] - 7, LOTTO[0] + 7, LOTTO[1] + 9),
        (PRIZE[0] - 4, PRIZE[1] - 4.5, PRIZE[0] + 4, PRIZE[1] + 3),
        (28.5, -40, 44, 14),                                  # counters and their shelves
        (0, -40, 31, -31.5),                                  # food stores
    ]
    return any(x0 <= x <= x1 and z0 <= z <= z1 for x0, z0, x1, z1 in rects)


def wander_points():
    spots = []
    for z in range(-28, 13, 4):
        for x in range(4, 29, 4):
            if not blocked(x, z):
                spots.append((x, z))
    assert len(spots) >= WANDER_POINTS - 2, len(spots)
    pts = [marker("顾客路径_0", [1.5, 0, -2.0]), marker("顾客路径_1", [4.0, 0, -2.0])]
    for i in range(2, WANDER_POINTS):
        x, z = spots[(i - 2) * len(spots) // (WANDER_POINTS - 2)]
        pts.append(marker("顾客路径_%d" % i, [x, 0, z]))
    return pts


def customer_points():
    pts = wander_points()
    for c in range(COUNTERS):
        for k in range(6):
            pts.append(marker("柜台_%d_%d" % (c + 1, k),
                              [COUNTER_X - 3.2 - (k % 2) * 1.2, 0, COUNTER_Z[c] - 2.5 + k]))
    for d in range(CASHIER_DESKS):
        z = CASHIER_Z[d]
        for k in range(5):
            pts.append(marker("排队_%d_%d" % (d + 1, k), [CASHIER_X + 3 + 1.4 * k, 0, z]))
        pts.append(marker("排队_%d_5" % (d + 1), [CASHIER_X + 3 + 1.4 * 5 + 1.2, 0, z]))
    pts.append(marker("排队退出点", [5.0, 0, -1.0]))
    for r in range(PARK_ROWS):
        for o in range(PARK_SLOTS):
            pts.append(marker("上车点_%d_%d" % (r + 1, o),
                              [PARK_SLOT_X[o] + 1.9, 0, PARK_ROW_Z[r] + 2.2]))
    for i, name in enumerate(FOOD_POINTS):
        if name:
            pts.append(marker(name, [FOOD_X[i], 0, FOOD_Z + 4.3]))
    pts += [marker("中奖点交互点", [PRIZE[0], 0, PRIZE[1] - 3.2]),
            marker("乐透台交互点", [LOTTO[0], 0, LOTTO[1] + 7.5]),
            marker("土豪跳舞点", [14.0, 0, 2.0]),
            marker("土豪消失点", [2.0, 0, -6.0])]
    return pts


def park_stop_x(slot):
    """Where a car stops in the aisle past its slot before swinging back into it. The car stands
    in the road's crowd there, so the point keeps to the car park's driving surface (it ends 3
    past the last slot): the last slot's car stops nearer."""
    return min(PARK_SLOT_X[slot] + 5.5, PARK_SLOT_X[-1] + 3 - 0.8)


def car_points():
    pts = [marker("车子出现点", [ROAD_X, 0, -85]), marker("车子消失点", [ROAD_X, 0, 95]),
           marker("车子检测点", [ROAD_X, 0, -14]), marker("车子路径_7", [-50, 0, -10])]
    for r in range(PARK_ROWS):
        z = PARK_ROW_Z[r] - 3.5
        pts.append(marker("车子中间点_%d" % (r + 1), [-48, 0, z]))
        for o in range(PARK_SLOTS):
            pts.append(marker("停车点_%d_%d" % (r + 1, o), [park_stop_x(o), 0, z]))
    pts += [marker("运纸车出现点", [ROAD_X, 0, 80]), marker("运纸车消失点", [ROAD_X, 0, 92])]
    for i, z in enumerate(BAY_Z):
        pts.append(marker("运纸车倒车点_%d" % i, [-8, 0, z + 7]))
    return pts


def cart_points():
    pts = [marker("流水线%d交互点" % (i + 1), [46.5, 0, LINE_Z[i]]) for i in range(LINES)]
    pts += [marker("柜台%d交互点" % (i + 1), [46.5, 0, COUNTER_Z[i]]) for i in range(COUNTERS)]
    show_hide = marker("员工车子显隐点", [55.0, 0, -4.0])
    show_hide["children"] = [parked_cart()]
    pts += [marker("等待点", [58.0, 0, 3.0]), show_hide]
    return pts


def parked_cart():
    """The push cart left at the staff cart point; hidden while the staff member pushes it."""
    wheels = [part("Wheel_%d" % k, "Cylinder", [x, 0.4, z], [0.8, 0.4, 0.8], "#263238",
                   static=False, rot=[0, 0, 90])
              for k, (x, z) in enumerate([(-0.55, 0.6), (0.55, 0.6), (-0.55, -0.6), (0.55, -0.6)])]
    return node("ParkedCart", pos=[1.2, 0, -1.2], children=[
        rbox("Tray", [0, 0.85, 0], [1.3, 0.2, 1.6], "#90A4AE", 0.08, static=False),
        rbox("Handle", [0, 1.3, -0.85], [1.2, 0.12, 0.12], "#FF8A3D", 0.05, static=False)]
        + wheels)


def curve(name, nodes):
    """A slot's or bay's four Bezier control nodes; ParkingPath samples the curve."""
    return node(name, comps=[{"type": "ParkingPath"}],
                children=[node("Node_%d" % i, pos=p) for i, p in enumerate(nodes)])


def paths():
    out = []
    for r in range(PARK_ROWS):
        z = PARK_ROW_Z[r]
        for o in range(PARK_SLOTS):
            x = PARK_SLOT_X[o]
            # From the aisle past the slot, swinging back into it.
            out.append(curve("ParkingPath_%d_%d" % (r + 1, o),
                             [[park_stop_x(o), 0, z - 3.5], [x + 1.0, 0, z - 3.5],
                              [x, 0, z - 2.0], [x, 0, z + 2.2]]))
    for i, z in enumerate(BAY_Z):
        out.append(curve("Backing_%d_%d" % (i, i),
                         [[-8, 0, z + 7], [-8, 0, z + 2], [-6, 0, z], [-2.2, 0, z]]))
    return node("ParkingPaths", children=out)


def points():
    return node("Points", comps=[{"type": "PointManager"}],
                children=customer_points() + car_points() + cart_points())
