#pragma once

#include <vector>

#include "core/events/event.h"
#include "engine/base/object.h"

namespace jade {

class ItemInfo;
struct EquipForgeAction;
struct EquipPartInfo;
struct ItemAction;
struct ItemGoodsAction;
struct ItemInfoActionInfo;
struct ItemPackAction;

namespace ItemEvents {

// The item messages, as they arrive

inline constexpr Event<ItemInfoActionInfo> ITEM_INFO{"item_info"};
inline constexpr Event<ItemAction> ITEM_ACTION{"item_action"};
inline constexpr Event<ItemGoodsAction> ITEM_GOODS{"item_goods"};
inline constexpr Event<ItemPackAction> ITEM_STORAGE{"item_storage"};
inline constexpr Event<std::vector<EquipPartInfo>> EQUIP_PARTINFO{"equippartinfo"};
inline constexpr Event<EquipForgeAction> EQUIP_FORGE{"equipForge"};

// The hero's bag

/// The item entered the bag, changed in it or left it.
inline constexpr Event<Ref<ItemInfo>> ITEM_COUNT_CHANGE{"item_count_change"};
/// New from the server, or taken off.
inline constexpr Event<Ref<ItemInfo>> ITEM_CLIENT_ADDED{"itemAdded"};
inline constexpr Event<Ref<ItemInfo>> ITEM_CLIENT_DROPED{"itemDroped"};

// What the hero wears

inline constexpr Event<Ref<ItemInfo>> ITEM_EQUIP{"ItemEquip"};
inline constexpr Event<Ref<ItemInfo>> ITEM_UN_EQUIP{"ItemUnEquip"};
/// The slot whose item the server has updated.
inline constexpr Event<uint32_t> EQUIP_UPDATE{"equipupdate"};
inline constexpr Event<Ref<ItemInfo>> EQUIP_STRENGTHEN_CHANGE{"equipstrengthenchange"};
inline constexpr Event<Ref<ItemInfo>> EQUIP_ADDITION_CHANGE{"equipadditionchange"};
inline constexpr Event<Ref<ItemInfo>> EQUIP_BLESS_CHANGE{"equipblesschange"};
inline constexpr Event<Ref<ItemInfo>> EQUIP_TOGOLD_CHANGE{"equiptogoldchange"};

// The forge's counters

inline constexpr Event<> GODSTONE_USE{"godstoneuse"};
inline constexpr Event<> ADD_STAR_DUST{"addstardust"};
inline constexpr Event<> ADD_SPIRIT{"addspirit"};

// Other people's items

inline constexpr Event<Ref<ItemInfo>> ITEM_OTHER_ITEM{"item_other"};
/// The player whose worn equipment has arrived.
inline constexpr Event<uint64_t> EQUIP_OTHERS{"equipothers"};
inline constexpr Event<Ref<ItemInfo>> XIANMENG_ITEMADD{"addxianmengitem"};

}  // namespace ItemEvents

}  // namespace jade
