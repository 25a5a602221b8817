#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/property_utils.h"
#include "core/game_main.h"
#include "core/logic/logic_mgr.h"
#include "growth/common/talent_data.h"
#include "growth/god_weapons/god_weapon_attributes.h"
#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_skill_learn_panel.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/god_weapons/msg_god_weapon.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_records.h"
#include "net/commands.h"
#include "net/messages/msg_action.h"
#include "support/combat.h"
#include "support/core.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/messages.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

using namespace PropertyUtils;
using Act = GodWeaponAction;

/// The sample content's star rows: weapon w at star s has life 2000 × (w − 999) + 1500 × s; star s costs s stones
/// of 95000004 and needs 20 × s progress; stars 1, 3 and 5 unlock skills.
constexpr int64_t lifeAt(uint32_t weapon, uint32_t star) {
    return 2000 * (int64_t{weapon} - 999) + 1500 * star;
}
constexpr uint32_t STONE = 95000004;

/// A reply's fields, by name.
struct Reply {
    int act = 0;
    uint32_t data0 = 0, data1 = 0, data2 = 0, data3 = 0, data4 = 0;
    uint32_t magic1 = 0, magic2 = 0, magic3 = 0, magic4 = 0, magic5 = 0;
};

class GodWeapons : public CombatTest {
protected:
    GodWeapons() {
        addLogic<HintMiniLogic>();
        addLogic<ItemInfoLogic>();
        logic = addLogic<GodWeaponLogic>();
        enterArmed(1, 60);
    }

    void reply(const Reply& r) {
        Act action;
        action.act = r.act;
        std::tie(action.data0, action.data1, action.data2, action.data3, action.data4) =
            std::tie(r.data0, r.data1, r.data2, r.data3, r.data4);
        std::tie(action.magic1, action.magic2, action.magic3, action.magic4, action.magic5) =
            std::tie(r.magic1, r.magic2, r.magic3, r.magic4, r.magic5);
        ByteArray body = bytes();
        net.receive(Commands::MSG_GODWEAPON, action.ToBytes(body));
    }
    /// An owned weapon: (id, equipped, star, progress, pills, skills...).
    void own(uint32_t id, bool equipped, uint32_t star, uint32_t progress = 0, uint32_t pills = 0,
             std::array<uint32_t, 5> skills = {}) {
        reply({.act = Act::GODWEAPON_ACT_QUERY,
               .data0 = id,
               .data1 = equipped ? 1u : 0u,
               .data2 = star,
               .data3 = progress,
               .data4 = pills,
               .magic1 = skills[0],
               .magic2 = skills[1],
               .magic3 = skills[2],
               .magic4 = skills[3],
               .magic5 = skills[4]});
    }
    /// The requests of command 1092 as "act data0 data1", and generic action 137 as "137".
    std::vector<std::string> takeActs() {
        std::vector<std::string> acts;
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd == Commands::MSG_ACTION && packet.body.readUShort() == MsgAction::ACTION_GOD_WEAPON_ACTIVE) {
                acts.emplace_back("137");
            }
            if (packet.cmd != Commands::MSG_GODWEAPON) continue;
            const Ref<Act> action = Act::FromBytes(packet.body);
            acts.push_back(fmt::format("{} {} {}", action->act, action->data0, action->data1));
        }
        return acts;
    }
    void give(uint32_t type, uint16_t amount) { receiveBagStack(net, ++lastItem_, type, amount); }

    static void developerLog(const std::function<void()>& step) {
        GameMain::DEBUG_DEV = true;
        step();
        GameMain::DEBUG_DEV = false;
    }

    Ref<GodWeaponLogic> logic;
    Ref<Messages> messages = make<Messages>();
    uint64_t lastItem_ = 0;
};

