"""The object templates behind every pool."""
import json
import os

from agents import attach
from anim import animator, bob, clip, key, pulse, spin, track
from layout import GOLD, VEHICLE_LAYER
from shapes import node, part, rbox

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "..", "assets", "JsonData")

SKIN = ["#FFE0BD", "#F1C27D", "#E0AC69", "#C68642", "#8D5524"]
OUTFITS = ["#FF7A59", "#26A69A", "#F5B971", "#8EC9F0", "#A5D66F", "#F7D154", "#F48FB1",
           "#B39DDB", "#FFAB91", "#42A5F5", "#EF5350", "#66BB6A", "#AB47BC"]
HAIR = ["#3E2723", "#5D4037", "#212121", "#FFB74D", "#8D6E63"]
CAR_COLORS = ["#FF6F61", "#4FC3F7", "#FFD54F", "#81C784", "#BA68C8", "#FF8A65", "#F06292"]


def d(o):
    return [o, o, o]


def person_body(name, outfit, skin, hair, active, extras=()):
    return node(name, active=active, children=[
        part("Legs", "Capsule", [0, 0.45, 0], [0.5, 0.9, 0.4], "#455A64", static=False),
        part("Torso", "Capsule", [0, 1.05, 0], [0.72, 1.0, 0.55], outfit, static=False),
        part("Head", "Sphere", [0, 1.78, 0], d(0.56), skin, static=False),
        part("Hair", "Sphere", [0, 1.92, -0.05], [0.6, 0.36, 0.6], hair, static=False),
    ] + list(extras))


PEOPLE_CLIPS = [
    ("idle", 1.4, 0.04, 0, 0), ("walk", 0.5, 0.12, 4, 4), ("run", 0.32, 0.18, 12, 3),
    ("push", 0.6, 0.08, 16, 2), ("wait", 2.0, 0.03, 0, 3), ("idleHold", 1.4, 0.04, 0, 0),
    ("walkHold", 0.5, 0.1, 3, 3), ("walkHold_1", 0.55, 0.1, 6, 2),
    ("walkScrape", 0.6, 0.08, 10, 2), ("lotto", 0.35, 0.2, 0, 8)]


def people_animator(path="Modles"):
    clips = [bob(path, n, p, h, lean=l, sway=s) for n, p, h, l, s in PEOPLE_CLIPS]
    clips += [clip("jump", 0.6, False, [track(path, "position", [
                  key(0, [0, 0, 0]), key(0.3, [0, 0.9, 0]), key(0.6, [0, 0, 0])])]),
              clip("sit", 1.0, True, [track(path, "position", [
                  key(0, [0, -0.35, 0]), key(1.0, [0, -0.35, 0])])]),
              clip("dance", 1.2, True, [
                  track(path, "rotation", [key(0, [0, 0, 0]), key(0.6, [0, 180, 8]),
                                           key(1.2, [0, 360, 0])]),
                  track(path, "position", [key(0, [0, 0, 0]), key(0.3, [0, 0.25, 0]),
                                           key(0.6, [0, 0, 0]), key(0.9, [0, 0.25, 0]),
                                           key(1.2, [0, 0, 0])])])]
    return animator(clips, "idle")


def card(name, color, size=(0.5, 0.04, 0.7)):
    return rbox(name, [0, 0, 0], list(size), color, 0.03, static=False)


def npc():
    bodies = [node("Shadow", children=[
        part("Disc", "Cylinder", [0, 0.02, 0], [0.9, 0.02, 0.9], "#00000055", static=False,
             shadows=False)])]
    for i, outfit in enumerate(OUTFITS):
        bodies.append(person_body("Body_%d" % (i + 1), outfit, SKIN[i % 5], HAIR[i % 5],
                                  i == 0))
    bodies.append(person_body("VIP", GOLD, SKIN[0], "#212121", False, extras=[
        rbox("Glasses", [0, 1.8, 0.27], [0.5, 0.12, 0.08], "#111111", 0.03, static=False),
        part("Bow", "Sphere", [0, 1.45, 0.28], [0.22, 0.12, 0.1], "#B71C1C", static=False)]))
    # The customer puts the cards it buys into its hands (pooled ScratchcardH models).
    hold = node("Hold", pos=[0.3, 1.05, 0.35], rot=[60, 0, 0], active=False)
    scrape = node("Scrape", pos=[0, 1.2, 0.4], rot=[50, 0, 0], active=False, children=[
        part("Coin", "Cylinder", [0.15, 0.05, 0.1], [0.18, 0.03, 0.18], GOLD, static=False)])
    win = node("WinTicket", pos=[0, 2.7, 0], active=False, children=[
        card("Ticket", "#FFC107", (0.7, 0.05, 0.5)),
        part("Shine", "Sphere", [0, 0.02, 0], [0.3, 0.06, 0.3], "#FFF59D", static=False)])
    medal = node("Medal", pos=[0, 1.3, 0.3], active=False, children=[
        part("Disc", "Cylinder", [0, 0, 0], [0.3, 0.05, 0.3], GOLD, static=False,
             rot=[90, 0, 0])])
    from agents_customers import head_bubble
    bubble = head_bubble()
    return node("NPC", tag="NPC", children=[
        node("Modles", children=bodies), hold, scrape, win, medal, bubble],
        comps=[people_animator()])


