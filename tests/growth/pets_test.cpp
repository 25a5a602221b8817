#include "support/pets.h"
#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/use/magic_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/property_utils.h"
#include "core/constants/system_const.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/logic/logic_mgr.h"
#include "core/text/text.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "growth/common/talent_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/pets/draw_stars_line.h"
#include "growth/pets/head_scroll_view.h"
#include "growth/pets/msg_pet.h"
#include "growth/pets/pet_battle_logic.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_infomation_panel.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_property.h"
#include "growth/pets/pet_skill_icon_render.h"
#include "growth/pets/pet_tips.h"
#include "growth/pets/pet_utils.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/logic/item_info_logic.h"
#include "items/model/item_utils.h"
#include "net/commands.h"
#include "support/combat.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/pointer.h"
#include "ui/controls/control_sheet.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"
#include "world/actors/role_pet.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

/// The sample pets: Nezha (101) and Baize (102) share a plan; star s of Nezha has attack 420 + 120 × (s − 1) and
/// needs s + 1 fragments. Nezha's skills: plain attack 3100, big skill 3101, attack 3102.
constexpr int NEZHA = 101, BAIZE = 102;
constexpr uint64_t NEZHA_ID = 900101, BAIZE_ID = 900102;
constexpr uint32_t NEZHA_SHARD = 95030101;

using Record = PetRecord;

ByteArray& write(ByteArray& body, const Record& r) {
    return writePetRecord(body, r);
}

class Pets : public CombatTest {
protected:
    /// `withTab` adds the feature gate and the god weapons, whose dialog holds the pet tab.
    explicit Pets(bool withTab = false, int level = 60) {
        addLogic<HintMiniLogic>();
        addLogic<ItemInfoLogic>();
        if (withTab) {
            addLogic<DistributeLogic>();
            addLogic<GodWeaponLogic>();
        }
        battle = addLogic<PetBattleLogic>();
        logic = addLogic<PetLogic>();
        addLogic<PetInfoLogic>();
        enterArmed(1, level);
        net.takeSent();
    }

    void receive(const Record& record) {
        ByteArray body;
        net.receive(Commands::MSG_PETINFO, write(body, record));
    }
    void reply(int action, int64_t d1, int64_t d2 = 0, int64_t d3 = 0, int64_t d4 = 0) {
        receivePetReply(net, action, d1, d2, d3, d4);
    }
    std::vector<std::string> takePetRequests() { return test::takePetRequests(net); }
    static Ref<PetInfo> pet(int type) { return GameMain::playerInfo->GetPetInfoByType(type); }
    void give(uint32_t type, uint16_t amount) { receiveBagStack(net, ++lastItem_, type, amount); }
    static void developerLog(const std::function<void()>& step) {
        GameMain::DEBUG_DEV = true;
        step();
        GameMain::DEBUG_DEV = false;
    }

    Ref<PetBattleLogic> battle;
    Ref<PetLogic> logic;
    Ref<Messages> messages = make<Messages>();
    uint64_t lastItem_ = 0;
};

TEST_F(Pets, ARecordReadsItsHundredAndTwentyFiveBytes) {
    ByteArray body;
    write(body, {.id = 7, .star = 3, .skills = {3101002, 0, 3103001, 0}, .awakeLevel = 2, .pills = 4});
    EXPECT_EQ(body.actLength(), 125);
    body.setPosition(0);
    const Ref<PetInfoAction> read = PetInfoAction::FromBytes(body);
    EXPECT_EQ(std::tie(read->id, read->type, read->name, read->playerID, read->star, read->skill3, read->awakeLevel,
                       read->pelletNum),
              std::make_tuple(uint64_t{7}, NEZHA, std::string("神将"), HERO_ID, 3, 3103001, 2, 4));

    const Ref<PetInfo> pet = PetInfo::FromPetInfoAction(*read);
    EXPECT_EQ(pet->magic1->level, 2);
    EXPECT_EQ(pet->magic2, nullptr);
    EXPECT_EQ(pet->magic3->type, 3103);
    EXPECT_EQ(pet->GetMagicInfo(0), nullptr);
    EXPECT_EQ(pet->GetMagicInfo(5), nullptr);
}

TEST_F(Pets, LoginAsksForThePetsAndThenTheTalents) {
    GameMain::logicMgr->ResetLoginState();
    runLoginHooks();
    EXPECT_EQ(takePetRequests(), (std::vector<std::string>{"7 0 0", "10 0 0"}));
    GameMain::logicMgr->ResetLoginState();
}

TEST_F(Pets, OnlyANewlyActivatedPetGoesToFightByItself) {
    receive({.action = PetInfoAction::PETINFO_UPDATE});
    EXPECT_TRUE(GameMain::playerInfo->pets.empty()) << "a record of another kind is dropped";

    receive({});
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"2 900101 0"});
    receive({.star = 2});
    EXPECT_EQ(GameMain::playerInfo->pets.size(), 1u) << "a known pet is updated, never added twice";
    EXPECT_EQ(pet(NEZHA)->star, 2);
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{}) << "a reconnect's list sends none to fight";

    reply(MsgPet::PET_ACT_TOFIGHT, NEZHA_ID);
    receive({.id = BAIZE_ID, .type = BAIZE});
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{}) << "one already fights";

    developerLog([&] { receive({.id = 5, .type = 4242}); });
    EXPECT_EQ(GameMain::playerInfo->GetPetInfoById(5), nullptr);
    EXPECT_TRUE(logged("Error：a pet of an unknown type 4242"));
}

