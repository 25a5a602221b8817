/*
 * Plays popups and hints on simulated time and checks what a player would see: texts, pictures,
 * positions and the moment at which something closes. Many panels are reached through one shared
 * instance, so a second opening within a case also shows what the first left behind. Time moves on
 * by `FrameLoop::advance`, and `settle` lets loads finish before nodes are looked up. Answers come
 * back through callbacks, requested dialog ids or sent messages, which are compared as whole
 * lists, so one report too many fails as well.
 */
#include <filesystem>

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_config.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "hud/notices/attr_activation_panel.h"
#include "hud/notices/award_items_tip.h"
#include "hud/notices/common_fail_tip.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "hud/notices/gather_item_panel.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/notices/power_update_panel.h"
#include "hud/notices_fixture.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "items/tips/item_tips.h"
#include "modes/dungeons/dupover_success_panel.h"
#include "quests/story/situation_logic.h"
#include "scene/effects/effect.h"
#include "startup/loading/load_scene_panel.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/logs.h"
#include "support/pointer.h"
#include "ui/framework/dialog_base.h"

#include "hud/gate/distribute_utils.h"
#include "hud/notices/transfer_progressbar_tips.h"
#include "hud/previews/distribute_panel.h"
#include "support/world.h"
#include "world/hero/player_events.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

class Awards : public Notices {
protected:
    // Builds an award text with amounts 1 to `count`: for 2 it is "40001001*1|40001001*2|", with a
    // bar after the last entry too.
    static std::string medicines(int count) {
        std::string text;
        for (int i = 1; i <= count; ++i) text += formatText("40001001*{0}|", i);
        return text;
    }
    static Lines shown() {
        Lines awards;
        for (const Ref<ItemRender>& slot : AwardItemsTip::Instance()->GetAllItems()) {
            const RenderData& award = slot->data;
            // An award without item info carries its amount in the render data itself.
            awards.push_back(formatText("{0}*{1}", award.id, award.info ? int(award.info->amount) : award.amount));
        }
        return awards;
    }
};

TEST_F(Awards, MalformedEntriesAreSkippedAndASecondAwardReplacesTheFirst) {
    // Two entries are well formed. The others have an id that is no number, no amount, a part too
    // many, or nothing between or after the bars.
    AwardItemsTip::Instance()->Open("40001001*5|x*2|7|1*2*3||3*1000|");
    settle();
    EXPECT_EQ(shown(), (Lines{"40001001*5", "3*1000"}));
    EXPECT_TRUE(logged("x*2"));
    EXPECT_EQ(find("content/row")->localPosition(), Vec3(449, -84, 0));

    std::vector<bool> answers;
    // Opened while the first award still stands. The new slots are there as soon as the call
    // returns, so `shown` needs no `settle`.
    AwardItemsTip::Instance()->Open("10123014*1", 0, unowned([&](bool again) { answers.push_back(again); }),
                                    AwardItemsTip::TITLE_TYPE_SWEEP);
    EXPECT_EQ(shown(), Lines{"10123014*1"});
    EXPECT_EQ(spritesIn("imgShengLi"), "saodangchenggong");
    EXPECT_EQ(textOf("txtDownTips"), "");

    // A tap right after the opening is ignored, so a player who is still tapping doesn't miss the
    // award. After 1200 ms the same tap closes the tip and answers true, once.
    tapBeside();
    EXPECT_TRUE(shows("AwardItemsTip"));
    FrameLoop::advance(1200);
    tapBeside();
    EXPECT_FALSE(AwardItemsTip::existing());
    EXPECT_EQ(answers, std::vector{true});
}

