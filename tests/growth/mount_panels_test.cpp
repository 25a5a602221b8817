#include "mounts_fixture.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "growth/hallows/hallows_const.h"
#include "growth/hallows/hallows_tips.h"
#include "growth/hallows/msg_hallows.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_actions.h"
#include "items/tips/item_tips.h"
#include "support/node_paths.h"
#include "widgets/controls/toggle.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

TEST_F(Mounts, TheGodPillTipCountsGainsAndFeedsOnePill) {
    own(20);
    reply(RideAction::MRD_ACT_SEND_PELLEF, 3, 0);
    GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_RIDE_GOD, false, false);
    settle();
    EXPECT_EQ(textOf("godmedicinetip/txtPillUseCount"), "当前已使用：3/10");
    EXPECT_EQ(textsIn("godmedicinetip/addAttrs"),
              (std::vector<std::string>{"攻击", "+600", "防御", "+360", "生命", "+6000"}));
    EXPECT_EQ(textOf("eachAddAttrs/lifeAttr/txtValue"), "+2000");
    EXPECT_EQ(textOf("txtEachPillUseTitle"), "每个坐骑神化丹加成");
    EXPECT_EQ(textOf("txtPillRelationTitle"), "丹药使用上限和坐骑阶数有关");
    EXPECT_EQ(textOf("txtLevel12"), "坐骑12阶为600");
    EXPECT_EQ(textOf("txtPillInPackCount"), "坐骑神化丹:  0个");
    // Its slot shows the pill's type, not one of the bag: the tip of the slot only reads, the tip's button uses.
    tap("godmedicinetip/ItemRender");
    EXPECT_TRUE(shows("ItemTips/head/txtName"));
    EXPECT_FALSE(shows("ItemTips/btnUse") || shows("ItemTips/btnDrop"));
    ItemTips::Instance()->Close();
    settle();

    tap("btnItemUse");
    EXPECT_EQ(messages->take(), std::vector<std::string>{"[ff8916]坐骑神化丹[-]数量不足"});
    give(RideConst::ITEM_GOD_MEDICINE, 2);  // picked up by the fight behind the tip
    EXPECT_EQ(textOf("txtPillInPackCount"), "坐骑神化丹:  2个");
    net.takeSent();
    tap("btnItemUse");
    EXPECT_EQ(net.takeSent().size(), 1u) << "one use of one pill";
    reply(RideAction::MRD_ACT_SEND_PELLEF, 10, 0);
    GodMedicineTip::Instance()->UpdateRideGodMedicineTip();
    tap("btnItemUse");
    EXPECT_EQ(messages->take(), std::vector<std::string>{"当前等阶无法再喂食丹药"});
    EXPECT_TRUE(net.takeSent().empty());

    // Read only, it offers no button, also after a refill.
    GodMedicineTip::Instance()->Close();
    GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_RIDE_GOD, true, false);
    settle();
    GodMedicineTip::Instance()->UpdateRideGodMedicineTip();
    EXPECT_FALSE(shows("godmedicinetip/btnItemUse"));
}

TEST_F(Mounts, TheDemonPillTipsGiveAPercentAndTheirOwnersUse) {
    own(30);
    reply(RideAction::MRD_ACT_SEND_PELLEF, 0, 4);
    int used = 0;
    DemonMedicineTip::Instance()->Open(DemonMedicineTip::TYPE_RIDE_DEMON, {logic, [&] { ++used; }}, false, false);
    settle();
    EXPECT_EQ(textOf("demonmedicinetip2/txtPillUseCount"), "当前已使用：4/10");
    EXPECT_EQ(textOf("addAttrs/critienalAttr/txtValue"), "+4%");
    EXPECT_EQ(textOf("eachAddAttrs/hitAttr/txtValue"), "+1%");
    EXPECT_EQ(textOf("txtLevel12"), "坐骑12阶为200");
    EXPECT_FALSE(shows("txtLevel13"));
    tap("btnItemUse");
    EXPECT_EQ(used, 1);
    give(RideConst::ITEM_DEMON_MEDICINE, 3);
    EXPECT_EQ(textOf("demonmedicinetip2/txtPillInPackCount"), "坐骑入魔丹:  3个");

    // The god weapon's and the pet's tip hides its button at the limit.
    GodWeaponDemonMedicineTip::Instance()->Open(nullptr, false, 201, false,
                                                GodWeaponDemonMedicineTip::PET_MEDICINE_TIP);
    settle();
    GodWeaponDemonMedicineTip::Instance()->showCounts(
        {.itemTypeId = RideConst::ITEM_DEMON_MEDICINE, .hasUseCount = 6, .maxUseCount = 6});
    EXPECT_EQ(textOf("godWeaponDemonMedicineTip/addAttrs/atkAttr/txtValue"), "+30%");
    EXPECT_EQ(textOf("godWeaponDemonMedicineTip/txtPillName"), "坐骑入魔丹");
    EXPECT_FALSE(shows("godWeaponDemonMedicineTip/btnItemUse"));
}