TEST_F(Pets, AKnownPetTakesASkillInAnEmptySlotAndCountsItAgain) {
    receive({.position = PetConst::POSITION_FIGHT});
    const int64_t before = pet(NEZHA)->fightPower();
    receive({.position = PetConst::POSITION_FIGHT, .skills = {3101001, 3102001, 0, 0}});
    ASSERT_NE(pet(NEZHA)->magic2, nullptr);
    EXPECT_EQ(pet(NEZHA)->magic2->type, 3102);
    EXPECT_GT(pet(NEZHA)->fightPower(), before);

    receive({.position = PetConst::POSITION_FIGHT, .skills = {3101001, 0, 0, 0}});
    EXPECT_NE(pet(NEZHA)->magic2, nullptr) << "an empty slot on the wire takes nothing away";

    reply(MsgPet::PET_ACT_UPSTAR, NEZHA_ID, 3, 3103001, 0);
    reply(MsgPet::PET_ACT_UPSTAR, NEZHA_ID, 4, 3104001, 0);
    reply(MsgPet::PET_ACT_UPSTAR, NEZHA_ID, 5, 3105001, 2);
    EXPECT_EQ(std::tie(pet(NEZHA)->star, pet(NEZHA)->starFragment), std::make_tuple(5, 2));
    EXPECT_EQ(pet(NEZHA)->magic4->type, 3104) << "with four skills a fifth is not taken";
}

TEST_F(Pets, APetCountsItsStarFragmentsAwakeningAndPills) {
    const int64_t heroAttack = GameMain::playerInfo->atk();
    // Star 3 (attack 660) with one of the five fragments toward star 4 (attack 780): 660 + trunc(120 × 0.6 / 5).
    receive({.star = 3, .skills = {0, 0, 0, 0}, .fragments = 1});
    EXPECT_EQ(pet(NEZHA)->atk(), 674);
    // Awakening level 1, star 2 adds 100 attack.
    receive({.star = 3, .skills = {0, 0, 0, 0}, .awakeLevel = 1, .awakeStar = 2, .fragments = 1});
    EXPECT_EQ(pet(NEZHA)->atk(), 774);
    reply(MsgPet::PET_ACT_FEEDPELLET, NEZHA, 3);
    EXPECT_EQ(pet(NEZHA)->atk(), 774 + 774 * 15 / 100) << "5 % a pill, of what the rest gives";

    reply(MsgPet::PET_ACT_QUERYTALENT, 4, 2);
    EXPECT_EQ(logic->petProperty->atk(), pet(NEZHA)->atk() + 120) << "talent 4 at level 2 adds 120 attack";
    EXPECT_EQ(GameMain::playerInfo->atk(), heroAttack + logic->petProperty->atk());

    const auto awake = PetProperty::GetAwakeAttr(NEZHA);
    EXPECT_EQ(awake.at(PropertyUtils::PROPERTY_FIGHTPOWER), (100 * 50000 + 40 * 25000 + 1000 * 3500) / 10000);
    EXPECT_TRUE(PetProperty::GetAwakeAttr(BAIZE).empty()) << "a pet not owned has no awakening";
}

TEST_F(Pets, RepliesMoveThePetsAndTellOfAwakeningAndBreach) {
    receive({.position = PetConst::POSITION_FIGHT});
    receive({.id = BAIZE_ID, .type = BAIZE});
    reply(MsgPet::PET_ACT_TOFIGHT, BAIZE_ID);
    EXPECT_EQ(pet(NEZHA)->position, PetConst::POSITION_PACK);
    EXPECT_EQ(GameMain::playerInfo->FightingPetInfo(), pet(BAIZE));
    EXPECT_EQ(logic->fightPetTypeID(), BAIZE);
    ASSERT_NE(map().GetPetByPlayerID(HERO_ID), nullptr);
    EXPECT_EQ(map().GetPetByPlayerID(HERO_ID)->id, BAIZE_ID) << "only the new fighter stands beside the hero";

    reply(MsgPet::PET_ACT_AWAKEN, BAIZE_ID, 1, 4, 0);
    reply(MsgPet::PET_ACT_BREAK, BAIZE_ID, 1, 30, 0);
    reply(MsgPet::PET_ACT_BREAK, BAIZE_ID, 2, 0, 0);
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"[f53914]神将觉醒失败[-]", "神将突破成功"}));
    EXPECT_EQ(std::tie(pet(BAIZE)->awakeLevel, pet(BAIZE)->awakeStar), std::make_tuple(2, 0));

    reply(MsgPet::PET_ACT_TOPACK, BAIZE_ID);
    EXPECT_EQ(map().GetPetByPlayerID(HERO_ID), nullptr);
    reply(MsgPet::PET_ACT_TOFIGHT, 12345);
    EXPECT_EQ(GameMain::playerInfo->FightingPetInfo(), nullptr) << "a pet the hero lacks is ignored";
}

