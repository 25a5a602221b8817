"""The VIP panel shows each level's featured reward as the level's own; the titles and dresses among them come with
the level."""

import unittest
import urllib.parse
import urllib.request
import xml.etree.ElementTree as ElementTree

from sandbox.features import fashion, hero, titles, vip
from sandbox.testing import HeroInTown

# 万界之主 at VIP 7, 三界天帝 at VIP 12; VIP 4 shows 仙途新秀, had from the start.
LORD_OF_REALMS, HEAVENLY_EMPEROR = 41, 30
FESTIVAL_DRESSES = {2: 13, 6: 12}  # 七夕霓裳, 春节华服


class SandboxVipFeatured(HeroInTown, unittest.TestCase):
    def held(self):
        return [held.id for held in self.session.character[titles.Titles].held]

    def complete(self, dress):
        return fashion.complete(self.session.character, dress)

    def spend_to(self, level):
        need = self.sandbox.db.row("client_vipprize", id=level)["jindu"]
        growth = self.session.character[vip.Vip].growth
        hero.gain(self.session, hero.Attr.EMONEY, need - growth)
        self.assertTrue(hero.spend(self.session, hero.Attr.EMONEY, need - growth))
        self.assertEqual(vip.level_of(self.sandbox.db, self.session.character[vip.Vip].growth), level)

    def test_the_featured_titles_and_dresses_come_with_their_levels(self):
        """VIP 7 showed 万界之主 as 至尊称号 and VIP 6 春节华服, and reaching them gave neither."""
        with self.sandbox.lock:
            self.assertEqual(vip.featured(self.sandbox.db, vip.TITLE_REWARD, 12), [1, LORD_OF_REALMS, HEAVENLY_EMPEROR])
            self.assertEqual(vip.featured(self.sandbox.db, vip.DRESS_REWARD, 12), [13, 12])
            for level in range(1, 13):
                self.spend_to(level)
                self.assertEqual(self.held().count(LORD_OF_REALMS), int(level >= 7), level)
                self.assertEqual(self.held().count(HEAVENLY_EMPEROR), int(level >= 12), level)
                for reached, dress in FESTIVAL_DRESSES.items():
                    self.assertEqual(self.complete(dress), level >= reached, (level, dress))
            # The title panel tells how to obtain them.
            for title, level in ((LORD_OF_REALMS, "七"), (HEAVENLY_EMPEROR, "十二")):
                condition = self.sandbox.db.row("client_zr_base_title", id=title)["condition"]
                self.assertEqual(condition, f"贵族等级达到{level}级")
            parts = [(part.dress, part.position) for part in self.session.character[fashion.Wardrobe].parts]
            self.assertEqual(len(parts), len(set(parts)))

    def test_a_levels_dress_comes_whole_and_is_heard_once(self):
        """VIP 2's 七夕霓裳 came a part at a time, and the client led the player from the screen that he paid in to
        where the second part would come from."""
        with self.sandbox.lock:
            self.spend_to(2)
        while (action := self.client.expect_action(fashion.ACTION_DRESS)).p1 != fashion.ACTIVATED:
            pass
        self.assertEqual((action.p2, action.p3), (FESTIVAL_DRESSES[2], fashion.POSITIONS))
        with self.sandbox.lock:
            self.assertTrue(self.complete(FESTIVAL_DRESSES[2]))

    def test_a_level_reached_before_brings_its_rewards_at_the_login_and_makes_a_timed_title_lasting(self):
        character = self.session.character
        with self.sandbox.lock:
            character[vip.Vip].growth = self.sandbox.db.row("client_vipprize", id=7)["jindu"]
            character[titles.Titles].held.append(titles.Held(LORD_OF_REALMS, until=self.sandbox.clock.now() + 60))
            vip.featured_before(self.session)
            self.assertEqual(self.held().count(LORD_OF_REALMS), 1)
            self.assertEqual(character[titles.Titles].held[-1].until, 0)
            self.assertNotIn(HEAVENLY_EMPEROR, self.held())
            self.assertTrue(all(self.complete(dress) for dress in FESTIVAL_DRESSES.values()))
            self.assertTrue(all(not part.minutes for part in character[fashion.Wardrobe].parts))

    def test_the_login_lists_a_role_with_his_vip_level(self):
        """The role list of the login said VIP 0 for a hero of VIP 7."""
        character = self.session.character
        with self.sandbox.lock:
            character[vip.Vip].growth = self.sandbox.db.row("client_vipprize", id=7)["jindu"]

        def ask(path, **form):
            url = f"{self.sandbox.web.url}{path}?{urllib.parse.urlencode(form)}"
            with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(url) as reply:
                return ElementTree.fromstring(reply.read())

        key = ask("/user/serverstatus", server=character.server).find("server").get("loginkey")
        reply = ask("/login/1", sdk="beta", server=character.server, username=character.account, loginkey=key)
        self.assertEqual(reply.find("role").get("vip"), "7")


if __name__ == "__main__":
    unittest.main()
