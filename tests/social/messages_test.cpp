#include "support/messages.h"

#include "assets/loading/load_mgr.h"
#include "combat/status/status_logic.h"
#include "core/text/word_filter.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "social/messages/message_events.h"
#include "social/messages/message_floats.h"
#include "social/messages/message_utils.h"
#include "social/messages/msg_message.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/ui.h"
#include "widgets/panel.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

TEST(MessageMarkup, SpansBecomeLabelMarkup) {
    openEmptyGameDB();
    addRow("client_zr_base_itemtype", {{"id", 101}, {"name", "青锋"}, {"color", 3}});
    addRow("client_zr_base_gem", {{"id", 7}, {"name", "赤玉"}, {"level", 2}, {"quality", 2}});
    addRow("client_zr_base_fablefate", {{"id", 8}, {"name", "天命"}, {"color", 4}});
    const std::pair<const char*, const char*> cases[] = {
        {"@{李四-123456||USER}", "[00ff00][url=player,李四,123456][u]李四[/u][/url][-]"},
        {"@{[1]李-5||USER}", "[00ff00][url=player,<1>李,5][u][1]李[/u][/url][-]"},
        {"@{李四||USER}", "[00ff00]李四[-]"},
        {"@{村长||NPC}", "[ff0000]村长[-]"},
        {"@{得到-#ff0000||COLOR}", "[ff0000]得到[-]"},
        {"@{得到-2||COLOR}", "[0ab7ff]得到[-]"},
        {"@{得到-11||COLOR}@{得到||COLOR}", "[ffffff]得到[-][ffffff]得到[-]"},
        {"@{神剑-4||ITEM}", "[ff8916]【神剑】[-]"},
        {"@{神剑-||ITEM}", "[ffffff]【神剑】[-]"},
        {"@{x-101||ITEM1}", "[a524ff]【青锋】[-]"},
        {"@{x-101-0-9||ITEM1}", "[a524ff]【青锋】[-]"},
        {"@{x-101-5-9-77||ITEM1}", "[a524ff][url=itemid,9,77,101,5][u]【青锋+5】[/u][/url][-]"},
        {"@{x-1o1||ITEM1}@{x-102||ITEM1}@{x||FATE}@{9||FATE}", ""},
        {"@{7-3||GEMSTONE}@{6-3||GEMSTONE}", "[0ab7ff]【赤玉Lv2】 x3[-]6"},
        {"@{8||FATE}", "[url=fate,8][u][ff8916]天命[-][/u][/url]"},
        {"@{打开-140100||DLG}", "[00ff00][u][url=dlg,,打开,140100]打开[/url][/u][-]"},
        {"a@{猫||PET}b@{无类}c@{未完", "abc@{未完"},
        {R"(一\\n二\\t三\n)", "一\n二\t三\\n"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(MessageUtils::FormatString(text), shown);

    WordFilter::addWord("笨", "蛋");
    EXPECT_EQ(MessageUtils::FormatString("笨蛋@{笨蛋||NPC}", MsgMessage::CHL_GLOBAL), "**[ff0000]笨蛋[-]");
    EXPECT_EQ(MessageUtils::FormatString("笨蛋", MsgMessage::CHL_SYSTEMBROADCAST), "笨蛋");
}

class MessageHub : public testing::Test, public Object {
protected:
    MessageHub() {
        openGameDB();
        hero = createHero(44, 3);
        hub = addLogic<MessageLogic>();
        MessageLogic::shown.connect(this, [this](MessageLogic::Display display, const std::string& text) {
            constexpr const char* NAMES[] = {"error", "info", "gain", "system", "special", "flower"};
            seen.push_back(NAMES[static_cast<int>(display)] + (":" + text));
        });
        MessageLogic::chatLine.connect(this, [this](const TalkRecord& line) {
            seen.push_back("chat:" + line.text);
            lastLine = line;
        });
    }

    Lines take() { return std::exchange(seen, {}); }
    bool sends(const std::string& text, int channel = MsgMessage::CHL_GLOBAL, int flag = 0) {
        hub->SendMessage(channel, "", text, 0, flag);
        return !net.takeBodies(1004).empty();
    }
    static std::string name(std::string_view hex) { return std::string(hex) + std::string(128 - hex.size(), '0'); }

    FakeNetwork net;
    Ref<PlayerInfo> hero;
    Ref<MessageLogic> hub;
    Lines seen;
    TalkRecord lastLine;
};

TEST_F(MessageHub, TheTalkMessageHasTheSameLayoutBothWays) {
    net.receive(1004, bytes("00ff0000 d407 0200 0900000000000000 0700000000000000 05 06000000 01" + name("41") +
                            name("42") + "03 6869 00 78"));
    EXPECT_EQ(std::tuple(lastLine.color, lastLine.channel, lastLine.style, lastLine.time, lastLine.sender),
              std::tuple(0xff00u, 2004, 2, 9u, 7u));
    EXPECT_EQ(std::tuple(lastLine.vip, lastLine.senderBrennicDY, lastLine.profession), std::tuple(5, 6u, 3));
    EXPECT_EQ(lastLine.senderName + lastLine.receiverName + lastLine.text, "ABhi");

    hub->SendMessage(2004, "B", "hi", 0x1ff00, 2);
    EXPECT_EQ(net.takeBodies(1004), Lines{"00ff0100d4070000000000000000000041420f0000000000000000000002" +
                                          name("e99d92e88eb2") + name("42") + "03686900"});

    MsgMessage::TalkTo({.channel = 2003, .time = 5, .senderName = "C", .text = "回声"}, true);
    FrameLoop::advance(40);
    EXPECT_EQ(take(), (Lines{"chat:hi", "chat:回声"}));
    EXPECT_EQ(net.takeBodies(1004), Lines{});
}

TEST_F(MessageHub, LinesAreRoutedByChannel) {
    const std::pair<std::vector<int>, Lines> routes[] = {
        {{2000, 2007, 2012, 2016, 2200, 2501}, {"chat:a"}},
        {{2008}, {"error:a"}},
        {{2009}, {"system:a", "chat:a"}},
        {{2010}, {"info:a"}},
        {{2011, 2017, 2018}, {"special:a", "chat:a"}},
        {{2015}, {"flower:a", "chat:a"}},
        {{0, 1999, 2013, 2014, 2019, 2020}, {}},
    };
    for (const auto& [channels, expected] : routes) {
        for (const int channel : channels) {
            MsgMessage::TalkToLite("a", channel);
            EXPECT_EQ(take(), expected) << channel;
        }
    }
    EXPECT_EQ(lastLine.senderName, "SYSTEM");
}

TEST_F(MessageHub, UnwantedLinesAreDropped) {
    WebParam::channel = 7;
    for (const char* text : {"", "8\b别家", "x\b别家", "@<font", "a@\nb", "@{猫||PET}"})
        MsgMessage::TalkToLite(text, 2000);
    TalkRecord{.channel = 2000, .text = "无名"}.dispatch();
    EXPECT_EQ(take(), Lines{});

    for (const char* text : {"7\b自家\b多余", "\b开头", "a\x1b!"}) MsgMessage::TalkToLite(text, 2000);
    GameMain::evtMgr->dispatch("message_talk", {"x", "2000", 0, 0, 0, 0, 0, 0, "甲", 0, "", 12});
    EXPECT_EQ(take(), (Lines{"chat:自家", "chat:\b开头", "chat:a!", "chat:12"}));
}

TEST_F(MessageHub, CommandsAndSpecialCharactersAreNotSent) {
    int opened = 0;
    DialogUtils::Register(140000, unowned([&](int id, const Value&, bool) { opened = id; }));
    EXPECT_FALSE(sends("//openservertime"));
    EXPECT_FALSE(sends("go //opentag 140100"));
    EXPECT_EQ(opened, 140100);
    EXPECT_EQ(take(), Lines{});

    EXPECT_FALSE(sends("/€/g"));
    EXPECT_FALSE(sends("/€/g", MsgMessage::CHL_PRIVATE));
    EXPECT_EQ(take(), (Lines{"chat:聊天信息不能包含特殊字符", "error:聊天信息不能包含特殊字符"}));
    EXPECT_TRUE(sends("€g /好/g /—/g /emoji_1$"));
}

TEST_F(MessageHub, LevelAndIntervalLimitAllButStaff) {
    EXPECT_TRUE(sends("一"));
    FrameLoop::advance(2980);
    EXPECT_FALSE(sends("二"));
    FrameLoop::advance(20);
    EXPECT_TRUE(sends("三", MsgMessage::CHL_CROSSERVER));
    FrameLoop::advance(9980);
    EXPECT_FALSE(sends("四"));
    FrameLoop::advance(20);
    hero->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 43);
    EXPECT_FALSE(sends("五"));
    EXPECT_EQ(take(), (Lines{"error:发言太过频繁，休息一下吧！", "error:发言太过频繁，休息一下吧！",
                             "error:44级以下， 无法发言!"}));

    hero->name = "青莲[PM]";
    EXPECT_TRUE(sends("六"));
    EXPECT_TRUE(sends("七"));
}

TEST_F(MessageHub, AMutedHeroTalksOnlyToItself) {
    addLogic<StatusLogic>();
    const Ref<StatusCellInfo> muted = make<StatusCellInfo>();
    muted->type = 401;
    GameMain::evtMgr->dispatch(CommonEvent::ACTOR_STATUS, {StatusActionInfo::ACT_STATUS_ATTACH, HERO_ID, {muted}});
    EXPECT_FALSE(sends("有人吗"));
    EXPECT_EQ(take(), Lines{"chat:有人吗"});
    EXPECT_EQ(std::pair(lastLine.senderName, lastLine.profession), std::pair(std::string("青莲"), 3));
}

TEST_F(MessageHub, TheFourthSimilarLineCostsAMinute) {
    const std::string advert = "出售极品装备价格公道欲购从速快来";
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(sends(advert));
        FrameLoop::advance(3000);
    }
    EXPECT_FALSE(sends(advert));
    EXPECT_EQ(take(), Lines{"chat:请勿重复发言，60秒内无法再次发言"});
    FrameLoop::advance(56000);
    EXPECT_FALSE(sends("短句"));
    FrameLoop::advance(1000);
    EXPECT_TRUE(sends(advert, MsgMessage::CHL_GLOBAL, MessageLogic::NO_FILTER_FLAG));
    FrameLoop::advance(3000);
    EXPECT_FALSE(sends(advert));
}

