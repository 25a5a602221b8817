#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "social/mail/email_info.h"
#include "social/mail/email_logic.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/ui.h"
#include "widgets/controls/scroll_view.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

constexpr int16_t MAIL_ACTION = 1026, MAIL = 1027;
constexpr uint32_t MEDICINE = 40001001, HOUR = 3600;

struct Letter {
    uint64_t id;
    uint32_t sendTime = 2506021130;
    bool read = false;
    std::vector<uint32_t> items;
    std::vector<uint32_t> resources;
    int needEMoney = 0;
    uint32_t hoursLeft = 30;
    std::string content = "正文";
};

class Mail : public UITest {
protected:
    Mail() {
        createHero(10, 1);
        addLogic<HintMiniLogic>();
        addLogic<ItemLogic>();
        logic = addLogic<EmailLogic>();
        runLoginHooks();
        net.takeSent();
    }

    void arrive(Letter letter) {
        const auto now = static_cast<uint32_t>(GameMain::timerMgr->serverTime() / 1000);
        ByteArray data = bytes();
        data.writeObjectId(letter.id).writeObjectId(0).writeNameString("SYSTEM").writeObjectId(7).writeByte(
            letter.read);
        data.writeUInt(letter.sendTime).writeUInt(now + letter.hoursLeft * HOUR);
        data.writeByte(!letter.items.empty() || !letter.resources.empty()).writeInt(letter.needEMoney);
        letter.items.resize(5);
        for (const uint32_t item : letter.items) data.writeUInt(item).writeString("", 20).writeUInt(3);
        letter.resources.resize(6);
        for (const uint32_t word : letter.resources) data.writeUInt(word);
        net.receive(MAIL,
                    data.writeString("信" + std::to_string(letter.id), 96).writeInt(1).writeString(letter.content));
    }
    void reply(uint8_t act, uint64_t id) { net.receive(MAIL_ACTION, bytes().writeByte(act).writeObjectId(id)); }
    int redPoint() { return HintMiniLogic::Instance->RegisterHint(GameFunID::SOCIALITY_BASE)->count(); }

    FakeNetwork net;
    Ref<EmailLogic> logic;
};

TEST_F(Mail, IsOrderedAndCountedAsRepliesArrive) {
    arrive({.id = 1, .sendTime = 2506021200});
    arrive({.id = 2, .sendTime = 2506021100, .read = true, .items = {MEDICINE}});
    arrive({.id = 3, .sendTime = 2506021000, .items = {MEDICINE}});
    arrive({.id = 3});
    std::vector<uint64_t> order;
    for (const Ref<EmailInfo>& mail : logic->EmailInfos()) order.push_back(mail->id);
    EXPECT_EQ(order, (std::vector<uint64_t>{3, 1, 2}));
    EXPECT_EQ(redPoint(), 2);

    reply(2, 1);
    reply(4, 99);
    EXPECT_EQ(redPoint(), 1);
    reply(4, 3);
    EXPECT_EQ(redPoint(), 0) << "taking the last unread mail's attachments reads it";
}

TEST_F(Mail, AReconnectShowsTheMailboxAsTheServerKeptIt) {
    arrive({.id = 1, .items = {MEDICINE}});
    arrive({.id = 2, .read = true});
    arrive({.id = 1, .read = true});
    EXPECT_EQ(std::pair(logic->EmailInfos().size(), redPoint()), std::pair(size_t{2}, 1))
        << "a second record is no news";

    // The attachments of mail 1 were taken and mail 2 went out of date while the line was down.
    runReconnectHooks();
    EXPECT_EQ(net.takeBodies(MAIL_ACTION), std::vector<std::string>{"010000000000000000"});
    arrive({.id = 1, .read = true});
    ASSERT_EQ(logic->EmailInfos().size(), 1u);
    EXPECT_FALSE(logic->EmailInfos()[0]->isHaveAttach);
    EXPECT_EQ(redPoint(), 0);
}

TEST_F(Mail, ShowsItsSenderDateAndAttachments) {
    arrive({.id = 1, .items = {MEDICINE, 0, 12345}, .resources = {9, 5, 2, 77, 9, 60}});
    arrive({.id = 2, .read = true, .hoursLeft = 30});
    arrive({.id = 3, .read = true, .hoursLeft = 20});
    openDialog(GameFunID::SOCIALITY_BASE);
    EXPECT_EQ(net.takeBodies(MAIL_ACTION), std::vector<std::string>{"020100000000000000"});
    EXPECT_EQ(textOf("txtFrom") + textOf("txtData") + textOf("txtTime"), "系统2025年06月02日11:30:00");
    EXPECT_EQ(textsIn("emailRendersContainer"), (std::vector<std::string>{"3", "60"}));
    EXPECT_EQ(textsIn("emailScrollView"), (std::vector<std::string>{"信1", "[FF8916]不可删除[-]", "信2",
                                                                    "[6BFF1B]2天后删除[-]", "信3", "[E81900]小于1天"}));
}

