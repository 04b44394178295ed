"""Components of the customer and rich-man templates (template name -> component list), and
the customer's head bubble."""
from shapes import node

# The bubble is a world canvas over the head, in bubble units: at the game's usual zoom
# (orthographic size 20) one unit is PIXEL_SCALE reference pixels, and it grows and shrinks with
# the zoom like the customer it belongs to. HeadTips dresses the images from the main atlas (the
# bar, the pill, the coin, the star and the faces); the colours here show where it has none.
PIXEL_SCALE, ZOOM_REFERENCE = 0.55, 20
OUTLINE = "#3E2723"


def widget(name, size, pos=(0, 0), anchor="bottom", comps=(), children=None, active=None):
    return node(name, pos=[pos[0], pos[1], 0], active=active, children=children, comps=[
        {"type": "RectTransform", "anchor": anchor, "size": list(size)}] + list(comps))


def image(color, **kw):
    c = {"type": "Image", "color": color, "raycastTarget": False}
    c.update(kw)
    return c


def text(value, size, color, outline=OUTLINE, **kw):
    c = {"type": "Text", "text": value, "size": size, "color": color, "outline": outline,
         "outlineWidth": 4, "wrap": False}
    c.update(kw)
    return c


def head_bubble():
    progress = widget("Progress", [150, 34], active=False, comps=[image("#4A3F5C")], children=[
        widget("Fill", [138, 22], anchor="center", comps=[
            image("#66BB6A", imageType="filled", fillMethod="horizontal", fillAmount=0)])])
    # The face is a speech bubble with the emoji drawn in; "Pop" is what springs in.
    emoji = widget("Emoji", [120, 130], pos=(0, 44), active=False, children=[
        widget("Pop", [0, 0], anchor="stretch", children=[
            widget("Face", [0, 0], anchor="stretch", comps=[image("#FFFFFF")])])])
    msg = widget("Msg", [240, 72], pos=(0, 44), active=False, comps=[image("#4A3F5C")],
                 children=[
        widget("Coin", [58, 58], pos=(10, 0), anchor="left", comps=[image(GOLD_COIN)]),
        widget("Txt", [164, 64], pos=(-8, 0), anchor="right",
               comps=[text("+0", 42, "#FFE082")])])
    # The prestige gain floats up out of the head and fades: HeadTips moves "Txt" and fades
    # the whole bubble.
    prestige = widget("Prestige", [180, 70], pos=(0, 60), active=False, comps=[
        {"type": "FadeGroup", "blocksRaycasts": False}], children=[
        widget("Txt", [110, 64], pos=(33, -15), anchor="center",
               comps=[text("+1", 48, "#FFFFFF", "#6A1B9A", align="left")], children=[
            widget("Star", [62, 62], pos=(-66, 0), anchor="left", comps=[image("#FFCA28")])])])
    return node("Bubble", pos=[0, 2.6, 0], comps=[
        {"type": "RectTransform", "size": [220, 220], "pivot": [0.5, 0]},
        {"type": "Canvas", "mode": "world", "pixelScale": PIXEL_SCALE,
         "zoomReference": ZOOM_REFERENCE},
        # Bubbles never take a tap from the world below them.
        {"type": "FadeGroup", "blocksRaycasts": False},
        {"type": "HeadTips"}], children=[progress, emoji, msg, prestige])


GOLD_COIN = "#FFC107"

WALKER = {"type": "NavAgent", "speed": 2.5, "radius": 0.35, "height": 1.8, "acceleration": 12,
          "arriveDistance": 0.15}

COMPONENTS = {
    "NPC": [dict(WALKER), {"type": "BehaviorTree", "tree": "Customer"},
            {"type": "NPC", "MoveSpeed": 2.5}],
    "RichMan": [dict(WALKER), {"type": "BehaviorTree", "tree": "RichMan"},
                {"type": "RichMan", "MoveSpeed": 2.5}],
}
# The cards a customer holds come back to their pools.
for n in range(1, 7):
    COMPONENTS["ScratchcardH_%d" % n] = [{"type": "HoldCard"}]