TEST_F(MessageHub, AFourthSimilarWhisperIsRefusedAsAMessage) {
    const std::string advert = "出售极品装备价格公道欲购从速快来";
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(sends(advert, MsgMessage::CHL_PRIVATE));
        FrameLoop::advance(3000);
    }
    take();
    EXPECT_FALSE(sends(advert, MsgMessage::CHL_PRIVATE));
    EXPECT_EQ(take(), Lines{"error:请勿重复发言，60秒内无法再次发言"});
}

TEST_F(MessageHub, VoiceMessagesAreNoRepeats) {
    for (const char* clip : {"3f2a9c", "b71e04", "5d90c3", "e8a6f1"}) {
        EXPECT_TRUE(sends(std::string("voice_message[2][http://127.0.0.1:8000/voice/clips/") + clip + "]"));
        FrameLoop::advance(3000);
    }
    EXPECT_EQ(take(), Lines{});
}

class Floats : public testing::Test {
protected:
    Floats() {
        startUIWithPictures();
        net.emplace();
        addLogic<MessageLogic>();
        LoadMgr::instance->LoadResource("ui/MessageUI", LoadType::PREFAB,
                                        unowned([](LoadTask& task) { createMessageUI(task.getResource<Node>()); }));
        settle();
    }

    /// The lines inside the window, from the top.
    static Lines stack() {
        std::map<float, std::string, std::greater<>> byHeight;
        for (const Ref<Label>& line : MessageLogic::messageGain->node()->getAllInChildren<Label>()) {
            const Vec3 middle = line->worldCenter();
            if (line->running() && line->panel()->shows(middle)) byHeight[middle.y] = line->text();
        }
        Lines lines;
        for (const auto& [height, text] : byHeight) lines.push_back(text);
        return lines;
    }
    static std::string banner(const char* name) { return shows(name) ? textsIn(name).at(0) : ""; }

