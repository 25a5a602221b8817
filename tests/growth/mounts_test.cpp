#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/status/status_records.h"
#include "combat/status/status_simulator_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "growth/common/ride_dialog.h"
#include "growth/common/ride_skill_learn_dialog.h"
#include "growth/god_weapons/god_weapon_dialog.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/hallows/hallows_panel.h"
#include "growth/mounts/ride_attributes.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_panel.h"
#include "growth/mounts/ride_unreal_panel.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "growth/pills/god_weapon_demon_medicine_tip.h"
#include "growth/wings/wing_dialog.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_records.h"
#include "net/commands.h"
#include "support/assets.h"
#include "support/combat.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

using namespace PropertyUtils;
constexpr uint64_t RIDER = 2'000'002;
/// A map that asks for 11 stars.
constexpr int STEEP_MAP = 1905;
/// The sample content's level rows: life 1000 + 400 a star, attack 100 + 40 a star.
constexpr int64_t lifeAt(int stars) {
    return 1000 + 400 * stars;
}

class Mounts : public CombatTest {
protected:
    Mounts() {
        addLogic<HintMiniLogic>();
        addLogic<ItemInfoLogic>();
        logic = addLogic<RideLogic>();
        addLogic<HallowsLogic>();
        addMap(STEEP_MAP, {{"mountrenown", 11}});
        enterArmed(1, 60);
        net.takeSent();
    }

    void reply(int action, int32_t data1 = 0, int32_t data2 = 0, int32_t data3 = 0) {
        net.receive(Commands::MSG_RIDING,
                    bytes().writeByte(static_cast<uint8_t>(action)).writeInt(data1).writeInt(data2).writeInt(data3));
    }
    /// The requests of command 1070, as "action data1 data2".
    std::vector<std::string> takeRides() {
        std::vector<std::string> rides;
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd != Commands::MSG_RIDING) continue;
            const int action = packet.body.readByte();
            const uint32_t data1 = packet.body.readUInt();
            rides.push_back(fmt::format("{} {} {}", action, data1, packet.body.readUInt()));
        }
        return rides;
    }
    void ride(uint64_t roleID, uint32_t type, uint32_t level) {
        const auto cell = make<StatusCellInfo>();
        cell->type = StatusTypes::STATUS_RIDE;
        cell->value = type;
        cell->level = level;
        ByteArray body;
        net.receive(
            Commands::MSG_STATUS,
            StatusActionInfo{.id = StatusActionInfo::ACT_STATUS_ATTACH, .roleID = roleID, .infos = {cell}}.toBytes(
                body));
    }
    static ByteArray statusOff(uint64_t roleID) {
        const auto cell = make<StatusCellInfo>();
        cell->type = StatusTypes::STATUS_RIDE;
        ByteArray body;
        return StatusActionInfo{.id = StatusActionInfo::ACT_STATUS_DETACH, .roleID = roleID, .infos = {cell}}.toBytes(
            body);
    }
    /// What the mount writes to the developer's log, which a developer's build keeps.
    static void developerLog(const std::function<void()>& step) {
        GameMain::DEBUG_DEV = true;
        step();
        GameMain::DEBUG_DEV = false;
    }
    /// Command 1011: a stack in the bag.
    void give(uint32_t type, uint16_t amount) { receiveBagStack(net, ++lastItem_, type, amount); }
    /// Owns the mount at these stars, wearing skin 1.
    void own(int stars) {
        reply(RideAction::MRD_ACT_QUERY, stars);
        reply(RideAction::MRD_ACT_SEND_STATUS, 1);
    }

    Ref<RideLogic> logic;
    Ref<Messages> messages = make<Messages>();
    uint64_t lastItem_ = 0;
};

TEST(MountLevels, StarsMakeLevelsOfFiveThenOfTen) {
    const std::vector<std::array<int, 3>> cases{{0, 0, 5},   {1, 1, 1},   {5, 1, 5},    {6, 2, 1},
                                                {50, 10, 5}, {51, 11, 1}, {60, 11, 10}, {70, 12, 10}};
    for (const auto& [stars, level, star] : cases) {
        EXPECT_EQ(RideLogic::GetTargetMountLevel(stars), level) << stars;
        EXPECT_EQ(RideLogic::GetTargetStar(stars), star) << stars;
    }
}

