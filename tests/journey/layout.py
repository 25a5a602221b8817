"""What a tree of shown widgets tells of their layout: where texts stand over each other."""

# Two texts that share more than this, in pixels each way, stand over each other.
OVERLAP = 2


def paths_of(node, path):
    """Each node of a tree that the driver gave, with its path from `path`."""
    yield path, node
    for child in node["children"]:
        yield from paths_of(child, f"{path}/{child['name']}")


def texts_of(tree, path):
    """The nodes below `path` that show a text, a title bar's aside."""
    return [(place, node) for place, node in paths_of(tree, path)
            if node.get("text", "").strip() and "/header/" not in place]


def overlapping(texts):
    """The pairs of texts that stand over each other; a tab's caption and its copy in the tab's checked look share one
    place."""
    placed = [(path, node["rect"]) for path, node in texts if "rect" in node]
    found = []
    for index, (one, first) in enumerate(placed):
        for other, second in placed[index + 1:]:
            if one.replace("/Checkmark", "") == other.replace("/Checkmark", "") or other.startswith(f"{one}/"):
                continue
            width = min(first[2], second[2]) - max(first[0], second[0])
            height = min(first[3], second[3]) - max(first[1], second[1])
            if width > OVERLAP and height > OVERLAP:
                found.append((one, other))
    return found


def overlapping_in(tree, path):
    """The pairs of texts of a tree that stand over each other, tables and lists among them; what a scroll view holds
    is left out, as its window clips it."""
    windows = tuple(f"{place}/" for place, node in paths_of(tree, path) if "window" in node)
    return overlapping([(place, node) for place, node in texts_of(tree, path) if not place.startswith(windows)])


def overlapping_texts(game, path):
    """The pairs of texts below a shown node that stand over each other."""
    return overlapping_in(game.ask("tree", path=path), path)
