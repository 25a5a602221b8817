"""The sandbox's frame and its login conversation, over real sockets."""

import dataclasses
import json
import logging
import os
import sqlite3
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.parse
import urllib.request
import xml.etree.ElementTree as ElementTree
from datetime import datetime
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from sandbox import Reader, Response, Sandbox, hooks, pack, saved, wire  # noqa: E402
from sandbox.client import Client  # noqa: E402
from sandbox.clock import ZONE  # noqa: E402
from sandbox.features import (client_control, combat, guild, hero, items, login, open_server, payments,  # noqa: E402
                              recharge)

START = 1_600_000_000
DAY = 24 * 3600


@saved("test_daily")
class Daily:
    day: str = ""
    used: int = 0
    kept: int = 0


class WireTest(unittest.TestCase):
    def test_fields_wrap_pad_and_default(self):
        self.assertEqual(pack("u8 i16 text4 u16*2 text", 257, -2, "ab", 3), bytes.fromhex("01 feff 61620000 0300 0000"))
        self.assertEqual(Reader(b"\xfe\xffab\0x\xe7\x8e\x89\0y").read("i16 text4 text"), (-2, "ab", "玉"))
        self.assertRaises(wire.WireError, Reader(b"abc").read, "u32")
        self.assertEqual(pack("text3 text5", "a玉", "a玉石"), b"a\0\0" + "a玉".encode() + b"\0", "whole characters")

    def test_packets_stay_within_the_limit(self):
        self.assertEqual(len(wire.frame(1, bytes(1016))), 1024)
        self.assertRaises(wire.WireError, wire.frame, 1, bytes(1017))
        self.assertEqual([len(batch) for batch in wire.batches([bytes(100)] * 21, reserved=17)], [9, 9, 3])
        self.assertEqual(wire.batches([]), [[]])

    def test_key_stream(self):
        """The client's tests hold the same bytes."""
        scrambler = wire.Scrambler(wire.ScramblerKeys())
        self.assertEqual(scrambler.apply(bytes(4)).hex(), "9abb54f1")
        scrambler.change_code()
        self.assertEqual(scrambler.apply(bytes(4)).hex(), "6ad27886")
        self.assertEqual(scrambler.apply(bytes(65536))[-4:].hex(), "6ad27886")