TEST_F(Mounts, TheHallowsDemonPillTipCountsThePillsThatComeWhileItStands) {
    HallowsDemonMedicineTips::Instance()->ShowOtherPlayerData(false, true);
    settle();
    EXPECT_EQ(textOf("HallowsDemonMedicineTips/txtPillInPackCount"), "神甲入魔丹:  0个");
    give(HallowsConst::HALLOWS_EVIL_ITEMID, 2);  // picked up by the fight behind the tip
    EXPECT_EQ(textOf("HallowsDemonMedicineTips/txtPillInPackCount"), "神甲入魔丹:  2个");
}

TEST_F(Mounts, TheUpLevelPartStepsAStarAndStopsItsAnimationsWhenClosed) {
    own(21);
    give(RideConst::ITEM_UPSTAR_MEDICINE, 4);
    openDialog(GameFunID::RIDE_BASE);
    settle();
    pass(600);
    EXPECT_EQ(textOf("RidePanel/ProgressSlider/Label"), "0/50");
    EXPECT_EQ(textOf("UpLevelAttrBg/lifeAttr/txtBaseValue"), "9400");
    EXPECT_EQ(textOf("UpLevelAttrBg/lifeAttr/txtAddValue"), "+400");

    // The auto button sends at once, and again after a reply without a star.
    net.takeSent();
    tap("BtnAutoUpLevel");
    EXPECT_EQ(takeRides(), std::vector<std::string>{"14 21 0"});
    EXPECT_EQ(textOf("BtnAutoUpLevel/Label"), "取消");
    tap("BtnUpLevel");
    EXPECT_TRUE(takeRides().empty()) << "the up-level button rests while the run goes on";
    reply(RideAction::MRD_ACT_SEND_MULTI, 2);
    EXPECT_EQ(messages->take(),
              std::vector<std::string>{"[0099ff]恭喜你，本次升阶触发双倍暴击，[-][0099ff]成长值+2[-]"});
    reply(RideAction::MRD_ACT_QUERY, 21, 40);
    pass(200);
    EXPECT_EQ(textOf("RidePanel/ProgressSlider/Label"), "40/50");
    EXPECT_EQ(takeRides(), std::vector<std::string>{"14 21 0"});

    // A star ends the run; closing in the middle of the bar's filling stops it where it stands.
    reply(RideAction::MRD_ACT_QUERY, 22, 0);
    pass(400);
    EXPECT_EQ(textOf("BtnAutoUpLevel/Label"), "自动进阶");
    EXPECT_TRUE(takeRides().empty());
    reply(RideAction::MRD_ACT_QUERY, 23, 0);
    pass(60);
    const Ref<Label> bar = find("RidePanel/ProgressSlider/Label")->get<Label>();
    tap("ridedialog/header/btnClose");
    const std::string midway = bar->text();
    EXPECT_NE(midway, "0/50");
    pass(1000);
    EXPECT_FALSE(shows("RidePanel"));
    EXPECT_EQ(bar->text(), midway) << "the filling stopped";
}

