/*
 * Opens the skill window for a hero of set level and copper and checks what its cells, upgrade
 * button, model and tips show, along with the requests and refusals that follow a tap. Skills and
 * attributes also change while the window is open, and it has to redraw from them without being
 * opened again. The last test enters no world: it binds a single cell to a layout and sets its
 * fields by hand.
 */
#include "combat/ui/skill_item_guide_tips.h"
#include "combat/ui/skill_render.h"
#include "core/constants/game_fun_id.h"
#include "hud/notices/remind_data.h"
#include "scene/smesh.h"
#include "support/combat.h"
#include "support/messages.h"
#include "support/pointer.h"
#include "ui/controls/control_sheet.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

class SkillScreens : public CombatTest {
protected:
    /// A hero of level 10 with 100 copper, who has the normal attack, 104 at level 10 and 107 at the last.
    void open() {
        enterWorld(10);
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 100);
        for (const int32_t type : {101, 102, 103}) learn(type);
        learn(104, 10);
        learn(107, 120);
        openDialog(GameFunID::SKILL_PERSON);
    }

    Ref<Messages> messages = make<Messages>();
};

TEST_F(SkillScreens, TheUpgradeAsksOrSaysWhyNot) {
    struct Case {
        const char* cell;
        Lines needs, requests, refusals;
    };
    // With level 10 and 100 copper, a met need is green and an unmet one red. The second cell
    // lacks both (11 over 10, 3630 over 100), yet only the level is told. A request spends nothing
    // by itself: had the first one taken its 80, the 20 left would turn the third case's 30 red.
    const Case cases[] = {
        {"SkillIconRender_1", {"[6dff1b]2", "[6dff1b]80"}, {"raise 101"}, {}},
        {"SkillIconRender_2", {"[ff0000]11", "[ff0000]3630"}, {}, {"角色等级不足"}},
        {"SkillIconRender_3", {"[6dff1b]5", "[6dff1b]30"}, {"raise 105"}, {}},
        {"SkillIconRender_5", {"0", "0"}, {}, {"技能等级已满，无法继续升级"}},
    };
    open();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.cell);
        tap(std::string(each.cell) + "/bg");
        tap("btnUpgrade");
        EXPECT_EQ((Lines{textOf("txtNeedLevel"), textOf("txtNeedMoney")}), each.needs);
        EXPECT_EQ(takeRequests(), each.requests);
        EXPECT_EQ(messages->take(), each.refusals);
    }
}

TEST_F(SkillScreens, ARaisedSkillShowsAtOnce) {
    open();
    EXPECT_TRUE(shows("SkillIconRender_1/upNotice") && shows("togPersonSkill/redPoint"));
    learn(101, 2);
    EXPECT_EQ(textOf("SkillIconRender_1/txtLevel"), "[bdd6ea]等级:  [-][6bff1b]2/120[-]");
    EXPECT_EQ(textOf("detail/txtCurDes"), "冲向目标，造成[bdd6ea]101%[-]+[bdd6ea]4[-]点伤害。");
    EXPECT_TRUE(shows("SkillIconRender_1/effect"));
    // The next level costs more than the 100 copper, so the notice goes. The red point goes too,
    // although 105 could still be learnt at this point: a skill not yet learnt does not light it.
    EXPECT_FALSE(shows("SkillIconRender_1/upNotice") || shows("togPersonSkill/redPoint"));
    tap("btnUpgrade");
    EXPECT_EQ(messages->take(), Lines{"角色铜币不够"});
}

TEST_F(SkillScreens, ALevelReachedBehindThePanelShowsAtOnce) {
    open();
    tap("SkillIconRender_2/bg");
    EXPECT_FALSE(shows("SkillIconRender_2/upNotice"));
    // Both needs are met before the event goes out, 5000 covering the 3630 and level 11 being
    // reached, so the window finds the new values when the event makes it look again.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 5000);
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 11);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 10, 11);
    EXPECT_EQ(textOf("txtNeedLevel"), "[6dff1b]11");
    EXPECT_TRUE(shows("SkillIconRender_2/upNotice"));
}

/// The clip of the panel's model, once it stands; empty before.
std::string modelAction() {
    for (const Ref<EntityBindScripts>& bind : GameMain::RootUIActor->getAllInChildren<EntityBindScripts>()) {
        if (const Ref<RolePlayer> model = Ref<Entity>(bind->entity).as<RolePlayer>()) return model->playingAction();
    }
    return "";
}

