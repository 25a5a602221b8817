#pragma once

#include <vector>

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"

namespace jade {

class ItemInfo;
class ItemRender;

struct DivinationStoragePanelField : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Button> btnPickAllToPackage{this, "btnPickAllToPackage"};
    Field<ScrollView> scrollView{this, "pages/scrollView"};
    Field<Node> itemPage{this, "pages/scrollView/itemPage"};
    Field<Toggle> page1{this, "pageToggles/page1"};
    Field<Toggle> page2{this, "pageToggles/page2"};
    Field<Toggle> page3{this, "pageToggles/page3"};
};

/// The 108 slots of the divination storage on three pages; a touch takes a prize into the bag, the button all.
class DivinationStoragePanel final : public PanelOf<DivinationStoragePanelField> {
public:
    static constexpr int PAGE_COUNT = 3;
    static constexpr int COUNT_ONE_COL = 4;
    static constexpr int COUNT_ONE_ROW = 9;
    static constexpr int COUNT_ONE_PAGE = 36;
    static constexpr float PAGE_PX_OFFSET_X = 1234;

    int page() const { return _page; }
    const std::vector<Ref<ItemRender>>& slots() const { return itemRenders; }

    void OnDropItem(uint64_t itemid);
    void OnUpdateItem(const Ref<ItemInfo>& item);
    void OnUpdateOrAddItem(const Ref<ItemInfo>& item);
    void OnAddItem(const Ref<ItemInfo>& item);
    void onScrollEnd();

private:
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;
    void onDisposed() override;

    void initRenders();
    void initItemInfo();
    void showPage();
    bool onClickItemRender(const Ref<ItemRender>& render);
    /// Null when no slot holds it.
    Ref<ItemRender> slotOf(uint64_t itemid) const;

    std::vector<Ref<ItemRender>> itemRenders;
    std::vector<Ref<Toggle>> pageToggles;
    int _page = 0;
    float lastViewValue = 0;
};

struct DivinationPreviewPanelField : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Node> positions{this, "positions"};
    Field<Node> Container3{this, "positions/Container3"};
};

/// The prizes that a draw can give at the hero's level.
class DivinationPreviewPanel final : public PanelOf<DivinationPreviewPanelField> {
public:
    const std::vector<Ref<ItemRender>>& slots() const { return itemRenders; }

private:
    void init() override { disposesOnClose = true; }
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;
    void onDisposed() override;

    void refreshRenders();
    /// Shows a prize of `itemId` in a slot, for its tip only; the slot keeps its place in the list.
    void setItemData(ItemRender& itemRender, int32_t itemId, int32_t itemAmount);

    std::vector<Ref<ItemRender>> itemRenders;
};

}  // namespace jade
