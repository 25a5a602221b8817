/*
 * Checks crafting from both ends: the logic that works out how many copies the bag and the copper
 * allow, and the panel that shows those counts and sends the request. The fixture replaces the
 * recipe table with twelve small recipes, so the expected numbers follow from the items a test
 * puts in the bag. Tests fill the bag, open the panel, tap groups and recipes, and then read
 * texts, buttons and sent actions. The fake server answers no craft by itself, so materials stay
 * in the bag after a request.
 */
#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "items/gems/gem_logic.h"
#include "items/gems/synthesis_logic.h"
#include "items/gems/synthesis_panel.h"
#include "startup/boot/base_assets.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/panel.h"
#include "widgets/widget.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

constexpr int SYNTHESIS = 2028;
constexpr int GUARD = 95000015, PILL = 95000011, ADD_PILL = 95000012, PURPLE = 95020013, ORANGE = 95020014,
              PEARL = 95001428, CULTIVATE = 95000186;

// Adds one row with four material pairs. Places without a need get 0 and 0, and a fifth need would
// be dropped. The limit is the hero level the recipe asks for, and each craft yields one product.
void recipe(int id, int group, int product, std::vector<std::pair<int, int>> needs, int money = 0, int limit = 1,
            const char* rid = "组") {
    Ref<Row> row = make<Row>();
    row->set("id", id);
    row->set("group", group);
    row->set("itemtype", product);
    row->set("itemcount", 1);
    for (int n = 1; n <= 4; ++n) {
        const auto [item, count] = n <= static_cast<int>(needs.size()) ? needs[n - 1] : std::pair{0, 0};
        row->set("needitem" + std::to_string(n), item);
        row->set("needcount" + std::to_string(n), count);
    }
    row->set("money", money);
    row->set("limit", limit);
    row->set("percent", 80);
    row->set("rid", rid);
    addRow("client_synthesis", row);
}

class Synthesis : public ItemsTest {
protected:
    // The table is emptied and refilled before the logic is added and the login hooks run, so they
    // meet only these recipes. The time that passes afterwards lets delayed work finish, and what
    // was sent by then is discarded, leaving each test an empty record.
    Synthesis() {
        BaseAssets::loadTemplates({});
        finishLoads();
        clearTable("client_synthesis");
        recipe(1, 1, GUARD, {{STONE, 2}, {PURPLE, 1}});
        recipe(2, 1, PILL, {{STONE, 1}}, 1000);
        recipe(3, 1, ADD_PILL, {{STONE, 1}}, 0, 200);  // above the hero's level
        recipe(4, 2, ORANGE, {{PEARL, 1}}, 0, 1, "宝箱");
        for (int id = 5; id <= 9; ++id) recipe(id, 3, CULTIVATE, {{STONE, 1}}, 0, 1, "锻造");
        recipe(10, 4, PEARL, {{CULTIVATE, 0}});  // a material of which none is used
        recipe(11, 5, ADD_PILL, {{STONE, 1}}, 0, 200);
        recipe(12, 5, PILL, {{STONE, 1}});
        logic = addLogic<SynthesisLogic>();
        addLogic<GemLogic>();  // which registers the gem window's pages
        runLoginHooks();
        FrameLoop::advance(1100);
        net.takeSent();
    }

    // The index counts from 0 within the group, in the order the recipes were added: (1, 1) is the
    // pill that costs copper.
    int count(int group, int index, bool ignoreForging = false) {
        return logic->GetCanSynthesisCount(group, index, ignoreForging);
    }
    void money(uint32_t amount) { hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, amount); }
    Ref<SynthesisPanel> open() {
        openPanel(GameFunID::SYNTHESIS_PANEL);
        settle();
        return UIMgr::GetOpenedUI<SynthesisPanel>(GameFunID::SYNTHESIS_PANEL);
    }

    Ref<SynthesisLogic> logic;
};

TEST_F(Synthesis, CountsWhatTheBagAndTheCopperAfford) {
    receive(STONE, 11);
    receive(PURPLE, 4);
    money(2500);
    // The scarcest material decides: the stones would do for 5, the gems for 4.
    EXPECT_EQ(count(1, 0), 4) << "11 / 2 and 4 / 1";
    EXPECT_EQ(count(1, 1), 2) << "11 stones, but 2500 copper of 1000 a time";
    // The flag passes over indexes 0 to 3 of group 3 only. Without it the same recipe gives 11,
    // one for each stone.
    EXPECT_EQ(count(3, 2, true), 0) << "the forging recipes raise no red point";
    EXPECT_EQ(count(3, 2), 11);
    EXPECT_EQ(count(3, 4, true), 11) << "from the fifth on they do";
    EXPECT_EQ(count(1, 3), 0);
    EXPECT_FALSE(logic->GetSynthesisData(1, 3)) << "the index past the group's end";
    EXPECT_FALSE(logic->GetSynthesisData(7, 0));
    // An index outside the group, on either side, counts 0 instead of reading past the recipes.
    EXPECT_EQ(count(1, -1), 0);
    EXPECT_EQ(count(4, 0), 0) << "a zero amount of a material makes nothing";
    EXPECT_TRUE(logic->CheckNeedSynthesisNotify());
}

