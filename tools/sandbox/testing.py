"""A fresh sandbox with a hero in town on a bare connection, for the tests of its features."""

import os
import tempfile
from pathlib import Path

from . import Sandbox
from .client import Client
from .features import bosses, camps, guild, hero, items, login, maps, messages

TOWN = 1012


class HeroInTown:
    """Mixed into a test case: `sandbox`, `server`, and `client`, `session` of the hero 云中君 of the account ann."""

    def setUp(self):
        self.data = self.enterContext(tempfile.TemporaryDirectory())
        self.content = Path(os.environ["JADEWAY_BUILD"]) / "content"
        self.sandbox = self.enterContext(Sandbox(self.content, self.data, manual_clock=True))
        self.server = self.sandbox.servers[1]
        character = self.sandbox.create_character("ann", "云中君")
        character[maps.Position].map = TOWN
        self.client = self.enterContext(Client(self.server))
        self.assertEqual(self.client.enter("ann", login.admit(self.server, "ann"))[2:], (TOWN, TOWN, 114, 114, 0, TOWN))
        self.session = self.sandbox.session_of(character)

    def tearDown(self):
        self.assertEqual(self.sandbox.faults, [])

    def second_player(self):
        """Another character in town, logged in on a connection of its own."""
        bob = self.sandbox.create_character("bob", "山鬼")
        bob[maps.Position].map = TOWN
        mate = self.enterContext(Client(self.server))
        mate.enter("bob", login.admit(self.server, "bob"))
        return bob, mate

    def world_boss(self, *others, index=0):
        """A world boss's row, the hero and any `others` raised to the level that its arena's map asks."""
        with self.sandbox.lock:
            rows = self.sandbox.db.query(f"select * from {bosses.BOSSES} where sort = ? order by id", bosses.WORLD)
            row, level = rows[index], bosses.level_of(self.sandbox.db, rows[index])
            for character in (self.session.character, *others):
                attributes = character[hero.Hero].attributes
                attributes[hero.Attr.LEVEL] = max(attributes.get(hero.Attr.LEVEL, 1), level)
        return row

    def guild_to_join(self, leader):
        """A guild of the camp 仙 led by `leader`, with the hero of that camp and at a level to join it."""
        with self.sandbox.lock:
            numbers = self.session.character[hero.Hero]
            numbers[hero.Attr.LEVEL], numbers.country = 50, camps.XIAN
            return self.sandbox[guild.Guilds].new("青云观", camps.XIAN, leader.id)

    def told(self, words, client=None):
        """Waits for a message that holds `words` on the hero's connection, or another's; silence times out."""
        said = ""
        while words not in said:  # the companion's welcome may come first
            said = (client or self.client).expect(messages.MSG_TALK).read(messages.RECORD)[-1]

    def fill_bag(self):
        """Fills every free slot of the hero's bag with a piece of equipment."""
        with self.sandbox.lock:
            for _ in range(items.free_slots(self.session.character)):
                items.stock(self.session.character, self.session.db, items.piece(1, 0, 0))
