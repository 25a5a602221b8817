#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"

namespace jade {

/// One way of getting an item; a tap leads there.
class ItemGuideResourceRender final : public Fields {
public:
    /// A row has been followed. Every tip that lists sources closes on this.
    static inline Signal<> closeGuideTips;

    /// `id` is a row of the sources. One that is out of season hides itself.
    void SetData(int id);

private:
    void onBound() override;
    void onClickGo();

    Field<Button> btnGo{this, ""};
    Field<Label> txtName{this, "txtName"};
    Field<Node> XianShi{this, "btnBg"};
    Ref<Row> guideResourceData_;
};

/// The layout "ItemGuideTips" and its list, for any tip that shows it.
class ItemGuideTipsFields final : public Fields {
public:
    Field<Button> btnClose{this, "btnClose"};
    Field<Node> closeBg{this, "closeBg"};

    /// `links` are ids of sources.
    void RefreshData(std::string_view title, const std::vector<std::string>& links);

private:
    Field<Label> txtItemName{this, "txtItemName"};
    Field<ScrollView> itemscrollView{this, "itemscrollView"};
    Field<Grid> rows{this, "rows"};
    /// The first row, of which the others are copies.
    Field<ItemGuideResourceRender> itemResorceRenderObj{this, "itemResorceRenderObj"};
};
JADE_FIELDS(ItemGuideTipsFields, "ItemGuideTips");

/// Tells where an item can be got. Its parameter is a row of client_itemresource.
class ItemSourcesPanel : public PanelOf<ItemGuideTipsFields> {
protected:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    /// Whether a source is left out; by default, one in the review build.
    virtual bool hidesLink(const std::string& link) const;
    virtual void onSourceFollowed() { Close(); }
};

/// The tip that MSG_ITEMRESOURCE_GUIDE opens.
class ItemGuideTips final : public ItemSourcesPanel, public SingleUI<ItemGuideTips> {
public:
    static void TryClose();

private:
    void delaySetPosition() override;
};

}  // namespace jade
