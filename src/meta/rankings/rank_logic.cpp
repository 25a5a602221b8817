/*
 * Sends rank queries to the server and passes the replies on. Requests leave through
 * `QueryRankData` and `QueryMyRank` with an activity number, 0 for the hero's own server. Pages
 * come back through `updateRankInfo` and the hero's place through `updateMyRankInfo`; both look
 * the dialog up when the reply arrives, so a dialog closed in the meantime is simply passed over.
 * `getScore` stands apart and reads the hero's score from the growth systems. `init` has to run
 * first, because it sets the shared instance and registers the message, the dialog and its panels.
 */
#include "meta/rankings/rank_logic.h"

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "growth/god_weapons/god_weapon_attributes.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/mounts/ride_attributes.h"
#include "growth/mounts/ride_logic.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_property.h"
#include "growth/wings/wing_attributes.h"
#include "growth/wings/wing_logic.h"
#include "items/attributes/base_attribute.h"
#include "items/equip/equip_attribute.h"
#include "items/gems/gem_attribute.h"
#include "items/gems/gem_logic.h"
#include "items/logic/item_logic.h"
#include "meta/fashion/fashion_dress_info.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/profile/profile_logic.h"
#include "meta/rankings/msg_rank.h"
#include "meta/rankings/rank_const.h"
#include "meta/rankings/rank_dialog.h"
#include "meta/rankings/rank_growth_panels.h"
#include "meta/rankings/rank_info.h"
#include "meta/rankings/rank_panels.h"
#include "meta/seven_days/seven_day_activity_logic.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_records.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// A system whose attribute has not been set yet counts as 0 power, so `getScore` needs no null
// check for each list.
template <class Attribute>
int64_t powerOf(const Ref<Attribute>& attribute) {
    return attribute ? attribute->fightPower() : 0;
}

}  // namespace

void RankLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgRank>();
    evtMgr->listen(CommonEvent::ON_RECEIVE_OTHER_INFO, this, &RankLogic::onOtherInfo);
    DialogUtils::Register<RankDialog>(GameFunID::RANK_BASE);
    DialogUtils::RegisterPanel<RankFightPowerPanel>(GameFunID::RANK_FIGHT_POWER);
    DialogUtils::RegisterPanel<RankEquipPanel>(GameFunID::RANK_EQUIP);
    DialogUtils::RegisterPanel<RankGodWeaponPanel>(GameFunID::RANK_GOD_WEAPON);
    DialogUtils::RegisterPanel<RankPetPanel>(GameFunID::RANK_PET);
    DialogUtils::RegisterPanel<RankRidePanel>(GameFunID::RANK_RIDE);
    DialogUtils::RegisterPanel<RankWingPanel>(GameFunID::RANK_WING);
    DialogUtils::RegisterPanel<RankHallowsPanel>(GameFunID::RANK_HALLOWS);
    DialogUtils::RegisterPanel<RankFashionDressPanel>(GameFunID::RANK_FASHION_DRESS);
    DialogUtils::RegisterPanel<RankXianmengPanel>(GameFunID::RANK_XIANMENG);
    DialogUtils::RegisterPanel<RankGemPanel>(GameFunID::RANK_GEM);
}

void RankLogic::onOtherInfo(int kind) {
    if (const Ref<RankDialog> dialog = UIMgr::GetOpenedDialog<RankDialog>(GameFunID::RANK_BASE)) {
        dialog->OnOtherInfoReceived(kind);
    }
}

// Falls back to the hero's own server, so that queries after a new login do not carry the activity
// chosen in the session before.
void RankLogic::onRelogin() {
    CrossServerAct = 0;
}

void RankLogic::QueryRankData(int type, int beginIndex, int crossServerActType) {
    MsgRank::quertyRankList(type, beginIndex, RankConst::PAGE_ENTRIES, crossServerActType);
}

