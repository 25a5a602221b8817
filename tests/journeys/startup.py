"""Everything that can go wrong between the first screen and the game server, and the ways an update can go."""

import json
import shutil
import sqlite3
from contextlib import closing
from dataclasses import dataclass

from journey import Journey
from journey.client import CONTENT
from pack import forms
from sandbox import Response, xml
from sandbox.features.payments import ORDER_PATH, Orders
from sandbox.features.resources import Resources
from sandbox.features.web_service import Service

VERSION_LIST = "reslist_server_client.db"
GAME_DB = "dbs/game_db.db"
NEWER = 24259
VERSION_TIP = "版本文件加载失败,请点击屏幕重试"
STATUS, LOGIN = "/user/serverstatus", "/login/*"
DOWN = Response(status=503)


def status(errno=0, **server):
    return xml("result", xml("server", **{"id": 1, "status": 3, "run": 1} | server), errno=errno)


@dataclass
class Failure:
    path: str
    reply: object
    text: str


FIRST_SCREEN_FAILURES = [
    Failure("/channel/list", DOWN, "渠道列表加载失败,请点击屏幕重试"),
    Failure("/channel/list", "<channels><channel", "渠道列表加载失败,请点击屏幕重试"),
    Failure("/channel/config", DOWN, "后台配置加载失败,请点击屏幕重试"),
    Failure("/channel/config", "<config>&</param>", "后台配置加载失败,请点击屏幕重试"),
    Failure("/res/*", DOWN, VERSION_TIP),
    Failure("/res/*", b"not compressed at all", VERSION_TIP),
    Failure("/res/*", forms.compress(b"not a database"), VERSION_TIP),
]

LOGIN_FAILURES = [
    Failure(STATUS, DOWN, "服务器状态获取失败！"),
    Failure(STATUS, "<result", "服务器状态获取失败！"),
    Failure(STATUS, status(errno="参数错误"), "参数错误"),
    Failure(STATUS, xml("result", errno=0), "服务器状态信息为空！"),
    Failure(STATUS, status(status=1), "服务器还未对外开放！"),
    Failure(STATUS, status(run=0), "服务器正在维护中!"),
    Failure(LOGIN, DOWN, "登录服务器失败！"),
    Failure(LOGIN, "<result><code>", "登录服务器失败！"),
    Failure(LOGIN, xml("result", xml("code", 0)), "登录服务器失败！"),
    Failure(LOGIN, xml("result", xml("code", -10)), "服务器忙！"),
    Failure(LOGIN, xml("result", xml("code", -11)), "角色被禁用！"),
    Failure(LOGIN, xml("result", xml("code", -7), xml("message", "签名过期")), "签名过期(-7)"),
    Failure(LOGIN, xml("result", xml("code", 1)), "登录服务器失败！(1)"),
]


