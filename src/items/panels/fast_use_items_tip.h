#pragma once

#include "hud/notices/notice_support.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"

namespace jade {

struct FastUseItemsTipFields;
class GemInfo;
class GemItemRender;

/// Uses one stack of the bag over and over, and lays out what that yields.
class FastUseItemsTip final : public CoreUI, public SingleUI<FastUseItemsTip> {
public:
    using UseCallback = Callback<void(uint64_t itemID, uint64_t targetID, const Ref<Row>& itemData)>;

    /// While it is open, it goes on with the new stack.
    static void Show(const Ref<ItemInfo>& item, UseCallback useItemCallBack, uint64_t targetID);

    /// Lays out a gem gained: the growth since `previousAmount`, in a gem cell of its own at the places of the item
    /// cells. Of items and gems, only the kind that came first is shown.
    void RefreshGemItemRenderData(const Ref<GemInfo>& gem, int previousAmount);

private:
    /// The reminder cards that the goods bring would lie over its grid.
    void init() override { disposesOnClose = coversModels = isResult = true; }
    std::string getUIResource() override { return "FastUseItemsTip"; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onDisposed() override;

    void onUseItem();
    void fastUseItem();
    void showAmountLeft();
    bool hasRoom() const;
    uint32_t amountLeft() const;
    void stopUsing();
    void onFinishUsed();
    void RefreshItemRenderData(const Ref<ItemInfo>& item, int gained);

    Ref<FastUseItemsTipFields> fields_;
    Ref<ItemInfo> item_;
    uint64_t targetID_ = 0;
    UseCallback useItemCallBack_;
    ItemSlots itemRenders_;
    std::vector<Ref<GemItemRender>> gemRenders_;
    /// Pending while the loop runs.
    Timer useTimer_;
    RewardTipEffects effects_;
};

}  // namespace jade
