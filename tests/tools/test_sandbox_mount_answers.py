"""Requests whose panels wait for an answer before they send another: each is answered, refused or not."""

import unittest

from sandbox import pack
from sandbox.features import items, mounts
from sandbox.testing import HeroInTown

GROWTH_PILL = 95000155  # what a mount skin's stars cost


class SandboxAnswers(HeroInTown, unittest.TestCase):
    def riding(self, what, skin):
        self.client.send(mounts.MSG_RIDING, pack("u8 u32 u32", what, skin, 0))
        return self.client.expect(mounts.MSG_RIDING).read("u8 u32 u32")

    def test_a_mount_skin_request_is_answered_when_refused(self):
        with self.sandbox.lock:
            mount = self.session.character[mounts.Mount]
            mount.shown, mount.skins = 2, {1: 0, 2: mounts.TOP_SKIN_STAR}
        refused = [
            (mounts.SKIN_STAR, 1),  # no pills
            (mounts.SKIN_STAR, 2),  # at its top star
            (mounts.SKIN_STAR, 6),  # not had
            (mounts.SHOW_SKIN, 6),  # not had
        ]
        for what, skin in refused:
            with self.subTest(what=what, skin=skin):
                self.assertEqual(self.riding(what, skin), (mounts.SHOW_SKIN, 2, 0), "the shown skin stays")
        with self.sandbox.lock:
            self.assertEqual((mount.shown, mount.skins), (2, {1: 0, 2: mounts.TOP_SKIN_STAR}))
            items.stock_all(self.session.character, self.session.db, {GROWTH_PILL: 7})
        self.assertEqual(self.riding(mounts.SKIN_STAR, 1), (mounts.SKIN, 1, 1))
        self.assertEqual(self.riding(mounts.SHOW_SKIN, 1), (mounts.SHOW_SKIN, 1, 0))
        with self.sandbox.lock:
            self.assertEqual((mount.shown, mount.skins[1], items.count(self.session.character, GROWTH_PILL)), (1, 1, 5))


if __name__ == "__main__":
    unittest.main()
