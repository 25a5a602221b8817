// The feature logics, in the order in which they are created and told of relogins and map changes. A logic's `init`
// finds only those above it. The blank lines between the entries let changes to neighbours merge.

#include "combat/auto/auto_fight_logic.h"
#include "combat/auto/hook_earning_logic.h"
#include "combat/auto/hook_logic.h"
#include "combat/fighters/fighter_logic.h"
#include "combat/skills/skill_logic.h"
#include "combat/status/status_logic.h"
#include "combat/target/target_info_logic.h"
#include "combat/use/battle_logic.h"
#include "combat/use/magic_logic.h"
#include "combat/use/magic_type_logic.h"
#include "core/logic/logic_mgr.h"
#include "core/lua/lua_logic.h"
#include "engine/scene/node.h"
#include "growth/god_weapons/god_weapon_battle_logic.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/mounts/ride_logic.h"
#include "growth/pets/pet_battle_logic.h"
#include "growth/pets/pet_logic.h"
#include "growth/wings/wing_logic.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/notices/notify_logic.h"
#include "hud/settings/system_set_logic.h"
#include "items/attributes/lua_attribute.h"
#include "items/collection/equip_gather_logic.h"
#include "items/equip/equip_part_logic.h"
#include "items/gems/gem_logic.h"
#include "items/gems/synthesis_logic.h"
#include "items/logic/item_action_logic.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "meta/achievements/achieve_logic.h"
#include "meta/camps/camp_choice_logic.h"
#include "meta/divination/divination_logic.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/investments/daily_invest_logic.h"
#include "meta/investments/investment_logic.h"
#include "meta/map_travel/map_travel_logic.h"
#include "meta/open_server/crazy_level_up_logic.h"
#include "meta/open_server/open_server_rebate_logic.h"
#include "meta/open_server/special_gift_bag_logic.h"
#include "meta/profile/profile_logic.h"
#include "meta/rank_gods/quvardenbang_logic.h"
#include "meta/rankings/rank_logic.h"
#include "meta/rebates/circulate_rebate_logic.h"
#include "meta/rebates/dragon_come_logic.h"
#include "meta/rebates/rebate_recharge_logic.h"
#include "meta/recharge/recharge_logic.h"
#include "meta/recovery/resource_recover_logic.h"
#include "meta/seven_days/seven_day_activity_logic.h"
#include "meta/seven_days/seven_target_logic.h"
#include "meta/shops/black_market_logic.h"
#include "meta/shops/consumer_guide_logic.h"
#include "meta/shops/shop_logic.h"
#include "meta/titles/profile_title_logic.h"
#include "meta/vip/vip_card_logic.h"
#include "meta/vip/vip_logic.h"
#include "meta/welfare/daily_sign_logic.h"
#include "meta/welfare/login_award_logic.h"
#include "meta/welfare/offline_award_logic.h"
#include "meta/welfare/online_award_logic.h"
#include "meta/welfare/pray_logic.h"
#include "meta/wheels/turn_table_logic.h"
#include "modes/battlefield/battle_field_logic.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_dreamland_logic.h"
#include "modes/bosses/challenge_trials_logic.h"
#include "modes/challenges/expedition_logic.h"
#include "modes/challenges/limit_challenge_logic.h"
#include "modes/challenges/seal_monster_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/god_travel/god_travel_duplicate_logic.h"
#include "modes/god_travel/god_travel_logic.h"
#include "modes/quiz/answer_logic.h"
#include "modes/treasure_cave/treasure_cave_duplicate_logic.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "net/messages/msg_action.h"
#include "net/system_client_control_logic.h"
#include "quests/guides/guide_logic.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "quests/loop/loop_task_root_logic.h"
#include "quests/npc/npc_logic.h"
#include "quests/simulator/simulator_monster_logic.h"
#include "quests/story/situation_logic.h"
#include "quests/story/special_expression_logic.h"
#include "quests/tasks/task_logic.h"
#include "social/chat/chat_logic.h"
#include "social/friends/friend_logic.h"
#include "social/guild/xianmeng_logic.h"
#include "social/mail/email_logic.h"
#include "social/messages/message_logic.h"
#include "social/team/room_logic.h"
#include "social/team/team_logic.h"
#include "startup/create_role/create_role_logic.h"
#include "startup/cross_server/cross_server_logic.h"
#include "startup/login/login_logic.h"
#include "startup/reconnect/error_logic.h"
#include "ui/framework/dialog_header.h"
#include "world/actors/entity_click_logic.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_info.h"
#include "world/hero/player_logic.h"
#include "world/hero/story_logic.h"
#include "world/map/map_logic.h"
#include "world/walk/auto_running_logic.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

// A variable template that shortens the entries below: `create<MapLogic>` is the address of
// `LogicMgr::factory<MapLogic>`. The list therefore holds plain function pointers, and no logic is
// constructed until the manager calls them.
template <class T>
constexpr LogicMgr::Factory create = &LogicMgr::factory<T>;