TEST_F(SkillScreens, TheNormalAttackShowsItsPhasesAndNothingCutsIn) {
    open();
    pass(100);
    EXPECT_TRUE(shows("SkillIconRender_1/IconSelected"));
    Lines clips{modelAction()};
    pass(1000);
    // Picking another cell changes the text at once but leaves the three attack phases running:
    // the clips, read one second apart, are magic0, magic1 and magic2.
    tap("SkillIconRender_4/bg");
    EXPECT_EQ(textOf("detail/txtSkillName"), "金罡霸体");
    clips.push_back(modelAction());
    pass(1000);
    clips.push_back(modelAction());
    EXPECT_EQ(clips, (Lines{"magic0", "magic1", "magic2"}));

    pass(600);
    tap("SkillIconRender_2/bg");
    EXPECT_EQ(modelAction(), "magic1");
    pass(2000);
    const std::string resting = modelAction();
    // Tapping the cell that is already selected does not play its clip again.
    tap("SkillIconRender_2/bg");
    EXPECT_EQ(modelAction(), resting);
    EXPECT_NE(resting, "magic1");
}

TEST_F(SkillScreens, TheTipOfAnUnlearnedSkillDescribesItsFirstLevelsAndGoesWithTheDialog) {
    open();
    tap("SkillIconRender_3/bg");
    tap("skillClickIcon");
    EXPECT_EQ(textOf("skillTips/txtLevel"), "[fd472f]未学习");
    EXPECT_TRUE(shows("skillTips/~220%"));
    EXPECT_TRUE(shows("skillTips/~223%"));
    EXPECT_EQ((Lines{textOf("skillTips/txtSkillType"), textOf("skillTips/txtCd"), textOf("skillTips/txtDistance")}),
              (Lines{"范围", "8秒", "近"}));

    DialogUtils::CloseAllDialog();
    EXPECT_FALSE(shows("skillTips"));
    // The third cell was selected before the closing; the reopened window starts from the first
    // again.
    openDialog(GameFunID::SKILL_BASE);
    EXPECT_TRUE(shows("SkillIconRender_1/IconSelected"));
}

TEST_F(SkillScreens, TheSourcesTipSaysWhetherItMadeWayForAnotherWindow) {
    enterWorld();
    addRow("client_itemresource", Row::of({{"id", 777}, {"note", "技能书"}, {"linktype", "1|2"}}));
    std::vector<int> closings;
    const auto owner = make<Object>();
    GameMain::evtMgr->listen(RemindStrings::CLOSE_SKILL_ITEM_GUIDE_TIPS, owner.get(),
                             [&](int isOpenOtherUI) { closings.push_back(isOpenOtherUI); });

    SkillItemGuideTips::Show(778, {});
    EXPECT_EQ(messages->take(), Lines{"该物品来源暂未开放"});
    SkillItemGuideTips::Show(777, {-100, 300, 0});
    settle();
    EXPECT_EQ(find("ItemGuideTips")->localPosition(), Vec3(-100, 300, 0));
    // The first TryClose() reports 1, the second finds no tip and reports nothing, and the close
    // button reports 0, hence {1, 0}.
    SkillItemGuideTips::TryClose();
    SkillItemGuideTips::TryClose();
    SkillItemGuideTips::Show(777, {-100, 300, 0});
    settle();
    tap("ItemGuideTips/btnClose");
    EXPECT_EQ(closings, (std::vector{1, 0}));
}

TEST_F(UITest, AGrowthSkillShowsItsLevelOverItsSystemsLast) {
    const Ref<SkillRender> cell = bindFields<SkillRender>(showLayout("SharedControls")->at("skillCell"));
    cell->magicType = 2002;
    cell->Update();
    EXPECT_TRUE(find("skillCell/icon")->at<TextureWidget>("")->isGray());
    EXPECT_FALSE(shows("skillCell/txtLevel"));
    EXPECT_EQ(cell->GetNeedLevel(), 5);

    cell->magicInfo = make<MagicInfo>();
    cell->magicInfo->level = 3;
    // The level stays 3, so the number after the slash depends on magicType alone. 4001 gets 0
    // there and still draws its text.
    for (const auto& [type, text] : {std::pair{2999, "3/20"}, {5005, "3/20"}, {7505, "3/10"}, {4001, "3/0"}}) {
        cell->magicType = type;
        cell->Update();
        EXPECT_EQ(textOf("skillCell/txtLevel"), text);
    }
    int tapped = 0;
    cell->onClickHandler = unowned([&](int32_t type) { tapped = type; });
    tap("skillCell");
    // The cell hands over the type it holds at the tap, the last one that the loop set.
    EXPECT_EQ(tapped, 4001);
}

}  // namespace
}  // namespace jade::test
