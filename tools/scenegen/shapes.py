"""Small builders for the JSON nodes scenes and templates share."""


def r3(v):
    """Rounds a vector so the output is stable and readable."""
    return [round(float(x), 3) + 0.0 for x in v]


def node(name, pos=None, rot=None, scale=None, comps=None, children=None,
         active=None, tag=None, layer=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if tag is not None:
        n["tag"] = tag
    if layer is not None:
        n["layer"] = layer
    if pos is not None:
        n["position"] = r3(pos)
    if rot is not None:
        n["rotation"] = r3(rot)
    if scale is not None:
        n["scale"] = scale if isinstance(scale, (int, float)) else r3(scale)
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def mesh(kind, size, color, radius=None, static=True, shadows=None, material=None):
    m = {"type": "MeshRenderer", "mesh": kind, "size": r3(size), "color": color}
    if radius is not None:
        m["radius"] = radius
    if material is not None:
        m["material"] = material
    if static:
        m["static"] = True
    if shadows is not None:
        m["castShadows"] = shadows
    return m


def part(name, kind, pos, size, color, radius=None, static=True, rot=None,
         children=None, active=None, shadows=None):
    return node(name, pos=pos, rot=rot, children=children, active=active,
                comps=[mesh(kind, size, color, radius, static, shadows)])


def rbox(name, pos, size, color, radius=0.15, **kw):
    return part(name, "RoundedBox", pos, size, color, radius, **kw)


def marker(name, pos):
    return node(name, pos=pos, comps=[{"type": "PointNode"}])


def nav_surface(name, graph, center, size):
    """A flat walkable rectangle on one graph: center (x, z), size (w, d)."""
    return node(name, pos=[center[0], 0, center[1]],
                comps=[{"type": "NavSurface", "graph": graph,
                        "size": r3([size[0], 0, size[1]])}])


def nav_obstacle(name, center, size, height=2.0):
    return node(name, pos=[center[0], height / 2, center[1]],
                comps=[{"type": "NavObstacle", "size": r3([size[0], height, size[1]])}])


def tiers(name, pos, build):
    """Four tier models of one piece of equipment: build(tier) gives the children of each."""
    return node(name, pos=pos, children=[
        node("Tier_%d" % t, children=build(t), active=(t == 0)) for t in range(4)])