class Startup(Journey):
    installed = False

    def publish_update(self, *urls, size=None):
        """Lists these files in a version that the app package does not have."""
        copy = shutil.copy(CONTENT / "plain" / VERSION_LIST, self.folder)
        with closing(sqlite3.connect(copy)) as versions:
            versions.executemany("update t_res_version set version = ?, size = coalesce(?, size) where id = ?",
                                 [(NEWER, size, url) for url in urls])
            versions.commit()
            self.sandbox[Resources].replaced[VERSION_LIST] = forms.compress(versions.serialize())

    def stored_version(self, game):
        preferences = game.data / "preferences.json"
        return json.loads(preferences.read_text()).get("resVersion") if preferences.exists() else None

    def test_each_failure_before_the_login_shows_its_tip_and_a_tap_retries(self):
        overrides = self.sandbox.web.overrides
        game = self.launch(start=False)
        game.tolerate(VERSION_LIST)
        for number, failure in enumerate(FIRST_SCREEN_FAILURES):
            overrides.clear()
            overrides[failure.path] = failure.reply
            self.sandbox.web.history.clear()
            game.tap("FirstLoadPanel/collider") if number else game.ask("start")
            game.advance(1)
            self.assertEqual(game.text("FirstLoadPanel/txtProgress"), failure.text, failure)
            asked = {request.path for request in self.sandbox.web.history if request.path.startswith("/channel")}
            self.assertFalse(number > 2 and "/channel/list" in asked, "only the failed request is repeated")
        game.picture("failed")
        self.assertIsNone(self.stored_version(game))

        overrides.clear()
        game.tap("FirstLoadPanel/collider")
        game.locate("btnLogin")
        self.assertEqual(self.stored_version(game), 24258)

    def test_each_refused_login_says_why_and_can_be_tried_again(self):
        role = self.sandbox.create_character("ann", "云中君")
        game = self.launch("ann")
        game.see("currentServer/=青玉京")
        for failure in LOGIN_FAILURES:
            self.sandbox.web.overrides = {failure.path: failure.reply}
            game.tap("btnLogin")
            game.see(f"MessageBox5/={failure.text}")
            game.tap("btnMiddle")
            self.assertFalse(game.shows("LoadingPanel"), failure)
        self.sandbox.web.overrides = {}
        game.tap("btnLogin")
        game.wait(lambda: self.sandbox.session_of(role), "the login")

    def test_another_account_inherits_no_address_and_no_roles(self):
        self.sandbox.create_character("ann", "大师兄")
        self.sandbox.create_character("ann", "小师妹", 3, channel=7)
        game = self.launch(sdkName="beta")
        game.type("inputPlayerAccount", "ann")
        game.tap("btnLogin")
        game.see("btnStart")

        self.sandbox.web.overrides[LOGIN] = xml("result", xml("code", 0))
        game.lua("for _ = 1, 2 do jade.GameMain.gamePreLoader:LoginBy('b&server=2') end")
        game.see("MessageBox5/=登录服务器失败！")
        self.assertEqual(game.eval("jade.WebParam.host, #jade.LoginLogic.instance.roleInfoList"), ["", 0])
        self.assertEqual([(asked["username"], asked["server"]) for asked in self.sandbox.web.requests(STATUS)],
                         [("ann", "1"), ("b&server=2", "1")])

    def test_a_large_update_shows_its_bytes_and_a_failed_database_stops_it(self):
        self.publish_update(GAME_DB, size=3_000_000)
        self.sandbox[Resources].replaced[GAME_DB] = forms.compress(b"tampered")
        game = self.launch()
        game.tolerate(GAME_DB)
        game.see(f"FirstLoadPanel/={VERSION_TIP}")
        game.advance(1)
        self.assertIsNone(self.stored_version(game))
        self.assertFalse((game.data / GAME_DB).exists())

        del self.sandbox[Resources].replaced[GAME_DB]
        game.tap("FirstLoadPanel/collider")
        line = self.wait(lambda: game.find("LoadScenePanel/~下载进度"), "the download line", poll=0.02)[0]["text"]
        self.assertEqual(line, "下载进度：0B/2.86M (下载速度：0B/秒)")
        game.see_gone("FirstLoadPanel")
        game.advance(0.7)
        game.picture("loading")
        game.locate("btnLogin")
        self.assertEqual((game.data / GAME_DB).read_bytes(), (CONTENT / "plain" / GAME_DB).read_bytes())

    def test_a_login_dialog_that_did_not_arrive_is_asked_for_again(self):
        self.publish_update("ui/loginDialog")
        self.sandbox[Resources].replaced["ui/loginDialog"] = DOWN
        game = self.launch()
        game.tolerate("loginDialog")
        game.advance(5)
        del self.sandbox[Resources].replaced["ui/loginDialog"]
        game.locate("btnLogin")

    def test_a_newer_app_is_offered(self):
        for answer, url in ("btnConfirm", "https://example.com/app"), ("btnConfirm", "file:///etc"), ("btnClose", ""):
            self.sandbox[Service].config = {"appversion": "1.1.0", "appurl": url}
            game = self.launch(appVersion="1.0.9")
            game.see("goMessageBox/=是否下载最新版本?")
            game.picture("new_app")
            game.tap(answer)
            self.assertEqual(game.has_quit, answer == "btnClose")
            self.assertEqual("opening " in game.log, url.startswith("https"))
            self.assertEqual(self.sandbox[Resources].fetched, [])
            game.close()

    def test_the_developer_asks_for_an_account_and_takes_plain_files(self):
        self.sandbox[Resources].plain = True
        game = self.launch(developer=True, askAccount=True, testAccount="tester")
        game.locate("GameLogin/btnLogin")
        game.picture("developer")
        game.tap("GameLogin/btnLogin")
        game.see("currentServer/=青玉京")
        self.assertEqual(game.eval("jade.WebParam.accountID"), "tester")
        self.assertIn(GAME_DB, self.sandbox[Resources].fetched)

    def test_the_developer_login_drops_the_blanks_around_an_account(self):
        for typed, account in (("   ", "tester"), ("  ann ", "ann")):
            game = self.launch(askAccount=True, testAccount="tester")
            game.type("GameLogin/txtAccount", typed)
            game.tap("GameLogin/btnLogin")
            game.see("currentServer/=青玉京")
            self.assertEqual(game.eval("jade.WebParam.accountID"), account, typed)
            game.close()

    def test_the_developer_login_refuses_an_account_longer_than_the_game_server_reads(self):
        game = self.launch(askAccount=True, testAccount="tester")
        # Twenty-two characters of three bytes: more than the name field of the game server's login holds.
        game.type("GameLogin/txtAccount", "仙" * 22)
        game.tap("GameLogin/btnLogin")
        game.see("GameLogin/=账号过长：最多64个字母或21个汉字")
        game.advance(2)
        self.assertTrue(game.shows("GameLogin/btnLogin"), "the game went on with an account it cannot log in with")
        game.picture("developer_account_too_long")
        game.tap("GameLogin/txtAccount")
        game.key("end")
        game.key("backspace")  # one character fewer
        game.see_gone("GameLogin/txtRefusal")
        game.tap("GameLogin/btnLogin")
        game.see("currentServer/=青玉京")
        self.assertEqual(game.eval("jade.WebParam.accountID"), "仙" * 21)
        # Sixty-three bytes fit: the game server takes the account that the channel logged in.
        game.tap("btnLogin")
        game.tap("btnRandomName")
        game.tap("btnCreate")
        game.wait_for_map()
        self.assertEqual(len(self.sandbox.characters.find(account="仙" * 21)), 1)


