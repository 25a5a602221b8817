/*
 * Exposes the VIP level logic, the card logic and their data types to Lua scripts. Each block
 * registers one class, and scripts reach the two logic objects through their "instance" entries.
 */
#include "core/lua/lua_binder.h"
#include "meta/vip/vip_attribute.h"
#include "meta/vip/vip_card_logic.h"
#include "meta/vip/vip_logic.h"
#include "net/messages/action_info.h"

namespace jade {

LUA_CLASS(VipPrizeData) {
    LUA_READONLY(vipLevel);
    LUA_READONLY(vipProgressMax);
    LUA_READONLY(prizeIdList);
    LUA_READONLY(prizeAmountList);
    LUA_READONLY(sp_prizeId);
    LUA_READONLY(sp_prizeScale);
    LUA_READONLY(sp_prizeHeight);
    LUA_READONLY(desc);
    LUA_READONLY(title);
}

LUA_CLASS(VipLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(VIP_LEVEL_MAX);
    LUA_MEMBER(VIP_LEVEL_MIN);
    LUA_CONSTANT(SQL_VIP);
    LUA_GETTER(VipLevel);
    LUA_GETTER(VipProgress);
    LUA_GETTER(VipPrizeList);
    // prizeOf gives a pointer into the logic's own data; the script gets a copy of the row
    // instead, or an empty optional where the level has none.
    type.function("prizeOf", [](VipLogic& logic, int32_t vipLevel) {
        const VipPrizeData* row = logic.prizeOf(vipLevel);
        return row ? std::optional<VipPrizeData>(*row) : std::nullopt;
    });
    LUA_GETTER(isVipActive);
    LUA_MEMBER(IsCurrentVipLevelMax);
    LUA_MEMBER(hasGainVipReward);
    LUA_MEMBER(hasRewardInLevels);
    LUA_MEMBER(QueryVipInfo);
    LUA_MEMBER(QueryVipRewardsStatus);
    LUA_MEMBER(QueryGainVipReward);
    LUA_MEMBER(OnVipInfo);
    LUA_MEMBER(onQueryVipRewardsStatus);
}

LUA_CLASS(CardStatus) {
    LUA_READONLY(isActive);
    LUA_READONLY(endTime);
    LUA_READONLY(buyTime);
    LUA_READONLY(returnTime);
    LUA_READONLY(hasGain);
}

LUA_CLASS(VipCardLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(VIP_SILVER_CARD);
    LUA_CONSTANT(VIP_GOLDEN_CARD);
    LUA_CONSTANT(VIP_BIG_CARD);
    // The goods ids do not follow the type order: types 0, 1 and 2 are paid for with goods 12, 14
    // and 13.
    LUA_CONSTANT(VIP_SILVER_CARD_ID);
    LUA_CONSTANT(VIP_GOLDEN_CARD_ID);
    LUA_CONSTANT(VIP_BIG_CARD_ID);
    LUA_CONSTANT(VIP_CARD_PRIZE);
    LUA_CONSTANT(CHECKING_TIMER_DURING);
    LUA_READONLY(cardStatus);
    LUA_READONLY(silverCardIndate);
    LUA_READONLY(BigCardIndate);
    LUA_MEMBER(alreadyOpen);
    // A relogin puts a new object here, so a script should read it afresh rather than hold on to
    // it.
    LUA_READONLY(vipAttribute);
    LUA_MEMBER(HasCard);
    LUA_MEMBER(GetVipCardStatus);
    // Reading works the notice out from the cards; assigning stores nothing, and only true has an
    // effect.
    LUA_PROPERTY(NeedNotice, setNeedNotice);
    LUA_MEMBER(setNeedNotice);
    LUA_MEMBER(QueryVipCardInfo);
    LUA_MEMBER(QueryCardRewardsStatus);
    LUA_MEMBER(QueryGainCardReward);
    LUA_MEMBER(QueryBuyVipCard);
    // Takes the card's number, which is the type + 1, unlike HasCard and the Query calls.
    LUA_MEMBER(OnVipCardInfo);
    LUA_MEMBER(OnCardRewardStatus);
    LUA_MEMBER(startVipcardCheckingTimer);
    LUA_MEMBER(removeVipcardCheckingTimer);
}

LUA_CLASS(VipAttribute) {
    LUA_MEMBER(addVipCard);
    LUA_MEMBER(removeVipCard);
    LUA_MEMBER(hasVipCard);
}

}  // namespace jade
