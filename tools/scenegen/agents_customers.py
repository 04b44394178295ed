"""Components of the customer and rich-man templates (template name -> component list)."""
COMPONENTS = {}