TEST_F(Pets, RequestsAreCheckedFirst) {
    logic->AwardPet(BAIZE);
    logic->UpStar(NEZHA);
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"激活的碎片数量不足！", "尚未获得该神将， 无法升星！"}));
    give(95030102, 10);
    logic->AwardPet(BAIZE);
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"1 102 0"});

    receive({.star = 5});
    net.takeSent();
    EXPECT_FALSE(logic->UpStar(NEZHA));
    EXPECT_EQ(messages->take(), std::vector<std::string>{"神将阶数已达到最大"});
    receive({.star = 2});
    int guided = 0;
    GameMain::evtMgr->listen(CommonEvent::MSG_ITEMRESOURCE_GUIDE, unowned([&](int item) { guided = item; }));
    EXPECT_FALSE(logic->CheckCanUpStar(NEZHA, false));
    EXPECT_EQ(guided, 0) << "a silent check guides nobody";
    logic->UpStar(NEZHA);
    EXPECT_EQ(guided, static_cast<int>(NEZHA_SHARD));
    give(NEZHA_SHARD, 1);
    EXPECT_TRUE(logic->UpStar(NEZHA));
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"4 900101 0"});

    logic->FeelPet(NEZHA);
    give(static_cast<uint32_t>(PetConst::PILL_ITEM_ID), 1);
    reply(MsgPet::PET_ACT_FEEDPELLET, NEZHA, 10);
    logic->FeelPet(NEZHA);
    EXPECT_EQ(messages->take(),
              (std::vector<std::string>{"背包中没有神将丹可以使用！", "哪吒使用的神将丹已经达到最大值！"}));
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{});
}

TEST_F(Pets, TalentsRaiseTheSkillsOfTheirSlotAndNeedTheirPrerequisites) {
    receive({.skills = {3101001, 3102001, 0, 0}});
    receive({.id = BAIZE_ID, .type = BAIZE, .skills = {3201001, 0, 0, 0}});
    reply(MsgPet::PET_ACT_QUERYTALENT, 2, 3);
    EXPECT_EQ(pet(NEZHA)->magic2->level, 3);
    EXPECT_EQ(pet(BAIZE)->magic2, nullptr) << "a pet with an empty slot is skipped";
    EXPECT_EQ(logic->uplevSkillType, 3102);

    // Talent 3 level 1 needs talent 2 at level 1; level 4 needs it at level 4.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 1000000);
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_ESSENCE, 1000);
    EXPECT_TRUE(logic->CheckCanUpTalent(3, true));
    reply(MsgPet::PET_ACT_UPTALENTLEVEl, 3, 3);
    EXPECT_FALSE(logic->CheckCanUpTalent(3, true));
    EXPECT_EQ(messages->take(), std::vector<std::string>{"升级天赋失败,前置天赋不满足"});
    EXPECT_EQ(logic->GetAllTalentLevel(), 6);

    reply(MsgPet::PET_ACT_QUERYTALENT, 3, 0);
    EXPECT_EQ(logic->GetAllTalentLevel(), 3) << "level 0 forgets the talent";
    EXPECT_EQ(logic->GetNextTalentDescByType(3), "神将惊雷技能提升至2级");
    EXPECT_FALSE(logic->IsMaxTalentLevelByType(3));
    reply(MsgPet::PET_ACT_QUERYTALENT, 1, 5);
    EXPECT_TRUE(logic->IsMaxTalentLevelByType(1));
    EXPECT_FALSE(logic->CheckCanUpTalent(1, true)) << "at the top, silently";
    EXPECT_EQ(messages->take(), std::vector<std::string>{});
}

TEST_F(Pets, ASkillIsRaisedFromTheLevelOfItsSlot) {
    logic->UpSkillPet(3102001, NEZHA);
    receive({.skills = {3101001, 3102005, 0, 0}});
    logic->UpSkillPet(3102001, NEZHA);
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"未获得该神将，无法升级该技能！", "技能已经达到最高等级！"}));
    receive({.skills = {3101001, 3102002, 0, 0}});
    logic->UpSkillPet(3102001, NEZHA);
    EXPECT_EQ(messages->take(), std::vector<std::string>{});
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"raise 3102"});
}

class PetBattle : public Pets {
protected:
    PetBattle() {
        learn(3100);
        learn(3101);
        learn(3102);
        receive({.position = PetConst::POSITION_FIGHT, .skills = {3101001, 3102001, 0, 0}});
        pass(1000);
        net.takeSent();
        pet_ = map().GetPetByPlayerID(HERO_ID);
    }

    Ref<RolePet> pet_;
};

TEST_F(PetBattle, TheFighterStandsBesideTheHeroWithItsSkillsInReleaseOrder) {
    ASSERT_NE(pet_, nullptr);
    EXPECT_EQ(pet_->id, NEZHA_ID);
    EXPECT_EQ(battle->rolePet(), pet_) << "taken once it is linked";
    std::vector<int32_t> order;
    for (const Ref<MagicInfo>& skill : battle->petSkills()) order.push_back(skill->type);
    EXPECT_EQ(order, (std::vector<int32_t>{3101, 3102, 3100}));
    EXPECT_EQ(battle->getSkill()->type, 3102) << "never the big skill";
}

TEST_F(PetBattle, TheHerosChoiceReplacesThePetsButNotTheOtherWay) {
    const Ref<RoleMonster> first = addMonster(500, WOLF, 34, 30);
    const Ref<RoleMonster> second = addMonster(501, WOLF, 35, 30);
    battle->SetNextTarget(NEZHA_ID, first);
    battle->SetNextTarget(NEZHA_ID, second);
    EXPECT_EQ(battle->lastTarget(), first);
    battle->SetNextTarget(HERO_ID, second);
    EXPECT_EQ(battle->lastTarget(), second);
    battle->SetNextTarget(HERO_ID, GameMain::player.lock());
    EXPECT_EQ(battle->lastTarget(), second) << "the hero is never a target";
}