def car_body(i, color):
    return node("Body_%d" % (i + 1), active=(i == 0), children=[
        rbox("Chassis", [0, 0.75, 0], [1.9, 0.8, 3.8], color, 0.3, static=False),
        rbox("Cabin", [0, 1.45, -0.2], [1.6, 0.7, 2.0], color, 0.3, static=False),
        rbox("Glass", [0, 1.47, -0.2], [1.64, 0.5, 1.8], "#B3E5FC", 0.2, static=False),
        rbox("LightL", [-0.6, 0.85, 1.9], [0.35, 0.2, 0.06], "#FFF59D", 0.05, static=False),
        rbox("LightR", [0.6, 0.85, 1.9], [0.35, 0.2, 0.06], "#FFF59D", 0.05, static=False)])


def wheel(name, x, z):
    # The spinning node carries no rotation of its own, so a spin clip keeps the tyre upright.
    return node(name, pos=[x, 0.4, z], children=[
        part("Tyre", "Cylinder", [0, 0, 0], [0.8, 0.4, 0.8], "#263238", static=False,
             rot=[0, 0, 90]),
        part("Hub", "Cylinder", [0, 0, 0], [0.4, 0.42, 0.4], "#CFD8DC", static=False,
             rot=[0, 0, 90])])


def car():
    wheels = [wheel("W_%d" % k, x, z) for k, (x, z) in
              enumerate([(-0.95, 1.2), (0.95, 1.2), (-0.95, -1.2), (0.95, -1.2)])]
    model = [node("Shadow", children=[rbox("Pad", [0, 0.03, 0], [2.1, 0.02, 4.0], "#00000040",
                                           0.3, static=False, shadows=False)]),
             node("Wheels", children=wheels)]
    model += [car_body(i, c) for i, c in enumerate(CAR_COLORS)]
    exhaust = node("Exhaust", pos=[0.6, 0.4, -2.0], rot=[-90, 0, 0], comps=[{
        "type": "ParticleSystem", "looping": True, "playOnAwake": False, "rate": 6,
        "lifetime": [0.5, 0.8], "speed": [0.5, 1.0], "size": [0.2, 0.4],
        "startColor": "#ECEFF1CC", "endColor": "#FFFFFF00", "endSize": 2.0, "space": "World"}])
    return node("Car", tag="Car", layer=VEHICLE_LAYER, children=[node("Modle", children=model), exhaust], comps=[
        animator([bob("Modle", "run", 0.3, 0.04), bob("Modle", "idle", 2.0, 0.01),
                  spin("Wheel", ["Modle/Wheels/W_%d" % k for k in range(4)], 0.5, 0)], "idle"),
        {"type": "BoxCollider", "center": [0, 1, 0], "size": [2, 2, 4], "isTrigger": True},
        {"type": "RigidBody", "isKinematic": True, "useGravity": False}])


def staff(name):
    return node(name, children=[person_body("Body", "#1E88E5", SKIN[1], HAIR[0], True, extras=[
        part("Cap", "Sphere", [0, 2.02, 0.05], [0.62, 0.22, 0.66], "#FFC107", static=False)])])


