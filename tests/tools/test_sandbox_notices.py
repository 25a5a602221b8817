"""The notices that the sandbox sends to every hero of a server."""

import unittest

from sandbox import pack
from sandbox.features import hallows, items, messages
from sandbox.testing import HeroInTown


class SandboxNotices(HeroInTown, unittest.TestCase):
    def heard(self, client, words):
        while words not in (line := client.expect(messages.MSG_TALK).read(messages.RECORD)[-1]):
            pass
        return line

    def test_a_new_hallows_soul_names_the_hero_by_a_link_to_him(self):
        # Without his id the name stood green in everyone's chat, and a tap on it opened nothing.
        _, mate = self.second_player()
        with self.sandbox.lock:
            state = self.session.character[hallows.Hallows]
            state.level, state.bless, state.soul = 6, 195, 1
            row = self.sandbox.db.row("client_zr_base_fable", id=7)
            items.stock(self.session.character, self.session.db, row["breach"], row["breachamount"])
        self.client.send(hallows.MSG_HALLOWS, pack("u8 i64 i64 i64 i64", hallows.UP_STAR, 0, 0, 0, 0))
        name, hero_id = self.session.character.name, self.session.character.id
        self.assertEqual(self.heard(mate, "神甲凝聚"), f"@{{{name}-{hero_id}||USER}}的神甲凝聚了@{{2||FATE}}，战力大增！")


if __name__ == "__main__":
    unittest.main()
