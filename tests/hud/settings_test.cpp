/*
 * Checks how settings travel between the server's text slots, the store, the settings page and the
 * running game. A login asks for three slots, the Update methods read the texts that come back,
 * and the Save methods send a slot again if it changed; sent() turns that traffic into short lines
 * to compare. Further tests run the frame loop at chosen rates to see the watchdog lighten the
 * load, and a derived fixture exchanges gift codes over a fake HTTP service. ResetLoginState
 * stands for a change of character and puts the store back to its defaults.
 */
#include "assets/loading/load_mgr.h"
#include "assets/sound/sound_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/events/system_event.h"
#include "core/lua/lua_mgr.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/screen.h"
#include "hud/settings/system_set_dialog.h"
#include "hud/settings/system_set_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "net/tcp_processor.h"
#include "social/messages/message_floats.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/ui.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "widgets/widget.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

// A number and an underscore, then twenty switches, each closed by a dash. A text that stops early
// is filled up from these values.
const std::string DEFAULT_HOOK = "102_1-1-1-1-1-1-1-1-1-1-0-0-1-1-1-1-1-1-1-1-";
// 31 one-digit values, each with a dash, so value i stands at character 2 * i. Values 9 to 11
// choose the picture quality (10 is set here), 20 is the question on leaving a dungeon, 23 to 29
// are the hide switches 0 to 6, and 30 is the role count.
const std::string DEFAULT_SYSTEM = "1-1-0-0-1-1-0-1-0-0-1-0-0-0-0-0-1-1-1-1-1-1-1-0-0-0-0-0-0-0-1-";

class Settings : public testing::Test {
protected:
    Settings() {
        startUIWithPictures();
        net.emplace();
        createHero(50);
        store = addLogic<SystemSetLogic>();
    }

    /// What was saved since the last call, as "slot:text"; a query is "slot?".
    Lines sent() {
        Lines lines;
        for (SentPacket& packet : net->takeSent()) {
            if (packet.cmd != 1065) continue;
            // Reading moves through the packet, so the order is fixed: a byte that is 1 for a
            // query, the slot as an int, then the rest as the text.
            const bool isQuery = packet.body.readByte() == 1;
            const std::string slot = toText(packet.body.readInt());
            lines.push_back(isQuery ? slot + "?" : slot + ":" + packet.body.readRestString());
        }
        return lines;
    }

    static void useNotifications(std::initializer_list<int> ids) {
        clearTable("client_localnotify");
        for (const int id : ids) addRow("client_localnotify", {{"id", id}});
    }

    static void runAt(int framesPerSecond, int seconds) {
        for (int frame = 0; frame < framesPerSecond * seconds; ++frame) FrameLoop::step(1.0 / framesPerSecond);
    }

    std::optional<FakeNetwork> net;
    Ref<SystemSetLogic> store;
};

TEST_F(Settings, ALoginAsksForTheSlotsAndEmptyOnesGetTheDefaults) {
    useNotifications({1, 2});
    runLoginHooks();
    EXPECT_EQ(sent(), (Lines{"1?", "2?", "3?"}));
    // The first round finds the slots empty, a lone space included, and saves the defaults. The
    // second must add nothing, so each slot appears once below.
    for (int round = 0; round < 2; ++round) {
        store->UpdateHookSetting("");
        store->UpdateSystemSetting(" ");
        store->UpdateLocalNotifySetting("");
    }
    EXPECT_EQ(sent(), (Lines{"1:" + DEFAULT_HOOK, "2:" + DEFAULT_SYSTEM, "3:100_1:1-2:1-_1"}));
    EXPECT_EQ(MapLogic::MAX_SHOW_TOTAL_PLAYER_COUNT, 6);
}

