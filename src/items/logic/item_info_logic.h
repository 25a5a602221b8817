#pragma once

#include <set>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"

namespace jade {

class ItemInfo;
struct ItemInfoActionInfo;

/// Enters the items that the server describes in the item logic's tables. Every change of the bag ends in one of its
/// three notifications, and every gain is shown from here.
class ItemInfoLogic final : public LogicBase {
public:
    static inline Handle<ItemInfoLogic> instance;

    /// The type of the stacks last merged, and the item last taken out of storage. The next item to arrive is no gain
    /// when it matches one of them, and clears both.
    int splitItemType = 0;
    uint64_t itemFromStorage = 0;

    /// Every gain since the login was confirmed, and its amount.
    Signal<Ref<ItemInfo>, int> earned;

    void OnAddItem(const Ref<ItemInfo>& item, bool isNew);
    void OnUpdateItem(const Ref<ItemInfo>& item);
    void OnDropItem(const Ref<ItemInfo>& item);

    /// Shows and counts a gain; nothing for an amount below 1.
    void processItemEarning(const Ref<ItemInfo>& item, int earningAmount);
    /// The server has answered the query that follows the item query, and so has described the whole bag: after a
    /// reconnect, the stacks it did not describe again were used up while the line was down, and leave the bag.
    void OnItemSetEnded();

private:
    void init() override;
    void initLogin() override { requestItems(); }
    void initReConnect() override;
    void onRelogin() override;

    static void requestItems();
    void onItemInfo(const ItemInfoActionInfo& info);
    void addItem(const Ref<ItemInfo>& item);
    /// A stack of the bag that the server describes again after a reconnect: what was spent or gained while the
    /// line was down is taken in quietly, as no gain.
    void refreshBagStack(const ItemInfo& fresh);
    void addWornItem(const Ref<ItemInfo>& item);
    void addYuanGodItem(const Ref<ItemInfo>& item);
    void updateItem(const ItemInfo& update);
    void addOtherItem(const Ref<ItemInfo>& item);
    void addXianmengItem(const Ref<ItemInfo>& item);

    LuaHook onYuanGodEquipAdd_{"onYuanGodEquipAdd"};
    /// The stacks of the bag at a reconnect, until the answer to its item query describes each once more, or ends.
    std::set<uint64_t> describedAgain_;
};

}  // namespace jade