TEST(GodWeaponIds, ShortAndLongFormsAreToldApartBySize) {
    struct Case {
        int64_t id, weapon, star;
    };
    for (const auto& [id, weapon, star] :
         {Case{100003, 1000, 3}, Case{1000 * 10000 + 3 * 100 + 5, 1000, 3}, Case{1000000, 10000, 0}}) {
        EXPECT_EQ(GodWeaponLogic::GetGodWeaponId(id), weapon) << id;
        EXPECT_EQ(GodWeaponLogic::GetGodWeaponStar(id), star) << id;
    }
    EXPECT_EQ(GodWeaponLogic::GetGodWeaponPellet(1000 * 10000 + 3 * 100 + 5), 5);
    EXPECT_EQ(GodWeaponLogic::GenGodWeaponStarId(1000, 3), 100003);
}

TEST(GodWeaponRecord, BothWaysInFortyOneBytes) {
    Act sent;
    sent.act = 12;
    sent.data0 = 1001;
    sent.data1 = 7;
    sent.magic5 = 7400001;
    ByteArray data;
    sent.ToBytes(data);
    EXPECT_EQ(data.actLength(), 41);
    data.setPosition(0);
    const Ref<Act> read = Act::FromBytes(data);
    EXPECT_EQ(std::tie(read->act, read->data0, read->data1, read->magic5), std::make_tuple(12, 1001u, 7u, 7400001u));
}

TEST_F(GodWeapons, LoginAsksForWeaponsAwakeningPillsStrengthAndThenTalents) {
    GameMain::logicMgr->ResetLoginState();
    runLoginHooks();
    EXPECT_EQ(takeActs(), (std::vector<std::string>{"1 0 0", "9 0 0", "11 0 0", "137", "6 0 0"}));
    EXPECT_EQ(GodWeaponUtils::GetGodWeaponData(0), nullptr);
    EXPECT_EQ(GodWeaponUtils::GetGodWeaponData(999), nullptr) << "a miss, asked once and remembered";
    EXPECT_EQ(GodWeaponUtils::GetCachedGodWeaponIds().front(), 1000u) << "the table in its order, misses after it";
    EXPECT_EQ(GodWeaponUtils::GetCachedGodWeaponIds().back(), 0u);
}

TEST_F(GodWeapons, RepliesKeepTheWeaponsAndTheEquippedOnePutsItsSkillOnTheBarOnce) {
    int changes = 0;
    GameMain::evtMgr->listen(PlayerEvents::PLAYER_CHANGE_GODWEAPON, unowned([&] { ++changes; }));
    own(1000, true, 1, 0, 0, {7000001});
    own(1000, true, 1, 0, 0, {7000001});
    own(1001, false, 3, 0, 0, {7003001, 7004001});
    EXPECT_EQ(logic->equipedWeaponId, 1000u);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(logic->GetActiveCount(), 2);
    EXPECT_EQ(logic->weapon(1000)->magic1(), SkillLogic::instance->godWeaponSkills.at(7000))
        << "one skill record, shared with the skill logic";
    EXPECT_TRUE(logic->skillIsLearned(7004001));

    reply({.act = Act::GODWEAPON_ACT_EQUIP, .data0 = 1001});
    EXPECT_FALSE(logic->weapon(1000)->isEquiped);
    EXPECT_TRUE(logic->weapon(1001)->isEquiped);
    EXPECT_EQ(logic->equipedWeaponId, 1001u);
    EXPECT_EQ(changes, 3);

    developerLog([&] { own(4242, false, 1); });
    EXPECT_EQ(logic->weapon(4242), nullptr);
    EXPECT_TRUE(logged("Error: a god weapon the tables lack, id = 4242"));
}

