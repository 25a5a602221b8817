"""Three players on one sandbox form and leave teams, rooms and a guild and buy in the mall, in a seeded order; then
each client's team, room, guild, bag and money are the server's. And a server killed in the middle of a purchase or
of a recharge, and started again on what it had on disk, has charged, paid and delivered each exactly once.

LONG_RUN_STEPS, LONG_RUN_SEED and LONG_RUN_KILLS give a longer run, or another: LONG_RUN_KILLS=20 for the full proof.
"""

import os
import random

from journey import Journey
from journey.client import CONTENT
from journey.journey import START_TIME
from sandbox import Sandbox
from sandbox.features import guild, hero, items, payments, recharge, rooms, teams

STEPS = int(os.environ.get("LONG_RUN_STEPS", 60))
SEED = int(os.environ.get("LONG_RUN_SEED", 1))
KILLS = int(os.environ.get("LONG_RUN_KILLS", 2))
STEPS_BETWEEN_CHECKS = 20
PLAYERS = (("ann", "云中君", 3, (114, 114)), ("bob", "山鬼", 2, (118, 110)), ("cid", "湘君", 1, (116, 118)))
LEVEL = 60
CAMP = 1
TEAM_TYPE = 0
SEAL_ALTAR_STEP, ROOM_TYPE = 2100301, 1  # a step of the seal-evil dungeon, whose rooms the hall lists
GUILD_JOIN, GUILD_EXIT = 4, 10
MALL_ROW, STONE, STONE_PRICE = 1001, 95000014, 10  # ingots each
INGOTS_300 = 2  # the recharge goods of 300 ingots, 30 more on a first purchase of the cell
TOWN = 1012