def cart():
    colors = ["#43A047", "#E53935", "#A1887F", "#3949AB", "#AD1457", "#2E7D32"]
    cards = [node("Card_%d" % (k + 1), pos=[-0.45 + 0.45 * (k % 3), 1.2, 0.9 + 0.5 * (k // 3)],
                  active=False, children=[rbox("Stack", [0, 0, 0], [0.4, 0.3, 0.45], c, 0.05,
                                               static=False)])
             for k, c in enumerate(colors)]
    push = node("PushCar", pos=[0, 0, 1.2], active=False, children=[
        rbox("Tray", [0, 0.85, 0], [1.3, 0.2, 1.6], "#90A4AE", 0.08, static=False),
        rbox("Handle", [0, 1.3, -0.85], [1.2, 0.12, 0.12], "#FF8A3D", 0.05, static=False),
        wheel("WFL", -0.55, 0.6), wheel("WFR", 0.55, 0.6),
        wheel("WBL", -0.55, -0.6), wheel("WBR", 0.55, -0.6)])
    box = node("CardBox", pos=[0, 1.25, 1.2], active=False, children=[
        rbox("Carton", [0, 0, 0], [1.0, 0.6, 1.2], "#D7A86E", 0.08, static=False)])
    return node("Cart", tag="Cart", layer=VEHICLE_LAYER, children=[
        node("Modles", children=[staff("Staff")]), node("Cards", children=cards), push, box],
        comps=[people_animator(), {"type": "BoxCollider", "center": [0, 1, 0.6],
                                   "size": [1.4, 2, 2.6], "isTrigger": True},
               {"type": "RigidBody", "isKinematic": True, "useGravity": False}])


def paper_car():
    rolls = [part("Roll_%d" % k, "Cylinder", [-0.45 + 0.9 * (k % 2), 1.9, -0.4 - 1.0 * (k // 2)],
                  [0.8, 0.9, 0.8], "#B39DDB", static=False) for k in range(6)]
    wheels = [wheel("W_%d" % k, x, z) for k, (x, z) in
              enumerate([(-1.05, 1.6), (1.05, 1.6), (-1.05, -1.4), (1.05, -1.4)])]
    return node("PaperCar", tag="PaperCar", layer=VEHICLE_LAYER, children=[node("Modle", children=[
        rbox("Cab", [0, 1.3, 1.7], [2.1, 1.8, 1.6], "#FF7043", 0.3, static=False),
        rbox("Glass", [0, 1.7, 2.45], [1.8, 0.7, 0.1], "#B3E5FC", 0.05, static=False),
        rbox("Bed", [0, 0.95, -0.9], [2.2, 0.5, 3.6], "#455A64", 0.15, static=False),
        node("Wheels", children=wheels), node("Rolls", children=rolls)])],
        comps=[animator([bob("Modle", "run", 0.3, 0.04), bob("Modle", "idle", 2.0, 0.01)],
                        "idle")])


def paper_roll(name, side):
    variants = [node("Paper_%d" % k, active=False, children=[
        part("Roll", "Cylinder", [0, 0, 0], [1.4, 1.6, 1.4], c, static=False, rot=[90, 0, 0]),
        part("Core", "Cylinder", [0, 0, 0], [0.5, 1.7, 0.5], "#7E57C2", static=False,
             rot=[90, 0, 0])]) for k, c in enumerate(
        ["#B39DDB", "#D1C4E9", "#9575CD", "#B39DDB", "#D1C4E9", "#9575CD"])]
    # Delivery: from the truck's bed over the wall onto the machine; feeding: onto the line.
    paper = clip("Paper", 6.0, False, [track("Holder", "position", [
        key(0, [-6 * side, 1.5, 0]), key(2.5, [-3 * side, 3.5, 0]), key(4.0, [0, 1.9, 0]),
        key(6.0, [0, 1.9, 0])])])
    out = clip("PaperOut", 2.0, False, [
        track("Holder", "position", [key(0, [0, 1.9, 0]), key(1.2, [2.5 * side, 1.6, 0]),
                                     key(2.0, [4.5 * side, 1.0, 0])]),
        track("Holder", "scale", [key(0, 1), key(1.6, 0.9), key(2.0, 0.2)])])
    return node(name, children=[node("Holder", pos=[0, 1.9, 0], children=variants)],
                comps=[animator([paper, out], "Paper")])


def scratchcard_make():
    length = 850 / 30.0
    root = node("Root", children=[
        rbox("Modle_1", [0, 0, 0], [1.2, 0.06, 0.8], "#FFFFFF", 0.03, static=False),
        rbox("Modle_2", [0, 0.01, 0], [1.2, 0.07, 0.8], "#FFFFFF", 0.03, static=False,
             active=False)])
    move = clip("ScratchcardMake", length, False, [track("Root", "position", [
        key(0, [0, 0, 0]), key(length, [30, 0, 0])])])
    return node("ScratchcardMake", children=[root], comps=[animator([move], "ScratchcardMake")])


def face(name, held, motif_color):
    s = 0.55 if held else 1.0
    return node(name, children=[
        node("Face", children=[
            # The face loads "Mat_Card" itself and tints this renderer's material.
            rbox("Card", [0, 0, 0], [1.2 * s, 0.05, 0.8 * s], "#FFFFFF", 0.03, static=False),
            rbox("Window", [0.15 * s, 0.03, 0], [0.6 * s, 0.02, 0.5 * s], "#CFD8DC", 0.02,
                 static=False),
            part("Motif", "Sphere", [-0.38 * s, 0.04, 0], [0.28 * s, 0.04, 0.28 * s], motif_color,
                 static=False)])])


def card_faces():
    cards = json.load(open(os.path.join(DATA, "Scratchcard.json"), encoding="utf-8"))
    out = {}
    for c in cards:
        name = c["PipelineName"]
        if name in out:
            continue
        out[name] = face(name, False, c["OutDyeColor"])
        held = name.replace("L", "H")
        out[held] = face(held, True, c["OutDyeColor"])
    return out


def rich_man():
    body = person_body("Body", GOLD, SKIN[0], "#212121", True, extras=[
        rbox("Glasses", [0, 1.8, 0.27], [0.5, 0.12, 0.08], "#111111", 0.03, static=False),
        part("Hat", "Cylinder", [0, 2.15, 0], [0.5, 0.4, 0.5], "#212121", static=False),
        part("Brim", "Cylinder", [0, 1.98, 0], [0.8, 0.05, 0.8], "#212121", static=False),
        part("Chain", "Cylinder", [0, 1.35, 0.26], [0.4, 0.05, 0.05], "#FFF176", static=False)])
    return node("RichMan", tag="RichMan", children=[node("Modles", children=[body])],
                comps=[people_animator(), {"type": "SphereCollider", "center": [0, 1, 0],
                                           "radius": 1.0, "isTrigger": True}])


def unlock_ui():
    """The price button over the next building: a world canvas the same size on screen at any
    zoom. UnlockWorldUI finds "bntUnlocked", "imgUnlocked" and "texPrice", sets the green or grey
    button picture and dresses the coin and the lock from the main atlas."""
    def widget(name, size, pos=(0, 0), anchor="center", comps=(), children=None):
        return node(name, pos=[pos[0], pos[1], 0], children=children, comps=[
            {"type": "RectTransform", "anchor": anchor, "size": list(size)}] + list(comps))
    price = {"type": "Text", "text": "0", "size": 50, "color": "#FFFFFF", "outline": "#263238",
             "outlineWidth": 4, "wrap": False, "align": "left"}
    button = widget("bntUnlocked", [240, 112], comps=[{"type": "Button", "sink": 6}], children=[
        widget("imgUnlocked", [240, 112], comps=[{"type": "Image", "color": "#43A047"}]),
        widget("imgCoin", [64, 64], pos=(24, 5), anchor="left",
               comps=[{"type": "Image", "color": GOLD, "raycastTarget": False}]),
        widget("texPrice", [140, 80], pos=(92, 5), anchor="left", comps=[price]),
        widget("imgLock", [54, 54], pos=(-10, 14), anchor="topLeft",
               comps=[{"type": "Image", "color": GOLD, "raycastTarget": False}])])
    return node("UnlockWorldUI", children=[button], comps=[
        {"type": "RectTransform", "size": [260, 140], "pivot": [0.5, 0]},
        {"type": "Canvas", "mode": "world", "pixelScale": 0.8}])


def reward_icon(name, sprite):
    """One icon of the reward fly-in: it bursts from the middle of the screen and flies to the
    HUD's money or diamond pill (core/RewardFlyIn.h). Taps go through it."""
    return node(name, comps=[
        {"type": "RectTransform", "anchor": "center", "size": [96, 96]},
        {"type": "Image", "sprite": "MainUIAtlas/" + sprite, "raycastTarget": False},
        {"type": "RewardIcon"}])


def templates():
    t = {"NPC": npc(), "Car": car(), "Cart": cart(), "PaperCar": paper_car(),
         "PaperLeft": paper_roll("PaperLeft", -1), "PaperRight": paper_roll("PaperRight", 1),
         "ScratchcardMake": scratchcard_make(), "RichMan": rich_man(),
         "UnlockWorldUI": unlock_ui(), "TX_AddMoney": reward_icon("TX_AddMoney", "Img_zy_flyCoin"),
         "TX_AddDiamond": reward_icon("TX_AddDiamond", "Img_zy_flyDiamond")}
    t.update(card_faces())
    return attach(t)
