/*
 * Chooses the medicine that suits the hero's level, finds one in the bag and works out how many
 * can be bought. bestType and bestInBag share allowedTypes, which reads GameMain::playerInfo, so
 * the hero must exist first.
 */
#include "hud/main/medicine.h"

#include "assets/data/my_json.h"
#include "items/logic/item_logic.h"
#include "items/model/item_const.h"
#include "world/hero/player_info.h"

namespace jade::Medicine {
namespace {

constexpr int64_t MAX_PURCHASE = 500;

/// The strongest first.
std::vector<uint32_t> allowedTypes() {
    std::vector<uint32_t> types;
    // The test comes before the decrement, so tier 0 is still visited although the counter is
    // unsigned.
    for (size_t tier = ItemConst::ITEM_MEDICINE_TYPE.size(); tier-- > 0;) {
        if (ItemConst::BUY_MEDICINE_NEED_LEVEL[tier] > GameMain::playerInfo->level()) continue;
        types.push_back(ItemConst::ITEM_MEDICINE_TYPE[tier]);
    }
    return types;
}

}  // namespace

uint32_t bestType() {
    const std::vector<uint32_t> types = allowedTypes();
    // A hero below every required level still gets the first type.
    return types.empty() ? ItemConst::ITEM_MEDICINE_TYPE.front() : types.front();
}

Ref<ItemInfo> bestInBag() {
    if (!ItemLogic::instance) return nullptr;
    for (const uint32_t type : allowedTypes()) {
        if (const Ref<ItemInfo> pill = ItemLogic::instance->GetItemByType(type)) return pill;
    }
    return nullptr;
}

int priceOf(const Ref<Row>& pill) {
    // At least 1, because affordable divides by it.
    return std::max(MyJson::GetInt(pill, "price"), 1);
}

uint32_t affordable(const Ref<Row>& pill) {
    const int64_t copper = int64_t{GameMain::playerInfo->money()} + GameMain::playerInfo->money2();
    // 1500 copper at a price of 2 would buy 750, which is cut to 500.
    return static_cast<uint32_t>(std::min(copper / priceOf(pill), MAX_PURCHASE));
}

}  // namespace jade::Medicine