TEST_F(GodWeapons, UpStarAddsProgressOrUnlocksTheStarsSkillAtItsTalentsLevel) {
    std::vector<std::string> shown;
    logic->views.upstar.connect(logic, [&](uint32_t id, uint32_t star, uint32_t old, uint32_t multiple, int64_t added) {
        shown.push_back(fmt::format("{} {} {} {} {}", id, star, old, multiple, added));
    });
    own(1000, true, 2, 10, 0, {7000001});
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1000, .data1 = 2, .data2 = 60, .data3 = 5});
    EXPECT_EQ(logic->weapon(1000)->getSkills(), std::vector<uint32_t>{7000001}) << "no new star, no skill";
    reply({.act = Act::GODWEAPON_ACT_QUERYSHARE, .data0 = 2, .data1 = 3});
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1000, .data1 = 3, .data2 = 0, .data3 = 1});
    EXPECT_EQ(shown, (std::vector<std::string>{"1000 2 2 5 50", "1000 3 2 1 0"}));
    EXPECT_EQ(logic->weapon(1000)->getSkills(), (std::vector<uint32_t>{7000001, 7001003}))
        << "slot 2 takes the level of talent 2";
    EXPECT_EQ(SkillLogic::instance->godWeaponSkills.at(7001)->level, 3);

    developerLog([&] { reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1000, .data1 = 8}); });
    EXPECT_EQ(logic->weapon(1000)->star, 3u);
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1003, .data1 = 1});
    EXPECT_EQ(logic->weapon(1003), nullptr) << "a weapon not owned is left alone";
}

TEST_F(GodWeapons, AWeaponCountsItsStarProgressAndPills) {
    const int64_t heroLife = GameMain::playerInfo->life();
    own(1000, false, 2, 30);
    // Star 3 needs 60 progress: half the way adds 0.6 of half the gap.
    const int64_t life = lifeAt(1000, 2) + (lifeAt(1000, 3) - lifeAt(1000, 2)) * 30 * 6 / 600;
    EXPECT_EQ(logic->weapon(1000)->life(), life);
    reply({.act = Act::GODWEAPON_ACT_FEEDPELLET, .data0 = 1000, .data1 = 4});
    EXPECT_EQ(logic->weapon(1000)->life(), life + life * 20 / 100) << "5 % a pill";
    EXPECT_EQ(logic->godWeaponProperty->life(), logic->weapon(1000)->life());
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + logic->godWeaponProperty->life());

    GodWeaponData preview;
    preview.id = 1002;
    EXPECT_EQ(preview.life(), lifeAt(1002, 0));
    EXPECT_TRUE(preview.isMaxPillCount() == false && preview.skill1() == 0);
}

TEST_F(GodWeapons, AwakeningCountsFromTheFourthWeaponAndItsPillsAddAPercentOfTheSteps) {
    for (uint32_t id : {1000u, 1001u, 1002u}) own(id, id == 1000, 1);
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 0, .data1 = 2});
    EXPECT_EQ(logic->godWeaponStarProperty->GetAttribute(PROPERTY_LIFE), 0) << "three weapons awaken nothing";
    own(1003, false, 1);
    // Steps 1 and 2 of the sample rows: 50 attack, then 50 defence; the fourth weapon alone brings them.
    EXPECT_EQ(logic->godWeaponStarProperty->GetAttribute(PROPERTY_PHYATK), 50);
    EXPECT_EQ(logic->godWeaponStarProperty->GetAttribute(PROPERTY_PHYDEF), 50);
    reply({.act = Act::GODWEAPON_ACT_PELLET, .data0 = 10});
    EXPECT_EQ(logic->godWeaponMedcineProperty->GetAttribute(PROPERTY_PHYATK), 5);
    reply({.act = Act::GODWEAPON_ACT_PELLET, .data0 = 3});
    EXPECT_EQ(logic->pellet, 10) << "after the login the count only rises";
    reply({.act = Act::GODWEAPON_ACT_AWAKEN, .data0 = 0, .data1 = 3});
    EXPECT_EQ(logic->godWeaponMedcineProperty->GetAttribute(PROPERTY_HIT), 5)
        << "a new step reaches the pills that read it";

    // A talent with fight power adds it alone.
    reply({.act = Act::GODWEAPON_ACT_QUERYSHARE, .data0 = 1, .data1 = 2});
    EXPECT_EQ(logic->godWeaponWakeProperty->GetAttribute(PROPERTY_FIGHTPOWER_ONLY), 200);
    EXPECT_EQ(logic->godWeaponWakeProperty->GetAttribute(PROPERTY_LIFE), 2000);
    developerLog([&] {
        for (uint32_t type : {2u, 3u, 4u, 5u, 6u})
            reply({.act = Act::GODWEAPON_ACT_QUERYSHARE, .data0 = type, .data1 = 1});
        reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 101, .data1 = 0});
        reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 1, .data1 = 15});
    });
    EXPECT_EQ(logic->godWeaponTalents.size(), 5u);
    EXPECT_TRUE(logged("Error: a sixth shared talent type: 6"));
    EXPECT_EQ(std::tie(logic->awakenLevel, logic->awakenStar), std::make_tuple(0, 3));
}

