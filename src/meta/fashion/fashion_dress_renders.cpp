/*
 * Paints the dress cells, dress lists and part tabs, and builds the data of item slots. A tap on a
 * cell goes to its list, which moves the selection by dress id, repaints its cells and then tells
 * the owner the kind and the dress. The selection lives in two flags on each cell, one for the
 * look and one that blocks a second tap. Making a list paints nothing: its Update does that, and
 * selects the first dress without telling the owner.
 */
#include "meta/fashion/fashion_dress_renders.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/model/item_info.h"
#include "meta/fashion/fashion_dress_info.h"
#include "meta/fashion/fashion_dress_strings.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "ui/controls/render_data.h"
#include "widgets/controls/button.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// A value of the table's "type" column, not a number of parts.
constexpr int FOUR_PARTS = 1;

}  // namespace

// For STATE_NONE_DATA neither a row nor an item is looked up, and the slot gets just the id and
// the tips flag.
RenderData fashionSlotData(int32_t itemTypeID, bool isOnlyTips) {
    RenderData data{.id = itemTypeID, .isOnlyTips = isOnlyTips};
    if (VirtualitemUtils::IsSpecialID(itemTypeID)) {
        data.data = VirtualitemUtils::GetVirtualitemData(itemTypeID);
    } else if (itemTypeID != RenderData::STATE_NONE_DATA) {
        data.info = ItemInfo::FromTypeID(itemTypeID);
    }
    return data;
}

FashionDressCellRender::FashionDressCellRender(const Ref<Node>& cell, Ref<FashionDressInfo> dress,
                                               Callback<void(Ref<FashionDressInfo>)> onClick)
    : displayObject(cell),
      field(bindFields<FashionDressCellRenderField>(cell)),
      callBackBtnDressClick(std::move(onClick)),
      mDressInfo(std::move(dress)) {
    PointerListener::of(cell)->onClick.connect(this, &FashionDressCellRender::OnBtnDressClick);
}

void FashionDressCellRender::OnBtnDressClick() {
    // The selected cell ignores further taps until the list clears the flag by selecting another
    // one.
    if (isClick) return;
    callBackBtnDressClick(mDressInfo);
    isClick = true;
}

void FashionDressCellRender::Update() {
    if (!mDressInfo) return;
    const Ref<Row> row = FashionDressUtils::GetData(mDressInfo->id);
    std::string rid = MyJson::GetString(row, "rid");
    if (row) {
        // The picture's name is the profession and the "rid" column: profession 10 with an empty
        // rid gives "10_0". Without a row the picture is left as it was.
        if (rid.empty()) rid = "0";
        showTexture(*field->imgDress, toText(GameMain::playerInfo->profession) + "_" + rid,
                    TEXTURE_TYPE::FASHION_DRESS);
    }
    field->imgSelected->setActive(isSelected);
    field->txtDressName->setText(MyJson::GetString(row, "name"));
    const int parts = mDressInfo->count();
    // The count shows only for a dress that is partly collected. Two active parts give "2/4",
    // while none or a full set hides the counter.
    const bool counting =
        MyJson::GetInt(row, "type") == FOUR_PARTS && parts > 0 && parts < FashionDressInfo::ITEM_COUNT;
    field->imgDress->setGray(!mDressInfo->isActive());
    field->unitDressBg->setActive(counting);
    if (counting) field->txtUnitCount->setText(formatText(FashionDressStrings::FASHION_DRESS_STRINGS[0], parts));
}

void FashionDressCellRender::Reset() {
    // Lets go of the picture only; the flags and the record stay, so a later Update can load it
    // again.
    clearTexture(*field->imgDress);
}

FashionDressListRender::FashionDressListRender(const Ref<Node>& list, int sort,
                                               const std::vector<Ref<FashionDressInfo>>* dresses, DressHandler onClick)
    : FoldListRender(list), mSort(sort), callBackBtnDressClick(std::move(onClick)) {
    // The list keeps its own copy, so a change to the caller's vector shows only after Update. A
    // null pointer makes a list without cells.
    if (dresses) mFashionDressInfos = *dresses;
    const std::vector<Ref<Node>> cells = makeCells("btnDress", mFashionDressInfos.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        _ListCellRenders.push_back(make<FashionDressCellRender>(
            cells[i], mFashionDressInfos[i],
            Callback<void(Ref<FashionDressInfo>)>{this, &FashionDressListRender::onBtnDressClick}));
    }
}

void FashionDressListRender::Update(const std::vector<Ref<FashionDressInfo>>& dresses) {
    // Cells are made once, in the constructor, and paired with dresses by index, so another length
    // would leave some without a partner. The old dresses stay in place.
    if (dresses.size() != _ListCellRenders.size()) {
        logError("Error:更新时装列表异常，长度不一致！");
        return;
    }
    mFashionDressInfos = dresses;
    for (size_t i = 0; i < _ListCellRenders.size(); ++i) {
        FashionDressCellRender& cell = *_ListCellRenders[i];
        cell.mDressInfo = dresses[i];
        // The first dress becomes the selected one, whatever was chosen before, and a tap on it
        // does nothing. The owner's callback is not called here, so the owner has to bring its own
        // selection into line.
        cell.isSelected = cell.isClick = i == 0;
        cell.Update();
    }
}

void FashionDressListRender::onBtnDressClick(Ref<FashionDressInfo> dress) {
    if (mFashionDressInfos.empty() || !dress) return;
    for (const Ref<FashionDressCellRender>& cell : _ListCellRenders) {
        // Both flags move together: the matching cell is highlighted and blocked, and the others
        // can be tapped again.
        cell->isSelected = cell->isClick = cell->mDressInfo && cell->mDressInfo->id == dress->id;
        cell->Update();
    }
    // Comes last, so the owner finds the cells already marked.
    callBackBtnDressClick(mSort, dress);
}

void FashionDressListRender::Reset() {
    for (const Ref<FashionDressCellRender>& cell : _ListCellRenders) cell->Reset();
}

// Gives the place counted from 0, or -1 for a dress that is not in this list.
int FashionDressListRender::indexOf(int32_t dressID) const {
    for (size_t i = 0; i < mFashionDressInfos.size(); ++i) {
        if (mFashionDressInfos[i]->id == dressID) return static_cast<int>(i);
    }
    return -1;
}

FashionDressTabRender::FashionDressTabRender(const Ref<Node>& tab, int position, Callback<void(int)> onClick)
    : displayObject(tab),
      imgSelect(tab->find("imgSelect")),
      position(position),
      callBackBtnTabClick(std::move(onClick)) {
    PointerListener::of(tab)->onClick.connect(this, &FashionDressTabRender::onBtnTabClick);
}

void FashionDressTabRender::onBtnTabClick() {
    // Reports the position only. The owner sets isSelected on the tabs and calls Update to show
    // it.
    callBackBtnTabClick(position);
}

void FashionDressTabRender::Update() {
    if (imgSelect) imgSelect->setActive(isSelected);
}

void FashionDressTabRender::Release() {
    // Drops the nodes and the link to the owner; with imgSelect null, a later Update does nothing.
    callBackBtnTabClick = nullptr;
    displayObject = nullptr;
    imgSelect = nullptr;
}

}  // namespace jade