TEST_F(PetBattle, ATargetInReachIsStruckAndTheBigSkillWantsAnger) {
    const Ref<RoleMonster> wolf = addMonster(500, WOLF, pet_->nodeX + 2, pet_->nodeY);
    battle->SetNextTarget(HERO_ID, wolf);
    pass(300);
    EXPECT_EQ(takeRequests(),
              (std::vector<std::string>{fmt::format("use 3102 on 500 at {},{}", wolf->nodeX, wolf->nodeY)}));
    EXPECT_TRUE(battle->IsFighting());

    battle->UseBigMagic(true);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"[FF0000]怒气不足！[-]"});
    pass(1000);  // the public cooldown
    takeRequests();
    battle->UseBigMagic(false);
    EXPECT_EQ(takeRequests(),
              (std::vector<std::string>{fmt::format("use 3101 on 500 at {},{}", wolf->nodeX, wolf->nodeY)}))
        << "auto fight leaves the anger to the server";
}

TEST_F(PetBattle, APetFarFromItsOwnerGivesUpTheFight) {
    const Ref<RoleMonster> wolf = addMonster(500, WOLF, pet_->nodeX + 1, pet_->nodeY);
    battle->SetNextTarget(HERO_ID, wolf);
    pet_->nodeX = static_cast<uint16_t>(hero().nodeX + 21);
    pass(300);
    EXPECT_EQ(battle->lastTarget(), nullptr);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{});

    battle->UseBigMagic(true);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"[FF0000]需要选择一个目标[-]"});

    reply(MsgPet::PET_ACT_TOPACK, NEZHA_ID);
    EXPECT_EQ(battle->rolePet(), nullptr);
    EXPECT_TRUE(battle->petSkills().empty());
}

/// A skill of five levels whose ranges and cooldowns differ by level, and the talent of its slot.
class PetTips : public Pets {
protected:
    PetTips() {
        addRow("client_zr_base_magictypeeffect", {{"type", SKILL}, {"name", "烈焰斩"}, {"rid", "3101"}});
        const std::array<std::pair<int, int>, 5> levels{{{1500, 6}, {2000, 7}, {2500, 15}, {3000, 16}, {3000, 16}}};
        for (int level = 1; level <= 5; ++level) {
            const auto [cooldown, distance] = levels[static_cast<size_t>(level - 1)];
            addRow("client_zr_base_magictype", {{"id", SKILL * 1000 + level},
                                                {"type", SKILL},
                                                {"level", level},
                                                {"cooldownsecs", cooldown},
                                                {"distance", distance},
                                                {"desc", fmt::format("造成{}%伤害", 100 + level * 10)}});
        }
        addRow("client_zr_base_petsharemagic", {{"id", 9001}, {"name", "烈火"}});
        cell = bindFields<PetSkillIconRender>(showLayout("SharedControls")->at("skillCell"));
    }
    void show(bool active, int level, int maxLevel = 5) {
        cell->magicType = SKILL;
        cell->isActive = active;
        cell->curLevel = level;
        cell->maxLevel = maxLevel;
        cell->talentType = 9;
        cell->Update();
    }

    static constexpr int SKILL = 3901;
    Ref<PetSkillIconRender> cell;
};

TEST_F(PetTips, ASkillCellIsGreyWithoutANumberUntilActive) {
    show(false, 3);
    EXPECT_TRUE(find("skillCell/icon")->at<TextureWidget>("")->isGray());
    EXPECT_FALSE(shows("skillCell/txtLevel")) << "whatever its level";
    show(true, 0);
    EXPECT_FALSE(find("skillCell/icon")->at<TextureWidget>("")->isGray());
    EXPECT_EQ(textOf("skillCell/txtLevel"), "");
    show(true, 3);
    EXPECT_EQ(textOf("skillCell/txtLevel"), "3");
    cell->magicType = 0;
    cell->Update();
    EXPECT_FALSE(shows("skillCell"));
    show(true, 2);
    EXPECT_TRUE(shows("skillCell")) << "the next pet's skill shows again";
}

