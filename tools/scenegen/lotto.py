"""The lotto stage (with its ball machine) and the plot it rises from."""
from common import layer
from layout import *
import math

from shapes import node, part, rbox, nav_obstacle

BALL_COLORS = ["#E53935", "#FFCA28", "#42A5F5", "#66BB6A", "#AB47BC", "#FF7043", "#26C6DA",
               "#EC407A", "#FFEE58", "#8D6E63"]


def ball_machine():
    """The glass dome on its stand: ten balls at rest on the cage floor, an eight-sided cage
    that keeps them in while the blower kicks them up, and the chute path a drawn ball flies.
    The balls are dynamic bodies on layer 13 (the blower's layer); the machine freezes them
    itself while the tutorial hides the stage."""
    floor_top, ball_r = 0.6, 0.2
    balls = []
    for i, color in enumerate(BALL_COLORS):
        # Two rings on the floor, so they touch nothing when they settle.
        ring, k = (0.22, i) if i < 3 else (0.52, i - 3)
        count = 3 if i < 3 else 7
        a = 2 * math.pi * k / count + (0.5 if i < 3 else 0)
        balls.append(node("Ball_%d" % i, layer=13,
                          pos=[ring * math.cos(a), floor_top + ball_r + 0.005, ring * math.sin(a)],
                          comps=[
            {"type": "MeshRenderer", "mesh": "Sphere", "size": [0.4, 0.4, 0.4], "color": color},
            {"type": "SphereCollider", "radius": ball_r, "restitution": 0.6},
            {"type": "RigidBody", "mass": 0.1}]))
    cage = [node("Floor", layer=13, pos=[0, floor_top - 0.1, 0],
                 comps=[{"type": "BoxCollider", "size": [1.9, 0.2, 1.9]}])]
    for k in range(8):
        a = k * 45
        x, z = 0.85 * math.sin(math.radians(a)), 0.85 * math.cos(math.radians(a))
        cage.append(node("Side_%d" % k, layer=13, pos=[x, 1.45, z], rot=[0, a, 0],
                         comps=[{"type": "BoxCollider", "size": [0.75, 1.9, 0.2]}]))
    cage.append(node("Lid", layer=13, pos=[0, 2.35, 0],
                     comps=[{"type": "BoxCollider", "size": [1.9, 0.2, 1.9]}]))
    paths = [node("Path_%d" % k, pos=p) for k, p in enumerate(
        [[0, 2.9, 0], [1.3, 3.3, 0.2], [2.4, 2.4, 0.4], [3.0, 1.6, 0.6]])]
    return node("BallMachine", pos=[0, 1.0, 0.5], comps=[{"type": "BallMachine"}], children=[
        part("Stand", "Cylinder", [0, 0.3, 0], [2.6, 0.6, 2.6], LOTTO_GOLD),
        node("Dome", children=[{"name": "Glass", "position": [0, 1.45, 0], "components": [
            {"type": "MeshRenderer", "mesh": "Sphere", "size": [2.3, 2.3, 2.3],
             "color": "#E1F5FE55", "castShadows": False}]}]),
        rbox("Chute", [2.2, 1.2, 0.4], [2.0, 0.3, 0.5], LOTTO_GOLD, 0.1),
        node("Balls", children=balls), node("Bowl", children=cage),
        node("Paths", children=paths),
        # The blower kicks balls only in the lower half of the dome, so they rise through it,
        # fly, and fall back into it: a tumble rather than a crowd under the lid.
        node("WindTool", pos=[0, floor_top, 0], children=[
            part("Blower", "Cylinder", [0, 0, 0], [0.8, 0.12, 0.8], ORANGE, static=False)],
             comps=[{"type": "WindTool", "Power": 0.035},
                    {"type": "BoxCollider", "size": [1.7, 0.8, 1.7], "center": [0, 0.4, 0],
                     "isTrigger": True}])])


