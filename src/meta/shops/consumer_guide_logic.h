#pragma once

#include "core/logic/logic_base.h"
#include "core/value.h"

namespace jade {

/// Answers MSG_ITEMRESOURCE_GUIDE: shows where an item that the hero lacks can be got.
// TODO(shops): add AutoBuy, and its table to ConsumerGuideUtils.
class ConsumerGuideLogic final : public LogicBase {
public:
    static inline Handle<ConsumerGuideLogic> instance;

    /// `itemData` is a row of client_itemresource; for null, the player is told that there is no source.
    static void showSources(const Ref<Row>& itemData);

private:
    void init() override;
    void onItemresourceGuide(int itemTypeID);
};

}  // namespace jade