TEST_F(PetTips, TheSkillTipTellsTheLevelRangeAndWhatTheNextLevelNeeds) {
    struct Case {
        bool active;
        int level;
        std::string levelLine, cooldown, range, next, condition;
    };
    const std::vector<Case> cases{
        {false, 0, "[edc790]技能效果[FF0000](Lv.1/5未激活)[-][-]", "1.5s", "近", "", ""},
        {true, 2, "[edc790]技能效果[-][6bff1b](Lv.2/5)[-]", "2s", "中", "[edc790]下级效果[-][6bff1b](Lv.3/5)[-]",
         "[bdd6ea]烈火天赋达到3级[-]"},
        {true, 3, "[edc790]技能效果[-][6bff1b](Lv.3/5)[-]", "2.5s", "中", "[edc790]下级效果[-][6bff1b](Lv.4/5)[-]",
         "[bdd6ea]烈火天赋达到4级[-]"},
        {true, 4, "[edc790]技能效果[-][6bff1b](Lv.4/5)[-]", "3s", "远", "[edc790]下级效果[-][6bff1b](Lv.5/5)[-]",
         "[bdd6ea]烈火天赋达到5级[-]"},
        {true, 5, "[edc790]技能效果[-][6bff1b](Lv.5/5)[-]", "3s", "远", "", ""},
    };
    for (const Case& c : cases) {
        show(c.active, c.level);
        tap("skillCell");
        settle();
        ASSERT_TRUE(PetSkillTip::opened()) << c.level;
        EXPECT_EQ(textOf("PetSkillTip/txtSkillName"), "烈焰斩");
        EXPECT_EQ(textOf("txtSkillLevel"), c.levelLine);
        EXPECT_EQ(textOf("txtSkillCD"), "[bdd6ea]技能冷却：" + c.cooldown + "[-]");
        EXPECT_EQ(textOf("txtSkillDis"), "[bdd6ea]释放距离：" + c.range + "[-]");
        const int shownLevel = std::max(c.level, 1);
        EXPECT_EQ(textOf("txtSkillDesc"), fmt::format("[bdd6ea]造成[00ff00ff]{}%[-]伤害[-]", 100 + shownLevel * 10));
        EXPECT_EQ(shows("txtNextSkillLevel"), !c.next.empty()) << c.level;
        EXPECT_EQ(shows("txtUpTitle"), !c.next.empty()) << c.level;
        if (!c.next.empty()) {
            EXPECT_EQ(textOf("txtNextSkillLevel"), c.next);
            EXPECT_EQ(textOf("txtUpCondition"), c.condition);
            EXPECT_EQ(textOf("txtNextSkillDesc"),
                      fmt::format("[bdd6ea]造成[00ff00ff]{}%[-]伤害[-]", 110 + shownLevel * 10));
        }
        tap("PetSkillTip/btnClose");
        EXPECT_FALSE(PetSkillTip::opened());
    }
    // A type without its effect row leaves the last texts.
    show(true, 2);
    cell->magicType = 3902;
    tap("skillCell");
    settle();
    EXPECT_TRUE(logged("magictype = 3902"));
    EXPECT_EQ(textOf("txtSkillLevel"), "[edc790]技能效果[-][6bff1b](Lv.5/5)[-]");
}

TEST_F(PetTips, ThePillTipListsEachPetByTypeWithWhatItsPillsAdd) {
    receive({.id = BAIZE_ID, .type = BAIZE, .pills = 3});
    receive({.id = NEZHA_ID, .type = NEZHA});
    PetAllPelletTip::Instance()->Open(false, std::nullopt);
    settle();
    EXPECT_EQ(textOf("RankGodWeaponPelletTips/txtTitleName"),
              MyJson::GetString(ItemUtils::GetItemData(PetConst::PILL_ITEM_ID), "name"));
    const Ref<Node> content = find("RankGodWeaponPelletTips/Panel/content");
    const auto rowTexts = [&] {
        std::vector<std::string> texts;
        for (const Ref<Node>& row : content->children()) {
            if (row->name() == "alignLine" || !row->activeSelf()) continue;
            texts.push_back(row->at<Label>("txtAddAttri")->text());
        }
        return texts;
    };
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"0颗", "3颗(+15%属性)"})) << "Nezha first, by type";

    // Another player's, with a pet that has no pill entry.
    OtherPet other;
    other.petList = {BAIZE, NEZHA, 103};
    other.petPillList = {{NEZHA, 2}};
    PetAllPelletTip::Instance()->Close();
    PetAllPelletTip::Instance()->Open(true, other);
    settle();
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"2颗(+10%属性)", "0颗", "0颗"}));
    PetAllPelletTip::Instance()->Close();
    PetAllPelletTip::Instance()->Open(false, std::nullopt);
    settle();
    EXPECT_EQ(rowTexts().size(), 2u) << "the third row hides";
    tap("RankGodWeaponPelletTips/btnClose");
    EXPECT_FALSE(PetAllPelletTip::opened());
}

/// The pet heads of the controls sheet, a row of 600 with cells 120 wide.
class PetHeads : public Pets {
protected:
    PetHeads() { sheet = showLayout("SharedControls"); }

    Ref<HeadScrollView> makeRow(const std::vector<int32_t>* types) {
        clicked.clear();
        return make<HeadScrollView>(sheet->findDescendant("petHeads"), types,
                                    unowned([this](int32_t type) { clicked.push_back(type); }), nullptr);
    }

    Ref<Node> sheet;
    std::vector<int32_t> clicked;
};

TEST_F(PetHeads, ARowMakesAHeadATypeAndScrollsOnlyBeyondFive) {
    const std::vector<int32_t> types{NEZHA, BAIZE, 103, 111, 104, 105, 106, 107};
    const Ref<HeadScrollView> row = makeRow(&types);
    EXPECT_EQ(row->cellWidth(), 120);
    EXPECT_EQ(row->maxShowCell(), 5);
    ASSERT_EQ(row->cells().size(), types.size());
    EXPECT_EQ(row->cells()[2].second->displayObject()->name(), "103");
    EXPECT_FALSE(row->displayObject()->findDescendant("HeadScrollCell")->activeSelf()) << "the template hides";
    EXPECT_EQ(row->GetHeadScrollCell(BAIZE)->name, "白泽");
    EXPECT_EQ(row->GetHeadScrollCell(104)->name, "") << "no row";
    EXPECT_FALSE(row->GetHeadScrollCell(99));

    struct Case {
        int32_t type;
        int x;
    };
    for (const Case c : {Case{103, 60}, Case{107, 120 * (5 - 8) + 60}, Case{99, 120 * (5 - 8) + 60}}) {
        row->DynaScrollToPos(c.type);
        for (int i = 0; i < 10; ++i) settle();
        EXPECT_NEAR(sheet->findDescendant("petHeads")->getInChildren<Grid>()->node()->localPosition().x, c.x, 1)
            << c.type;
    }
    const Ref<ScrollView> scroll = sheet->findDescendant("petHeads")->get<ScrollView>();
    row->EnableScrollView(5);
    EXPECT_FALSE(scroll->enabled());
    row->EnableScrollView(6);
    EXPECT_TRUE(scroll->enabled());

    const Ref<HeadScrollView> none = makeRow(nullptr);
    EXPECT_FALSE(none->displayObject()->activeSelf());
    none->Update();
    none->EnableScrollView(8);
    EXPECT_TRUE(none->cells().empty());
}

