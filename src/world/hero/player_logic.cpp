/*
 * Turns the server's attribute changes into events, immediate reactions and gain messages, and
 * refreshes the looks of the hero's actor. A batch for the hero passes through
 * `onSelfAttributeChange`, one for another actor through `onOtherAttributeChange`; whatever is not
 * handled here goes on to the scripts. Gains are the difference between `GameMain::playerInfo` and
 * its `oldPlayerInfo` copy, so the record must already hold the new values when the batch is
 * handled, and the copy may only catch up afterwards.
 */
#include "world/hero/player_logic.h"
#include "assets/data/my_json.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_utils.h"

#include "combat/auto/hook_earning_logic.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_simulator_logic.h"
#include "core/constants/system_strings.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "hud/main/world_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/model/item_positions.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/shops/shop_logic.h"
#include "net/commander.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "startup/telemetry/action_points.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/hero/player_looks.h"
#include "world/map/map_logic.h"
#include "world/scene/map_effect_mgr.h"

namespace jade {
namespace {

/// From this level on the hero walks without a beginner's extra speed.
constexpr int LEVEL_WITHOUT_MOVE_BUFF = 41;

/// A currency whose gains are told, and its text in PLAYER_ATTRIB_CHANGE_STRING.
struct Gain {
    IDEAL_ITEM_TYPE type;
    size_t text;
};
// Experience is kept out of `GAINS` because it is compared through `totalExp()`, which also counts
// the levels passed.
constexpr size_t EXP_TEXT = 0;
// A type that is not listed, such as ATTRIB_MONEY, rises without a message.
constexpr Gain GAINS[] = {
    {PlayerInfo::ATTRIB_MONEY2, 1},      {PlayerInfo::ATTRIB_EMONEY, 20},  {PlayerInfo::ATTRIB_EMONEY2, 7},
    {PlayerInfo::ATTRIB_REIKI, 30},      {PlayerInfo::ATTRIB_ESSENCE, 18}, {PlayerInfo::ATTRIB_SOUL_SPIRIT, 51},
    {PlayerInfo::ATTRIB_LOVE_VALUE, 22}, {PlayerInfo::ATTRIB_MEDAL, 35},
};

void showGain(size_t text, uint64_t amount) {
    constexpr uint32_t HUNDRED_MILLION = 100'000'000;
    const std::string number = StringsCommonUtils::DigitToReferedMeasurement(amount, HUNDRED_MILLION, 1);
    MessageLogic::ShowGainMessage(formatText(SystemStrings::PLAYER_ATTRIB_CHANGE_STRING[text], number));
}

/// Tells what the hero has gained since its record was last copied.
void checkAttriChange() {
    const PlayerInfo &now = *GameMain::playerInfo, &before = *now.oldPlayerInfo;
    const uint64_t exp = now.totalExp(), oldExp = before.totalExp();
    // A loss is reported too, but as 0: the values are unsigned, and 450 - 500 would wrap to a
    // huge number.
    if (exp != oldExp) WorldLogic::OnExpChanged(exp > oldExp ? exp - oldExp : 0);
    if (exp > oldExp) showGain(EXP_TEXT, exp - oldExp);

    for (const Gain& gain : GAINS) {
        const auto has = static_cast<uint32_t>(now.GetIdealItemCountBy(gain.type));
        const auto had = static_cast<uint32_t>(before.GetIdealItemCountBy(gain.type));
        // Spending and unchanged numbers are silent, and the subtraction below cannot wrap. From
        // 300 to 450 shows 150; from 450 to 300 shows nothing.
        if (has <= had) continue;
        showGain(gain.text, has - had);
        if (gain.type == PlayerInfo::ATTRIB_MONEY2) HookEarningLogic::AddMoney(has - had);
        if (gain.type == PlayerInfo::ATTRIB_EMONEY2) MapEffectMgr::GetEmoney2EffectPlay();
    }
}

// Runs after a change of the hero's level or of the world level, but tests only the hero's: at 40
// the status stays, at 41 it is removed if present.
void checkAndShowBuff() {
    if (GameMain::playerInfo->level() < LEVEL_WITHOUT_MOVE_BUFF) return;
    if (!StatusLogic::heroHas(StatusCellInfo::STATUS_MOVE_BUFF)) return;
    StatusSimulatorLogic::RemoveStatus(StatusCellInfo::STATUS_MOVE_BUFF, GameMain::heroId());
}

/// What one of the hero's numbers sets off at once. False for one that is the scripts' business.
bool react(int32_t type) {
    switch (type) {
        case PlayerInfo::ATTRIB_LEV:
            WorldLogic::OnSelfAttributeChange(type);
            if (GameMain::player) GameMain::player->PlayUpLevelEffect();
            checkAndShowBuff();
            return true;
        case PlayerInfo::ATTRIB_MONEY2:
        case PlayerInfo::ATTRIB_LIFE:
        case PlayerInfo::ATTRIB_VIT: WorldLogic::OnSelfAttributeChange(type); return true;
        case PlayerInfo::ATTRIB_MEDAL:
            // Still counts as handled when there is no shop logic, so the change does not go to
            // the scripts instead.
            if (ShopLogic::instance) ShopLogic::instance->SetScoreMedal();
            return true;
        case PlayerInfo::ATTRIB_GLORY:
            if (ShopLogic::instance) ShopLogic::instance->SetScoreHonor();
            return true;
        // The item logic listens for the two counts.
        case PlayerInfo::ATTRIB_PACKAGECOUNT:
        case PlayerInfo::ATTRIB_STORAGECOUNT:
        // Nothing to do here for experience: `checkAttriChange` compares it once the whole batch
        // is through.
        case PlayerInfo::ATTRIB_EXP:
        case PlayerInfo::ATTRIB_MONEY: return true;
        default: return false;
    }
}

}  // namespace

void PlayerLogic::init() {
    instance = this;
    // Looks up the hero at each call, so `init` may run before there is a record.
    const auto updateHero = [](const AttributeChanges& changes) { GameMain::playerInfo->UpdateFromArray(changes); };
    GameMain::commander->regisiter<MsgUtils>(MsgUtils::HeroUpdater(this, updateHero));
    MsgAction::route(MsgAction::ACTION_WORLD_LEV,
                     {this, [this](const ActionInfo& action) { onWorldLevChanged(static_cast<int>(action.param1)); }});

    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_CHANGE_FROM_SERVER, this,
                   &PlayerLogic::onPlayerAttributeChangeFromServer);
    evtMgr->listen(PlayerEvents::PLAYER_CHANGE_WEAPON, this, &PlayerLogic::onChangeWeapon);
    evtMgr->listen(PlayerEvents::PLAYER_CHANGE_CLOTHES, this, &PlayerLogic::onChangeClothes);
    evtMgr->listen(PlayerEvents::PLAYER_CHANGE_GODWEAPON, this, &PlayerLogic::onChangeGodWeapon);