TEST_F(GodWeapons, ActivationAsksForItemsConditionsOrBoth) {
    EXPECT_FALSE(logic->CanActivity(1000)) << "the first weapon comes with the feature";
    EXPECT_FALSE(logic->CanActivity(1001));
    give(95020033, 20);
    EXPECT_TRUE(logic->CanActivity(1001));
    // 1003 asks for weapon 1000 at three stars.
    own(1000, true, 2);
    EXPECT_FALSE(logic->CanActivity(1003));
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1000, .data1 = 3});
    EXPECT_TRUE(logic->CanActivity(1003));
    EXPECT_FALSE(logic->CanActivity(1005)) << "login days are never met";
    EXPECT_EQ(logic->getTypeLevel(GodWeaponLogic::loginDay, 0), 0);
    EXPECT_EQ(logic->getTypeLevel(GodWeaponLogic::godweaponStarLevel, 1000), 3);
    net.receive(Commands::MSG_ACTION, bytes()
                                          .writeUShort(MsgAction::ACTION_GOD_WEAPON_ACTIVE)
                                          .writeObjectId(HERO_ID)
                                          .writeInt64(12)
                                          .writeInt64(0)
                                          .writeInt64(0)
                                          .writeInt64(0)
                                          .writeInt64(0)
                                          .writeInt64(0));
    EXPECT_EQ(logic->getTypeLevel(GodWeaponLogic::strengthLevel, 0), 12);
}

TEST_F(GodWeapons, SkillsToLearnAreComparedByTypeAndJunkEndsThePassiveList) {
    EXPECT_EQ(GodWeaponLogic::GetAllSkillIdList(1005), (std::vector<uint32_t>{7016001, 7017001, 7018001, 7406001}));
    EXPECT_EQ(GodWeaponLogic::GetAllSkillIdList(1000),
              (std::vector<uint32_t>{7000001, 7001001, 7002001, 7400001, 7401001}));
    own(1000, true, 7, 0, 0, {7000001, 7001003, 7002001, 7400002});
    EXPECT_FALSE(logic->CheckCanUpgradeSkill(1000)) << "no book for the last one";
    give(95020102, 1);
    EXPECT_TRUE(logic->CheckCanUpgradeSkill(1000));
    give(95020101, 1);
    own(1000, true, 7, 0, 0, {7000001, 7001003, 7002001, 7400002, 7401001});
    EXPECT_FALSE(logic->CheckCanUpgradeSkill(1000)) << "everything learned, a raised level too";
}

TEST_F(GodWeapons, RedPointsAskForTheNextStarsCostAndPillsAtFullStar) {
    own(1000, true, 2);
    EXPECT_FALSE(logic->CheckCanUpgradeGodweapon(1000));
    give(STONE, 3);
    EXPECT_TRUE(logic->CheckCanUpgradeGodweapon(1000)) << "star 3 costs three stones; star 7 would cost seven";
    EXPECT_FALSE(logic->CheckCanFeedFelletBy(1000));
    give(GodWeaponConst::ITEM_GOD_PELLET, 1);
    own(1000, true, 7);
    EXPECT_TRUE(logic->CheckCanFeedFelletBy(1000));
    EXPECT_FALSE(logic->CheckCanUpgradeGodweapon(1000)) << "at its top star";
    logic->checkNotify();
    EXPECT_TRUE(logic->isNotify);
}