TEST_F(Mounts, RepliesKeepTheStateAndALevelGainIsAnnouncedOnce) {
    int rebates = 0;
    GameMain::evtMgr->listen(RideEvents::REBATE_UP_LEVEL, unowned([&] { ++rebates; }));
    std::vector<std::string> upStars;
    logic->views.upStar.connect(logic, [&](bool level, bool star, int shown, int progress, bool direct) {
        upStars.push_back(fmt::format("{}{} {} {} {}", level, star, shown, progress, direct));
    });
    reply(RideAction::MRD_ACT_QUERY, 50, 7);
    reply(RideAction::MRD_ACT_QUERY, 50, 9);
    reply(RideAction::MRD_ACT_QUERY, 51, 0, 1);
    EXPECT_EQ(upStars, (std::vector<std::string>{"truetrue 5 7 false", "falsefalse 5 9 false", "truetrue 1 0 true"}));
    EXPECT_EQ(rebates, 2);
    EXPECT_EQ(logic->mountLevel(), 11);

    // After the login a late pill count never lowers the one held.
    reply(RideAction::MRD_ACT_SEND_PELLEF, 4, 2);
    reply(RideAction::MRD_ACT_SEND_PELLEF, 3, 5);
    EXPECT_EQ(logic->pellets, (std::map<int32_t, int32_t>{{1, 4}, {2, 5}}));

    reply(RideAction::MRD_ACT_SEND_STATUS, 3, 1);
    reply(RideAction::MRD_ACT_SEND_STATUS, 0, 0);
    EXPECT_TRUE(logic->hasMount);
    EXPECT_EQ(logic->unrealType, 3);
    EXPECT_FALSE(logic->isRiding);

    reply(RideAction::MRD_ACT_UPDATE_MAGIC, 3, 0);
    EXPECT_FALSE(SkillLogic::instance->GetSkill(2003));
    reply(RideAction::MRD_ACT_UPDATE_MAGIC, 3, 5);
    EXPECT_EQ(SkillLogic::instance->GetSkill(2003)->level, 5);

    developerLog([&] { reply(RideAction::MRD_ACT_SEND_UNREAL, 999, 2); });
    EXPECT_TRUE(logged("Error：更新坐骑外观的信息异常,typeID = 999"));
}

TEST_F(Mounts, TheTreeAddsLevelsPillsAndSkinsToTheHero) {
    const int64_t heroLife = GameMain::playerInfo->life();
    reply(RideAction::MRD_ACT_QUERY, 30);
    EXPECT_EQ(logic->rideAttribute->life(), 0) << "no mount, no levels";
    reply(RideAction::MRD_ACT_SEND_STATUS, 1);
    EXPECT_EQ(logic->rideAttribute->life(), lifeAt(30));

    // Two god pills give 4000 life; three demon pills 3 % of the level's.
    reply(RideAction::MRD_ACT_SEND_PELLEF, 2, 3);
    EXPECT_EQ(logic->rideAttribute->life(), lifeAt(30) + 4000 + lifeAt(30) * 3 / 100);
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + logic->rideAttribute->life());
    const int64_t withPills = logic->rideAttribute->life();

    // Skin 2 at full star: its row and 1 % of the level; skin 101 takes 2 %.
    reply(RideAction::MRD_ACT_SEND_UNREAL, 2, 5);
    const int64_t skin = 300 * 5 + 100;
    EXPECT_EQ(logic->rideAttribute->life(), withPills + skin + lifeAt(30) / 100);
    reply(RideAction::MRD_ACT_QUERY, 40);
    EXPECT_EQ(logic->GetRideSkinInfo(2)->life(), skin + lifeAt(40) / 100) << "a new level reaches full-star skins";

    reply(RideAction::MRD_ACT_DISACTIVE, 2, 1);
    EXPECT_FALSE(logic->GetRideSkinInfo(2)->isActive);
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + logic->rideAttribute->life())
        << "a skin put away leaves the hero at once";
    EXPECT_EQ(logic->rideAttribute->life(), lifeAt(40) + 4000 + lifeAt(40) * 3 / 100);
    EXPECT_EQ(RideLevelAttribute::GetLevelFightPower(1), 1840);
}

TEST_F(Mounts, MountingIsRefusedOnceWithTheFirstReason) {
    own(10);
    StatusSimulatorLogic::AddStatus(HERO_ID, StatusTypes::STATUS_ESCORTBEAUTY, 60000);
    StatusSimulatorLogic::AddStatus(HERO_ID, StatusTypes::STATUS_FIGHT, 60000);
    logic->DoMount();
    EXPECT_EQ(messages->take(), std::vector<std::string>{"护送中无法上坐骑"});
    EXPECT_TRUE(takeRides().empty());
    StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_ESCORTBEAUTY, HERO_ID);
    StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_FIGHT, HERO_ID);

    EXPECT_FALSE(logic->SendRideAction(RideAction::MRD_ACT_DISMOUNT, true)) << "not riding";
    logic->DoMount();
    EXPECT_EQ(takeRides(), std::vector<std::string>{"11 0 0"});
    ride(HERO_ID, 1, 2);
    EXPECT_EQ(hero().mountTypeID(), 1);
    logic->DoMount();
    EXPECT_EQ(takeRides(), std::vector<std::string>{"12 0 0"});

    // A map that asks for more stars than the mount has takes the hero off.
    changeMap(STEEP_MAP, 30, 30);
    finishMapChange();
    EXPECT_EQ(takeRides(), std::vector<std::string>{"12 0 0"});
    net.receive(Commands::MSG_STATUS, statusOff(HERO_ID));
    logic->UpMount(false);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"当前场景不能骑乘！"});
}