def start_button():
    """The world button at the stage (UILotto): green "Start" while no draw runs, grey with
    the time left while one does."""
    def widget(name, size, pos=(0, 0), anchor="center", comps=(), children=None, active=None):
        return node(name, pos=[pos[0], pos[1], 0], active=active, children=children, comps=[
            {"type": "RectTransform", "anchor": anchor, "size": list(size)}] + list(comps))
    return node("UILotto", pos=[-3.6, 3.4, -3.6], comps=[
        {"type": "RectTransform", "size": [260, 130], "pivot": [0.5, 0]},
        {"type": "Canvas", "mode": "world", "pixelScale": 0.8},
        {"type": "UILotto"}], children=[
        widget("bntLottoStage", [240, 112], comps=[{"type": "Button", "sink": 6}], children=[
            widget("imgLottoStage", [240, 112], comps=[{"type": "Image", "color": "#43A047"}]),
            widget("rtStart", [220, 90], children=[
                widget("Label", [220, 90], comps=[{
                    "type": "Text", "key": "UI_Start", "size": 50, "color": "#FFFFFF",
                    "outline": "#1B5E20", "outlineWidth": 4, "wrap": False}])]),
            widget("texLottoStageTime", [220, 90], active=False, comps=[{
                "type": "Text", "text": "05:00", "size": 50, "color": "#FFFFFF",
                "outline": "#37474F", "outlineWidth": 4, "wrap": False}])])])


def stage():
    bulbs = []
    for k in range(12):
        a = k * math.pi * 2 / 12
        bulbs.append(part("Bulb_%d" % k, "Sphere", [5.2 * math.cos(a), 1.05, 5.2 * math.sin(a)],
                          [0.35, 0.35, 0.35], "#FFF59D"))
    return node("LottoStage", pos=[LOTTO[0], 0, LOTTO[1]], children=[
        part("Base", "Cylinder", [0, 0.45, 0], [11.5, 0.7, 11.5], PURPLE),
        part("Rim", "Cylinder", [0, 0.85, 0], [11.8, 0.14, 11.8], LOTTO_GOLD),
        part("Top", "Cylinder", [0, 0.95, 0], [10.6, 0.08, 10.6], "#9575CD"),
        node("Bulbs", children=bulbs),
        rbox("Screen", [0, 3.2, 4.6], [6, 3.2, 0.4], "#311B92", 0.2, children=[
            rbox("Face", [0, 0, -0.22], [5.2, 2.5, 0.05], "#4FC3F7", 0.05)]),
        rbox("Sign", [0, 5.2, 4.6], [4.4, 0.9, 0.5], LOTTO_GOLD, 0.2),
        # A gold coin with a ribbon over the stage while a prize waits (LotttoReward); the
        # marker faces the camera, so the coin is modelled facing it.
        node("LottoReward", pos=[0, 6.6, 0], comps=[{"type": "LotttoReward"}], children=[
            node("Reward", active=False, children=[
                part("Coin", "Cylinder", [0, 0, 0], [1.4, 0.25, 1.4], LOTTO_GOLD,
                     rot=[90, 0, 0], static=False),
                part("Face", "Cylinder", [0, 0, -0.14], [1.0, 0.05, 1.0], "#FFE082",
                     rot=[90, 0, 0], static=False),
                rbox("RibbonL", [-0.35, -0.95, 0.05], [0.3, 0.8, 0.06], LOTTO_RED, 0.03,
                     rot=[0, 0, -15], static=False),
                rbox("RibbonR", [0.35, -0.95, 0.05], [0.3, 0.8, 0.06], LOTTO_RED, 0.03,
                     rot=[0, 0, 15], static=False)])]),
        ball_machine(),
        start_button(),
        nav_obstacle("Nav", (0, 0), (11, 11)),
        layer("LottoStage", "乐透台", 1, [0, 1.5, 0], [11.5, 3, 11.5])])


def placeholder():
    posts = []
    for k, (x, z) in enumerate([(-5, -5), (5, -5), (5, 5), (-5, 5)]):
        posts.append(part("Post_%d" % k, "Cylinder", [x, 0.6, z], [0.4, 1.2, 0.4], ORANGE))
    return node("LottoUnlock", pos=[LOTTO[0], 0, LOTTO[1]], active=False, children=posts + [
        rbox("Plot", [0, 0.25, 0], [10, 0.1, 10], "#D7CCC8", 0.1),
        rbox("RopeN", [0, 1.0, 5], [10, 0.15, 0.15], LOTTO_RED, 0.07),
        rbox("RopeS", [0, 1.0, -5], [10, 0.15, 0.15], LOTTO_RED, 0.07),
        rbox("RopeE", [5, 1.0, 0], [0.15, 0.15, 10], LOTTO_RED, 0.07),
        rbox("RopeW", [-5, 1.0, 0], [0.15, 0.15, 10], LOTTO_RED, 0.07),
        rbox("Sign", [0, 1.8, 0], [2.4, 1.6, 0.3], PURPLE, 0.2),
        nav_obstacle("Nav", (0, 0), (10, 10))])


def lotto():
    return node("Lotto", children=[placeholder(), node("LottoHolder", children=[stage()])])
