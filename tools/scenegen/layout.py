"""Where everything stands. One unit is about a metre; +x east, +z north; the camera looks
from the south-west, so the car park is at the bottom left of the screen."""

# Palette.
GRASS, GRASS_DARK = "#8BC34A", "#6FA33A"
ROAD, ROAD_EDGE, PAINT = "#5D6470", "#4A505B", "#F4F4F4"
TREE_A, TREE_B, TRUNK = "#4CAF50", "#2E7D32", "#8D6E63"
TILE_A, TILE_B, WALL, TRIM = "#F3E6CF", "#EAD9BD", "#FFFFFF", "#FF7A59"
FACTORY_FLOOR, FACTORY_BASE = "#CFD8E3", "#B0BCCB"
TEAL, ORANGE, HAZARD, GOLD = "#26A69A", "#FF8A3D", "#FFD54F", "#FFC107"
WOOD, LOTTO_RED = "#C98B5B", "#E53935"
PURPLE, LOTTO_GOLD = "#7E57C2", "#FFCA28"
FOOD_COLORS = ["#FFAB91", "#B39DDB", "#F5B971", "#8EC9F0", "#A5D66F", "#F7D154", "#F48FB1"]

# Food_1 .. Food_7: the scene object's name and the interaction point (Food_1, the snack
# area, has none: customers buy snacks from the shelf front).
FOOD_AREAS = ["零食区", "卷纸区", "面包区", "牛奶区", "水果区", "薯片区", "饮料区"]
FOOD_POINTS = [None, "卷纸区交互点", "面包区交互点", "牛奶交互点", "水果区交互点",
               "薯片交互点", "饮料区交互点"]

CASHIER_DESKS = 4  # Office_4's MaxLevel + 1
LINES = 6
COUNTERS = 6
PARK_ROWS, PARK_SLOTS = 5, 6
WANDER_POINTS = 38  # 顾客路径_0 (the door) .. 顾客路径_37

# Buildings -------------------------------------------------------------------------------
SALES = (0.0, -40.0, 44.0, 14.0)     # x0, z0, x1, z1 of the sales floor
FACTORY = (0.0, 20.0, 44.0, 64.0)
LANE = (44.0, -40.0, 50.0, 64.0)     # the cart lane along the east side
OFFICE = (50.0, -8.0, 62.0, 8.0)
DOOR_Z = (-4.0, 0.0)                 # the shop door's gap in the west wall
OFFICE_DOOR_Z = (-1.6, 1.6)
LINE_Z = [24.0, 31.0, 38.0, 46.0, 53.0, 60.0]
EXTEND_WALL_Z = 42.0                 # lines 3.. stand behind it until bought
LINE_X = (9.0, 39.0)
COUNTER_Z = [-32.0 + 8.4 * i for i in range(COUNTERS)]
COUNTER_X = 33.5
# The counters' front: desks and shelves behind it are the staff's side, off the customers'
# floor, so a walk between two counters never finds its way into the dead ends back there.
COUNTER_FRONT = COUNTER_X - 1.4
SHELF_X = 39.5
FOOD_X = [3.2 + 4.2 * i for i in range(7)]
FOOD_Z = -37.5
CASHIER_Z = [3.0, 6.5, 10.0, 13.5][:CASHIER_DESKS]
CASHIER_X = 4.0
LOTTO = (18.0, -16.0)                # stage centre
PRIZE = (25.0, 8.0)
ROAD_X = -58.0
PARK_ROW_Z = [-2.0 + 7.5 * r for r in range(PARK_ROWS)]
PARK_SLOT_X = [-40.0 + 4.6 * o for o in range(PARK_SLOTS)]
BAY_Z = [31.0, 53.0]                 # the paper machines' truck bays
# Physics layers (src/world/ShopLayers.h): vehicles meet only the sensors watching for them.
VEHICLE_LAYER, SENSOR_LAYER, BUILDING_LAYER = 8, 9, 11
BOARD_POS = [(-5.0, 0.0, 0.0), (-5.0, 0.0, 16.0), (-5.0, 0.0, 27.5)]

# The camera looks down 50 degrees, turned 45; it stands this far back from what it looks at
# so that it is 30 above the ground (the follow height).
LOW_WALL = 0.9  # height of the walls facing the camera

CAMERA_BACK = (-17.8, 30.0, -17.8)


def camera_at(x, z):
    return [x + CAMERA_BACK[0], CAMERA_BACK[1], z + CAMERA_BACK[2]]
