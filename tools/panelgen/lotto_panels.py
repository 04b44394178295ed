#!/usr/bin/env python3
"""Writes the lotto stage's panel templates into assets/Panels:

    python3 tools/panelgen/lotto_panels.py

UIPowerBall (the draw: fee, dial, countdown, collect), UIPowerBallTip, UILottoStagePanel (the
two diamond tracks) and UILottoStageTipPanel. The lotto stage's colours are purple #7E57C2 and
gold #FFCA28; reference size 1080x1920.
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PURPLE, GOLD, INK, CAPTION = "#7E57C2", "#FFCA28", "#3D2466", "#7A6A93"

# The dial's segments: the house share and the pointer turns it answers for (degrees, 0 up,
# positive to the left). The pointer swings from +22 to -22, both ends included, so the outer
# segments reach a degree past them; the best share is in the middle.
SEGMENTS = [(30, 14, 23, "#9FA8DA"), (40, 8, 14, "#66BB6A"), (50, 3, 8, "#FF9800"),
            (70, -3, 3, GOLD), (50, -8, -3, "#FF9800"), (40, -14, -8, "#66BB6A"),
            (30, -23, -14, "#9FA8DA")]
DIAL_RADIUS = 400


def rect(anchor="center", size=(0, 0), pos=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchor": anchor, "size": list(size)}
    if pos != (0, 0):
        r["position"] = list(pos)
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def w(name, anchor="center", size=(0, 0), pos=(0, 0), comps=(), children=(), pivot=None,
      active=None, rot=None):
    n = {"name": name, "components": [rect(anchor, size, pos, pivot)] + list(comps)}
    if active is not None:
        n["active"] = active
    if rot is not None:
        n["rotation"] = [0, 0, rot]
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, color=None, sliced=False, ray=True):
    i = {"type": "Image"}
    if sprite:
        i["sprite"] = sprite
    if color:
        i["color"] = color
    if sliced:
        i["imageType"] = "sliced"
    if not ray:
        i["raycastTarget"] = False
    return i


def text(key=None, value=None, size=40, color=INK, outline=None, align=None, wrap=None):
    t = {"type": "Text", "size": size, "color": color}
    if key:
        t["key"] = key
    else:
        t["text"] = value
    if outline:
        t["outline"] = outline
        t["outlineWidth"] = 4
    if align:
        t["align"] = align
    if wrap is not None:
        t["wrap"] = wrap
    return t


def label(name, key=None, value=None, size=40, color=INK, pos=(0, 0), box=(600, 70), **kw):
    return w(name, size=box, pos=pos, comps=[text(key, value, size, color, **kw)])


def effect(name, size=(260, 260)):
    """A sparkle over a button that swells and fades at each press."""
    return w(name, size=size, active=False,
             comps=[image("CommonAtlas/Img_ty_sparkle", ray=False)])


def button(name, sprite, size, pos=(0, 0), children=(), anchor="center", kind="Button"):
    return w(name, anchor, size, pos, comps=[image(sprite, sliced=True), {"type": kind}],
             children=children)


def mask():
    return w("Mask", "stretch", comps=[image("CommonAtlas/Img_ty_mask", "#000000CC")])


def close_button():
    return w("bntClose", "topRight", (100, 106), (-30, -30), pivot=(0.5, 0.5),
             comps=[image("CommonAtlas/Bt_ty_close"), {"type": "Button"}])


def header(key, height=150):
    return w("Header", "topStretch", (0, height),
             comps=[image("CommonAtlas/Img_ty_header_purple", sliced=True)],
             children=[w("Title", "stretch", (-360, 0), (0, 6), comps=[
                 text(key, size=56, color="#FFFFFF", outline="#4527A0")])])


def round_help(name, anchor, pos):
    return w(name, anchor, (96, 96), pos, pivot=(0.5, 0.5),
             comps=[image("CommonAtlas/Bt_ty_blue1", sliced=True), {"type": "Button"}],
             children=[label("Mark", value="?", size=56, color="#FFFFFF", box=(96, 96),
                             outline="#1565C0")])


def stat(name, caption_key, value_name, x, caption_name=None, value_color=INK):
    return w(name, size=(300, 190), pos=(x, 0),
             comps=[image("CommonAtlas/Img_ty_inset", sliced=True)], children=[
        label(caption_name or "Caption", caption_key, size=32, color=CAPTION, pos=(0, 45),
              box=(280, 60)),
        label(value_name, value="0", size=52, color=value_color, pos=(0, -30), box=(280, 80),
              outline="#5E35B1" if value_color != INK else None)])


def money_row(name, amount_name, size=64, color=INK, icon="CommonAtlas/Img_ty_cash2", pos=(0, 0),
              width=560):
    return w(name, size=(width, 90), pos=pos, children=[
        w("Icon", "left", (72, 72), (30, 0), comps=[image(icon, ray=False)]),
        w(amount_name, "stretch", (-130, 0), (55, 0), comps=[text(value="0", size=size, color=color)])])


def power_ball():
    # The picture: the interface fills a disc clockwise from the top (or, mirrored, counter-
    # clockwise), so each half of the fan is drawn as fills from the middle outwards, widest
    # first, each narrower one on top. The segments' own turns are on the Odds objects.
    def slice_(name, degrees, color, size, mirrored):
        return w(name, size=(size, size), comps=[{
            "type": "Image", "sprite": "CommonAtlas/Img_ty_disc", "color": color,
            "imageType": "filled", "fillMethod": "radial", "fillAmount": degrees / 360.0,
            "fillOrigin": 1 if mirrored else 0, "raycastTarget": False}])
    dial = []
    rim = DIAL_RADIUS * 2 + 36
    for side, mirrored in (("L", True), ("R", False)):
        dial.append(slice_("Rim_" + side, 25, "#4527A0", rim, mirrored))
        for (odds, lo, hi, color) in sorted(SEGMENTS, key=lambda g: -max(abs(g[1]), abs(g[2]))):
            reach = hi if mirrored else -lo
            if reach <= 0:
                continue
            dial.append(slice_("Slice_%s_%d" % (side, odds), reach, color, DIAL_RADIUS * 2,
                               mirrored))
    for k, (odds, lo, hi, color) in enumerate(SEGMENTS):
        dial.append(w("Odds_%d" % k, size=(10, 10), comps=[
            {"type": "Odds", "odds": odds, "fromAngle": lo, "toAngle": hi}]))
    dial.append(label("Best", value="70%", size=44, color=GOLD, outline=INK, box=(160, 60),
                      pos=(0, DIAL_RADIUS + 22)))
    # The pointer turns (the rules read its turn); interface images are drawn upright, so what
    # the player sees is a string of beads that DialNeedle lays along that turn, ending in the
    # gold tip where the trail starts.
    dial.append(w("rtCurson", size=(10, 10), rot=22, children=[
        w("imgCursor", size=(80, 320), pivot=(0.5, 34 / 256.0), comps=[{"type": "Cursor"}])]))
    beads = [(70, 30, "#5E35B1"), (120, 28, "#5E35B1"), (170, 26, "#5E35B1"),
             (220, 24, "#5E35B1"), (282, 64, None)]
    dial.append(w("Needle", size=(10, 10), comps=[
        {"type": "DialNeedle", "radii": [r for r, _, _ in beads]}], children=[
        w("rtTrailBegin" if k == len(beads) - 1 else "Bead_%d" % k, size=(d, d),
          comps=[image("CommonAtlas/Img_ty_ball", color, ray=False)])
        for k, (r, d, color) in enumerate(beads)]))
    dial.append(w("Hub", size=(90, 90), comps=[image("CommonAtlas/Img_ty_ball", ray=False)]))

    upper = [
        header("UI_PowerBallTitle"),
        close_button(),
        round_help("bntTip1", "topLeft", (80, -75)),
        w("bntUpgrades", "topRight", (104, 104), (-160, -75), pivot=(0.5, 0.5),
          comps=[image("CommonAtlas/Bt_ty_yellow1", sliced=True), {"type": "Button"}],
          children=[w("Icon", size=(70, 70), comps=[image("CommonAtlas/Img_ty_arrowUp", ray=False)])]),
        # The takings.
        w("Takings", "top", (900, 270), (0, -185), comps=[
            image("CommonAtlas/Img_ty_inset", sliced=True)], children=[
            label("texExpected", "UI_ExpectedTakings", size=40, color=CAPTION, pos=(0, 75)),
            label("texCurrent", "UI_CurrentTakings", size=40, color=CAPTION, pos=(0, 75)),
            money_row("Amount", "texExpercted", size=80, color="#5E35B1", pos=(0, -30))]),
        # Top prize, ticket price, house share.
        w("Stats", "top", (940, 190), (0, -480), children=[
            stat("TopPrize", "UI_TopPrize", "texTopPrice", -315),
            stat("Price", "UI_TicketPrice", "texPrice", 0),
            stat("Share", "UI_HouseShare", "texOdds", 315, caption_name="texRate",
                 value_color=GOLD)]),
        w("rtPEnd", "top", (240, 240), (315, -560), active=False,
          comps=[image("CommonAtlas/Img_ty_glow", ray=False)]),
        # What the player can do now.
        w("Actions", "top", (940, 300), (0, -700), children=[
            w("rtOpen", size=(440, 140), pos=(-235, -20), children=[
                label("Caption", "UI_OpenDraw", size=36, color=CAPTION, pos=(0, 105), box=(440, 60)),
                button("bntOpen", "CommonAtlas/Bt_ty_green1", (440, 140), children=[
                    money_row("Fee", "texOpenPrice", size=52, color="#FFFFFF", width=420),
                    effect("particleOpen")])]),
            w("rtUnOpen", size=(440, 140), pos=(-235, -20), active=False, children=[
                label("Caption", "UI_NotEnoughMoney", size=36, color=CAPTION, pos=(0, 105),
                      box=(440, 60)),
                button("bntUnOpen", "CommonAtlas/Bt_ty_grey1", (440, 140), children=[
                    money_row("Fee", "texUnOpenPrice", size=52, color="#FFFFFF",
                              icon="CommonAtlas/Img_ty_cash2grey", width=420),
                    effect("particleUnOpen")])]),
            button("bntAdsOpen", "CommonAtlas/Bt_ty_blue1", (440, 140), pos=(235, -20), children=[
                w("Icon", "left", (80, 80), (40, 0), comps=[image("CommonAtlas/Img_ty_ad", ray=False)]),
                w("Label", "stretch", (-130, 0), (55, 0), comps=[
                    text("UI_Free", size=48, color="#FFFFFF", outline="#1565C0")]),
                effect("particleAdsOpen")]),
            w("rtRemainTime", size=(940, 300), active=False, children=[
                w("Share", size=(440, 240), pos=(-235, 0), comps=[
                    image("CommonAtlas/Img_ty_inset", sliced=True)], children=[
                    label("Caption", "UI_HouseShare", size=36, color=CAPTION, pos=(0, 60),
                          box=(420, 60)),
                    money_row("Amount", "texRemainMoney", size=56, color="#5E35B1",
                              pos=(0, -30), width=400)]),
                w("Clock", size=(440, 240), pos=(235, 0), comps=[
                    image("CommonAtlas/Img_ty_inset", sliced=True)], children=[
                    label("Caption", "UI_DrawEndsIn", size=36, color=CAPTION, pos=(0, 60),
                          box=(420, 60)),
                    money_row("Time", "texTime", size=64, color=INK,
                              icon="CommonAtlas/Img_ty_time", pos=(0, -30), width=400)])]),
            w("rtGetMoney", size=(940, 300), active=False, children=[
                money_row("Amount", "texGetMoney", size=72, color="#5E35B1", pos=(-40, 90)),
                button("bntGetMoney", "CommonAtlas/Bt_ty_green1", (420, 140), pos=(-230, -60),
                       children=[label("Label", "UI_Collect", size=48, color="#FFFFFF",
                                       outline="#2E7D32", box=(400, 120)),
                                 effect("particleGet")]),
                button("bntAdsGetMoney", "CommonAtlas/Bt_ty_blue1", (420, 140), pos=(230, -60),
                       children=[w("Icon", "left", (76, 76), (30, 0),
                                   comps=[image("CommonAtlas/Img_ty_ad", ray=False)]),
                                 w("Label", "stretch", (-110, 0), (45, 0), comps=[
                                     text("UI_CollectDouble", size=44, color="#FFFFFF",
                                          outline="#1565C0")]),
                                 effect("particleAdsGet")])])]),
    ]
    lower = [
        # Folded away (see-through, letting presses pass) until the fee is paid.
        w("DialArea", "bottom", (1000, 500), pivot=(0.5, 0), comps=[{"type": "FadeGroup"}],
          children=[
            w("Dial", "bottom", (10, 10), (0, 60), children=dial),
            round_help("bntTip2", "topLeft", (80, -50)),
            w("Legend", "topRight", (300, 240), (-40, -20), pivot=(1, 1), children=[
                w("Row_%d" % i, "top", (300, 56), (0, -i * 58), children=[
                    w("Chip", "left", (44, 44), (0, 0), comps=[image("CommonAtlas/Img_ty_disc", c, ray=False)]),
                    w("Text", "left", (240, 56), (60, 0), comps=[
                        text(value="%d%%" % o, size=36, color=INK, align="left")])])
                for i, (o, c) in enumerate([(70, GOLD), (50, "#FF9800"), (40, "#66BB6A"),
                                            (30, "#9FA8DA")])]),
            button("bntGetOdds", "CommonAtlas/Bt_ty_green1", (300, 130), pos=(-330, -150),
                   children=[label("Label", "UI_StopPointer", size=52, color="#FFFFFF",
                                   outline="#2E7D32", box=(280, 110)), effect("particleSet")]),
            button("bntAdsGetOdds", "CommonAtlas/Bt_ty_blue1", (300, 130), pos=(330, -150),
                   children=[w("Icon", "left", (64, 64), (22, 0),
                               comps=[image("CommonAtlas/Img_ty_ad", ray=False)]),
                             w("Label", "stretch", (-90, 0), (38, 0), comps=[
                                 text("UI_BestShare", size=36, color="#FFFFFF",
                                      outline="#1565C0")]),
                             effect("particleAdsSet")])]),
        w("rtPTrail", size=(90, 90), active=False,
          comps=[image("CommonAtlas/Img_ty_ball", ray=False)]),
    ]
    return w("UIPowerBall", "stretch", children=[
        mask(),
        w("Bg", "bottom", (1000, 1560), pivot=(0.5, 0), comps=[
            image("CommonAtlas/Img_ty_panel", sliced=True)], children=upper + lower)])


def catcher():
    """Above everything: the next press anywhere closes the help."""
    return w("bntAnywhere", "stretch", comps=[image(color="#00000000"), {"type": "Button"}])


def power_ball_tip():
    return w("UIPowerBallTip", "stretch", children=[
        mask(),
        w("Bg", size=(880, 620), comps=[image("CommonAtlas/Img_ty_panel", sliced=True)], children=[
            header("UI_PowerBall", 130),
            w("texTop", "stretch", (-120, -220), (0, -60), comps=[
                text("UI_PowerBallHelpTop", size=40, color=INK, wrap=True)]),
            w("texBottom", "stretch", (-120, -220), (0, -60), comps=[
                text("UI_PowerBallHelpBottom", size=40, color=INK, wrap=True)])]),
        catcher()])


def track(name, key, icon, level, current, gain, upgrade, price, un, unprice, mx, y):
    diamond = "CommonAtlas/Img_ty_diamond"
    return w(name, size=(900, 380), pos=(0, y), comps=[
        image("CommonAtlas/Img_ty_inset", sliced=True)], children=[
        w("Icon", "left", (180, 180), (40, 40), comps=[image(icon, ray=False)]),
        w("Name", "topLeft", (440, 70), (250, -30), comps=[text(key, size=48, align="left")]),
        w(level, "topRight", (180, 70), (-30, -30), comps=[
            text(value="LV:0", size=40, color=PURPLE, align="right")]),
        w(current, "left", (440, 60), (250, 20), comps=[
            text(value="", size=32, color=CAPTION, align="left")]),
        w(gain, "left", (440, 70), (250, -40), comps=[
            text(value="+ 0", size=52, color=GOLD, outline="#8A5A00", align="left")]),
        button(upgrade, "CommonAtlas/Bt_ty_green1", (360, 120), pos=(-40, 30), anchor="bottomRight",
               kind="LongClickButton", children=[
            money_row("Price", price, size=48, color="#FFFFFF", icon=diamond, width=330)]),
        button(un, "CommonAtlas/Bt_ty_grey1", (360, 120), pos=(-40, 30), anchor="bottomRight",
               children=[money_row("Price", unprice, size=48, color="#FFFFFF",
                                   icon="CommonAtlas/Img_ty_diamondgrey", width=330)]),
        button(mx, "CommonAtlas/Bt_ty_yellow1", (360, 120), pos=(-40, 30), anchor="bottomRight",
               children=[label("Label", "UI_Max", size=52, color="#FFFFFF", outline="#8A5A00",
                               box=(340, 100))])])


def lotto_stage_panel():
    return w("UILottoStagePanel", "stretch", children=[
        mask(),
        w("Bg", size=(980, 1160), comps=[image("CommonAtlas/Img_ty_panel", sliced=True)], children=[
            header("UI_LottoUpgrades"),
            close_button(),
            round_help("bntTip", "topLeft", (80, -75)),
            track("PrizePool", "Lotto_PrizePool_Name", "ScratchcardAtlas/Img_Lotto_PrizePool",
                  "texPrizeLevel", "texCurrentPrice", "texAddtPrice", "bntPrizeUpgrade",
                  "texPrizePrice", "bntUnPrizeUpgrade", "texUnPrizePrice", "bntPrizeMax", 150),
            track("Marketing", "Lotto_Marketing_Name", "ScratchcardAtlas/Img_Lotto_Marketing",
                  "texHotLevel", "texCurrentRate", "texAddtRate", "bntHotUpgrade",
                  "texHotPrice", "bntUnHotUpgrade", "texUnHotPrice", "bntHotMax", -270)])])


def lotto_stage_tip_panel():
    return w("UILottoStageTipPanel", "stretch", children=[
        mask(),
        w("Bg", size=(880, 560), comps=[image("CommonAtlas/Img_ty_panel", sliced=True)], children=[
            header("UI_LottoUpgrades", 130),
            w("Text", "stretch", (-120, -200), (0, -55), comps=[
                text("UI_LottoUpgradesHelp", size=40, color=INK, wrap=True)])]),
        catcher()])


def main():
    check = "--check" in sys.argv  # the committed templates are what this writes
    stale = []
    for panel in (power_ball(), power_ball_tip(), lotto_stage_panel(), lotto_stage_tip_panel()):
        path = os.path.join(ROOT, "assets", "Panels", panel["name"] + ".json")
        body = json.dumps(panel, ensure_ascii=False, indent=1) + "\n"
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != body:
                    stale.append(path)
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(body)
        print("Panels/%s.json written" % panel["name"])
    for path in stale:
        print("stale: %s (run tools/panelgen/lotto_panels.py)" % path)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
