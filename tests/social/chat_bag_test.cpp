#include "chat_fixture.h"

#include "core/constants/game_fun_id.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "social/chat/chat_dialog.h"
#include "support/items.h"
#include "support/ui.h"
#include "widgets/controls/text_input.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

constexpr int STONE = 95000014;

// The bag beside the chat shows the slots of one page with their glow, and no glow of the pages beside it.
TEST_F(ChatTest, TheBagsNeighbouringPagesKeepTheirGlowOutOfItsWindow) {
    for (uint64_t id = 1; id <= 106; ++id) {
        const Ref<ItemInfo> item = ItemInfo::FromTypeID(STONE);
        item->id = id;
        ItemLogic::instance->itemPack[id] = item;
    }
    openChat();
    ChatLogic::chatDialog()->onOpenPackagePanel();
    wait(300);
    pressAt(screenPointOf(find("packagePanel/scrollView")));
    dragBy({-100, 0});
    release();
    wait(1500);

    const Rect window = find("packagePanel")->get<Widget>()->rectIn(nullptr);
    size_t shown = 0, beside = 0;
    for (const Ref<Node>& page : find("packagePanel/itemPage")->parent()->children()) {
        if (!page->activeSelf()) continue;
        for (const Ref<Node>& slot : page->children()) {
            const Ref<Node> effect = slot->find("effect");
            if (!effect) continue;
            const Rect glow = effect->get<Widget>()->rectIn(nullptr);
            const bool inside = glow.min.x >= window.min.x && glow.max.x <= window.max.x;
            const bool outside = glow.max.x <= window.min.x || glow.min.x >= window.max.x;
            const bool onShownPage = glow.center().x > window.min.x && glow.center().x < window.max.x;
            ++(onShownPage ? shown : beside);
            EXPECT_TRUE(onShownPage ? inside : outside) << page->path() << ": " << glow.min.x << ".." << glow.max.x
                                                        << " in " << window.min.x << ".." << window.max.x;
        }
    }
    EXPECT_EQ(shown, size_t{ChatPackagePanel::COUNT_ONE_PAGE});
    EXPECT_EQ(beside, size_t{2 * ChatPackagePanel::COUNT_ONE_PAGE});
}

// The fight goes on behind the window, and what it picks up can be shown in chat at once.
TEST_F(ChatTest, TheBagsPagesFollowTheBagWhileTheyStand) {
    addLogic<ItemInfoLogic>();
    receiveBagStack(net, 1, STONE, 2);
    openChat();
    ChatLogic::chatDialog()->onOpenPackagePanel();
    wait(300);
    const Ref<Node> page = find("packagePanel/itemPage")->parent()->children().at(1);
    const auto slot = [&](size_t index) { return screenPointOf(page->children().at(index)); };

    receiveBagStack(net, 2, ItemsTest::HERB, 5);
    pressAt(slot(1));
    release();
    EXPECT_EQ(find("chatPanel/txtInput")->get<TextInput>()->value(), "[1,止血草]");
}

// The window closed with the bag's pages out, and opened again, gives its slots back: the fight's pickups go on
// reaching the bag, and the pages, when they are opened again, show them.
TEST_F(ChatTest, TheBagsPagesOfAClosedWindowLeaveTheBagsChangesAlone) {
    addLogic<ItemInfoLogic>();
    receiveBagStack(net, 1, STONE, 2);
    openChat();
    ChatLogic::chatDialog()->onOpenPackagePanel();
    wait(300);
    tap("btnCloseChatPanel");
    wait(1000);
    ASSERT_FALSE(shows("chatDialog"));
    openChat();

    receiveBagStack(net, 2, ItemsTest::HERB, 5);
    EXPECT_EQ(ItemLogic::instance->itemPack.size(), size_t{2});
    ChatLogic::chatDialog()->onOpenPackagePanel();
    wait(300);
    const Ref<Node> page = find("packagePanel/itemPage")->parent()->children().at(1);
    pressAt(screenPointOf(page->children().at(1)));
    release();
    EXPECT_EQ(find("chatPanel/txtInput")->get<TextInput>()->value(), "[1,止血草]");
}

// A tab without an input, the team's for one out of a team, takes no link nor emoticon: it would wait unseen for the
// next tab.
TEST_F(ChatTest, ATabWithoutAnInputTakesNoLinkFromTheBag) {
    addLogic<ItemInfoLogic>();
    receiveBagStack(net, 1, STONE, 2);
    setLevel(50);
    DistributeLogic::otherFunIDs[GameFunID::TEAM_MY_TEAM] = DistributeLogic::VISIBLE;
    openChat();
    tap("tabChannelTeam");
    ChatLogic::chatDialog()->onOpenPackagePanel();
    wait(300);
    const Ref<Node> page = find("packagePanel/itemPage")->parent()->children().at(1);
    pressAt(screenPointOf(page->children().at(0)));
    release();
    ChatLogic::chatDialog()->onOpenEmojiPanel();
    wait(300);
    pressAt(screenPointOf(find("emojiPanel/emojiList")->children().at(0)));
    release();
    ChatLogic::chatDialog()->onOpenPackagePanel();
    wait(300);
    tap("tabChannelWorld");
    EXPECT_EQ(find("chatPanel/txtInput")->get<TextInput>()->value(), "");

    pressAt(screenPointOf(page->children().at(0)));
    release();
    EXPECT_NE(find("chatPanel/txtInput")->get<TextInput>()->value(), "") << "written where the input stands";
}

// The role who comes after a switch finds the input empty: the words and the item the last one left there are not his.
TEST_F(ChatTest, ALinkLeftInTheInputGoesWithTheRole) {
    openChat();
    chat().InsertChatTag("item", 7, "Sword", "x", 7, "look ");
    chat().ResetLoginState();
    openChat();
    EXPECT_EQ(find("chatPanel/txtInput")->get<TextInput>()->value(), "");
    ChatLogic::directInsertStr("hi");
    tap("btnSend");
    EXPECT_EQ(takeSaid(), Lines{"2000/0:hi"});
}

}  // namespace
}  // namespace jade::test