TEST_F(PetHeads, AHeadShowsItsFlagsAndAClickMovesOnlyTheColours) {
    receive({.id = NEZHA_ID, .type = NEZHA});
    const std::vector<int32_t> types{NEZHA, BAIZE};
    const Ref<HeadScrollView> row = makeRow(&types);
    for (const auto& [type, cell] : row->cells()) {
        cell->isSelected = type == NEZHA;
        cell->isFight = cell->isFullStar = cell->isNotify = type == BAIZE;
        cell->resID = type == NEZHA ? "pet/nezha" : "pet/baize";
        cell->Update();
    }
    settle();
    const auto at = [&](int32_t type, std::string_view part) {
        return row->GetHeadScrollCell(type)->displayObject()->findDescendant(part);
    };
    EXPECT_TRUE(at(NEZHA, "imgSelected")->activeInHierarchy());
    EXPECT_EQ(at(NEZHA, "txtName")->get<Label>()->text(), "[00eaff]哪吒[-]");
    EXPECT_EQ(at(BAIZE, "txtName")->get<Label>()->text(), "[bdd6ea]白泽[-]");
    for (const char* mark : {"fightTag", "fullStar", "redPoint"}) {
        EXPECT_FALSE(at(NEZHA, mark)->activeSelf()) << mark;
        EXPECT_TRUE(at(BAIZE, mark)->activeSelf()) << mark;
    }
    EXPECT_FALSE(at(NEZHA, "icon")->get<TextureWidget>()->isGray()) << "owned";
    EXPECT_TRUE(at(BAIZE, "icon")->get<TextureWidget>()->isGray());
    ASSERT_TRUE(at(BAIZE, "icon")->get<TextureWidget>()->mainTexture());

    tap(fmt::format("petHeads/cells/{}", BAIZE));
    EXPECT_EQ(clicked, std::vector<int32_t>{BAIZE});
    EXPECT_EQ(at(BAIZE, "txtName")->get<Label>()->text(), "[00eaff]白泽[-]");
    EXPECT_FALSE(at(NEZHA, "imgSelected")->activeSelf());
    EXPECT_TRUE(row->GetHeadScrollCell(NEZHA)->isSelected) << "the panel sets the flags";

    // A head turns to colour only when its picture is applied again.
    receive({.id = BAIZE_ID, .type = BAIZE});
    EXPECT_TRUE(at(BAIZE, "icon")->get<TextureWidget>()->isGray());
    row->GetHeadScrollCell(BAIZE)->Update();
    settle();
    EXPECT_FALSE(at(BAIZE, "icon")->get<TextureWidget>()->isGray());

    row->GetHeadScrollCell(BAIZE)->typeID = 0;
    row->GetHeadScrollCell(BAIZE)->Update();
    EXPECT_FALSE(at(BAIZE, "txtName")->activeInHierarchy());
    row->Reset();
    EXPECT_FALSE(at(NEZHA, "icon")->get<TextureWidget>()->mainTexture());
}

TEST_F(PetHeads, TheStarLineFollowsItsPointsUntilOneIsGone) {
    const Ref<Node> holder = Node::create("stars", GameMain::GameDialogUI);
    const Ref<DrawStarsLine> line = holder->add<DrawStarsLine>();
    ASSERT_TRUE(line->lineRender());
    EXPECT_EQ(line->lineRender()->startWidth, DrawStarsLine::LINE_WIDTH);
    std::vector<Ref<Node>> points, stars;
    for (int i = 0; i < 3; ++i) {
        points.push_back(Node::create(fmt::format("star_{}", i + 1), GameMain::RootUIActor));
        points.back()->setPosition({0.2f * static_cast<float>(i), 0.1f, 0});
        stars.push_back(Node::create(fmt::format("cell{}", i), holder));
    }
    line->SetModelNodeData({points[0], points[1]}, stars);
    EXPECT_FALSE(line->isDraw) << "two points, three stars";
    line->SetModelNodeData(points, stars);
    EXPECT_TRUE(line->isDraw);
    EXPECT_EQ(line->nodeCount(), 3);
    settle();
    // Widgets keep to the UI plane, so only the line has the depth.
    const auto expected = [&](int i) {
        return GameMain::uiCamera->screenToWorld(GameMain::ui3DCamera->worldToScreen(points[i]->position()));
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(glm::distance(Vec2(stars[i]->position()), Vec2(expected(i))), 0, 1e-3) << i;
        EXPECT_NEAR(glm::distance(line->lineRender()->points[i], expected(i)), 0, 1e-3) << i;
    }
    const Vec3 lastAt = stars[2]->position();
    points[1]->destroy();
    points[0]->setPosition({-0.3f, 0, 0});
    points[2]->setPosition({0.5f, -0.2f, 0});
    settle();
    EXPECT_NEAR(glm::distance(Vec2(stars[0]->position()), Vec2(expected(0))), 0, 1e-3) << "the first still follows";
    EXPECT_EQ(stars[2]->position(), lastAt) << "the points after a lost one stay";
}

