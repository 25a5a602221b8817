#pragma once

#include "items/slot/item_render.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

/// What the cards of both tips share: a head with the item's slot and name, a scrolled body as high as its content,
/// and a foot with the price. Its origin is its top-left corner.
class TipCard : public Fields {
public:
    Field<Button> btnClose{this, "btnClose"};
    Field<Button> btnDrop{this, "btnDrop"};

    /// Takes it out of sight, scrolled to the top, until `place` is called.
    void putAway();
    /// Gives the body this height, and centres the card vertically.
    void place(int contentHeight);
    void moveTo(std::optional<float> x, std::optional<float> y = {}) const;
    /// Gives the slot back to its pool.
    void clear() { slot_.clear(); }

    /// Asks whether to drop the item, which may be null, under the name that the card shows.
    void askToDrop(const Ref<ItemInfo>& item) const;

protected:
    void showSlot(const RenderData& record, int addedDepth);
    /// The name and the glow, in the colour of the template.
    void showName(const Ref<Row>& row) const;
    void showKind(std::string_view kind) const;
    /// Red when the hero is below it.
    void showLevel(int level) const;
    void showProfession(uint32_t mask, bool warns) const;
    void showSellingPrice(const Ref<Row>& row) const;
    void setContentHeight(int height);

    Field<Label> txtName{this, "head/txtName"};
    Field<Label> txtLevel{this, "txtLevel"};
    Field<Label> txtSell{this, "txtSell"};
    Field<Node> iconMoney{this, "iconMoney"};
    Field<ScrollView> scrollView{this, "scrollView"};

private:
    Field<Label> txtType{this, "txtType"};
    Field<Label> txtProf{this, "txtProf"};
    Field<Sprite> background{this, "background"};
    Field<Sprite> itemBg{this, "itemBg"};
    Field<Node> itemRenderDisplayObject{this, "itemRenderDisplayObject"};
    Field<Widget> contentWidget{this, "contentWidget"};
    Field<Node> bottomPanel{this, "bottomPanel"};

    ItemSlots slot_;
};

}  // namespace jade
