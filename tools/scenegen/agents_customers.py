"""Components of the customer and rich-man templates (template name -> component list), and
the customer's head bubble."""
from shapes import node, part, rbox

# The bubble is laid out in bubble units: HeadTips scales it by 0.015 to face the camera.
WHITE = "#FFFFFF"
FACES = {"emoji1": "#FFD54F", "emoji2": "#FFB74D", "emoji3": "#EF5350", "emoji4": "#64B5F6",
         "emoji5": "#9575CD"}


def face(name, color, happy):
    mouth_y = -6 if happy else -8
    return node(name, active=False, children=[
        part("Face", "Sphere", [0, 0, 0], [30, 30, 4], color, static=False),
        part("EyeL", "Sphere", [-6, 4, -2.5], [4, 5, 2], "#3E2723", static=False),
        part("EyeR", "Sphere", [6, 4, -2.5], [4, 5, 2], "#3E2723", static=False),
        rbox("Mouth", [0, mouth_y, -2.5], [12 if happy else 9, 2.5, 2], "#3E2723", 1,
             static=False)])


def head_bubble():
    progress = node("Progress", active=False, children=[
        rbox("Back", [0, 0, 0], [64, 10, 2], "#37474F", 4, static=False),
        node("Fill", pos=[-30, 0, -1], children=[
            rbox("Bar", [30, 0, 0], [60, 7, 2], "#66BB6A", 3, static=False)])])
    emoji = node("Emoji", pos=[0, 30, 0], active=False, children=[
        rbox("Cloud", [0, 0, 1], [56, 42, 4], WHITE, 14, static=False),
        part("Tail", "Sphere", [-12, -24, 1], [10, 10, 4], WHITE, static=False)] + [
        face(name, color, name == "emoji1") for name, color in FACES.items()])
    msg = node("Msg", pos=[0, 30, 0], active=False, children=[
        part("Coin", "Cylinder", [0, 0, 0], [26, 4, 26], GOLD_COIN, static=False,
             rot=[90, 0, 0]),
        rbox("PlusH", [-22, 0, -1], [10, 3, 2], "#2E7D32", 1, static=False),
        rbox("PlusV", [-22, 0, -1], [3, 10, 2], "#2E7D32", 1, static=False)])
    prestige = node("Prestige", pos=[0, -15, 0], active=False, children=[
        part("Star", "Sphere", [0, 0, 0], [22, 22, 4], "#AB47BC", static=False),
        part("Shine", "Sphere", [0, 0, -2.5], [10, 10, 2], "#F3E5F5", static=False)])
    return node("Bubble", pos=[0, 2.6, 0], comps=[{"type": "HeadTips"}],
                children=[progress, emoji, msg, prestige])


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