/// The pet tab of the god weapon dialog, with its up-star panel, for a hero below the talents' level.
class PetTab : public Pets {
protected:
    PetTab() : Pets(true, PetLogic::PET_TALENT_OPEN_LEVEL - 3) {}

    Ref<PetDialog> open(const Value& param = {}, int funID = GameFunID::PET_PANEL) {
        openDialog(funID, param);
        settle();
        return PetDialog::opened();
    }
    static Ref<PetInfomationPanel> panel() { return PetInfomationPanel::opened(); }
    static std::string head(int type) { return fmt::format("normalScrollView/cells/{}", type); }
};

TEST_F(PetTab, WithoutPetsTheFirstIsShownFromItsRowAndTheLocksStand) {
    const Ref<PetDialog> tab = open();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->selectedType(), NEZHA) << "the first of the normal list";
    EXPECT_EQ(tab->shownPetType(), NEZHA);
    EXPECT_TRUE(shows("rightUpLevelPanel/petNotActive"));
    EXPECT_FALSE(shows("leftUpLevelPanel/btnGodPill"));
    EXPECT_FALSE(shows("rightUpLevelPanel/starPanel"));
    const Ref<Row> row = PetUtils::GetPetTypeData(NEZHA);
    EXPECT_EQ(textOf("attributes/lifeAttr/txtBaseValue"), toText(MyJson::GetInt(row, "life")));
    EXPECT_EQ(textOf("attributes/lifeAttr/txtAddValue"), "");
    EXPECT_EQ(textOf("txtPetAtkDmg"), "[f3ca7a]神将普攻会造成玩家攻击30%的伤害[-]");
    EXPECT_EQ(textOf("objAwardCondition/txtAwardCondition"),
              fmt::format("[bdd6ea]{}[-][f53914] 0/10 [-][00ff01](天行第九关所得)[-]",
                          MyJson::GetString(ItemUtils::GetItemData(NEZHA_SHARD), "name")));
    EXPECT_FALSE(shows("leftUpLevelPanel/btnActive"));
    EXPECT_EQ(textOf("togUpLevel/Label"), "[e1eaf1]升  星[-]");
    EXPECT_EQ(textOf("awakeSpot/togAwake/Label"), "[6486b5]觉  醒[-]");
    EXPECT_TRUE(shows("awakeSpot/goCheckAwake")) << "no pet";
    EXPECT_TRUE(shows("talentSpot/goCheckTalent"));

    // The awake toggle wants a pet; its lock says why.
    tap("awakeSpot/goCheckAwake");
    EXPECT_EQ(messages->take(), std::vector<std::string>{"未激活神将，无法觉醒"});

    give(NEZHA_SHARD, 10);
    tap(head(BAIZE));
    tap(head(NEZHA));
    EXPECT_TRUE(shows("leftUpLevelPanel/btnActive"));
    EXPECT_TRUE(shows(head(NEZHA) + "/slot/redPoint"));
    net.takeSent();
    tap("leftUpLevelPanel/btnActive");
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"1 101 0"});
    receive({.id = NEZHA_ID, .type = NEZHA});
    settle();
    EXPECT_FALSE(shows("awakeSpot/goCheckAwake")) << "a pet now";
    EXPECT_TRUE(shows("talentSpot/goCheckTalent")) << "the talents still wait for their level";
    EXPECT_TRUE(shows("leftUpLevelPanel/btnGodPill"));
    EXPECT_TRUE(shows("rightUpLevelPanel/starPanel"));
    EXPECT_TRUE(ActivityPreviewPanel::existing());
}