class SandboxTest(unittest.TestCase):
    def setUp(self):
        logging.disable()
        self.addCleanup(logging.disable, logging.NOTSET)
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "plain/dbs").mkdir(parents=True)
        db = sqlite3.connect(self.folder / "plain/dbs/game_db.db")
        db.execute("create table client_vipprize (id integer, jindu integer)")  # the login tells each role's VIP
        db.close()
        hooks.load_features()
        for hook in vars(hooks).values():  # the frame and the login alone: other features want real tables
            if isinstance(hook, hooks.Hook):
                own = [entry for entry in hook._functions if entry[1].__module__ == hero.__name__]
                self.enterContext(mock.patch.object(hook, "_functions", own))
        self.sandbox = self.enterContext(self.make_sandbox())

    def make_sandbox(self):
        return Sandbox(self.folder, self.folder, manual_clock=True, start_time=START)

    def ask(self, path, **form):
        data = urllib.parse.urlencode(form).encode() if form else None
        with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(self.sandbox.web.url + path, data) as r:
            return ElementTree.fromstring(r.read())

    def login_reply(self, account, **more):
        key = self.ask("/user/serverstatus?server=1").find("server").get("loginkey")
        return self.ask("/login/1?sdk=beta", server=1, username=account, loginkey=key, **more)

    def connect(self, account, verify=None, sandbox=None):
        server = (sandbox or self.sandbox).servers[1]
        client = self.enterContext(Client(server))
        client.connect_as(account, verify or login.admit(server, account))
        return client

    def test_new_account_creates_a_role_and_finds_it_after_a_restart(self):
        self.sandbox.create_character("bob", "先到")
        self.assertEqual(self.login_reply("ann").findtext("code"), "-20")
        client = self.connect("ann", int(self.login_reply("ann", rolename="云中君").find("server").get("verify")))
        self.assertEqual(client.expect(1053).read("u8 i32 u8 u32"), (5, 8, 0, START))
        self.assertEqual(client.expect(1053).data, b"\x01" + bytes(9))
        for name, result in (("先到", 3), ("a b", 5), ("云中君", 2)):
            client.send(1001, pack("name name u64 u8 u8 u64 u8 i32", "ann", name, 0, 3))
            self.assertEqual(client.expect(1001).data[137], result)
        self.assertEqual(len(client.expect(1006).data), 330)

        client.send(1065, pack("u8 i32 text512", 2, 4, "1|2"))
        client.send(1065, pack("u8 i32 text512", 1, 4))
        self.assertEqual(client.expect(1065).read("u8 i32 text"), (1, 4, "1|2"))
        self.sandbox.servers[1].drop_connections()
        with self.make_sandbox() as restarted:
            [character] = restarted.characters.find(account="ann")
        self.assertEqual(character[client_control.Slots].texts, {4: "1|2"})
        self.assertEqual(character[hero.Hero].level, 1)

    def test_a_client_in_the_game_logs_in_again_after_a_restart(self):
        secret = self.ask("/checksdk.php", username="ann", token="t").find("server").get("pass")
        key = self.ask("/user/serverstatus?server=1").find("server").get("loginkey")
        self.sandbox.create_character("ann", "云中君")
        self.sandbox.kill()
        written = "".join(path.read_text() for path in self.folder.rglob("*.json"))
        self.assertIn(key, written)
        self.assertNotIn(secret, written)
        self.sandbox = self.enterContext(self.make_sandbox())
        reply = self.ask("/login/1", server=1, username="ann", loginkey=key, **{"pass": secret})
        self.assertEqual(reply.findtext("code"), "0", "what the client held before still admits it")
        reply = self.ask("/login/1", server=1, username="ann", loginkey=key, **{"pass": secret[::-1]})
        self.assertEqual(reply.findtext("code"), "-2")

    def test_guilds_are_read_back_as_they_were_written(self):
        client = self.connect("veteran")
        client.expect(1006)
        ann = self.sandbox.create_character("ann", "青莲")
        with self.sandbox.lock:
            [session] = self.sandbox.sessions()
            kept = guild.found(self.sandbox, session.character, "青云盟")
            kept.members[ann.id] = guild.Member(post=guild.ELDER, con=300, joined=261229)
            kept.level, kept.banknotes, kept.boss_day, kept.boss_stage = 3, 800, "2026-12-29", object()
            kept.depot.append(items.Item(id=7, type=95000210, position=73, expires=START, properties=[1, 2]))
            guild.found(self.sandbox, ann, "万妖盟")
            del self.sandbox[guild.Guilds].by_id[2]  # dissolved: its id is not given again
        client.send(guild.MSG_GANG, pack(guild.ACTION, guild.NOTICE, 0, 0, 0, "明日攻城"))
        self.assertEqual(client.expect(guild.MSG_GANG).read(guild.ACTION)[-1], "明日攻城")
        self.sandbox.servers[1].drop_connections()
        with self.make_sandbox() as restarted, restarted.lock:
            state = restarted[guild.Guilds]
            self.assertEqual(list(state.by_id), [1])
            read = state.by_id[1]
            self.assertEqual(guild.found(restarted, ann, "万妖盟").id, 3)
        self.assertIsNone(read.boss_stage, "a running boss is not kept")
        kept.boss_stage = None
        self.assertEqual(dataclasses.asdict(read), dataclasses.asdict(kept))
        self.assertEqual((read.notice, len(read.events)), ("明日攻城", 1))

    def test_the_level_races_server_wide_counts_outlast_a_restart(self):
        with self.sandbox.lock:
            open_server.take(self.sandbox, 1, 1, 3)
            self.sandbox.keep()
        with self.make_sandbox() as restarted, restarted.lock:
            self.assertEqual(restarted[open_server.Taken].counts, {1: {1: 3}})

    def test_the_old_servers_merge_keeps_its_day_through_a_later_start(self):
        merged = self.sandbox.servers[1].merged
        with self.sandbox.lock:
            self.sandbox.keep()
        with Sandbox(self.folder, self.folder, manual_clock=True, start_time=START + 5 * 24 * 3600) as restarted:
            self.assertEqual(restarted.servers[1].merged, merged)

    def test_the_new_server_opened_on_the_first_day_and_its_week_runs_from_there(self):
        """A player who picks the server listed as new meets its first week, and a later start keeps the date."""
        first_day = datetime.fromtimestamp(START, ZONE).date()
        self.assertEqual(self.sandbox.servers[2].opens, datetime.combine(first_day, datetime.min.time()))
        self.assertLess(self.sandbox.servers[1].opens.date(), first_day)
        with self.sandbox.lock:
            self.sandbox.keep()
        with Sandbox(self.folder, self.folder, manual_clock=True, start_time=START + 5 * DAY) as restarted:
            self.assertEqual(restarted.servers[2].opens.date(), first_day)
            session = mock.Mock(sandbox=restarted, character=mock.Mock(server=2), clock=restarted.clock)
            self.assertEqual(open_server.day_of_week(session), 6)

    def test_a_killed_sandbox_writes_no_guild(self):
        veteran = self.sandbox.create_character("veteran", "青莲")
        with self.sandbox.lock:
            guild.found(self.sandbox, veteran, "青云盟")
        self.sandbox.kill()
        with self.sandbox.lock:
            self.sandbox[guild.Guilds].by_id[1].notice = "lost"
            guild.found(self.sandbox, veteran, "万妖盟")
            self.sandbox.keep()
        with self.make_sandbox() as restarted, restarted.lock:
            self.assertEqual([(each.name, each.notice) for each in restarted[guild.Guilds].by_id.values()],
                             [("青云盟", "")])

    def test_a_founding_killed_between_its_files_leaves_paid_copper_and_the_guild_agreeing(self):
        rename, remove = os.replace, os.unlink
        for renames in range(4):  # how many renames of files reach the disk before the kill
            with self.subTest(renames=renames):
                data = self.folder / f"killed_after_{renames}"
                with Sandbox(self.folder, data, manual_clock=True, start_time=START) as sandbox:
                    with sandbox.lock:
                        for name in ("甲", "乙", "丙"):  # the camp's free guilds are taken
                            guild.found(sandbox, sandbox.create_character(name, name), f"{name}盟")
                        [founder] = login.roles_of(sandbox, "veteran", 1)
                        numbers = founder[hero.Hero]
                        numbers[hero.Attr.LEVEL], numbers.country = 35, 1
                        numbers[hero.Attr.MONEY], numbers[hero.Attr.MONEY2] = guild.CREATE_COPPER, 0
                        sandbox.characters.save(founder)
                    client = self.connect("veteran", sandbox=sandbox)
                    client.expect(1006)
                    left = [renames]

                    def killed_after_some(source, target):
                        if left[0]:
                            left[0] -= 1
                            rename(source, target)

                    def unless_killed(path):
                        if left[0]:
                            remove(path)

                    with mock.patch("os.replace", killed_after_some), mock.patch("os.unlink", unless_killed):
                        client.send(guild.MSG_GANG, pack(guild.ACTION, guild.CREATE, 1, 0, 0, "青云盟"))
                        self.assertEqual(client.expect(guild.MSG_GANG).read(guild.ACTION)[0], guild.MINE)
                        sandbox.kill()
                with Sandbox(self.folder, data, manual_clock=True, start_time=START) as restarted, restarted.lock:
                    [founder] = restarted.characters.find(account="veteran")
                    guilds = restarted[guild.Guilds].by_id.values()
                    founded = [each.leader for each in guilds if each.name == "青云盟"]
                    paid = founder[hero.Hero][hero.Attr.MONEY] == 0
                self.assertEqual(founded, [founder.id] if paid else [], "the copper is paid for the guild alone")
                self.assertEqual(paid, renames > 0, "once the journal is written, the next start finishes it")

    def test_a_member_whose_character_file_is_gone_has_left_the_guild(self):
        ann, bob, cat, dan = (self.sandbox.create_character(account, account) for account in ("ann", "bob", "cat", "dan"))
        with self.sandbox.lock:
            kept = guild.found(self.sandbox, ann, "青云盟")
            kept.members[bob.id] = guild.Member(post=guild.MEMBER, allcon=900)
            kept.members[cat.id] = guild.Member(post=guild.ELDER, allcon=10)
            guild.found(self.sandbox, dan, "万妖盟")
            self.sandbox.keep()
        for gone in ann, dan:
            (self.folder / f"characters/{gone.id}.json").unlink()
        with mock.patch.object(hooks.start, "_functions", [(0, guild.forget_the_missing)]):
            restarted = self.enterContext(self.make_sandbox())
        self.enterContext(mock.patch.object(combat, "fight_power", return_value=0))  # it wants the real tables
        client = self.connect("bob", sandbox=restarted)
        client.expect(1006)
        client.send(guild.MSG_GANG, pack(guild.ACTION, guild.QUERY_MEMBERS, 0, 0, 0, ""))
        members = client.expect(guild.MSG_GANGMEMBERLIST)
        self.assertEqual(members.read("u8 u8"), (guild.MEMBERS_ADD, 2))
        listed = [members.read("u64 u8 i16 u8 u8 u8 u32 i64 i64 u32 u8 name u32 i32") for _ in range(2)]
        self.assertEqual([(each[0], each[3]) for each in listed], [(bob.id, guild.MEMBER), (cat.id, guild.LEADER)],
                         "the elder, the best post left, leads")
        client.send(guild.MSG_GANG, pack(guild.ACTION, guild.QUERY_ALL, 0, 7, 0, ""))
        info = client.expect(guild.MSG_GANGINFO).read("u8 i64 i16 name u64 name u32 u8 u32 u32")
        self.assertEqual((info[1], info[4], info[5], info[9]), (kept.id, cat.id, "cat", 2))
        self.assertEqual(client.expect(guild.MSG_GANG).read(guild.ACTION)[:3], (guild.QUERY_ALL, 0, 0),
                         "the guild that nobody is left in is gone")
        self.assertEqual(restarted.faults, [])
        with self.make_sandbox() as again, again.lock:
            self.assertEqual(list(again[guild.Guilds].by_id[kept.id].members), [bob.id, cat.id], "and stays so")

    def test_wrong_verify_code_closes(self):
        self.assertRaises(EOFError, self.connect("veteran", verify=7).expect, 1053)

    def test_second_login_kicks_the_first_and_closes_a_moment_later(self):
        first = self.connect("veteran")
        first.expect(1006)
        self.assertEqual(self.login_reply("veteran").findtext("code"), "-21")
        self.connect("veteran").expect(1006)
        self.assertEqual(first.expect(1053).data, b"\x07")
        self.assertEqual(len(self.sandbox.sessions()), 2)
        self.sandbox.clock.advance(1)
        self.assertRaises(EOFError, first.expect, 1053)

    def test_a_connection_left_before_it_was_served_logs_no_one_out(self):
        # A reconnecting client connects anew every second; a busy server may serve an attempt that the client gave
        # up after the one that it kept.
        kept = self.connect("veteran")
        kept.expect(1006)
        server = self.sandbox.servers[1]
        with self.sandbox.lock:
            verify = login.admit(server, "veteran")
            with Client(server) as left:
                left.connect_as("veteran", verify)
            time.sleep(0.2)  # its close has arrived as well
        tickets = self.sandbox[login.Tickets].accounts
        with self.sandbox.changed:
            self.assertTrue(self.sandbox.changed.wait_for(
                lambda: (server.id, verify) not in tickets and len(self.sandbox.sessions()) == 1, 5), "it was served")
            self.assertIsNotNone(self.sandbox.sessions()[0].character, "the kept connection still plays")

    def test_unknown_and_short_requests_are_survived(self):
        client = self.connect("veteran")
        client.send(2500)
        client.send_action(60000)
        client.send(1065, b"\x01")
        client.send_action(9)
        client.expect_action(9)
        self.assertEqual(self.sandbox.unknown, {"command 2500", "action 60000"})
        self.assertEqual(len(self.sandbox.faults), 1)

    def test_settle_tells_when_nothing_is_in_flight(self):
        client = self.connect("veteran")
        self.assertFalse(self.sandbox.settle([client.link]))
        client.expect(1006)
        self.assertTrue(self.sandbox.settle([client.link]))
        for _ in range(500):
            self.sandbox.clock.advance(0.02)
        self.assertFalse(self.sandbox.settle([client.link]))
        self.assertIn(client.expect(3004).read("u32"), (START + 9, START + 10))
        self.assertTrue(self.sandbox.settle([client.link]))

    def test_a_daily_state_starts_again_on_a_new_local_day_only(self):
        self.connect("veteran").expect(1006)
        [session] = self.sandbox.sessions()
        with self.sandbox.lock:
            record = session.daily(Daily, used=0)
            record.used, record.kept = 3, 5
            self.assertEqual(session.daily(Daily, used=0).used, 3)
        self.sandbox.clock.advance(DAY)
        with self.sandbox.lock:
            self.assertEqual((session.daily(Daily, used=0).used, record.kept), (0, 5))

    def test_server_away_refuses_until_it_is_back(self):
        server = self.sandbox.servers[1]
        server.go_away()
        self.assertRaises(ConnectionRefusedError, Client, server)
        server.start()
        self.connect("veteran").expect(1006)

    def test_override_replaces_a_route(self):
        self.sandbox.web.overrides["/channel/*"] = Response(status=503)
        with self.assertRaises(urllib.error.HTTPError) as caught:
            self.ask("/channel/list?a=%E7%8E%89")
        self.assertEqual(caught.exception.code, 503)
        self.assertEqual(self.sandbox.web.requests("/channel/list"), [{"a": "玉"}])

    def test_an_order_gets_a_transaction_and_a_malformed_one_an_error(self):
        def order(**form):
            query = urllib.parse.urlencode(form)
            with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(
                    f"{self.sandbox.web.url}{payments.ORDER_PATH}?{query}") as reply:
                return reply.read().decode()

        private = "platform=2&channelid=10&server=1&username=ann&userid=5&product=7"
        good = {"waresid": 7, "userid": 9, "cpprivateinfo": private, "price": "0.5"}
        self.assertEqual(order(**good), '{"code": "0"}{"transid":"32011600"}')
        for bad in ({"price": "0"}, {"waresid": "x"}, {"waresid": 8}, {"cpprivateinfo": "product=7"}):
            self.assertEqual(order(**good | bad), "error", bad)
        self.assertEqual([(each["goods"], each["player"], each["price"]) for each in
                          self.sandbox[payments.Orders].opened], [(7, 9, 0.5)])

    def test_a_transaction_is_paid_once_for_the_goods_and_player_of_its_order(self):
        def web(path, **form):
            query = urllib.parse.urlencode(form)
            with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(
                    f"{self.sandbox.web.url}{path}?{query}") as reply:
                return reply.read().decode()

        ann = self.sandbox.create_character("ann", "青莲")
        private = f"platform=2&channelid=10&server=1&username=ann&userid={ann.id}&product=2"
        web(payments.ORDER_PATH, waresid=2, userid=ann.id, cpprivateinfo=private, price=30)
        codes = [json.loads(web(payments.PAY_PATH, transid=transaction, waresid=8, userid=1))["code"]
                 for transaction in ("32011600", "32011600", "32011601", "")]
        self.assertEqual(codes, ["0", "1002", "1001", "1001"])
        self.assertEqual(ann[recharge.Recharge].pending, [2], "delivered at the next login, as ordered")


if __name__ == "__main__":
    unittest.main()