TEST_F(GodWeapons, FeedingRefusesWithTheFirstReason) {
    own(1000, true, 6);
    logic->selectWeaponId = 1000;
    give(GodWeaponConst::ITEM_GOD_PELLET, 1);
    logic->FeedPellet();
    own(1000, true, 7);
    logic->FeedPellet();
    EXPECT_EQ(takeActs(), std::vector<std::string>{"12 1000 0"});
    ASSERT_EQ(messages->take().size(), 1u);
    own(1000, true, 7, 0, 10);
    logic->FeedPellet();
    EXPECT_TRUE(takeActs().empty()) << "the weapon takes ten";
    EXPECT_EQ(messages->take().size(), 1u);
}

TEST_F(GodWeapons, ANewCharacterStartsWithNothing) {
    own(1000, true, 3);
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 1, .data1 = 2});
    logic->selectWeaponId = 1000;
    GameMain::logicMgr->ResetLoginState();
    EXPECT_TRUE(logic->godWeapons.empty());
    EXPECT_EQ(std::tie(logic->equipedWeaponId, logic->selectWeaponId, logic->awakenLevel, logic->equipStrengthLevel),
              std::make_tuple(0u, 0, 0, 0));
    EXPECT_EQ(logic->godWeaponProperty->life(), 0);
}

// The screens

constexpr uint32_t SHARD = 95020033;

TEST_F(GodWeapons, TheTrainingPartTellsWhatActivationLacksAndActivatesOnceItIsMet) {
    own(1000, true, 2, 0, 0, {7000001});
    openDialog(GameFunID::GOD_WEAPON_BASE);
    settle();
    EXPECT_EQ(logic->selectWeaponId, 1000) << "the equipped weapon is chosen first";
    EXPECT_TRUE(shows("godWeaponTrainPanel/fightTag"));

    tap("godWeaponList/3godWeapon_1003");
    pass(100);
    EXPECT_EQ(textOf("txtCondition"), "[BDD6EA]紫金葫芦达到3星[-] [FF0000]2/3[-]");
    EXPECT_FALSE(shows("godWeaponTrainPanel/btnActive"));
    EXPECT_TRUE(shows("godWeaponTrainPanel/noActiveTag"));

    tap("godWeaponList/1godWeapon_1001");
    pass(100);
    EXPECT_EQ(textOf("txtItemCondition"), "[BDD6EA]神兵碎片[-] [FF0000]0/20[-][c][00FF01](神兵碎片可在活动中获得)[-]");
    give(SHARD, 20);
    tap("godWeaponList/0godWeapon_1000");
    tap("godWeaponList/1godWeapon_1001");
    takeActs();
    tap("godWeaponTrainPanel/btnActive");
    EXPECT_EQ(takeActs(), std::vector<std::string>{"2 1001 0"});
}

TEST_F(GodWeapons, StarsGoUpByHandOrInARunThatAStarEnds) {
    own(1001, true, 4, 0, 0, {7003001});
    give(STONE, 60);
    openDialog(GameFunID::GOD_WEAPON_BASE);
    settle();
    EXPECT_EQ(textOf("txtStarProgress"), "0 / 100");
    EXPECT_EQ(textOf("propertyList/1/txtAddValue"), "+ 45") << "ten progress of a hundred toward star 5";

    takeActs();
    tap("btnUpgrade");
    EXPECT_EQ(takeActs(), std::vector<std::string>{"3 1001 5"});
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1001, .data1 = 4, .data2 = 50, .data3 = 5});
    EXPECT_EQ(messages->take(), std::vector<std::string>{"真走运，获得[00FF00]5[-]倍进度神器进度[00FF00]+50"});
    EXPECT_EQ(textOf("txtStarProgress"), "50 / 100");

    tap("btnAutoUpgrade");
    EXPECT_TRUE(shows("btnAutoUpgrade/labelCancelAutoUpgrade"));
    EXPECT_EQ(takeActs(), std::vector<std::string>{"3 1001 5"});
    tap("btnUpgrade");
    EXPECT_TRUE(takeActs().empty()) << "the button rests while the run goes on";
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1001, .data1 = 4, .data2 = 60, .data3 = 1});
    EXPECT_EQ(messages->take(), std::vector<std::string>{"神器进度[00FF00]+10"});
    pass(300);
    EXPECT_EQ(takeActs(), std::vector<std::string>{"3 1001 5"});
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1001, .data1 = 5, .data2 = 0, .data3 = 10});
    pass(300);
    EXPECT_TRUE(takeActs().empty()) << "a star ends the run";
    EXPECT_TRUE(shows("btnAutoUpgrade/labelAutoUpgrade"));
    EXPECT_EQ(textOf("txtStarProgress"), "0 / 120");
}

