"""Components of the car, paper-truck and cart templates (template name -> component list)."""
COMPONENTS = {}