TEST_F(Mounts, RidingGearTakenOffLeavesTheUpLevelPartsFigures) {
    // A purple stirrup (attack 10) worn at slot 16.
    constexpr uint32_t STIRRUP = 10'163'000;
    constexpr uint32_t SLOT = 16;
    own(21);
    receiveItem(net,
                {.id = 1, .itemId = ++lastItem_, .ownerId = HERO_ID, .type = STIRRUP, .amount = 1, .position = SLOT});
    openDialog(GameFunID::RIDE_BASE);
    settle();
    pass(600);
    const int64_t worn = logic->rideAttribute->fightPower();
    EXPECT_EQ(digitsOf("RidePanel/fightPower"), std::to_string(worn));

    // The server takes it off into the bag while the part is open.
    net.receive(
        Commands::MSG_ITEM,
        bytes().writeUShort(ItemAction::ITEMACT_UNEQUIP).writeObjectId(lastItem_).writeObjectId(0).writeUInt(SLOT));
    settle();
    pass(1000);
    const int64_t bare = logic->rideAttribute->fightPower();
    EXPECT_LT(bare, worn);
    EXPECT_EQ(digitsOf("RidePanel/fightPower"), std::to_string(bare)) << "the fight power without the stirrup";
}

TEST_F(Mounts, APageOnItsWayGoesWithTheWindow) {
    own(20);
    // The window opens on its hallows tab and closes, as a relogin's box does, before the page has shown.
    DialogUtils::OpenDialog(GameFunID::GOD_ARMS);
    finishLoads();
    const Ref<CoreUI> hallows = UIMgr::GetPanel(GameFunID::GOD_ARMS);
    ASSERT_TRUE(hallows && !hallows->isOpened) << "the page is on its way";
    DialogUtils::CloseAllDialog();
    settle();
    EXPECT_FALSE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::GOD_ARMS)) << "the page went with the window";
    openDialog(GameFunID::GOD_ARMS);
    EXPECT_TRUE(shows("ridedialog/HallowsPanel")) << "and comes back with it";

    // Earlier still, they have no layout to clean up: the pages that the mount and god weapon windows host.
    EXPECT_NO_THROW(make<HallowsPanel>()->Close());
    EXPECT_NO_THROW(make<WingDialog>()->Close());
    EXPECT_NO_THROW(make<RidePanel>()->Close());
    EXPECT_NO_THROW(make<PetDialog>()->Close());
    EXPECT_NO_THROW(make<GodWeaponPanel>()->Close());
    EXPECT_NO_THROW(make<RideUnrealPanel>()->Close());

    // The same for the mount page's own skins page.
    DialogUtils::CloseAllDialog();
    openDialog(GameFunID::RIDE_BASE);
    find("RidePanel/togUnreal")->get<Toggle>()->setValue(true);
    const Ref<CoreUI> skins = UIMgr::GetPanel(GameFunID::RIDE_UNREAL_PANEL);
    ASSERT_TRUE(skins && !skins->isOpened);
    DialogUtils::CloseAllDialog();
    settle();
    EXPECT_FALSE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::RIDE_UNREAL_PANEL));
}

// The skins page's button and the way to a skin not owned stand between the skin's name and the ground that the
// mount stands on, clear of both: not over its hooves.
TEST_F(Mounts, TheSkinButtonAndItsSourceStandClearOfTheMount) {
    own(20);
    openDialog(GameFunID::RIDE_BASE);
    find("RidePanel/togUnreal")->get<Toggle>()->setValue(true);
    finishLoads();
    settle();
    const Ref<RideUnrealPanel> skins = UIMgr::GetOpenedUI<RideUnrealPanel>(GameFunID::RIDE_UNREAL_PANEL);
    ASSERT_TRUE(skins);
    const auto rectOf = [](const Ref<Node>& node) { return node->get<Widget>()->rectIn(nullptr); };
    const auto apart = [](const Rect& a, const Rect& b) { return a.max.y <= b.min.y || b.max.y <= a.min.y; };
    const Rect ground = rectOf(find("RidePanel/slidingModelPart/ground"));
    const Rect name = rectOf(Ref<Node>(skins->fields->imgRideName->node()));
    for (const Ref<Node>& part :
         {Ref<Node>(skins->fields->btnUnreal->node()), Ref<Node>(skins->fields->objAwardCondition)}) {
        const Rect rect = rectOf(part);
        EXPECT_TRUE(apart(rect, ground) && apart(rect, name)) << part->path();
        EXPECT_LT((rect.center().y - ground.center().y) * (rect.center().y - name.center().y), 0) << part->path();
    }
}

