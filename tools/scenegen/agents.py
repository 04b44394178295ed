"""The behaviour components of the moving agents' templates. Customers and vehicles keep theirs
in their own files; this only hangs them on the templates prefabs.py builds."""
from agents_customers import COMPONENTS as CUSTOMERS
from agents_vehicles import COMPONENTS as VEHICLES


def attach(templates):
    for table in (CUSTOMERS, VEHICLES):
        for name, comps in table.items():
            templates[name].setdefault("components", []).extend(comps)
    return templates
