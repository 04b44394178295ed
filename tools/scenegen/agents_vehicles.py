"""Components of the car, paper-truck and cart templates (template name -> component list).

Cars and trucks drive the outer grounds (graph 1), the cart the cart lanes (graph 2); the graph
is picked per movement order, so the agents themselves carry none."""

# Cars and trucks keep a steady town speed; the staff member walks at the agents' default.
CAR_SPEED = 5.0
CART_SPEED = 2.5


def agent(radius, height, acceleration, turn):
    return {"type": "NavAgent", "radius": radius, "height": height,
            "acceleration": acceleration, "angularSpeed": turn, "arriveDistance": 0.3}


COMPONENTS = {
    "Car": [agent(1.1, 2.0, 10, 360),
            {"type": "BehaviorTree", "tree": "Car"},
            {"type": "Car", "MoveSpeed": CAR_SPEED}],
    "PaperCar": [agent(1.3, 2.8, 8, 300),
                 {"type": "BehaviorTree", "tree": "PaperCar"},
                 {"type": "PaperCar", "MoveSpeed": CAR_SPEED}],
    "Cart": [agent(0.6, 1.9, 8, 540),
             {"type": "BehaviorTree", "tree": "Cart"},
             {"type": "Cart", "MoveSpeed": CART_SPEED}],
}
