"""The colour tag in the corner of an equipment cell names the piece's grade as the forge and the tips name it."""

import re
import unittest
from pathlib import Path

from pack.records import parse_records

ROOT = Path(__file__).resolve().parents[2]


def grade_names():
    """The grade names by item colour, as the client writes them."""
    header = (ROOT / "src/items/equip/equip_string.h").read_text(encoding="utf-8")
    table = re.search(r"STRENGTH_COLOR\{(.*?)\};", header, re.DOTALL).group(1)
    return re.findall(r'"([^"]*)"', table)


def tags():
    """The cell's colour tags in the order of the colours that show them, and the first such colour."""
    drawing = (ROOT / "src/items/slot/item_render_drawing.cpp").read_text(encoding="utf-8")
    first = int(re.search(r"FIRST_TAGGED_COLOR = (\d+);", drawing).group(1))
    return first, re.findall(r'"([^"]*)"', re.search(r"COLOR_TAGS\{(.*?)\};", drawing, re.DOTALL).group(1))


def signs():
    art = ROOT / "content/art/item_slot.txt"
    return {record.words[0]: record.words[2] for record in parse_records(art.read_text(encoding="utf-8"), str(art))
            if record.words and record.words[0].startswith("equip_color_")}


class EquipmentArt(unittest.TestCase):
    def test_each_colour_tag_names_its_grade(self):
        # A refined piece (精装) carried the sign 金, the name of the grade below it, which has no tag at all.
        names, (first, tagged), drawn = grade_names(), tags(), signs()
        self.assertEqual(len(names), 9)
        self.assertTrue(tagged)
        for colour, sprite in enumerate(tagged, first):
            with self.subTest(sprite=sprite):
                self.assertEqual(drawn.get(sprite), names[colour])


if __name__ == "__main__":
    unittest.main()