    std::optional<FakeNetwork> net;
};

TEST_F(Floats, LinesStackThreeHighAndVanishOldestFirst) {
    for (const char* text : {"1", "2", "3"}) MessageLogic::ShowGainMessage(text);
    FrameLoop::advance(1600);
    EXPECT_EQ(stack(), (Lines{"1", "2", "3"}));
    FrameLoop::advance(500);
    EXPECT_EQ(stack(), (Lines{"2", "3"}));
    FrameLoop::advance(3500);
    EXPECT_EQ(stack(), Lines{});

    for (int i = 1; i <= 21; ++i) MessageLogic::ShowGainMessage(std::to_string(i));
    FrameLoop::advance(400);
    EXPECT_EQ(stack(), (Lines{"19", "20", "21"}));
    FrameLoop::advance(5200);
    EXPECT_EQ(stack(), Lines{});
}

TEST_F(Floats, BannersQueueTheirTextsAndOnlyRumoursAreDropped) {
    for (int i = 0; i <= 16; ++i) {
        for (int repeat = 0; repeat < 2; ++repeat) MessageLogic::ShowSystemMessage(std::to_string(i));
        MessageLogic::ShowUserSpecialMessage(std::to_string(i), true);
    }
    Lines announced, rumoured;
    for (int step = 0; step < 70; ++step) {
        for (const auto& [name, lines] : {std::pair("MessageSystem", &announced), {"UserSpecial", &rumoured}}) {
            const std::string text = banner(name);
            if (!text.empty() && (lines->empty() || lines->back() != text)) lines->push_back(text);
        }
        FrameLoop::advance(1000);
    }
    EXPECT_EQ(announced.size(), 17u);
    EXPECT_EQ(rumoured.size(), 16u);
    EXPECT_FALSE(shows("MessageSystem"));
}