TEST_F(Mounts, OnlyTheHerosSkillHoldsItsMountBack) {
    own(10);
    const Ref<RolePlayer> rider = addPlayer(RIDER, 33, 30);
    StatusSimulatorLogic::AddStatus(HERO_ID, StatusTypes::STATUS_USEMAGIC, 500);
    ride(HERO_ID, 2, 3);
    ride(RIDER, 3, 2);
    EXPECT_EQ(rider->mountTypeID(), 3) << "another player changes at once";
    EXPECT_EQ(hero().mountTypeID(), 0);
    EXPECT_TRUE(logic->isCacheRideData) << "and leaves the hero's change waiting";
    EXPECT_EQ(logic->cacheAddSpeed, 48);

    // A status without a mount row, or with a level beyond the speeds, is survived.
    developerLog([&] { ride(RIDER, 999, 99); });
    EXPECT_EQ(rider->mountTypeID(), 0);
    EXPECT_TRUE(logged("Error：骑乘状态的坐骑没有类型,value = 999"));
    EXPECT_TRUE(logged("Error：骑乘状态的等级超出速度表,level = 99"));

    pass(600);
    EXPECT_EQ(hero().mountTypeID(), 2);
    EXPECT_FALSE(logic->isCacheRideData);
}

TEST_F(Mounts, RedPointsAreWorkedOutOnceASecond) {
    own(20);
    int checks = 0;
    logic->views.redPointsChecked.connect(logic, [&] { ++checks; });
    for (int i = 0; i < 20; ++i) logic->CheckNeedShow();
    pass(999);
    EXPECT_EQ(checks, 0);
    pass(2);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(logic->isNotify);

    // The step to 21 stars takes 2 of the growth material: the hint counts five steps or none.
    const Ref<HintMiniInfo> hint = HintMiniLogic::Instance->RegisterHint(GameFunID::RIDE_BASE);
    give(RideConst::ITEM_UPSTAR_MEDICINE, 9);
    pass(1001);
    EXPECT_TRUE(logic->isNotify && logic->isNotifyUpLevel && !logic->isNotifyUnreal);
    EXPECT_EQ(hint->count(), 0);
    give(RideConst::ITEM_UPSTAR_MEDICINE, 1);
    pass(1001);
    EXPECT_EQ(hint->count(), 5);

    // A god pill counts from level 4 while the stars allow more; a skin while its next star is paid for.
    EXPECT_FALSE(logic->CheckCanUsePill(RideConst::ITEM_GOD_MEDICINE));
    give(RideConst::ITEM_GOD_MEDICINE, 1);
    EXPECT_TRUE(logic->CheckCanUsePill(RideConst::ITEM_GOD_MEDICINE));
    reply(RideAction::MRD_ACT_SEND_PELLEF, 10, 0);
    EXPECT_FALSE(logic->CheckCanUsePill(RideConst::ITEM_GOD_MEDICINE)) << "level 4 allows 10";
    reply(RideAction::MRD_ACT_SEND_UNREAL, 1, 4);
    EXPECT_TRUE(logic->CheckSkinUpStar(1));
    reply(RideAction::MRD_ACT_SEND_UNREAL, 1, 5);
    EXPECT_FALSE(logic->CheckSkinUpStar(1));
    EXPECT_TRUE(logic->CheckUnrealMaxStar(1));
}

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

    tap("btnItemUse");
    EXPECT_EQ(messages->take(), std::vector<std::string>{"[ff8916]坐骑神化丹[-]数量不足"});
    give(RideConst::ITEM_GOD_MEDICINE, 2);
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

TEST_F(Mounts, ASkillIsLearnedWithItsBookOrItsSourceIsShownBesideIt) {
    own(20);
    openDialog(GameFunID::RIDE_BASE);
    settle();
    pass(600);
    tap("RideSkillPanel/skillCell");
    settle();
    EXPECT_EQ(textOf("RideSkillLearnDialog/txtSkillLevel"), "[edc790]技能效果（[6bff1b]Lv.0/20[-]）[-]");
    EXPECT_EQ(textOf("txtSkillDesc"), "[fd472f]未学习");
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

}  // namespace
}  // namespace jade::test
