#pragma once

#include <set>

#include "engine/base/callback.h"

namespace jade {

class ItemInfo;
struct ItemPackAction;

/// Keeps the storage and the buy-back list as the server pages and changes them. Its messages never touch the bag:
/// the server reports that side of a move by itself.
class ItemStorageLogic final : public Object {
public:
    static constexpr size_t MAX_SHOP_ITEM = 36;
    static constexpr uint32_t SPECIAL_STORAGE_NPC = 4;

    static inline Handle<ItemStorageLogic> instance;

    /// Named in every request about the storage.
    uint32_t idNPC = SPECIAL_STORAGE_NPC;
    /// The items whose buying back has been asked for and not confirmed.
    std::set<uint64_t> playerBuyOwnItemIDs;

    /// For the storage's window. A dropped item is told by its id.
    Signal<Ref<ItemInfo>> OnAddItem;
    Signal<Ref<ItemInfo>> OnUpdateItem;
    Signal<uint64_t> OnDropItem;

    /// Forgets an item of the storage; false when there is none.
    bool remove(uint64_t itemID);

private:
    void constructed() override;

    void onItemStorage(const ItemPackAction& action);
    void onQueryItemStorage(const ItemPackAction& page);
    void checkInItem(uint8_t packType, const Ref<ItemInfo>& item);
    void checkOutItem(uint8_t packType, uint64_t itemID);
    void store(const Ref<ItemInfo>& item);
    void addSold(const Ref<ItemInfo>& item);
    void removeSold(uint64_t itemID);
};

}  // namespace jade