TEST_F(Floats, AReloginClearsAllButTheFlowers) {
    MessageLogic::ShowSystemMessage("恭喜[00ff00]云中君[-]击败了牛魔王");
    MessageLogic::ShowUserSpecialMessage("传闻青石镇外有异宝现世", false);
    FrameLoop::advance(1500);
    for (const char* text : {"背包已满", "铜钱不足，无法强化"}) MessageLogic::ShowErrorMessage(text);
    for (const char* text : {"获得 铜钱 x100", "获得 [0ab7ff]回春丹[-] x2"}) MessageLogic::ShowGainMessage(text);
    FrameLoop::advance(400);
    savePicture("floats");
    MessageLogic::ShowFlowerMessage("花");

    GameMain::logicMgr->ResetLoginState();
    EXPECT_EQ(stack(), Lines{});
    EXPECT_EQ(textsIn("MessageErrorAndUserInfo"), Lines{});
    EXPECT_EQ(banner("MessageSystem") + banner("UserSpecial") + banner("MessageFlower"), "花");
    MessageLogic::ShowSystemMessage("新");
    EXPECT_EQ(banner("MessageSystem"), "新");
}

// A dialog's figures and effects stand over its widgets; a refusal that names what is wrong stands over them.
TEST_F(Floats, RefusalsFloatOverTheFiguresAndEffects) {
    MessageLogic::ShowErrorMessage("邀请已发送");
    MessageLogic::messageError->ShowMessage("背包已满");
    FrameLoop::advance(400);
    for (const char* name : {"MessageErrorAndUserInfo", "MessageError"}) {
        const Ref<Camera> camera = Camera::forLayer(find(name)->layer());
        ASSERT_TRUE(camera) << name;
        EXPECT_GT(camera->depth, GameMain::ui3DCamera->depth) << name;
        EXPECT_GT(camera->depth, GameMain::uiEffect3DCamera->depth) << name;
        for (const Ref<Label>& line : find(name)->getAllInChildren<Label>()) {
            EXPECT_EQ(line->node()->layer(), find(name)->layer()) << line->node()->path();
        }
    }
    EXPECT_EQ(textsIn("MessageErrorAndUserInfo"), Lines{"邀请已发送"});
    EXPECT_EQ(banner("MessageError"), "背包已满");
}

TEST_F(Floats, TheScriptsFloatsShowALineAndHide) {
    for (const char* text : {"甲", "乙"}) MessageLogic::messageUserInfo->ShowMessage(text);
    MessageLogic::messageError->ShowMessage("丙");
    FrameLoop::advance(900);
    EXPECT_EQ(banner("MessageUserInfo"), "甲");
    MessageLogic::messageError->ShowMessage("丁");
    FrameLoop::advance(600);
    EXPECT_EQ(banner("MessageUserInfo") + banner("MessageError"), "乙丁");
    FrameLoop::advance(1000);
    EXPECT_EQ(banner("MessageUserInfo") + banner("MessageError"), "");
}

}  // namespace
}  // namespace jade::test
