"""The bottom-right menu keeps its icons within its three rows of four."""

import os
import unittest
from collections import Counter
from pathlib import Path

from pack.reader import PackedContent

CONTENT = PackedContent(Path(os.environ["JADEWAY_BUILD"]) / "content")
MENU_FIELD, ROWS, ICONS_A_ROW = 2, 3, 4


class MenuContent(unittest.TestCase):
    def test_every_menu_row_leaves_the_reminder_card_clear(self):
        # The icons of a row fill it from the right edge leftwards. The fifth and later ones stood under the card
        # that offers a new piece to wear (立即装备), and a tap on the god weapons' icon put on the piece instead.
        places = [tuple(int(part) for part in row["sort"].split("|")) for row in CONTENT.table("client_distribute")
                  if row["field"] == MENU_FIELD and row.get("sort") not in (None, "", "0")]
        self.assertTrue(places)
        rows = Counter(row for row, _ in places)
        self.assertEqual({row: count for row, count in rows.items() if count > ICONS_A_ROW}, {})
        self.assertLessEqual(len(rows), ROWS)
        self.assertEqual([place for place, count in Counter(places).items() if count > 1], [])


if __name__ == "__main__":
    unittest.main()
