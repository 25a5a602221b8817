"""Pieces kept under the first numbering of equipment come back as the same pieces under the present one."""

import json
import tempfile
import unittest
from pathlib import Path

from sandbox.characters import CharacterStore
from sandbox.features import guild, items, mail
from sandbox.kept import KeptStore

# The purple level-80 weapon of profession 1, the white level-1 boots and the orange level-100 helmet, as the first
# numbering (1 SSS 0 T C P) wrote them, and as they are now (1 SSS C 0 P T); the rest is no piece.
FIRST = [10120431, 10050000, 10010540, 95000014, 10124101]
NOW = [10123014, 10050000, 10014005, 95000014, 10124101]


class Numbering(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "characters").mkdir()

    def write(self, name, state):
        path = self.folder / name
        path.write_text(json.dumps(state), encoding="utf-8")

    def character(self, states):
        self.write("characters/10000001.json", {"id": 10_000_001, "account": "ann", "server": 1, "channel": 1,
                                                "name": "云中君", "profession": 1, "states": states})
        return CharacterStore(self.folder / "characters").get(10_000_001)

    def test_a_file_of_the_first_numbering_keeps_its_pieces(self):
        ann = self.character({
            "items": {"items": [{"id": n, "type": kind} for n, kind in enumerate(FIRST)], "made": 5},
            "mail": {"mails": [{"id": 1, "title": "t", "text": "", "goods": {str(FIRST[0]): 1, "4": 20},
                                "money": {}}], "last_id": 1}})
        self.assertEqual([item.type for item in ann[items.Inventory].items], NOW)
        self.assertEqual(ann[mail.Mailbox].mails[0].goods, {NOW[0]: 1, 4: 20})

        self.write("guilds.json", {"by_id": {"1": {"id": 1, "name": "青莲剑宗", "camp": 1, "leader": 10_000_001,
                                                    "depot": [{"id": 9, "type": FIRST[2]}]}}})
        self.assertEqual(KeptStore(self.folder).load(guild.Guilds).by_id[1].depot[0].type, NOW[2])

    def test_a_file_of_the_present_numbering_is_read_as_it_stands(self):
        """A white level-1 weapon reads the same either way: the file must say which numbering it holds."""
        white_weapon = items.piece(12, 0, 0, 2)
        ann = self.character({"items": {"items": [{"id": 1, "type": white_weapon}], "numbering": items.NUMBERING}})
        self.assertEqual(ann[items.Inventory].items[0].type, white_weapon)
        self.assertEqual(items.renumbered(white_weapon), items.piece(12, 0, 2, 0), "it would be another piece")

    def test_a_new_character_is_written_with_its_numbering(self):
        store = CharacterStore(self.folder / "characters")
        ann = store.add(account="ann", server=1, channel=1, name="云中君", profession=1)
        ann[items.Inventory].items.append(items.Item(1, items.piece(12, 0, 0, 1)))
        _, text = store.file_of(ann)
        self.assertEqual(json.loads(text)["states"]["items"]["numbering"], items.NUMBERING)


if __name__ == "__main__":
    unittest.main()
