#pragma once

#include <optional>

#include "items/slot/item_render.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/widget.h"

namespace jade {

/// The hero's bag beside the chat, in pages that are swiped. Three page widgets take turns: page p is shown by widget
/// p % 3, so a swipe refills one at most.
class ChatPackagePanel final : public Fields {
public:
    static constexpr int PAGE_COUNT = 8;
    static constexpr int COUNT_ONE_PAGE = 35;
    static constexpr int COUNT_ONE_ROW = 5;

    Callback<void(uint64_t itemID)> onSelectItemHandler;

    void Open();
    void Close() { node()->setActive(false); }
    bool isOpened() const { return node()->activeSelf(); }
    /// Closes, goes back to the first page, and gives the slots back.
    void onChatDialogClose();
    /// Shows the bag again on the pages in reach, as it is now.
    void refresh();

private:
    static constexpr int PAGE_WIDGETS = 3;

    struct PageWidget {
        Ref<Node> node;
        std::optional<int> page;
    };

    void onBound() override;
    void requestItemRenders();
    void fillPagesInReach();
    void SetItemInfo(int page, int pageIndex);
    bool onEquipCheckStateChanged(const Ref<ItemRender>& slot);

    void onDragScrollStarted() { startDragViewValue_ = scrollView->valueX; }
    void onScrollEnd();
    void springPanelToTargetPage(int page);
    float offsetOf(int page) const { return static_cast<float>(itemPage->width() * page); }

    Field<ScrollView> scrollView{this, "scrollView"};
    Field<Widget> itemPage{this, "itemPage"};

    std::array<PageWidget, PAGE_WIDGETS> listPages_;
    ItemSlots itemRenders_;
    int showPage_ = 0;
    std::optional<float> startDragViewValue_;
};

}  // namespace jade