// Sends one request for each start index of the tab. Start indexes 1 and 11, for example, would
// give two requests of `PAGE_ENTRIES` entries each, and so two separate replies. A rank id without
// a tab sends nothing.
void RankLogic::QueryRankDialogData(int rankID) {
    const RankConst::Tab* tab = RankConst::tabOf(rankID);
    if (!tab) return;
    for (const int begin : tab->beginIndexes) QueryRankData(rankID, begin, CrossServerAct);
}

// The own-server question goes out as a generic action, while a cross-server one goes through the
// profile logic and has to name the hero and the activity.
void RankLogic::QueryMyRank(int type, int crossServerActType) {
    if (crossServerActType == 0) {
        MsgAction::requestMyRank(type, 0);
    } else {
        ProfileLogic::instance->RequestRankSelfInfo(GameMain::heroId(), static_cast<uint64_t>(type), true, true,
                                                    crossServerActType);
    }
}

void RankLogic::updateRankInfo(int type, const std::vector<RankInfo>& data, int totalnum) {
    if (const Ref<RankDialog> dialog = UIMgr::GetOpenedDialog<RankDialog>(GameFunID::RANK_BASE)) {
        dialog->UpdateRankData(type, data, totalnum);
    }
    // The event and the script hook get each page whether or not the rank dialog is open. The
    // event's logic may not exist, hence the check.
    if (SevenDayActivityLogic::instance) SevenDayActivityLogic::instance->OnRankInfo(type, data, totalnum);
    processRankInfoLua_(type, data, totalnum);
}

void RankLogic::updateMyRankInfo(int64_t type, int64_t rank, int64_t score, int64_t /*param4*/) {
    if (const Ref<RankDialog> dialog = UIMgr::GetOpenedDialog<RankDialog>(GameFunID::RANK_BASE)) {
        dialog->UpdateMyRank(type, rank, score);
    }
}

void RankLogic::onMyRankReturnHandler(const ActionInfo& action) {
    updateMyRankInfo(static_cast<int64_t>(static_cast<uint64_t>(action.param1)), action.param2, action.param3,
                     action.param4);
}

// Takes the dialog's rank ids, not the server types of `RankInfo`. For a list that the client
// knows, `serverScore` is ignored even when the local value is 0: type 105 with a server score of
// 4000 still returns the wing attribute's power.
int64_t RankLogic::getScore(int64_t rankType, int64_t serverScore) {
    switch (rankType) {
        case RANK_TYPE_FIGHTPOWER: return GameMain::playerInfo ? powerOf(GameMain::playerInfo->playerBaseAttribute) : 0;
        // Without a pet logic the server's score stands in; with one that has no property yet, the
        // result is 0.
        case RANK_TYPE_PET: return PetLogic::instance ? powerOf(PetLogic::instance->petProperty) : serverScore;
        case RANK_TYPE_RIDE: return powerOf(RideLogic::instance->rideAttribute);
        case RANK_TYPE_WING: return powerOf(WingLogic::Instance->wingAttribute);
        case RANK_TYPE_FASHIONDRESS: return powerOf(FashionDressLogic::instance->dressAttribute);
        case RANK_TYPE_GODWEAPON: return powerOf(GodWeaponLogic::instance->godWeaponProperty);
        case RANK_TYPE_GEM: return powerOf(GemLogic::Instance->gemAttribute);
        case RANK_TYPE_FABLE: return powerOf(HallowsLogic::instance->hallowAttribute);
        case RANK_TYPE_EQUIP: return powerOf(ItemLogic::instance->equipAttribute);
        // Both guild lists read the hero's own guild record and differ in the field they return. A
        // hero without a guild record scores 0.
        case RANK_TYPE_GANG_LEVEL:
        case RANK_TYPE_GANG_FIGHTPOWER: {
            const Ref<XianmengInfomation>& guild = XianmengLogic::instance->mySelfXianmengInfomation;
            if (!guild) return 0;
            return rankType == RANK_TYPE_GANG_LEVEL ? guild->level : guild->fightNumber;
        }
        // Lists without a local source, such as the treasure cave ones, keep what the server sent.
        default: return serverScore;
    }
}

}  // namespace jade
