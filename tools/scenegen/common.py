"""Pieces several buildings share."""
from shapes import node

NUMBERS = ["None", "One", "Tow", "Three", "Four", "Five", "Six", "Seven"]


def layer(name, layer_id, number, center, size):
    """A clickable building area: a trigger box on physics layer 11."""
    return node(name, pos=center, layer=11,
                comps=[{"type": "LayerBase", "layerID": layer_id, "numberID": NUMBERS[number]},
                       {"type": "BoxCollider", "size": list(size), "isTrigger": True}])