// The position of an entry is part of its behaviour. `MapLogic` comes second, so its `init` can
// use `WorldLogic` but not `WalkLogic`, which comes third. Put a new logic below every logic that
// its `init` uses and above those whose `init` uses it. Moving an entry also changes its turn at
// relogins and map changes, so check those handlers as well. The type's header has to be included
// above. The vector is filled during static initialisation, so nothing that runs before `main`
// should rely on its contents.
const std::vector<LogicMgr::Factory> LOGICS{
    create<WorldLogic>,

    create<MapLogic>,

    create<WalkLogic>,

    create<LoginLogic>,

    create<ItemLogic>,

    create<CommonStepDuplicateLogic>,

    create<ItemInfoLogic>,

    create<ItemActionLogic>,

    create<StatusLogic>,

    create<TaskLogic>,

    create<NPCLogic>,

    create<MagicLogic>,

    create<SkillLogic>,

    create<BattleLogic>,

    create<PetBattleLogic>,

    create<GodWeaponBattleLogic>,

    create<HookLogic>,

    create<DistributeLogic>,

    create<FighterLogic>,

    create<MagicTypeLogic>,

    create<AutoFightLogic>,

    create<PlayerLogic>,

    create<ProfileLogic>,

    create<SimulatorMonsterLogic>,

    create<RideLogic>,

    create<MessageLogic>,

    create<WingLogic>,

    create<PetLogic>,

    create<PetInfoLogic>,

    create<GodWeaponLogic>,

    create<EquipPartLogic>,

    create<GemLogic>,

    create<MapTravelLogic>,

    create<ProfileTitleLogic>,

    create<GodTravelLogic>,

    create<HallowsLogic>,

    create<EmailLogic>,

    create<ChallengeTrialsLogic>,

    create<FashionDressLogic>,

    create<XianmengLogic>,

    create<ExpeditionLogic>,

    create<BattleFieldLogic>,

    create<SealMonsterLogic>,

    create<AchieveLogic>,

    create<QuvardenbangLogic>,

    create<NotifyLogic>,

    create<CampChoiceLogic>,

    create<RankLogic>,

    create<EntityClickLogic>,

    create<DuplicateLogic>,

    create<GodTravelDuplicateLogic>,

    create<ChallengeBossLogic>,

    create<ChallengeDreamlandLogic>,

    create<SynthesisLogic>,

    create<LuaLogic>,

    create<TeamLogic>,

    create<RoomLogic>,

    create<PrayLogic>,

    create<TreasureCaveLogic>,

    create<TreasureCaveDuplicateLogic>,

    create<AnswerLogic>,

    create<RechargeLogic>,

    create<DivinationLogic>,

    create<ShopLogic>,

    create<BlackMarketLogic>,

    create<ChatLogic>,

    create<OnlineAwardLogic>,

    create<OfflineAwardLogic>,

    create<VipLogic>,

    create<VipCardLogic>,

    create<EquipGatherLogic>,

    create<SystemSetLogic>,

    create<SevenDayActivityLogic>,

    create<CirculateRebateLogic>,

    create<OpenServerRebateLogic>,

    create<SevenTargetLogic>,

    create<SystemClientControlLogic>,

    create<AutoRunningLogic>,

    create<HookEarningLogic>,

    create<FriendLogic>,

    create<LoginAwardLogic>,

    create<DailySignLogic>,

    create<ConsumerGuideLogic>,

    create<LimitChallengeLogic>,

    create<ResourceRecoverLogic>,

    create<InvestmentLogic>,

    create<HintMiniLogic>,

    create<DailyInvestLogic>,

    create<LoopTaskGangLogic>,

    create<LoopTaskRootLogic>,

    create<DragonComeLogic>,

    create<RebateRechargeLogic>,

    create<TargetInfoLogic>,

    create<TurnTableLogic>,

    create<ErrorLogic>,

    create<CreateRoleLogic>,

    create<SpecialGiftBagLogic>,

    create<SituationLogic>,

    create<CrossServerLogic>,

    create<StoryLogic>,

    create<SpecialExpressionLogic>,

    create<GuideLogic>,

    create<CrazyLevelUpLogic>,
};

}  // namespace

// Joins parts from different folders and then creates the logics. The hooks come first and `init`
// last, so that code run by a logic's `init` already finds them in place. `logicMgr` and
// `timerMgr` must both exist by now, since they are used without a test. A hook that needs a logic
// has to look it up when it is called, because no logic from the list exists while the hooks are
// being set.
void GameMain::InitlogicMgr() {
    // Connected ahead of `init`, so that the signal would reach `LoginOK` even if it were raised
    // while the logics are being created.
    logicMgr->allReady.connect(&MsgAction::LoginOK);
    // The dialog header gets a function to ask, not a number, so it sees the count of the moment.
    // `playerInfo` is tested at each call: without a player the answer is `nullopt`, which stays
    // distinct from a player who owns none and gets 0. The explicit `std::optional` is needed
    // because an `int` and `nullopt` have no common type for the conditional operator.
    DialogHeader::heroCount = unowned(
        [](int type) { return playerInfo ? std::optional(playerInfo->GetIdealItemCountBy(type)) : std::nullopt; });
    // Stores only the address of the maker; no attribute is made here. It is set before `init`
    // because `LuaLogic` is one of the logics created there and could otherwise meet an unset
    // hook.
    LuaLogic::createAttribute = &make<LuaAttribute>;
    // `LuaLogic` is created by `init` below, so its instance is looked up inside the lambda at
    // each call and not captured now. The lambda does not test the instance, which sets a rule for
    // the list: a logic that stands above `LuaLogic`, such as `PlayerLogic`, must not ask for the
    // attribute sources from its own `init`.
    PlayerBaseAttribute::addSource(unowned([] { return LuaLogic::instance->luaAttribute; }));
    // Must stay the last step: this is where the factories of `LOGICS` are handed over, and the
    // hooks above have to be set by then.
    logicMgr->init(timerMgr->node(), LOGICS);
}

}  // namespace jade