class Payment(Journey):
    def test_an_order_opens_a_transaction_that_the_payment_service_takes(self):
        # A developer's build, which takes plain files, also logs the payment service's answer.
        self.sandbox[Resources].plain = True
        game = self.play("ann", developer=True)
        self.assertTrue(game.eval("jade.WebParam.IAppPaySchemesURL").startswith("pay."))
        game.lua("jade.IAppPayPlatform.instance():StartIAppPay(7, 9, 6.0)")
        game.wait(lambda: self.sandbox[Orders].opened, "the order")
        game.wait(lambda: "充值结果：" in game.log, "the payment's result")
        [order] = self.sandbox[Orders].opened
        self.assertEqual((order["goods"], order["player"], order["price"]), (7, 9, 6))
        [request] = (request for request in self.sandbox.web.history if request.path == ORDER_PATH)
        self.assertEqual((request.method, request.params["price"]), ("GET", "6"))
        # Whoever it is bought for, the order names the hero and its account.
        self.assertEqual((order["private"]["userid"], order["private"]["username"], order["private"]["product"]),
                         (str(game.character.id), "ann", "7"))
        self.assertIn(f"订单信息:transid={order['transid']}&appid=***", game.log)
        # The desktop service settles at the web service's pay path, which has no hero 9 to deliver to.
        self.assertIn('充值结果：{"code": "1003", "errmsg": "nothing to deliver"}', game.log)
        self.assertFalse(self.sandbox[Orders].paid)
        self.assertNotIn("appid=0000000000", game.log)
