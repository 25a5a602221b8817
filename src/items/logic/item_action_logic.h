#pragma once

#include "core/logic/logic_base.h"

namespace jade {

class ItemInfo;
struct ItemAction;

/// Applies the server's reports of what became of an item that the client knows: dropped, put on, taken off,
/// destroyed, or changed in amount. A report about any other item is logged and changes nothing.
class ItemActionLogic final : public LogicBase {
private:
    void init() override;

    void onItemAction(const ItemAction& action);
    void dropItem(uint64_t itemID);
    void updateItemAmount(uint64_t itemID, uint32_t amount);
    void equipItem(uint64_t itemID, uint64_t ownerID, uint32_t slot);
    void unEquip(uint64_t ownerID, uint32_t slot);
    Ref<ItemInfo> dropEquip(uint64_t ownerID, uint32_t slot);

    Ref<ItemInfo> takeOff(uint64_t ownerID, uint32_t slot);
    static void putInBag(const Ref<ItemInfo>& piece);
};

}  // namespace jade
