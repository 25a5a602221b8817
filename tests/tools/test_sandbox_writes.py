"""What each request writes to disk: the character's file again only when the request, or anything since the last
write, changed him."""

import os
import unittest
from pathlib import Path
from unittest import mock

from sandbox.characters import CharacterStore
from sandbox.features import hero, seven_targets
from sandbox.testing import HeroInTown


class SandboxWrites(HeroInTown, unittest.TestCase):
    def written(self):
        """The names of the files that a query of the seven-day points, a request that changes nothing, writes."""
        names, rename = [], os.replace

        def counted(source, target):
            names.append(Path(target).name)
            rename(source, target)

        with mock.patch("os.replace", counted):
            self.client.send_action(seven_targets.ACTION_SEVENTARGET, seven_targets.POINTS)
            self.assertEqual(self.client.expect_action(seven_targets.ACTION_SEVENTARGET).p1, seven_targets.POINTS)
        return names

    def test_a_request_that_changes_nothing_writes_no_file(self):
        own = f"{self.session.character.id}.json"
        self.written()  # whatever the login left to write
        self.assertEqual(self.written(), [], "the character's file holds him already")

        with self.sandbox.lock:
            self.session.character[hero.Hero][hero.Attr.LEVEL] += 1
        self.assertEqual(self.written(), [own], "a change made between requests is written with the next one")
        self.assertEqual(self.written(), [])
        on_disk = CharacterStore(Path(self.data) / "characters").get(self.session.character.id)
        self.assertEqual(on_disk[hero.Hero][hero.Attr.LEVEL], self.session.character[hero.Hero][hero.Attr.LEVEL])


if __name__ == "__main__":
    unittest.main()