class LongRun(Journey):
    def prepare(self, sandbox):
        with sandbox.lock:
            heroes = []
            for account, name, profession, _ in PLAYERS:
                character = sandbox.create_character(account, name, profession)
                numbers = character[hero.Hero]
                numbers.attributes.update({hero.Attr.LEVEL: LEVEL, hero.Attr.LIFE: hero.base_life(LEVEL),
                                           hero.Attr.EMONEY: 100_000})
                numbers.country = CAMP
                heroes.append(character)
            guild.found(sandbox, heroes[0], "青云盟", camp=CAMP)
            sandbox.characters.save(heroes[0])

    def session(self, game):
        return self.sandbox.session_of(game.character)

    # The moves, each through the client's own requests

    def create_team(self, game, _):
        game.lua(f"jade.TeamLogic.instance:CreateTeam({TEAM_TYPE})")

    def join_team(self, game, other):
        game.lua(f"jade.TeamLogic.instance:ApplyInviteMember({other.character.id}, false, false)")

    def leave_team(self, game, _):
        game.lua("jade.TeamLogic.instance:LeaveTeam()")

    def kick(self, game, other):
        game.lua(f"jade.TeamLogic.instance:KickoutMember({other.character.id})")

    def create_room(self, game, _):
        game.lua(f"jade.RoomLogic.instance:CreateRoom({SEAL_ALTAR_STEP}, 0, 0, '', {ROOM_TYPE})")

    def join_room(self, game, other):
        with self.sandbox.lock:
            room = rooms.room_of(self.session(other))
        if room:
            game.lua(f"jade.RoomLogic.instance:JoinRoom({room.id}, '')")

    def leave_room(self, game, _):
        game.lua("jade.RoomLogic.instance:LeaveTeam()")

    def join_guild(self, game, _):
        """Into the guild, or a new one when its last member has left it."""
        with self.sandbox.lock:
            guilds = list(self.sandbox[guild.Guilds].by_id.values())
        if guilds:
            game.lua(f"jade.MsgXianmeng.sendAction({GUILD_JOIN}, {guilds[0].id}, 0, 0, '')")
        else:
            game.lua("jade.XianmengLogic.instance:CreatXianmeng(1, '青云盟')")

    def leave_guild(self, game, _):
        game.lua(f"jade.MsgXianmeng.sendAction({GUILD_EXIT}, 0, 0, 0, '')")

    def buy(self, game, _):
        game.lua(f"jade.ShopLogic.instance:QueryBuyItem({MALL_ROW}, {STONE}, {self.random.randint(1, 3)})")

    def test_three_players_end_where_the_server_says(self):
        self.random = random.Random(SEED)
        self.prepare(self.sandbox)
        players = [self.play(account, cell=cell, still=True) for account, _, _, cell in PLAYERS]
        moves = [self.create_team, self.join_team, self.leave_team, self.kick, self.create_room, self.join_room,
                 self.leave_room, self.join_guild, self.leave_guild, self.buy]
        done = []
        for step in range(1, STEPS + 1):
            game, other = self.random.sample(players, 2)
            move = self.random.choice(moves)
            move(game, other)
            done.append(f"{step}: {game.character.name} {move.__name__} {other.character.name}")
            self.advance(self.random.choice([0.05, 0.2, 0.5]))
            if step % STEPS_BETWEEN_CHECKS == 0 or step == STEPS:
                self.advance(1)
                for each in players:
                    self.assertEqual(self.seen_by(each), self.kept_for(each), "\n".join(done[-STEPS_BETWEEN_CHECKS:]))

    def seen_by(self, game):
        """What the client shows of its hero's team, room, guild, bag and money."""
        team = game.lua("""local team = jade.TeamLogic.instance:myTeam()
            if not team then return nil end
            local ids = {}
            for _, member in ipairs(team.infos) do ids[#ids + 1] = member.id end
            table.sort(ids)
            return {team.teamid, team.leaderid, table.concat(ids, ",")}""")
        room = game.lua("""local room = jade.RoomLogic.instance.myRoom
            if not room then return nil end
            local ids = {}
            for _, member in ipairs(room.roomMember) do ids[#ids + 1] = member.id end
            table.sort(ids)
            return {room.fullID, room.leaderID, table.concat(ids, ",")}""")
        kinds = self.bag_kinds(game)
        return {"team": team and tuple(team), "room": room and tuple(room),
                "guild": game.eval("jade.XianmengLogic.instance:hasXianmeng() and jade.XianmengLogic.instance:xianmengID() or 0"),
                "bag": {kind: game.eval(f"jade.ItemLogic.instance:CheckItemCountInPackage({kind})") for kind in kinds},
                "ingots": game.eval("jade.GameMain.playerInfo.emoney")}

    def kept_for(self, game):
        with self.sandbox.lock:
            session, character = self.session(game), game.character
            team, room = teams.team_of(session), rooms.room_of(session)
            own = guild.guild_of(character, self.sandbox)
            return {"team": team and (team.id, team.leader, ",".join(map(str, sorted(team.members)))),
                    "room": room and (room.id, room.leader, ",".join(map(str, sorted(room.members)))),
                    "guild": own.id if own else 0,
                    "bag": {kind: items.count(character, kind) for kind in self.bag_kinds(game)},
                    "ingots": character[hero.Hero][hero.Attr.EMONEY]}

    def bag_kinds(self, game):
        with self.sandbox.lock:
            return sorted({item.type for item in game.character[items.Inventory].items if item.position == items.BAG})

    # A server that dies

    def restart(self, game):
        """Kills the sandbox and the client, and starts both again on what is on disk."""
        port = int(self.sandbox.web.url.rpartition(":")[2])
        self.sandbox.kill()
        game.kill()
        self.sandbox = self.enterContext(Sandbox(CONTENT, self.folder / "sandbox", manual_clock=True,
                                                 start_time=START_TIME, web_port=port))
        return self.play("ann", map=TOWN)

    def kill_during(self, start, what):
        """Starts `start` and kills the server after a random share of what it takes, a number of times; gives the
        ingots and stones that the disk holds after each start, and the orders paid, as the server had told them."""
        game = self.play("ann", map=TOWN)
        told_paid = set()
        for kill in range(KILLS):
            start(game)
            for _ in range(self.random.randint(0, 6)):
                game.advance(0.02)
            with self.sandbox.lock:
                told_paid |= set(payments.orders_of(self.sandbox).paid)
            shown = game.eval(f"jade.ItemLogic.instance:CheckItemCountInPackage({STONE})")
            game = self.restart(game)
            with self.sandbox.lock:
                character = game.character
                kept = payments.orders_of(self.sandbox).paid
                self.assertLessEqual(told_paid, kept, f"{what} {kill}: a confirmed payment was forgotten")
                stones = items.count(character, STONE)
                self.assertGreaterEqual(stones, shown, f"{what} {kill}: a purchase that the player saw was forgotten")
                yield character[hero.Hero][hero.Attr.EMONEY], stones, kept, character
            self.wait(lambda: game.eval("jade.GameMain.playerInfo.emoney") == character[hero.Hero][hero.Attr.EMONEY],
                      "the client to show the server's ingots")

    def test_a_killed_server_charges_and_delivers_each_purchase_once(self):
        self.random = random.Random(SEED)
        self.prepare(self.sandbox)
        start_ingots = 100_000
        for ingots, stones, _, _ in self.kill_during(
                lambda game: game.lua(f"jade.ShopLogic.instance:QueryBuyItem({MALL_ROW}, {STONE}, 1)"), "purchase"):
            self.assertEqual(start_ingots - ingots, stones * STONE_PRICE)

    def test_a_killed_server_pays_and_delivers_each_recharge_once(self):
        self.random = random.Random(SEED)
        self.prepare(self.sandbox)
        start_ingots, row = 100_000, self.sandbox.db.row("client_goods", id=INGOTS_300)
        for ingots, _, paid, character in self.kill_during(
                lambda game: game.lua(f"jade.IAppPayPlatform.instance():StartIAppPay({INGOTS_300}, "
                                      f"{game.character.id}, {row['price']})"), "recharge"):
            delivered = character[recharge.Recharge].transactions
            self.assertEqual(sorted(delivered), sorted(paid), "each paid order delivered once, and no other")
            self.assertEqual(ingots - start_ingots, len(paid) * (row["money_num"] + row["money_donate_nofirst_num"]))