    playerLevelAttribute_ = make<PlayerLevelAttribute>();
    // The lambda is asked again whenever the base attributes are recomputed. `addSource` does not
    // look for duplicates, so a second registration would count the level's grants twice.
    PlayerBaseAttribute::addSource({this, [this] { return playerLevelAttribute_; }});
}

void PlayerLogic::onChangeGodWeapon() {
    if (!GodWeaponLogic::instance || !GameMain::player) return;
    const uint32_t id = GodWeaponLogic::instance->equipedWeaponId;
    // An id without a data row leaves the actor as it is.
    if (const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(int64_t{id})) {
        GameMain::player->ChangeGodWeapon(MyJson::GetString(row, "rid"), id);
    }
}

void PlayerLogic::LoginOK() {
    MsgAction::queryWorldLev();
    // The grants are worked out from the hero's level, which the login may have changed.
    playerLevelAttribute_->DataChanged();
}

void PlayerLogic::onWorldLevChanged(int level) {
    // `std::exchange` stores the new level and returns the old one, so a repeated answer does
    // nothing: 0 to 60 runs the check, 60 to 60 does not.
    if (std::exchange(worldAverageLev_, level) != level) checkAndShowBuff();
}

void PlayerLogic::onPlayerAttributeChangeFromServer(uint64_t roleID, const AttributeChanges& changes) {
    // Until the hero's record exists, changes to other actors are dropped as well.
    if (!GameMain::playerInfo) return;
    roleID == GameMain::heroId() ? onSelfAttributeChange(changes) : onOtherAttributeChange(roleID, changes);
}