TEST_F(Synthesis, AsksTheServerAndTellsOnlyAFailure) {
    logic->Synthesis(2, PILL, 3);
    EXPECT_EQ(net.takeActions(), Lines{"2028(1, 2, 95000011, 3)"});
    // A reply that names the product is a success and stays silent; one with product 0 is the
    // failure that the player is told of.
    net.receiveAction(SYNTHESIS, {1, PILL, 3});
    EXPECT_TRUE(messages->take().empty());
    net.receiveAction(SYNTHESIS, {1, 0, 0});
    EXPECT_EQ(messages->take(), Lines{"很遗憾，合成失败"});
}

TEST_F(Synthesis, OpensWithEveryGroupClosedAndNothingChosen) {
    receive(STONE, 30);
    open();
    EXPECT_TRUE(shows("SyntGroupRender-1") && shows("SyntGroupRender-3"));
    EXPECT_FALSE(shows("SyntListRender-1"));
    EXPECT_EQ(textOf("SyntGroupRender-2/txtName"), "宝箱");
    // The group's mark comes from its fifth recipe, since the first four raise none. Group 2 has
    // no mark because the bag holds no pearl.
    EXPECT_TRUE(shows("SyntGroupRender-3/imgNotice"));
    EXPECT_FALSE(shows("SyntGroupRender-2/imgNotice"));
    EXPECT_EQ(textOf("SynthesisPanel/txtMoney"), "[6bff1b]0[-]");
    EXPECT_TRUE(shows("btnSyntGray"));
    EXPECT_FALSE(shows("btnSynt"));
}

// The header at the top of the list, the first on opening and an opened one brought up there, stood flush with the
// list's window, which cut off the top of its red point.
TEST_F(Synthesis, TheTopHeadersRedPointShowsWhole) {
    receive(STONE, 30);
    open();
    // The clip area is the part of the list that can be seen; a header's red point must not reach
    // above its upper edge.
    const std::optional<Rect> window = find("left/scrollView")->get<ScrollView>()->panel()->worldClip();
    ASSERT_TRUE(window);
    for (const int group : {1, 3}) {
        // Tapping the third header opens its group and brings it to the top, the second place
        // where the mark could be cut off.
        if (group == 3) tap("SyntGroupRender-3");
        const Ref<Node> point = find("SyntGroupRender-" + std::to_string(group))->find("imgNotice");
        ASSERT_TRUE(point);
        // Both are measured in the same space, and the hundredth allows for rounding in the
        // floats.
        EXPECT_LE(point->get<Widget>()->rectIn(nullptr).max.y, window->max.y + 0.01f) << "group " << group;
    }
}

TEST_F(Synthesis, TheCopiesStayWithinWhatCanBeMadeAndTen) {
    receive(STONE, 25);
    receive(PURPLE, 3);
    open();
    // Opening the group chooses its first recipe. The 25 stones allow 25 copies, shown in the
    // name, while the number to make starts at the cap of 10.
    tap("SyntGroupRender-3");
    ASSERT_TRUE(shows("SyntListRender-3"));
    EXPECT_EQ(textOf("SyntListRender-3/grid/SynthesisChildRender[0]/txtName"), "[bdd6ea]修为丹([72F256]25[-])[-]");
    EXPECT_EQ(textOf("txtCopies"), "10") << "the most a request makes";
    tap("btnAdd");
    EXPECT_EQ(textOf("txtCopies"), "10");
    // Nine taps bring 10 down to 1; the other three must not take it to 0.
    for (int i = 0; i < 12; ++i) tap("btnReduce");
    EXPECT_EQ(textOf("txtCopies"), "1");
    tap("btnMax");
    EXPECT_EQ(textOf("txtCopies"), "10");
    tap("btnSynt");
    EXPECT_EQ(net.takeActions(), Lines{"2028(1, 5, 95000186, 10)"});

    tap("SyntGroupRender-3");
    EXPECT_FALSE(shows("SyntListRender-3"));
    EXPECT_TRUE(shows("btnSyntGray")) << "closing empties the right side";
    tap("SyntGroupRender-1");
    // 25 stones would do for 12, but the 3 purple gems allow 3, which is below the cap of 10 and
    // so becomes the upper end.
    EXPECT_EQ(textOf("txtCopies"), "3") << "the first recipe, three times";
    tap("btnAdd");
    EXPECT_EQ(textOf("txtCopies"), "3");
    EXPECT_TRUE(shows("btnSynt"));
    EXPECT_FALSE(shows("SyntListRender-1/grid/SynthesisChildRender[2]")) << "above the hero's level";
}