TEST_F(Mounts, ASkillIsLearnedWithItsBookOrItsSourceIsShownBesideIt) {
    openSkillLearning();
    EXPECT_EQ(textOf("RideSkillLearnDialog/txtSkillLevel"), "[edc790]技能效果（[6bff1b]Lv.0/20[-]）[-]");
    EXPECT_EQ(textOf("txtSkillDesc"), "[fd472f]未学习");
    EXPECT_FALSE(GameMain::ui3DCamera->enabled()) << "the mount's figure would stand over the texts";
    EXPECT_EQ(textOf("txtNextSkillLevel"), "[edc790]下级效果（[6bff1b]Lv.1/20[-]）[-]");
    EXPECT_EQ(textOf("txtNeedLevel"), "[bdd6ea]阶位：[6bff1b]3阶[-][-]");
    EXPECT_EQ(textOf("txtNeedRideSkillBook"), "[7d96bf]坐骑技能书·初：[fd472f]0/1[-][-]");

    // Without the book the dialog stands aside for the book's sources, and stays until they close.
    net.takeSent();
    tap("RideSkillLearnDialog/btnLearnSkill");
    pass(500);
    EXPECT_TRUE(shows("ItemGuideTips"));
    EXPECT_FLOAT_EQ(find("RideSkillLearnDialog")->localPosition().x, -565);
    EXPECT_TRUE(RideSkillLearnDialog::Instance()->isMove());
    tap("ItemGuideTips/btnClose");
    pass(500);
    EXPECT_FLOAT_EQ(find("RideSkillLearnDialog")->localPosition().x, -380);

    give(RideConst::ITEM_RIDE_SKILL_BOOK_1, 1);
    tap("RideSkillLearnDialog/btnLearnSkill");
    tap("RideSkillLearnDialog/btnLearnSkill");
    EXPECT_EQ(takeRides(), std::vector<std::string>{"16 0 0"}) << "a second tap waits for the reply";
    reply(RideAction::MRD_ACT_UPDATE_MAGIC, 0, 1);
    EXPECT_EQ(textOf("RideSkillLearnDialog/txtSkillLevel"), "[edc790]技能效果（[6bff1b]Lv.1/20[-]）[-]");
}

TEST_F(Mounts, TheHallowsTopOrderShowsAllItsStars) {
    const auto litStars = [] {
        int lit = 0;
        for (const Ref<Node>& star : find("HallowsPanel/star10Panel")->children()) {
            lit += star->activeSelf() && star->child(0)->activeSelf();
        }
        return lit;
    };
    hallowsAt(38);
    settle();
    openDialog(GameFunID::GOD_ARMS);
    pass(600);
    EXPECT_EQ(litStars(), 9) << "order 12, star 9";
    EXPECT_FALSE(shows("HallowsPanel/fullLevelpart"));

    // The last star fills the row, and so it stands when the tab is opened again at the top.
    hallowsAt(39);
    settle();
    EXPECT_TRUE(shows("HallowsPanel/fullLevelpart"));
    EXPECT_EQ(litStars(), 10);
    DialogUtils::CloseAllDialog();
    settle();
    openDialog(GameFunID::GOD_ARMS);
    pass(600);
    EXPECT_EQ(litStars(), 10);
}

TEST_F(Mounts, TheHallowsOfferABlessPillOnlyWhereTheNextStepGathersBless) {
    give(HallowsConst::HALLOWS_BLESS_PILL, 2);
    give(HallowsConst::HALLOWS_LEVEL_NEED, 20);
    // Order 12 star 9, whose next step is a star, and order 5, whose next step fills a bless bar.
    for (const auto& [level, asked] : {std::pair{38, false}, std::pair{5, true}}) {
        hallowsAt(level);
        openDialog(GameFunID::GOD_ARMS);
        pass(600);
        // The order's change opens its preview over the tab, which the player closes first.
        if (shows("ActivityPreviewPanel")) tap("ActivityPreviewPanel/btnClose");
        net.takeSent();
        tap("HallowsPanel/btnUp");
        EXPECT_EQ(shows("MessageBox3"), asked) << level;
        const std::vector<SentPacket> sent = net.takeSent();
        const bool upStar = std::ranges::any_of(sent, [](SentPacket packet) {
            return packet.cmd == Commands::MSG_HALLOWS && packet.body.readByte() == MsgHallows::MSG_FABLE_UPSTAR;
        });
        EXPECT_EQ(upStar, !asked) << "the step goes out at once where no pill is offered";
        if (!asked) DialogUtils::CloseAllDialog();
        settle();
    }
}