void PlayerLogic::onSelfAttributeChange(const AttributeChanges& changes) {
    bool hasLevel = false, isHandled = true;
    for (const auto& [type, value] : changes) {
        evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_CHANGE(type));
        // `&=` calls `react` for each change, where `&&` would stop after the first false. In a
        // batch of ATTRIB_REIKI and ATTRIB_LIFE the first gives false, yet the life is still
        // handled.
        isHandled &= react(type);
        hasLevel |= type == PlayerInfo::ATTRIB_LEV;
    }
    // One unhandled type sends the whole batch, including the types already handled above.
    if (!isHandled) WorldLogic::ProcessAttributeChangedLua(changes);

    // After a level-up the copy stays behind: the next batch tells the gains of both.
    if (hasLevel) return onLevelChanged();
    checkAttriChange();
    // Only after the gains are told, or there would be no difference left to find. If
    // ATTRIB_MONEY2 rises by 100 with a level-up and by 50 in the next batch, that batch shows
    // 150.
    GameMain::playerInfo->oldPlayerInfo->update(*GameMain::playerInfo);
}

void PlayerLogic::onLevelChanged() {
    const uint16_t level = GameMain::playerInfo->level();
    // First, so that the listeners read the new level's attributes.
    playerLevelAttribute_->DataChanged();
    // The old level comes from the copy, which must therefore not be updated before this.
    evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, GameMain::playerInfo->oldPlayerInfo->level(), level);
    ReportPlayerActionPointUtils::ReportPlayerActionPoint(ReportPlayerActionPointUtils::PLAYER_ACTION_POINT__LEVEL_UP,
                                                          std::to_string(level));
}

// Only life and maximum life are handled here. A batch with any other type goes to the scripts
// whole, life included; an empty one does not.
void PlayerLogic::onOtherAttributeChange(uint64_t roleID, const AttributeChanges& changes) {
    bool isHandled = true;
    for (const auto& [type, value] : changes) {
        const bool isLife = type == PlayerInfo::ATTRIB_LIFE || type == PlayerInfo::ATTRIB_MAXLIFE;
        if (isLife) MapLogic::instance->UpdateActorLife(type, roleID, static_cast<int32_t>(value));
        isHandled &= isLife;
    }
    if (!isHandled) WorldLogic::ProcessOtherAttributeChangedLua(roleID, changes);
}

// The hero's looks

void PlayerLogic::onChangeWeapon() {
    // Without a weapon the id is 0, and it is passed on all the same.
    if (GameMain::player) GameMain::player->ChangeWeapon(PlayerLooks::GetPlayerWeaponRID(GameMain::heroId()));
}

void PlayerLogic::onChangeClothes() {
    if (!GameMain::player) return;
    const std::string dress = FashionDressLogic::wornDressID();
    const std::string suit = PlayerLooks::GetPlayerClothRID(GameMain::heroId());
    // Both are compared, since the dress can change while the suit stays the same, and the other
    // way round.
    if (GameMain::player->fashionDressTypeID == dress && GameMain::player->suit == suit) return;
    GameMain::player->fashionDressTypeID = dress;
    GameMain::player->ChangeClothes(suit);
}

}  // namespace jade