TEST_F(Awards, ItsLightHidesUnderATipOpenedOverIt) {
    // The light is a node directly under the UI root rather than a child of the tip, so it is
    // counted there by its resource name, and only while active.
    const auto lights = [] {
        return std::ranges::count_if(GameMain::RootUIActor->children(), [](const Ref<Node>& root) {
            return root->activeSelf() && root->name().find(RewardTipEffects::LIGHT_EFFECT_RID) != std::string::npos;
        });
    };
    AwardItemsTip::Instance()->Open("40001001*5");
    settle();
    FrameLoop::advance(3000);  // its light comes as the tip has unfolded
    settle();                  // and loads as any effect does
    ASSERT_EQ(lights(), 1);
    tapAt(screenPointOf(AwardItemsTip::Instance()->GetAllItems().at(0)->displayObject()));
    settle();
    ASSERT_TRUE(shows("ItemTips"));
    EXPECT_EQ(lights(), 0) << "it twinkled over the reward's tip";
    // The light must come back once the covering tip has gone, which shows that it was hidden and
    // not destroyed.
    ItemTips::CloseWithEquipTips();
    settle();
    EXPECT_EQ(lights(), 1);
}

TEST_F(Awards, RowsFillTwoLinesAndThenGoOnToTheRight) {
    AwardItemsTip::Instance()->Open(medicines(17));
    settle();
    EXPECT_EQ(shown().size(), 17u);
    // The second row lies 146 below the first. The third goes back to the upper line, 1168 to the
    // right, instead of starting a third line.
    EXPECT_EQ(find("content/row[1]")->localPosition(), Vec3(0, -146, 0));
    EXPECT_EQ(find("content/row[2]")->localPosition(), Vec3(1168, 0, 0));
    FrameLoop::advance(1500);
    savePicture("awards");
}

TEST_F(Notices, TheFailurePopupCountsDownEvenUnderADialog) {
    CommonFailTip::Instance()->Open();
    settle();
    EXPECT_EQ(textOf("btnConfirm/Label"), "退出(5s)");
    // A tap beside the popup doesn't close it; the countdown simply goes on from 5 to 4.
    tapBeside();
    FrameLoop::advance(1000);
    EXPECT_EQ(textOf("btnConfirm/Label"), "退出(4s)");
    savePicture("failure");

    // The events are sent by hand, so the popup hides and returns without any real dialog.
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, 1);
    EXPECT_FALSE(shows("CommonFailTip"));
    FrameLoop::advance(3000);
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ALL_CLOSED, 1);
    // Three seconds passed while it was hidden, on top of the one before: 5 - 1 - 3 = 1. The last
    // second then closes it.
    EXPECT_EQ(textOf("btnConfirm/Label"), "退出(1s)");
    FrameLoop::advance(1000);
    EXPECT_FALSE(CommonFailTip::existing());
}

TEST_F(Notices, TheGatherCircleReportsOnlyWhenItFills) {
    DialogUtils::RegisterPanel<GatherItemPanel>(GameFunID::TASK_GATHER_OR_ITEM);
    std::vector<int> filled;
    // By the time the report arrives the circle must already be hidden, so a listener can open
    // something else at once.
    GatherItemPanel::filled.connect(unowned([&](int kind, const Value&) {
        EXPECT_FALSE(shows("GatherItemPanel"));
        filled.push_back(kind);
    }));
    const Ref<ItemInfo> subject = ItemInfo::FromTypeID(40001001);
    const auto open = [&](const Value& param) {
        DialogUtils::OpenPanel(GameFunID::TASK_GATHER_OR_ITEM, GameMain::GameFixedUI, nullptr, param);
        settle();
    };

    open(Value::list(2, subject));
    FrameLoop::advance(1400);
    savePicture("use_circle");
    EXPECT_TRUE(shows("txtNoticeUse") && !shows("txtNoticeGather"));
    // 1400 and 600 ms make the 2000 ms that a circle takes to fill.
    FrameLoop::advance(600);
    EXPECT_EQ(filled, std::vector{2});

    open(Value::list(1, subject));
    FrameLoop::advance(1400);
    savePicture("gather_circle");
    // Closed at 1400 ms, before it is full, so kind 1 must never be reported.
    DialogUtils::ClosePanel(GameFunID::TASK_GATHER_OR_ITEM);
    // Opened without a parameter, the panel has nothing to gather and stays hidden.
    open({});
    EXPECT_FALSE(shows("GatherItemPanel"));
    open(Value::list(3, subject));
    // Longer than a circle needs, yet kind 3 adds no report: the list still holds the first 2
    // alone.
    FrameLoop::advance(3000);
    EXPECT_EQ(filled, std::vector{2});
}

