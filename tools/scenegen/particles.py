"""Every named effect, one child of "Particles" each, placed at what it decorates."""
from layout import *
from shapes import node

PIECE_X = [LINE_X[0] + 4 + 5.5 * k for k in range(5)]  # Wheel, Coloring, Fan, Printing, Stamp


def burst(colors, count=24, speed=(3, 6), size=(0.25, 0.5), gravity=-6, life=(0.6, 1.2)):
    return {"type": "ParticleSystem", "duration": 1.0, "looping": False, "playOnAwake": False,
            "lifetime": list(life), "speed": list(speed), "size": list(size),
            "startColor": colors, "gravity": [0, gravity, 0], "rate": 0,
            "bursts": [{"time": 0, "count": count}], "maxParticles": count * 2,
            "space": "World", "shape": "Sphere", "radius": 0.4, "endSize": 0.3}


def stream(colors, rate=12, speed=(1, 2), size=(0.2, 0.4), life=(0.6, 1.0), cone=20,
           gravity=0, additive=False):
    s = {"type": "ParticleSystem", "duration": 2.0, "looping": True, "playOnAwake": False,
         "lifetime": list(life), "speed": list(speed), "size": list(size),
         "startColor": colors, "gravity": [0, gravity, 0], "rate": rate, "maxParticles": 80,
         "shape": "Cone", "coneAngle": cone, "radius": 0.3, "endColor": "#FFFFFF00",
         "endSize": 0.4}
    if additive:
        s["additive"] = True
    return s


CONFETTI = ["#FF7A59", "#FFD54F"]
GOLDEN = ["#FFC107", "#FFF59D"]


def effect(name, pos, *systems):
    if len(systems) == 1:
        return node(name, pos=pos, comps=[systems[0]])
    return node(name, pos=pos, children=[
        node("System_%d" % k, comps=[s]) for k, s in enumerate(systems)])


def effects():
    out = [
        effect("TV", [LOTTO[0], 3.2, LOTTO[1] + 4.2], stream(["#4FC3F7", "#FFFFFF"], rate=8,
                                                            additive=True)),
        effect("Lotto", [LOTTO[0], 2, LOTTO[1]], burst(CONFETTI, 40, gravity=-5),
               stream(GOLDEN, 10, additive=True)),
        effect("Photo", [PRIZE[0], 2.5, PRIZE[1]], burst(["#FFFFFF", "#FFF9C4"], 16,
                                                         speed=(1, 2), size=(0.6, 1.0))),
        effect("PowerBallFinish", [LOTTO[0], 4, LOTTO[1] + 0.5], burst(GOLDEN, 50)),
        effect("Office", [56, 2, 0], burst(["#B39DDB", "#FFFFFF"], 30)),
        effect("CardFinish_1", [LINE_X[1] + 2.2, 1.5, LINE_Z[0]], burst(GOLDEN, 20)),
        effect("TX_Pr_Unlockpower", [LOTTO[0], 1.5, LOTTO[1]], burst(["#7E57C2", "#FFCA28"], 60,
                                                                     speed=(4, 8))),
    ]
    for d in range(CASHIER_DESKS):
        out.append(effect("Guitai_%d" % (d + 1), [CASHIER_X, 2.2, CASHIER_Z[d]],
                          stream(GOLDEN, 3, speed=(0.5, 1), size=(0.2, 0.3), additive=True)))
    for i in range(LINES):
        z = LINE_Z[i]
        out += [
            effect("Fan_%d" % (i + 1), [PIECE_X[2], 2.3, z],
                   stream(["#E0F7FA", "#FFFFFF"], 10, speed=(1.5, 2.5))),
            effect("Coloring_%d" % (i + 1), [PIECE_X[1], 2.6, z],
                   stream(["#F06292", "#F06292"], 14, speed=(0.5, 1.2), gravity=-2)),
            effect("Printing_%d" % (i + 1), [PIECE_X[3], 2.0, z],
                   burst(["#FFFFFF", "#B0BEC5"], 12, speed=(1, 2), size=(0.2, 0.3))),
            effect("Stamp_%d" % (i + 1), [PIECE_X[4], 1.2, z],
                   burst(GOLDEN, 16, speed=(1.5, 3), size=(0.2, 0.35))),
        ]
        for k in range(5):
            out.append(effect("Equipment_%d" % (5 * i + k + 1), [PIECE_X[k], 1.5, z],
                              burst(["#26A69A", "#FFD54F"], 24)))
    # Line 1 comes with the factory; every line bought later bursts as it appears.
    for i in range(1, LINES):
        out.append(effect("Pipeline_%d_Unlock" % (i + 1), [(LINE_X[0] + LINE_X[1]) / 2, 1.5,
                                                           LINE_Z[i]], burst(CONFETTI, 48)))
    for c in range(COUNTERS):
        out.append(effect("Counter_%d_Unlock" % (c + 1), [COUNTER_X, 1.5, COUNTER_Z[c]],
                          burst(CONFETTI, 36)))
    for f in range(7):
        out.append(effect("Food_%d" % (f + 1), [FOOD_X[f], 1.5, FOOD_Z],
                          burst([FOOD_COLORS[f], "#FFFFFF"], 30)))
    return node("Particles", children=out)