// Money comes in unsigned 32-bit words: 40亿 copper showed no count at all.
TEST_F(Mail, MoneyAboveTwoBillionShowsItsAmount) {
    arrive({.id = 1, .resources = {8, 4'000'000'000, 9, 4'294'967'295, 10, 2'147'483'648}});
    openDialog(GameFunID::SOCIALITY_BASE);
    EXPECT_EQ(textsIn("emailRendersContainer"), (std::vector<std::string>{"40亿", "42.9亿", "21.4亿"}));
}

TEST_F(Mail, DeletingTheLastRowsOfAScrolledListKeepsTheRestInView) {
    // Newest first, so letter 9 is the last row.
    for (uint32_t id = 1; id <= 9; ++id) arrive({.id = id, .sendTime = 2506021150u - id});
    openDialog(GameFunID::SOCIALITY_EMAIL);
    const Ref<ScrollView> view = find("emailScrollView")->get<ScrollView>();
    view->SetDragAmount(0, 1);
    const float bottom = view->node()->localPosition().y;
    for (uint64_t id = 6; id <= 9; ++id) reply(3, id);
    FrameLoop::advance(20);
    ASSERT_TRUE(view->enabled());
    const Vec3 shown = view->node()->localPosition();
    EXPECT_LT(shown.y, bottom);
    view->restrictWithinBounds(true);
    EXPECT_EQ(view->node()->localPosition(), shown) << "no room of a deleted row is left in the window";
}

TEST_F(Mail, ALongLetterIsReadToItsEndAndEachOpensAtItsStart) {
    std::string body;
    // Short lines: the whole letter still fits in one record.
    for (int part = 1; part <= 15; ++part) body += "第" + std::to_string(part) + "日：风雪封山。\n";
    arrive({.id = 1, .sendTime = 2506021200, .content = body});
    arrive({.id = 2, .sendTime = 2506021100, .content = body});
    openDialog(GameFunID::SOCIALITY_EMAIL);
    const Ref<ScrollView> view = find("details/contentScrollView")->get<ScrollView>();
    ASSERT_TRUE(view->shouldMoveVertically()) << "the lines below the window are there to be scrolled to";
    const Vec3 start = view->node()->localPosition();
    view->SetDragAmount(0, 1);
    ASSERT_NE(view->node()->localPosition(), start);

    tap("emailScrollView/emailRender[1]");
    EXPECT_EQ(view->node()->localPosition(), start) << "the next letter is not shown from where the last was left";
}

TEST_F(Mail, TakingAllStopsAtOneThatCostsTooMuch) {
    Messages messages;
    arrive({.id = 1, .sendTime = 2506021200, .items = {MEDICINE}});
    arrive({.id = 2, .sendTime = 2506021100, .items = {MEDICINE}, .needEMoney = 500});
    arrive({.id = 3, .sendTime = 2506021000, .items = {MEDICINE}});
    openDialog(GameFunID::SOCIALITY_EMAIL);
    net.takeSent();
    tap("btnAutoGain");
    FrameLoop::advance(500);
    EXPECT_EQ(net.takeBodies(MAIL_ACTION), (std::vector<std::string>{"040100000000000000", "020200000000000000"}));
    EXPECT_EQ(messages.take(), std::vector<std::string>{"提取邮件附件[元宝不足500]"});
}

TEST_F(Mail, ATakeNeedsASlotForEachItemThatIsKnown) {
    const auto leaveFree = [](int freeSlots) {
        ItemTable& bag = ItemLogic::instance->itemPack;
        bag.clear();
        for (int slot = freeSlots; slot < GameMain::playerInfo->packageCount(); ++slot) {
            bag[slot + 1] = ItemInfo::FromTypeID(MEDICINE);
        }
    };
    // Money needs no room, nor does an item that the table does not know.
    arrive({.id = 1, .items = {MEDICINE, 0, 12345, MEDICINE, 0}, .resources = {9, 5}});
    net.takeSent();
    leaveFree(1);
    EXPECT_FALSE(logic->awardEmailPrizeandCheck(1));
    EXPECT_EQ(net.takeBodies(MAIL_ACTION), std::vector<std::string>{});
    leaveFree(2);
    EXPECT_TRUE(logic->awardEmailPrizeandCheck(1));
    EXPECT_EQ(net.takeBodies(MAIL_ACTION), std::vector<std::string>{"040100000000000000"});
    EXPECT_FALSE(logic->awardEmailPrizeandCheck(99));
}

}  // namespace
}  // namespace jade::test