TEST_F(GodWeapons, AnAwakeningRunEndsWhenCancelledOrAtTheTop) {
    for (const uint32_t id : {1000u, 1001u, 1002u, 1003u}) own(id, id == 1000, 1);
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 1, .data1 = 0});
    give(STONE, 50);
    openDialog(GameFunID::GOD_WEAPON_BASE);
    settle();
    tap("tabGodWeaponWake");
    settle();
    EXPECT_EQ(textOf("txtPersent"), "成功率100%");

    takeActs();
    tap("btnAutoWake");
    EXPECT_EQ(takeActs(), std::vector<std::string>{"10 1 0"});
    reply({.act = Act::GODWEAPON_ACT_AWAKEN, .data0 = 1, .data1 = 1});
    EXPECT_EQ(messages->take(), std::vector<std::string>{"神器觉醒成功"});
    tap("btnAutoWake");
    pass(300);
    EXPECT_TRUE(takeActs().empty()) << "the step already due looks whether the run is still on";

    reply({.act = Act::GODWEAPON_ACT_AWAKEN, .data0 = 1, .data1 = 1});
    EXPECT_EQ(messages->take(), std::vector<std::string>{"神器觉醒失败"});
    tap("btnAutoWake");
    takeActs();
    reply({.act = Act::GODWEAPON_ACT_AWAKEN, .data0 = 100, .data1 = 3});
    EXPECT_TRUE(messages->take().empty()) << "the top tells nothing";
    EXPECT_TRUE(shows("wakeFullPanel"));
    reply({.act = Act::GODWEAPON_ACT_AWAKEN, .data0 = 100, .data1 = 3});
    pass(300);
    EXPECT_TRUE(takeActs().empty()) << "and ends the run";
}

TEST_F(GodWeapons, TheLearningWindowTellsATalentsRequirementsAndItsLastLevel) {
    own(1000, true, 1);
    GodWeaponSkillLearnPanel::Instance()->Open(2001, GodWeaponSkillLearnPanel_SkillType::WakeSkill, false);
    settle();
    EXPECT_EQ(textOf("txtActiveCount"), "[bdd6ea]激活神器：2个[ff0000]（1/2）[-]");
    EXPECT_EQ(textOf("txtAwakeLevel"), "[bdd6ea]觉醒等级：1级[ff0000]（0/1）[-]");
    EXPECT_EQ(textOf("godWeaponSkillLearnPanel/txtSkillLevel"), "技能效果[6bff1b][c](Lv1)");
    EXPECT_FALSE(shows("godWeaponSkillLearnPanel/learnPanel"));

    reply({.act = Act::GODWEAPON_ACT_QUERYSHARE, .data0 = 1, .data1 = 5});
    GodWeaponSkillLearnPanel::Instance()->Open(1005, GodWeaponSkillLearnPanel_SkillType::WakeSkill, true);
    settle();
    EXPECT_FALSE(shows("txtActiveCount")) << "a learned type needs nothing";
    EXPECT_TRUE(shows("nextSkillLevelPanel")) << "the last level has no cost";
    EXPECT_FALSE(shows("godWeaponSkillLearnPanel/learnPanel"));

    // A weapon skill: its book, and what learning it does without one.
    GodWeaponSkillLearnPanel::Instance()->Open(7400, GodWeaponSkillLearnPanel_SkillType::TrainSkill, true);
    settle();
    EXPECT_EQ(textOf("txtCostName"), "神兵技能书·神力:[ff0000]0/1");
    give(95020101, 1);
    GodWeaponSkillLearnPanel::Instance()->UpdatePanelData(-1);
    EXPECT_EQ(textOf("txtCostName"), "神兵技能书·神力:[ffffff]1/1");
}

}  // namespace
}  // namespace jade::test
