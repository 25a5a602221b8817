#pragma once

#include "ui/controls/fold_group_render.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class FashionDressInfo;
class Sprite;
struct RenderData;

using FashionDressGroupRender = FoldGroupRender;

/// What a slot shows of an item type: a virtual item by its row, any other as an item of that type.
RenderData fashionSlotData(int32_t itemTypeID, bool isOnlyTips);

struct FashionDressCellRenderField : Fields {
    Field<Node> imgSelected{this, "imgSelected"};
    Field<Node> unitDressBg{this, "unitDressBg"};
    Field<TextureWidget> imgDress{this, "imgDress"};
    Field<Label> txtDressName{this, "txtDressName"};
    Field<Label> txtUnitCount{this, "txtUnitCount"};
};

/// One dress of a list: its picture, grey until it is complete, and how many of its parts are active.
class FashionDressCellRender final : public Object {
public:
    FashionDressCellRender(const Ref<Node>& cell, Ref<FashionDressInfo> dress,
                           Callback<void(Ref<FashionDressInfo>)> onClick);

    void OnBtnDressClick();
    void Update();
    void Reset();

    Ref<Node> displayObject;
    Ref<FashionDressCellRenderField> field;
    Callback<void(Ref<FashionDressInfo>)> callBackBtnDressClick;
    Ref<FashionDressInfo> mDressInfo;
    bool isSelected = false;
    bool isClick = false;
};

/// The dresses of one kind, a cell each; the number of cells is fixed when it is made.
class FashionDressListRender final : public FoldListRender {
public:
    using DressHandler = Callback<void(int sort, Ref<FashionDressInfo> dress)>;

    FashionDressListRender(const Ref<Node>& list, int sort, const std::vector<Ref<FashionDressInfo>>* dresses,
                           DressHandler onClick);

    size_t count() const { return mFashionDressInfos.size(); }
    /// Refused, with a log line, for another number of dresses.
    void Update(const std::vector<Ref<FashionDressInfo>>& dresses);
    /// Compares by id: a new list from the server brings new records.
    void onBtnDressClick(Ref<FashionDressInfo> dress);
    void Reset();
    int indexOf(int32_t dressID) const;

    int mSort;
    std::vector<Ref<FashionDressInfo>> mFashionDressInfos;
    std::vector<Ref<FashionDressCellRender>> _ListCellRenders;
    DressHandler callBackBtnDressClick;
};

/// A part tab of the combine panel.
class FashionDressTabRender final : public Object {
public:
    FashionDressTabRender(const Ref<Node>& tab, int position, Callback<void(int)> onClick);

    void onBtnTabClick();
    void Update();
    void Release();

    Ref<Node> displayObject;
    Ref<Node> imgSelect;
    int position;
    bool isSelected = false;
    Callback<void(int)> callBackBtnTabClick;
};

}  // namespace jade
