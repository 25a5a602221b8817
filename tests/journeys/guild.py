"""Two players found and run a guild: joining, posts, the hall, skills, the exchange depot, the boss and the records."""

from journey import Journey
from sandbox.features import camps, combat, guild, hero, inhabitants, items, rank_gods, world
from sandbox.features.hero import Attr

TOKEN, WELFARE_PACK, CASKET = 95000327, 95001116, 95020257


def purple_pieces(character):
    return [item for item in character[items.Inventory].at(items.BAG) if item.type // 1000 % 10 == 3 and item.type < 2e7]


class Guild(Journey):
    def setUp(self):
        super().setUp()
        # In the evening, when the guild's boss may be summoned.
        self.sandbox.clock.set(self.sandbox.clock.local().replace(hour=21, minute=0, second=0))
        with self.sandbox.lock:
            ann = self.sandbox.create_character("ann", "云中君", 3)
            ann[hero.Hero].attributes.update({Attr.LEVEL: 40, Attr.LIFE: hero.base_life(40)})
            old = self.sandbox.create_character("veteran", "山鬼", 2, veteran=True)
            items.stock(old, self.sandbox.db, TOKEN, 10)
            # Like the veteran, she has chosen the immortals' camp.
            ann[hero.Hero].country = camps.XIAN

    @staticmethod
    def open_guild(game):
        game.tap("btnOpenModuleIcons")
        game.tap("=仙盟")

    def guild_of(self, game):
        with self.sandbox.lock:
            return guild.guild_of(game.character, self.sandbox)

    def test_the_veteran_sees_his_camps_guilds_and_founds_one(self):
        with self.sandbox.lock:
            guild.found(self.sandbox, self.sandbox.characters.find(account="ann")[0], "青云盟", camp=camps.XIAN)
            demon = self.sandbox.create_character("demon", "九婴", 1)
            guild.found(self.sandbox, demon, "万妖盟", camp=camps.YAO)
        game = self.play("veteran")
        self.open_guild(game)
        game.see("xianmengJoinPanel/list/~青云盟")
        self.assertFalse(game.shows("xianmengJoinPanel/list/~万妖盟"))
        game.tap("btnOpenCreate")
        game.tap("btnCreate")  # without a name
        game.see("MessageErrorAndUserInfo/=仙盟的名字长度必须在2到6个字之间！")
        game.picture("founding_without_a_name")
        game.type("inputTxtName", "玄都盟")
        game.tap("btnCreate")
        game.see("xianmengMapPanel")
        self.assertEqual(self.guild_of(game).camp, camps.XIAN)
        # His row among the members shows his fight power, as the rank lists reckon it: the main screen's, with what
        # his guild's god animal adds.
        game.tap("tabInfomation")
        with self.sandbox.lock:
            power = combat.fight_power(game.character, self.sandbox.db)
        game.see(f"memberList/row/~{power}")
        game.wait(f"jade.GameMain.playerInfo.fightPower == {power}", "the main screen's fight power")

    def test_the_join_panel_counts_the_camps_guilds_and_says_when_founding_is_free(self):
        with self.sandbox.lock:
            ann = self.sandbox.characters.find(account="ann")[0]
            guild.found(self.sandbox, ann, "青云盟", camp=camps.XIAN)
            guild.found(self.sandbox, self.sandbox.create_character("demon", "九婴", 1), "万妖盟", camp=camps.YAO)
            guild.found(self.sandbox, self.sandbox.create_character("tiger", "白虎", 1), "虎啸盟", camp=camps.YAO)
            copper = [self.sandbox.characters.find(account="veteran")[0][hero.Hero][attribute]
                      for attribute in (Attr.MONEY, Attr.MONEY2)]
        game = self.play("veteran")
        self.open_guild(game)
        game.see("xianmengJoinPanel/list/~青云盟")
        game.wait("jade.XianmengLogic.instance.allXianmengCount == 1", "the count of his camp's guilds")
        game.tap("btnOpenCreate")
        game.see("txtTipsOfCreateForFree")
        game.type("inputTxtName", "玄都盟")
        game.tap("btnCreate")
        game.see("xianmengMapPanel")
        with self.sandbox.lock:
            self.assertEqual([game.character[hero.Hero][attribute] for attribute in (Attr.MONEY, Attr.MONEY2)],
                             copper, "the camp's second guild is free, as the tip said")
        # A member's list is of both camps, four guilds on one page.
        game.tap("tabXianMengList")
        game.wait("jade.XianmengLogic.instance.allXianmengCount == 4", "the count of every guild")

    def test_a_new_hero_joins_a_guild_of_the_townsfolk(self):
        with self.sandbox.lock:
            inhabitants.found_guilds(self.sandbox)  # as ./play does
            newcomer = self.sandbox.create_character("cat", "小白", 1)
            newcomer[hero.Hero].attributes.update({Attr.LEVEL: 30, Attr.LIFE: hero.base_life(30)})
            newcomer[hero.Hero].country = camps.XIAN
        game = self.play("cat")
        self.open_guild(game)
        game.see("xianmengJoinPanel/list/~紫霄宫")
        self.assertIn("青莲剑宗", game.text("xianmengJoinPanel/list/row/txtName"))
        self.assertFalse(game.shows("xianmengJoinPanel/list/~万妖谷"), "the other camp's guild")
        game.picture("townsfolk_guilds")
        game.tap("xianmengJoinPanel/list/row/btnJoin")
        game.see("xianmengMapPanel")
        self.assertEqual(self.guild_of(game).name, "青莲剑宗")
        game.tap("tabInfomation")
        for name in ("一剑霜寒", "踏雪寻梅", "小白"):
            game.see(f"memberList/~{name}")
        game.picture("townsfolk_guild_members")
        # The filter's words end before the first of the buttons beside it (screen rects: x0, y0, x1, y1).
        words = game.see("xianmengInformationPanel/checkBoxOnlyOnline/Label")["rect"]
        self.assertLess(words[2], game.see("xianmengInformationPanel/btnInform")["rect"][0])

    def test_a_member_who_leaves_and_comes_back_has_had_the_days_welfare_and_donation(self):
        with self.sandbox.lock:
            inhabitants.found_guilds(self.sandbox)
        game = self.play("veteran")
        self.open_guild(game)
        game.tap("xianmengJoinPanel/list/row/btnJoin")
        game.tap("btnBuildHall")
        game.tap("tabBuild")
        game.tap("donateBuild3/btnDonate")
        game.tap("MessageBox5/btnConfirm")
        game.tap("tabWelfare")
        game.tap("btnClaimBox")
        self.wait(lambda: items.count(game.character, WELFARE_PACK) == 1, "the welfare pack")
        game.tap("hallPanel/btnClose")
        game.tap("tabInfomation")
        game.tap("btnOut")
        game.tap("MessageBox5/btnMiddle")
        self.wait(lambda: self.guild_of(game) is None, "the member to leave")
        if not game.shows("=仙盟"):  # the icons stay out
            game.tap("btnOpenModuleIcons")
        game.tap("=仙盟")
        game.tap("xianmengJoinPanel/list/row/btnJoin")
        game.tap("btnBuildHall")
        game.see("txtClaimBoxCount")
        game.advance(0.5)
        self.assertEqual(game.text("txtClaimBoxCount"), "X0")
        self.assertFalse(game.shows("btnClaimBox"), "the day's box was claimed before he left")
        with self.sandbox.lock:
            self.assertEqual(items.count(game.character, WELFARE_PACK), 1)
            back = guild.guild_of(game.character, self.sandbox).members[game.character.id]
            self.assertFalse(guild._may_donate(self.sandbox.session_of(game.character), back), "nor donate again")

    def test_two_players_found_join_and_run_a_guild(self):
        leader = self.play("ann")
        member = self.play("veteran")

        self.open_guild(leader)
        leader.see("xianmengJoinPanel")
        leader.tap("btnOpenCreate")
        leader.type("inputTxtName", "青云盟")
        leader.picture("founding")
        leader.tap("btnCreate")
        leader.see("xianmengMapPanel")
        # The header shows the guild's banknotes with their icon.
        self.assertEqual(leader.see("xianmengDialog/header/iconMoney")["sprite"], "banknote")
        leader.see("GameActorUI/~青云盟")
        leader.picture("territory")

        self.open_guild(member)
        member.see("xianmengJoinPanel/list/~青云盟")
        member.picture("guilds")
        member.tap("list/btnJoin")
        member.see("xianmengMapPanel")
        self.wait(lambda: len(self.guild_of(leader).members) == 2, "the member to join")

        # The leader writes the notice, asks for level 50 and makes the member an elder.
        leader.tap("tabInfomation")
        leader.see("memberList/~山鬼")
        leader.tap("btnSetNotice")
        leader.type("inputNotice", "同心协力，共御妖魔")
        leader.tap("btnSaveNotice")
        leader.see("noticeCard/=同心协力，共御妖魔")
        leader.tap("btnSet")
        leader.tap("checkBoxSetLevelLimite")
        leader.type("txtLevelLimite", "50")
        leader.tap("btnSaveSetPanel")
        self.wait(lambda: self.guild_of(leader).join == 1_000_050, "the recruitment to change")
        leader.tap("memberList/row[1]/toggleBtn")
        leader.tap("=任命长老")
        leader.see("memberList/~长老")
        leader.picture("information")

        # The member donates ingots, which opens a welfare box, and claims it.
        with self.sandbox.lock:
            hall = guild.guild_of(member.character, self.sandbox)
            hall.level, hall.exp = 3, 60_000  # the donation keeps it within its level
        member.tap("btnBuildHall")
        member.tap("tabBuild")
        member.tap("donateBuild3/btnDonate")
        member.tap("MessageBox5/btnConfirm")
        self.wait(lambda: self.guild_of(member).today_con == 50_000, "the donation")
        # The experience that the donation brought reaches the member's client at once, not at the next opening.
        self.wait(lambda: member.eval("jade.XianmengLogic.instance.mySelfXianmengInfomation.exp")
                  == self.guild_of(member).exp, "the guild's new experience")
        member.tap("tabWelfare")
        member.see("btnClaimBox")
        member.picture("hall")
        member.tap("btnClaimBox")
        self.wait(lambda: items.count(member.character, WELFARE_PACK) == 1, "the welfare pack")
        member.tap("hallPanel/btnClose")

        # The pack opens in the bag into the hall box's reward: five tokens and a casket.
        tokens, caskets = items.count(member.character, TOKEN), items.count(member.character, CASKET)
        member.tap("header/btnClose")
        member.tap("btnPackage")
        member.tap("tabUseable")
        member.tap("PackagePanel/" + member.wait(f"""(function()
            for _, slot in ipairs(jade.UIMgr.GetPanel(20004):itemRenders()) do
                if slot.data.id == {WELFARE_PACK} then return slot.displayObject.name end
            end end)()"""))
        member.tap("ItemTips/btnUse")
        self.wait(lambda: (items.count(member.character, TOKEN), items.count(member.character, CASKET))
                  == (tokens + 5, caskets + 1), "the pack's goods")
        member.tap("header/btnClose")
        member.tap("=仙盟")  # the menu stands open

        # A guild skill, paid in tokens.
        member.tap("btnBuildFightPalace")
        member.see("btnUpgrade")
        member.picture("skills")
        member.tap("btnUpgrade")
        self.wait(lambda: items.count(member.character, TOKEN) == 13, "the skill's tokens")
        member.see("skillList/=1级")
        # The skill and the god animal count in the guild's node of the member's strength, on both sides.
        with self.sandbox.lock:
            power = combat.fight_power(member.character, self.sandbox.db)
        member.wait(f"jade.GameMain.playerInfo.fightPower == {power}", "the fight power with the guild's node")
        member.tap("tabGodAnimal")
        member.see("txtAtkAttri")
        member.picture("god_animal")
        member.tap("fightPalacePanel/btnClose")

        # A purple piece goes to the depot, and the leader takes it; each sees the other's change in the open depot.
        with self.sandbox.lock:
            self.guild_of(member).banknotes = 1000  # what earlier gifts brought
        pieces = len(purple_pieces(member.character))
        depot = "(function() local n = 0; for _ in pairs(jade.ItemLogic.instance.xianmengExchangeItems) do n = n + 1 " \
                "end; return n end)()"
        leader.tap("tabMap")
        leader.tap("btnBuildStorage")
        member.tap("btnBuildStorage")
        # The bag's pieces stand whole in their view, the third column too.
        view = member.find("packageScroll")[0]["window"]
        for cell in member.find("packageEquipList/cell"):
            self.assertTrue(view[0] <= cell["rect"][0] and cell["rect"][2] <= view[2], f"the view cuts {cell['rect']}")
        # They stand on one grid, the orange pieces, whose glow is wider than a slot, among the others.
        cells = [cell["rect"] for cell in member.find("packageEquipList/cell")]
        self.assertEqual(len({round(rect[0]) for rect in cells}), 3, f"the columns wander: {cells}")
        self.assertEqual(len({round(rect[1]) for rect in cells}), -(-len(cells) // 3), f"the rows wander: {cells}")
        member.tap("packageEquipList/cell")
        member.tap("btnSell")
        self.wait(lambda: len(purple_pieces(member.character)) == pieces - 1, "the piece to leave the bag")
        member.advance(0.5)
        member.picture("depot")
        leader.wait(f"{depot} == 1", "the given piece in the leader's depot")
        givable = len(leader.find("packageEquipList/icon"))
        leader.tap("exchargeList/slot")
        leader.tap("btnBuy")
        self.wait(lambda: not self.guild_of(leader).depot, "the piece to leave the depot")
        # The piece taken is one the bag can give again, and it lists there while the depot stands.
        leader.wait(lambda: len(leader.find("packageEquipList/icon")) > givable, "the taken piece among the bag's")
        member.wait(f"{depot} == 0", "the taken piece to leave the member's depot")
        member.tap("storagePanel/btnClose")
        leader.tap("storagePanel/btnClose")

        # The leader summons the boss; both go to its map and come back. A guild above the boss table's levels meets
        # its strongest boss, whose rewards the panel lists.
        leader.tap("btnBuildSurrenderDevil")
        leader.advance(1)
        leader.see("memberAwardList/slot")
        leader.see("activeteEquipList/slot")
        leader.picture("boss")
        leader.tap("btnChallenge")
        leader.tap("MessageBox/btnConfirm")
        self.wait(lambda: (items.count(leader.character, TOKEN), items.count(leader.character, CASKET)) == (15, 2),
                  "the summoning's tokens and caskets")
        for game in (leader, member):
            game.see("MessageBox5/=仙盟BOSS已经出现，是否立即前往")
            game.tap("MessageBox5/btnMiddle")
            game.wait_for_map(21044)
        leader.picture("boss_map")
        # The leader's blow kills the boss, and both of them, who stand on its map, take part's reward.
        with self.sandbox.lock:
            boss = next(actor for actor in self.guild_of(leader).boss_stage.actors.values()
                        if isinstance(actor, combat.Monster))
            combat.kill(world.player_of(self.sandbox.session_of(leader.character)), boss)
        self.wait(lambda: (items.count(leader.character, TOKEN), items.count(member.character, TOKEN)) == (23, 21),
                  "each one's eight tokens for taking part")
        with self.sandbox.lock:
            self.assertEqual([game.character[rank_gods.Rank].counts.get(rank_gods.GUILD_BOSS) for game in (leader, member)],
                             [1, 1], "the rank of gods counts the fall for each")
        for game in (leader, member):
            game.tap("btnDuplicateExit")
            game.wait_for_map(1012)

        # The records, and an expulsion.
        self.open_guild(leader)
        leader.tap("tabRecord")
        leader.tap("checkBoxSetMemberRecord")
        leader.see("list/~加入了本盟")
        leader.picture("records")
        leader.tap("tabInfomation")
        leader.tap("memberList/row[1]/toggleBtn")
        leader.tap("=踢出仙盟")
        self.wait(lambda: len(self.guild_of(leader).members) == 1, "the member to go")
        self.open_guild(member)
        member.see("xianmengJoinPanel")
        member.picture("expelled")
