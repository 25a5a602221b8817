"""Maps: the ground picture and the walk mask, both from one description."""