TEST_F(Notices, AGatherCircleThatCannotBeLoadedStillGathers) {
    // Neither in the data folder nor to be had from the resource server.
    addBundle("ui/GatherItemPanel", {{"gone.txt", ""}});
    std::filesystem::remove(GameConfig::LocalURL + "ui/GatherItemPanel");
    DialogUtils::RegisterPanel<GatherItemPanel>(GameFunID::TASK_GATHER_OR_ITEM);
    std::vector<int> filled;
    GatherItemPanel::filled.connect(unowned([&](int kind, const Value&) { filled.push_back(kind); }));
    const Ref<ItemInfo> subject = ItemInfo::FromTypeID(40001001);
    for (const int kind : {1, 2, 3}) {
        DialogUtils::OpenPanel(GameFunID::TASK_GATHER_OR_ITEM, GameMain::GameFixedUI, nullptr,
                               Value::list(kind, subject));
        settle();
        EXPECT_TRUE(faulted("ui/GatherItemPanel加载文件失败error")) << kind;
    }
    FrameLoop::advance(3000);
    // Kinds 1 and 2 are both reported in order although no circle could be drawn, and kind 3 stays
    // silent as it does with a circle.
    EXPECT_EQ(filled, (std::vector{1, 2})) << "where the task stood at its object for good";
}

TEST_F(WorldTest, TheTransferWindsUpForASecondUnlessTheHeroMoves) {
    enterWorld();
    TransferProgressbarTips::Instance()->Show(1002, 84, 122);
    settle();
    FrameLoop::advance(600);
    // The hero sets off at 600 ms, which calls the transfer off: nothing is sent even long after
    // the second is over.
    tapNode(33, 30);
    FrameLoop::advance(2000);
    EXPECT_FALSE(shows("TransferProgressbarTips"));
    EXPECT_EQ(net.takeActions(), Lines{});

    TransferProgressbarTips::Instance()->Show(1002, 84, 122);
    // 980 ms is just short of the second and 1040 ms just past it, so the message must leave
    // between the two. Its last three numbers are the arguments of `Show`.
    FrameLoop::advance(980);
    EXPECT_EQ(net.takeActions(), Lines{});
    FrameLoop::advance(60);
    EXPECT_EQ(net.takeActions(), Lines{"2061(3, 1002, 84, 122)"});
    EXPECT_FALSE(shows("TransferProgressbarTips"));
}

TEST_F(Notices, TheIngotDialogLeadsToTheRechargeAndForgetsItsHandler) {
    watchDialog(GameFunID::SHOP_RECHARGE);
    int handled = 0;
    // Opens the dialog, with or without a handler set beforehand, and presses one button, which
    // must close it either way.
    const auto answer = [&](bool withHandler, const char* button) {
        if (withHandler) EmoneyShortageDialog::Instance()->onComfirmClickHandler = unowned([&] { ++handled; });
        EmoneyShortageDialog::Instance()->Open();
        settle();
        tap(button);
        EXPECT_FALSE(shows("emoneyshortagedialog"));
    };
    // The handler set here is never run, because the dialog is cancelled. Were it kept, the
    // confirmation that follows without a handler would run it and `handled` would be 1.
    answer(true, "btnCancel");
    answer(false, "btnConfirm");
    EXPECT_EQ(handled, 0);
    answer(true, "btnConfirm");
    EXPECT_EQ(handled, 1);
    // Both confirmations ask for the recharge, so a handler runs in addition to it and not in its
    // place. The cancelled dialog asks for nothing.
    EXPECT_EQ(dialogs, (std::vector{130000, 130000}));
}