TEST_F(PetTab, TheTabOpensOnTheSubPanelItIsGivenAndReleasesTheModelForTalents) {
    receive({.id = NEZHA_ID, .type = NEZHA, .position = PetConst::POSITION_FIGHT});
    receive({.id = BAIZE_ID, .type = BAIZE});
    Ref<PetDialog> tab = open(BAIZE);
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->selectedType(), BAIZE) << "the host's target, once";
    receive({.id = NEZHA_ID, .type = NEZHA, .position = PetConst::POSITION_FIGHT});
    settle();
    EXPECT_EQ(panel()->selectedType(), BAIZE) << "a known pet's record, as after a fight change, activates nothing";
    EXPECT_FALSE(ActivityPreviewPanel::existing());
    EXPECT_TRUE(shows("normalScrollView/cells/101/slot/fightTag"));
    const Ref<RolePet> model = tab->shownPet();
    ASSERT_TRUE(model);
    std::vector<int> heard;
    tab->ChangePet(BAIZE, SystemConst::SHADER_STANDARD_Alpha_Test, unowned([&](const std::vector<Ref<Node>>& nodes) {
                       heard.push_back(static_cast<int>(nodes.size()));
                   }));
    EXPECT_EQ(tab->shownPet(), model) << "the same type keeps its model";
    EXPECT_EQ(heard, std::vector<int>{PetConst::AWAKE_MAX_STAR}) << "and names its nodes at once";
    EXPECT_EQ(textOf("essenceGround/txtEssence"), toText(GameMain::playerInfo->essence()));

    // A drag turns the model about its upright axis.
    const Quat before = model->GetMesh()->localRotation();
    pressAt(screenPointOf(find("PetPanel/dragModelPart")));
    dragBy({60, 0});
    release();
    const Quat turned = model->GetMesh()->localRotation();
    EXPECT_GT(std::abs(glm::angle(glm::inverse(before) * turned)), 0.1f);
    EXPECT_NEAR(glm::length(glm::axis(glm::inverse(before) * turned) - Vec3(0, 1, 0)) *
                    glm::length(glm::axis(glm::inverse(before) * turned) + Vec3(0, 1, 0)),
                0, 1e-3);

    const Ref<Camera> camera = GameMain::ui3DCamera;
    EXPECT_EQ(camera->node()->localPosition().z, PetDialog::UI3D_CAMERA_Z);
    PetDialog::GetCamera3DPositionNew({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(camera->node()->localPosition().z, PetDialog::UI3D_CAMERA_Z);
    UIMgr::CloseAllDialog();
    settle();
    EXPECT_NE(camera->node()->localPosition().z, PetDialog::UI3D_CAMERA_Z) << "back at rest";
    EXPECT_FALSE(tab->shownPet());

    // The talents show no model; the up-star toggle brings it back, for the fighter now that the target is used.
    tab = open({}, GameFunID::PET_TALENT_PANEL);
    EXPECT_FALSE(tab->shownPet());
    EXPECT_FALSE(shows("PetPanel/dragModelPart"));
    EXPECT_FALSE(panel());
    EXPECT_EQ(textOf("talentSpot/togTalent/Label"), "[e1eaf1]天  赋[-]");
    tap("togUpLevel");
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->selectedType(), NEZHA);
    EXPECT_TRUE(tab->shownPet());
}

TEST_F(PetTab, StarsRiseByHandOrAutomaticallyUntilARefusal) {
    receive({.id = BAIZE_ID, .type = BAIZE});
    receive({.id = NEZHA_ID, .type = NEZHA});
    give(95030102, 1);
    open(BAIZE);
    EXPECT_EQ(textOf("sliderProgress/txtProgressValue"), "0/3");
    EXPECT_EQ(textOf("rightUpLevelPanel/ItemRender0/txtAmount"), "1") << "one in the bag";
    net.takeSent();
    tap("rightUpLevelPanel/btnUpLevel");
    tap("rightUpLevelPanel/btnUpLevel");
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"4 900102 0"}) << "one at a time";
    reply(4, BAIZE_ID, 1, 0, 1);
    EXPECT_FALSE(panel()->isUpgrading());

    // Auto: the next request follows each reply, and a reply for another pet ends the run.
    give(95030102, 5);
    tap("rightUpLevelPanel/btnAutoUpLevel");
    EXPECT_TRUE(panel()->isAutoing());
    EXPECT_EQ(textOf("btnAutoUpLevel/Label"), "取消");
    reply(4, BAIZE_ID, 1, 0, 2);
    EXPECT_EQ(takePetRequests(), (std::vector<std::string>{"4 900102 0", "4 900102 0"}));
    reply(4, NEZHA_ID, 1, 0, 1);
    EXPECT_FALSE(panel()->isAutoing());
    EXPECT_EQ(textOf("btnAutoUpLevel/Label"), "自动升星");
    EXPECT_EQ(textOf("sliderProgress/txtProgressValue"), "2/3") << "not redrawn for another pet";

    // A second click ends it too.
    tap("rightUpLevelPanel/btnAutoUpLevel");
    EXPECT_TRUE(panel()->isAutoing());
    tap("rightUpLevelPanel/btnAutoUpLevel");
    EXPECT_FALSE(panel()->isAutoing());
}

TEST_F(PetTab, TheNextFragmentsGainAndTheDamageLineFollowTheirRules) {
    const auto row = [](std::initializer_list<Row::Entry> cells) { return Row::of(cells); };
    const Ref<Row> now = row({{"atk", 420}, {"needcount1", 2}});
    const Ref<Row> next = row({{"atk", 540}, {"needcount1", 3}});
    struct Case {
        int fragments, gain;
    };
    // 120 × 0.6 / 3 = 24 a fragment, in whole steps of the interpolated value.
    for (const Case c : {Case{0, 24}, Case{1, 24}, Case{2, 24}}) {
        EXPECT_EQ(PetInfomationPanel::getPetStarAddPropValue(now, next, "atk", c.fragments), c.gain) << c.fragments;
    }
    const Ref<Row> odd = row({{"atk", 427}, {"needcount1", 7}});
    EXPECT_EQ(PetInfomationPanel::getPetStarAddPropValue(now, odd, "atk", 0), 0) << "trunc(7 × 0.6 / 7)";
    EXPECT_EQ(PetInfomationPanel::getPetStarAddPropValue(now, odd, "atk", 1), 1);
    EXPECT_EQ(PetInfomationPanel::getPetStarAddPropValue(now, nullptr, "atk", 1), 0);
    EXPECT_EQ(PetInfomationPanel::getPetStarAddPropValue(now, next, "", 1), 0);
    EXPECT_EQ(PetInfomationPanel::damagePercentText(0.05f * 100 + 3000 / 100), "35%");
    EXPECT_EQ(PetInfomationPanel::damagePercentText(0.075f * 100 + 30), "37.5%");
}

}  // namespace
}  // namespace jade::test