TEST_F(Synthesis, AnUnaffordableRecipeShowsTheGreyButton) {
    receive(STONE, 3);
    money(500);
    open();
    tap("SyntGroupRender-1");
    // The second recipe needs one stone, which is there, and 1000 copper, of which there are 500.
    // The number stays at 1 instead of falling to 0, and the price turns red.
    tap("SyntListRender-1/grid/SynthesisChildRender[1]");
    EXPECT_EQ(textOf("txtCopies"), "1");
    EXPECT_EQ(textOf("txtMoney"), "[f53914]1000[-]");
    EXPECT_TRUE(shows("btnSyntGray"));
    EXPECT_FALSE(shows("btnSynt"));
}

TEST_F(Synthesis, TheMaterialsThatComeWhileThePanelStandsAreCounted) {
    receive(STONE, 2);
    open();
    tap("SyntGroupRender-1");
    EXPECT_TRUE(shows("btnSyntGray")) << "no purple gem yet";
    // Nothing settles after this, so the panel has to refresh as the item arrives.
    receive(PURPLE, 1);  // picked up by the fight behind the window
    EXPECT_TRUE(shows("btnSynt"));
    EXPECT_EQ(textOf("SyntListRender-1/grid/SynthesisChildRender[0]/txtName"), "[bdd6ea]保护石([72F256]1[-])[-]");
    // Now 4 stones and 2 gems make two possible. The count in the list follows, but the number
    // already chosen is left alone.
    receive(STONE, 2);
    receive(PURPLE, 1);
    EXPECT_EQ(textOf("SyntListRender-1/grid/SynthesisChildRender[0]/txtName"), "[bdd6ea]保护石([72F256]2[-])[-]");
    EXPECT_EQ(textOf("txtCopies"), "1") << "the player's count stays";
}

TEST_F(Synthesis, OnlyWhatCanBeMadeWhenTicked) {
    receive(STONE, 3);
    open();
    tap("cbOnlyShowCanSynt");
    tap("SyntGroupRender-2");
    const Ref<SynthesisPanel> panel = UIMgr::GetOpenedUI<SynthesisPanel>(GameFunID::SYNTHESIS_PANEL);
    EXPECT_EQ(panel->selectedGroup(), 2);
    // The index is 0 even though no recipe is chosen, so it cannot tell by itself whether there is
    // a choice; the grey button does.
    EXPECT_EQ(panel->selectedIndex(), 0);
    EXPECT_TRUE(shows("btnSyntGray")) << "nothing of the group can be made, so nothing is chosen";
    EXPECT_FALSE(shows("SyntListRender-2/grid/SynthesisChildRender[0]"));
}

TEST_F(Synthesis, OpeningAGroupNeverChoosesARecipeAboveTheHerosLevel) {
    receive(STONE, 4);
    const Ref<SynthesisPanel> panel = open();
    tap("SyntGroupRender-5");
    // Index 0 is the recipe with limit 200, so the choice falls on the next one, recipe 12, and 4
    // stones make 4 copies.
    EXPECT_EQ(panel->selectedIndex(), 1);
    tap("btnSynt");
    EXPECT_EQ(net.takeActions(), Lines{"2028(1, 12, 95000011, 4)"});
}

TEST_F(Synthesis, AFullBagSendsNothingAndSaysWhy) {
    receive(STONE, 5);
    // As many pearls as the bag has slots leave no free one for the product. The recipe can still
    // be afforded, so the refusal comes on the tap.
    for (int i = 0; i < hero().packageCount(); ++i) receive(PEARL, 1);
    open();
    tap("SyntGroupRender-3");
    tap("btnSynt");
    EXPECT_TRUE(net.takeActions().empty());
    EXPECT_EQ(messages->take(), Lines{"你的背包空间不足1格, 请清理背包"});
}

}  // namespace
}  // namespace jade::test