TEST_F(Notices, TheActivationPopupCentresItsLevelAndClosesItself) {
    AttrActivationPanel::Show(AttrActivationPanel_TYPE::STRENGTHEN, 120, 2400);
    settle();
    savePicture("activation");
    EXPECT_EQ(textsIn("AttrActivationPanel"), (Lines{"恭喜你全强化等级达到", "120 级", "2400"}));
    // Measured now, with the three digits of 120, because the panel closes itself within the next
    // three seconds.
    const float home = find("levelPart")->localPosition().x;
    FrameLoop::advance(3000);
    EXPECT_FALSE(shows("AttrActivationPanel"));

    AttrActivationPanel::Show(AttrActivationPanel_TYPE::TYPE_PROPERTY, 7, 90);
    settle();
    EXPECT_EQ(textsIn("AttrActivationPanel"), (Lines{"恭喜你激活", "7 条附魔属性", "90"}));
    EXPECT_EQ(spritesIn("levelPart"), "fp_7");
    // One digit is narrower than three, so the part starts 42 further right to stay in the middle.
    EXPECT_EQ(find("levelPart")->localPosition().x, home + 42);
}

TEST_F(Notices, MiniHintsShowTheFirstFiveThatAreDue) {
    const Ref<HintMiniLogic> logic = addLogic<HintMiniLogic>();
    runLoginHooks();
    watchDialog(GameFunID::SKILL_BASE);
    int targeted = 0;
    // The loop below registers this id and the skill's again. Both must keep what is set here, the
    // exemption from the level and the handler, or the later checks fail.
    logic->RegisterHint(GameFunID::SOCIALITY_BASE)->ignoreViewLev = true;
    logic->RegisterHint(GameFunID::SKILL_BASE, false, unowned([&] { ++targeted; }));
    for (const int id : {140000, 260000, 250600, 50000, 12345, 160200}) logic->RegisterHint(id)->setCount(1);
    // Lets 220 ms pass before reading, since the row isn't rebuilt at the moment a hint changes.
    const auto row = [] {
        FrameLoop::advance(220);
        settle();
        return shows("HintMiniPanel") ? join(textsIn("HintMiniPanel"), "") : "closed";
    };
    EXPECT_EQ(row(), "邮技宝骑无");
    // The first hint stands rightmost and the row grows to the left, 96 for each place, so the
    // fifth is four steps away.
    EXPECT_EQ(find("hint1")->localPosition().x - find("hint5")->localPosition().x, 4 * 96);
    savePicture("mini_hints");

    // The tap asks for the dialog and runs the handler too. The hint is then used up, and the
    // sixth, which had no room, moves into the fifth place.
    tap("hint2");
    EXPECT_EQ(std::pair(dialogs, targeted), std::pair(std::vector{260000}, 1));
    EXPECT_EQ(row(), "邮宝骑无将");

    // At level 40 the other hints are no longer due; the one that ignores the level remains.
    hero->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 40);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 50, 40);
    EXPECT_EQ(row(), "邮");
    // The tag is set before the map change is announced. On a cross-server map even the hint that
    // ignores the level goes.
    WebParam::setRemote(WebParam::CROSSSERVER_TAG);
    GameMain::logicMgr->onMapChanged(1, 1, 0);
    EXPECT_EQ(row(), "closed");
}

// The row stands on the middle of the screen's bottom edge, which a window made taller moves.
TEST_F(Notices, MiniHintsKeepToTheBottomOfAWindowThatChangesShape) {
    const Ref<HintMiniLogic> logic = addLogic<HintMiniLogic>();
    runLoginHooks();
    logic->RegisterHint(260000)->setCount(1);
    const glm::ivec2 first = Screen::size();
    for (const Vec2& shape : {Vec2(1, 1), Vec2(1, 1.4f), Vec2(0.8f, 1)}) {
        // Each shape scales the first size and not the one before, so the window is first
        // unchanged, then taller, then narrower.
        const Vec2 size = glm::floor(Vec2(first) * shape);
        Screen::setSize(size);
        FrameLoop::advance(220);
        settle();
        const Vec2 at(GameMain::uiCamera->worldToScreen(find("HintMiniPanel")->position()));
        // Screen height counts from the bottom, so the target is half the width at height 0. One
        // pixel is allowed for rounding.
        EXPECT_LE(glm::distance(at, {size.x / 2, 0}), 1) << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace jade::test