TEST_F(Settings, WhatIsSavedWhileTheLineIsDownGoesOutBeforeTheReconnectAsks) {
    runLoginHooks();
    store->UpdateHookSetting(DEFAULT_HOOK);
    store->UpdateSystemSetting(DEFAULT_SYSTEM);
    sent();
    // The break closes the settings dialog, which saves its page.
    net->game().drop();
    store->isHide5OtherPlayerPet = true;
    store->SaveSystemSetPanelData();
    store->SaveAutoFightSetPanelData();

    GameMain::server->connetServer(ConnectParams::gameServer());
    runLoginHooks();
    std::string changed = DEFAULT_SYSTEM;
    // Hide switch 5 is value 23 + 5 = 28. The auto fight page was saved as well, but its text had
    // not changed, so slot 1 sends nothing.
    changed[2 * 28] = '1';
    EXPECT_EQ(sent(), (Lines{"2:" + changed, "1?", "2?", "3?"}));
    net->game().drop();
    GameMain::server->connetServer(ConnectParams::gameServer());
    runLoginHooks();
    EXPECT_EQ(sent(), (Lines{"1?", "2?", "3?"})) << "sent once";
}

TEST_F(Settings, ATextIsReadAsFarAsItGoesAndThenMended) {
    // A complete text is left alone, whatever number leads it. The second has 16 of 20 values and
    // gets the last four from the defaults. In the third, 2 counts as off and reading ends at x,
    // so the 0 behind it is ignored and the default 1 stands. Without the leading number nothing
    // is used.
    const std::pair<const char*, Lines> cases[] = {
        {"7_1-1-1-1-1-1-1-1-1-1-0-0-1-1-1-1-1-1-1-1-", {}},
        {"102_0-1-1-1-1-1-1-1-1-1-0-0-1-1-1-1", {"1:102_0-1-1-1-1-1-1-1-1-1-0-0-1-1-1-1-1-1-1-1-"}},
        {"102_1-2-x-0-", {"1:102_1-0-1-1-1-1-1-1-1-1-0-0-1-1-1-1-1-1-1-1-"}},
        {"0-0-0", {"1:" + DEFAULT_HOOK}},
    };
    for (const auto& [text, saved] : cases) {
        GameMain::logicMgr->ResetLoginState();
        store->UpdateHookSetting(text);
        EXPECT_EQ(sent(), saved) << text;
    }
    EXPECT_TRUE(logged("slot 1 cannot be read"));
}