// The hallows' page has a single tab, 进  阶, which nothing switched on: it stood unlit over the page that it shows, as
// the mount's and the wings' tabs stand only while another is chosen. It shows chosen, and a tap leaves it so.
TEST_F(Mounts, TheHallowsOnlyTabShowsChosenAndATapLeavesItSo) {
    hallowsAt(6);
    openDialog(GameFunID::GOD_ARMS);
    pass(600);
    if (shows("ActivityPreviewPanel")) tap("ActivityPreviewPanel/btnClose");
    const auto chosen = [] {
        const Ref<Node> tab = find("HallowsPanel/topTabBg/togHallowUpLev");
        return tab->at<Toggle>("")->value() && tab->at<Widget>("Checkmark")->finalAlpha() > 0;
    };
    EXPECT_TRUE(chosen());
    tap("HallowsPanel/topTabBg/togHallowUpLev");
    EXPECT_TRUE(chosen()) << "a tap on the only tab leaves it chosen";
}

TEST_F(Mounts, TheHallowsSkillsRaiseMarksFollowTheStonesThatTheUpStageSpends) {
    hallowsAt(6, 30);
    give(HallowsConst::HALLOWS_LEVEL_NEED, 1);
    openDialog(GameFunID::GOD_ARMS);
    pass(600);
    EXPECT_EQ(findAll("HallowsPanel/skills/btnUpSkill").size(), 3u) << "the three of order 6 learn with one stone";

    // The up-stage spends it: the bless grows and the bag empties, with no word of the skills.
    receiveItem(net, {.id = ItemInfoActionInfo::ITEMINFO_UPDATE,
                      .itemId = lastItem_,
                      .ownerId = HERO_ID,
                      .type = HallowsConst::HALLOWS_LEVEL_NEED,
                      .position = ItemLogic::ITEMPOSITION_NORMALPACK});
    settle();
    EXPECT_TRUE(findAll("HallowsPanel/skills/btnUpSkill").empty()) << "none can be learned now";
}

TEST_F(Mounts, ASkinsStarIsRaisedWithMaterialThatCameWhileItsPageStood) {
    own(20);
    reply(RideAction::MRD_ACT_SEND_UNREAL, 1, 1);
    openDialog(GameFunID::RIDE_BASE);
    find("RidePanel/togUnreal")->get<Toggle>()->setValue(true);
    finishLoads();
    pass(1000);  // the page slides in
    EXPECT_EQ(textOf("RideUnrealPanel/ProgressSlider/txtValue"), "0/4");
    give(95000155, 4);  // picked up by the fight behind the window
    EXPECT_EQ(textOf("RideUnrealPanel/ProgressSlider/txtValue"), "4/4");
    takeRides();
    tap("RideUnrealPanel/BtnUpLevel");
    EXPECT_EQ(takeRides(), std::vector<std::string>{"15 1 0"}) << "not the material's sources";
}

TEST_F(Mounts, TheLearnWindowCountsBooksThatComeWhileItStands) {
    openSkillLearning();
    EXPECT_EQ(textOf("txtNeedRideSkillBook"), "[7d96bf]坐骑技能书·初：[fd472f]0/1[-][-]");
    give(RideConst::ITEM_RIDE_SKILL_BOOK_1, 1);  // picked up by the fight behind the window
    EXPECT_EQ(textOf("txtNeedRideSkillBook"), "[7d96bf]坐骑技能书·初：[40d01e]1/1[-][-]");
}

TEST_F(Mounts, AHallowsTabThatOpensBehindTheWindowOpensAtItsTap) {
    hallowsAt(1);
    DistributeLogic::otherFunIDs[GameFunID::GOD_ARMS] = DistributeLogic::VISIBLE;
    openDialog(GameFunID::RIDE_BASE);
    ASSERT_TRUE(shows("goCheckHallowOpen"));
    DistributeLogic::otherFunIDs[GameFunID::GOD_ARMS] = DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    tap("goCheckHallowOpen");
    settle();
    EXPECT_TRUE(shows("ridedialog/HallowsPanel"));
    DistributeLogic::otherFunIDs.erase(GameFunID::GOD_ARMS);
}

}  // namespace
}  // namespace jade::test
