#pragma once

#include "items/slot/item_render.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/table.h"
#include "widgets/widget.h"

namespace jade {

class Tabbar;

/// Pages of slots, eight unless the shape says otherwise, that turn sideways: the theme's component "slot-pages". Only
/// the page that shows and its neighbours have widgets; page p is always drawn in frame p % 3.
class PagedSlots final : public Fields {
public:
    static constexpr int PAGE_COUNT = 8;

    struct Shape {
        int columns = 0;
        int rows = 0;
        /// From the page's top-left corner to that of its first slot, and from slot to slot; rightwards and downwards.
        Vec2 margin;
        Vec2 step;
        /// By how much neighbouring pages overlap.
        int padding = 0;
        int pages = PAGE_COUNT;
    };

    /// What the slots with these numbers show, in that order.
    Callback<std::vector<RenderData>(int first, int count)> describe;
    /// See `ItemRender::clickHandler`.
    Callback<bool(const Ref<ItemRender>&)> onSlotClick;
    /// After slots have been drawn anew from `describe`: a refresh or a turn of the page.
    Callback<void()> onRedrawn;

    /// Once, before all else.
    void build(const Shape& shape);
    /// Jumps to the first page and draws.
    void showFirstPage();
    /// Draws the three pages anew; nothing while the slots are released.
    void refresh();
    /// Gives the slots back to their pool, until `showFirstPage`.
    void release();

    int showPage() const { return showPage_; }
    /// In the order of their numbers: those of the page that shows, and those of all three.
    std::vector<Ref<ItemRender>> shownSlots() const;
    std::vector<Ref<ItemRender>> slots() const;

    // Changes of single slots, which move no other item

    /// Into the first empty slot.
    void add(const Ref<ItemInfo>& item) const;
    void updateItem(const Ref<ItemInfo>& item) const;
    void remove(uint64_t itemID) const;

    /// The record of a slot in a grid that holds these items and has that many open slots.
    static RenderData recordOf(int slot, const std::vector<Ref<ItemInfo>>& items, int capacity);

private:
    static constexpr int FRAME_COUNT = 3;

    struct Frame {
        Ref<Node> node;
        ItemSlots slots;
        int page = 0;
    };

    int firstPage() const { return std::clamp(showPage_ - 1, 0, shape_.pages - FRAME_COUNT); }
    int slotsPerPage() const { return shape_.columns * shape_.rows; }
    float stride() const { return static_cast<float>(itemPage->width() - shape_.padding); }

    void requestSlots(Frame& frame) const;
    void draw(int page);
    void onScrollEnd();
    void TurnPageTo(int page);

    Field<ScrollView> scrollView{this, "scrollView"};
    Field<Widget> itemPage{this, "itemPage"};
    Field<Table> pageNumTogs{this, "pageNumTogs"};

    Shape shape_;
    std::array<Frame, FRAME_COUNT> frames_;
    Ref<Tabbar> pageNumTabbar_;
    int showPage_ = 0;
    std::optional<float> startDragViewValue_;
};

}  // namespace jade