TEST_F(Settings, TheSystemTextIsApplied) {
    int changes = 0;
    GameMain::evtMgr->listen(SystemEvent::GAME_QULITY_CHANGED, unowned([&] { ++changes; }));
    store->UpdateSystemSetting("0-1-1-0-1-1-0-1-0-0-0-1-1-0-0-0-1-1-1-1-0-1-1-0-0-1-0-0-0-0-2-");
    EXPECT_TRUE(store->isAutoPlayVoice && store->isPlayerInteract0 && store->isHide2Monster);
    EXPECT_FALSE(store->isTipsComfirmQuitDuplicate || SoundMgr::instance->isPlayBGM());
    EXPECT_EQ(std::tuple(Screen::qualityLevel(), Screen::targetFrameRate()), std::tuple(5, 60));
    // Quality 3 is already in force, as value 11 of the text is set, so this call raises no second
    // event.
    store->SetPictureQuality(3);
    EXPECT_EQ(changes, 1);

    // 60 characters are the first 30 values, so the 7 lands in the role count. It is kept as it
    // came, while the limits stay those of option 2, and no mended text is sent.
    store->UpdateSystemSetting(DEFAULT_SYSTEM.substr(0, 60) + "7-");
    EXPECT_EQ(store->roleCountType, 7);
    EXPECT_EQ(std::tuple(MapLogic::MAX_SHOW_SAME_COUNTRY_PLAYER_COUNT, MapLogic::MAX_SHOW_TOTAL_PLAYER_COUNT),
              std::tuple(5, 10));
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(Settings, NotificationSwitchesDoNotPassToTheNextCharacter) {
    useNotifications({1, 2, 3});
    // 99 is not in the table and is left out when saving. The next text carries only id 2, whose x
    // counts as off; 3 and the closing general switch keep their 0 from before. After the reset
    // all of them are back at 1.
    store->UpdateLocalNotifySetting("100_3:0-99:0-_0");
    store->UpdateLocalNotifySetting("100_2:x-");
    store->SaveLocalNotifyPanelData();
    GameMain::logicMgr->ResetLoginState();
    store->SaveLocalNotifyPanelData();
    EXPECT_EQ(sent(), (Lines{"3:100_1:1-2:0-3:0-_0", "3:100_1:1-2:1-3:1-_1"}));
}

TEST_F(Settings, OnlyTheFourSkillsOfTheBarHaveASwitch) {
    SystemSetLogic::skillBarSlots = unowned([] {
        return SystemSetLogic::SkillSlots{{1, 10}, {2, 20}, {5, 50}, {6, 60}};
    });
    // The loop runs past both ends on purpose: an index without a switch must change nothing. A
    // skill without a switch, such as 99, which is not on the bar, reads as on.
    for (int index = -1; index <= 8; ++index) store->SetSkill(index, index == 0);
    for (const int type : {10, 20, 60, 99}) EXPECT_TRUE(store->IsSetAutoUseSkill(type)) << type;
    EXPECT_FALSE(store->IsSetAutoUseSkill(50));
}

TEST_F(Settings, TheWatchdogLightensTheLoadByTheFrameRate) {
    const std::tuple<int, bool, bool> cases[] = {
        {20, false, false}, {19, true, false}, {17, true, false}, {16, true, true}};
    for (const auto& [rate, hides, lowers] : cases) {
        // Without the reset, what 19 frames a second had hidden would still be hidden at 17, and
        // that case would prove nothing.
        GameMain::logicMgr->ResetLoginState();
        store->startFPS();
        runAt(rate, 1);
        // Adds a frame but no time. At rate 19 this makes 191 frames in 10 s, which must still
        // count as too slow.
        FrameLoop::step(0);
        runAt(rate, 9);
        store->checkAFPS();
        EXPECT_EQ(store->isHide0AllPlayer && store->isHide6OtherPlayerGodWeapon, hides) << rate;
        EXPECT_EQ(store->gameQulityLevel == GameQulityLevel::FASTEST && store->roleCountType == 0, lowers) << rate;
    }
    EXPECT_EQ(sent(), Lines{});
    settle();
    tap("MessageBox5/btnCancel");
    EXPECT_TRUE(shows("systemSetPanel"));
}

TEST_F(Settings, TheWatchdogRestsInTheBackgroundAndAfterARelogin) {
    runLoginHooks();
    GameMain::logicMgr->ResetLoginState();
    runAt(10, 400);
    EXPECT_FALSE(store->isHide0AllPlayer);

    runLoginHooks();
    FrameLoop::notifyPause(true);
    runAt(10, 400);
    EXPECT_FALSE(store->isHide0AllPlayer);
    FrameLoop::notifyPause(false);
    // The 400 paused seconds do not count: nothing happens after 299 s of slow frames, and the
    // check falls due at 300 s, within the next two.
    runAt(10, 299);
    EXPECT_FALSE(store->isHide0AllPlayer);
    runAt(10, 2);
    EXPECT_TRUE(store->isHide0AllPlayer);
}

TEST_F(Settings, TheWatchdogTakesAGameThatStoodStillForNoSlowOne) {
    runLoginHooks();
    runAt(30, 200);
    // Counted like other frames, it would give 6001 frames in 800 s, about 7.5 a second, and the
    // watchdog would act on a game that ran at 30.
    FrameLoop::step(600);  // stopped for ten minutes, or the machine asleep: one frame
    runAt(30, 300);
    EXPECT_FALSE(store->isHide0AllPlayer);
    EXPECT_EQ(store->gameQulityLevel, GameQulityLevel::GOOD);

    runAt(10, 240);
    EXPECT_TRUE(store->isHide0AllPlayer);
}

TEST_F(Settings, AnOpenPageShowsWhatTheWatchdogChanged) {
    store->UpdateSystemSetting(DEFAULT_SYSTEM);
    openDialog(GameFunID::SYSTEMSET_SYSTEMSET);
    store->startFPS();
    runAt(10, 1);
    FrameLoop::step(0);
    runAt(10, 9);
    store->checkAFPS();
    settle();
    tap("MessageBox5/btnConfirm");
    sent();
    for (const char* control : {"toggleHide0", "toggleHide6", "optionQuality1", "optionRoleCount0"}) {
        EXPECT_TRUE(find(control)->get<Toggle>()->value()) << control;
    }
    tap("btnClose");
    // Against the defaults, the quality moves from value 10 to 9, values 23 to 29 turn on and the
    // role count falls to 0. The watchdog saves nothing itself; closing the page does.
    EXPECT_EQ(sent(), Lines{"2:1-1-0-0-1-1-0-1-0-1-0-0-0-0-0-0-1-1-1-1-1-1-1-1-1-1-1-1-1-1-0-"});
    EXPECT_EQ(Screen::qualityLevel(), GameQulityLevel::FASTEST);
}

TEST_F(Settings, ThePageAppliesAtOnceAndSavesAsItCloses) {
    store->UpdateSystemSetting(DEFAULT_SYSTEM);
    openDialog(GameFunID::SYSTEMSET_SYSTEMSET);
    savePicture("settings_system");
    EXPECT_FALSE(shows("tabLocalNotify"));
    tap("tabAutoFight");
    tap("tabSystem");
    // Changing tabs may save the auto fight page, so only lines of slot 2 are counted.
    EXPECT_EQ(std::ranges::count_if(sent(), [](const std::string& line) { return line.starts_with("2"); }), 0);

    for (const char* control : {"toggleMusic", "optionQuality3", "optionRoleCount2", "optionVoice0", "toggleHide2",
                                "toggleChannel4", "toggleInteract3", "optionTranslate0"}) {
        tap(control);
    }
    EXPECT_FALSE(SoundMgr::instance->isPlayBGM());
    EXPECT_EQ(find("toggleMusic/thumb")->localPosition().x, -3);
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    EXPECT_EQ(MapLogic::MAX_SHOW_TOTAL_PLAYER_COUNT, 10);
    EXPECT_EQ(sent(), Lines{});
    tap("btnClose");
    // Each of the eight taps shows here: music turns value 0 off, the quality moves from 10 to 11,
    // hide switch 2 is value 25, and the role count ends as 2.
    EXPECT_EQ(sent(), Lines{"2:0-1-1-0-1-1-0-0-1-0-0-1-0-0-0-1-1-1-1-1-1-1-1-0-0-1-0-0-0-0-2-"});

    openDialog(GameFunID::SYSTEMSET_SYSTEMSET);
    EXPECT_FALSE(find("toggleMusic")->get<Toggle>()->value());
    // A text that arrives while the page is open must reach its controls too.
    store->UpdateSystemSetting(DEFAULT_SYSTEM);
    EXPECT_TRUE(find("toggleMusic")->get<Toggle>()->value());
}

TEST_F(Settings, EverySwitchOfTheSystemSlotIsOnThePage) {
    store->UpdateSystemSetting(DEFAULT_SYSTEM);
    openDialog(GameFunID::SYSTEMSET_SYSTEMSET);
    savePicture("settings_every_switch");
    for (int i = 0; i <= 6; ++i) EXPECT_TRUE(shows("toggleHide" + std::to_string(i))) << i;
    for (int i = 0; i <= 5; ++i) EXPECT_TRUE(shows("toggleInteract" + std::to_string(i))) << i;
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(shows("toggleChannel" + std::to_string(i))) << i;
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(shows("toggleConfirm" + std::to_string(i))) << i;
    tap("btnClose");

    // A box's "不再提示" turned the dungeon's exit question off; the page turns it on again.
    store->SetTipsComfirmQuitDuplicate(false);
    openDialog(GameFunID::SYSTEMSET_SYSTEMSET);
    tap("toggleConfirm2");
    tap("btnClose");
    EXPECT_TRUE(store->isTipsComfirmQuitDuplicate);
}

TEST_F(Settings, TheNotificationListShowsTheFirstTwelveRowsThatAreListed) {
    openDialog(GameFunID::SYSTEMSET_LOCALNOTIFY);
    savePicture("settings_notifications");
    tap("btnClose");

    clearTable("client_localnotify");
    // Rows 1 to 3 and 12 to 14 are marked for the list, but 13 and 14 lie beyond the twelfth row
    // and stay out. The period type is id - 1: 0 reads as daily, 1 adds the period's value, and 2
    // and 11 leave just the time.
    for (int id = 1; id <= 14; ++id) {
        addRow("client_localnotify", {{"id", id},
                                      {"show", 1},
                                      {"isshowandroid", id <= 3 || id >= 12},
                                      {"time", "9-30"},
                                      {"activityname", toText(id)},
                                      {"periodtype", id - 1},
                                      {"periodvalue", "早晨"}});
    }
    openDialog(GameFunID::SYSTEMSET_LOCALNOTIFY);
    std::vector<std::string> texts = textsIn("localNotifySetPanel/grid");
    std::erase(texts, "");
    EXPECT_EQ(join(texts, " "), "1 每天 9:30 2 每天早晨 9:30 3 9:30 12 9:30");
}

class GiftCode : public Settings {
protected:
    GiftCode() {
        http = Node::create("http")->add<FakeHttp>();
        addLogic<ItemLogic>();
        WebParam::CDKeyURL = "http://pay/cdkey.php";
        openDialog(GameFunID::SYSTEMSET_SYSTEMSET).as<SystemSetDialog>()->ShowMessageBox();
    }

    Lines exchange(const std::string& code, const std::string& reply = {}) {
        http->replies["cdkey.php"] = reply;
        find("inputCode")->get<TextInput>()->setValue(code);
        tap("btnExchange");
        return messages.take();
    }

    Ref<FakeHttp> http;
    Messages messages;
};

// An empty code is refused without a request, so request 0 is the one for "a &b", with space and
// ampersand escaped. An errno of 0 gives the game's own success text, another errno shows the
// service's words, and a reply without either counts as an invalid code.
TEST_F(GiftCode, TheServicesAnswerIsShown) {
    savePicture("settings_gift_code");
    EXPECT_EQ(exchange(""), Lines{"无效的激活码"});
    EXPECT_EQ(exchange("a &b", R"({"errno":"0","error":"x"})"), Lines{"使用成功"});
    EXPECT_EQ(http->requests().at(0).field("cdkey"), "a%20%26b");
    EXPECT_EQ(http->requests().at(0).field("userid"), "1000001");
    EXPECT_EQ(exchange("a", R"({"errno":"3","error":"已过期"})"), Lines{"已过期"});
    for (const char* reply : {"error", "{}", "[1]", "<html>"}) EXPECT_EQ(exchange("a", reply), Lines{"无效的激活码"});
}

// A refusal rests above the box that it answers, where it hides neither the box's title nor what was typed.
TEST_F(GiftCode, TheRefusalRestsAboveTheBox) {
    LoadMgr::instance->LoadResource("ui/MessageUI", LoadType::PREFAB,
                                    unowned([](LoadTask& task) { createMessageUI(task.getResource<Node>()); }));
    settle();
    EXPECT_EQ(exchange(""), Lines{"无效的激活码"});
    FrameLoop::advance(400);
    savePicture("settings_gift_code_refused");
    const Rect title = find("giftCodeBox/txtTitle")->get<Widget>()->rectIn(nullptr);
    const Rect refusal = find("MessageErrorAndUserInfo/=无效的激活码")->get<Widget>()->rectIn(nullptr);
    // y grows upwards, so the refusal's lower edge must lie above the title's upper edge.
    EXPECT_GT(refusal.min.y, title.max.y);
}

TEST_F(GiftCode, AFullBagIsToldAtEveryPress) {
    ItemTable& bag = ItemLogic::instance->itemPack;
    for (int slot = 0; slot < GameMain::playerInfo->packageCount(); ++slot) {
        bag[slot + 1] = ItemInfo::FromTypeID(10060000);
    }
    // Auto fight has just found no room for what lies on the ground.
    EXPECT_FALSE(ItemLogic::instance->CheckPackageCount(1));
    // Drops what the check itself reported, so that the loop sees the messages of the presses
    // alone.
    messages.take();
    for (int press = 0; press < 2; ++press) {
        EXPECT_EQ(exchange("JADE66"), Lines{"你的背包空间不足1格, 请清理背包"}) << press;
    }
    EXPECT_TRUE(http->requests().empty());
}

TEST_F(GiftCode, AScriptMayTakeTheCodeOver) {
    // Returning false keeps the code from the service. The text " True" lets it through, and so
    // does "silent", for which the function returns nothing: two requests out of three codes.
    LuaMgr::DoString(
        "function enterCDKeyLua(code) if code == 'no' then return false elseif code == 'yes' then return ' True' end "
        "end");
    for (const char* code : {"no", "yes", "silent"}) exchange(code, "{}");
    ASSERT_EQ(http->requests().size(), 2u);
    EXPECT_EQ(http->requests().at(0).field("cdkey"), "yes");
}

}  // namespace
}  // namespace jade::test
