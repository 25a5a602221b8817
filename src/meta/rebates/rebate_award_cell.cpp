#include "meta/rebates/rebate_award_cell.h"

#include "assets/ui_resource.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "meta/recharge/award_cells.h"
#include "scene/effects/effect_2d_utils.h"
#include "widgets/sprite_animation.h"

namespace jade {
namespace {

constexpr auto CLAIM_EFFECT = "fx_lingqu_lan";
constexpr int CLAIM_EFFECT_WIDTH = 230, CLAIM_EFFECT_HEIGHT = 80;
constexpr float CLAIM_EFFECT_Y = 3.7f;

}  // namespace

RebateAwardCell::RebateAwardCell(const Ref<Node>& cell) : displayObject_(cell) {
    renderFields = bindFields<RebateAndDragonRenderFields>(cell);
    sortFields = cell->getOrAdd<MyGridSortFields>();
    txtNotice = renderFields->txtNotice;
    txtNum = renderFields->txtNum;
    txtBtnLabel = renderFields->txtBtnLabel;
    btnReceive = renderFields->btnReceive;
    imgAlreadyReceive = renderFields->imgAlreadyReceive;
    btnReceive->onClick.connect(this, [this] { onClickReceive(); });
    for (int j = 0; j < ITEM_COUNT; ++j) {
        const Ref<ItemRender> item = itemRenderList.add(renderFields->itemList, {}, ITEM_SCALE);
        item->SetPosition(ITEM_STEP * static_cast<float>(j), 0);
        item->data.isOnlyTips = true;
        item->clickHandler = {this, &RebateAwardCell::onClickItemRender};
    }
    btnEffect = Effect2DUtils::CreateUIEffect(btnReceive->node(), UIResource::frameAnimation(), CLAIM_EFFECT,
                                              CLAIM_EFFECT_WIDTH, CLAIM_EFFECT_HEIGHT, 0, CLAIM_EFFECT_Y);
    if (btnEffect) btnEffect->node()->setActive(false);
}

void RebateAwardCell::updateItem(const std::string& items) {
    const std::vector<std::string> entries = items.empty() ? std::vector<std::string>{} : split(items, ',');
    for (size_t j = 0; j < itemRenderList.size(); ++j) {
        const Ref<ItemRender>& cell = itemRenderList.at(j);
        const std::vector<std::string> parts = j < entries.size() ? split(entries[j], '*') : std::vector<std::string>{};
        const int id = parts.size() == 2 ? tryParseNumber<int>(parts[0]).value_or(0) : 0;
        const int amount = parts.size() == 2 ? tryParseNumber<int>(parts[1]).value_or(0) : 0;
        if (j < entries.size() && id == 0) logWarning("A reward \"{}\" is no item and amount", entries[j]);
        cell->displayObject()->setActive(id != 0);
        if (id != 0) setItemData(*cell, id, amount);
    }
}

void RebateAwardCell::setItemData(ItemRender& cell, int id, int amount) {
    cell.setData(AwardCells::of(id, amount));
}

void RebateAwardCell::showClaimState(int status, std::string_view unreached, std::string_view claimable) {
    if (btnEffect) btnEffect->node()->setActive(false);
    if (status == STATUS_NONE) return;
    btnReceive->setInteractable(true);
    btnReceive->node()->setActive(true);
    imgAlreadyReceive->node()->setActive(false);
    if (status == STATUS_CLAIMED) {
        btnReceive->node()->setActive(false);
        imgAlreadyReceive->node()->setActive(true);
    } else if (status == STATUS_CLAIMABLE) {
        if (btnEffect) btnEffect->node()->setActive(true);
        txtBtnLabel->setText(std::string(claimable));
    } else {
        txtBtnLabel->setText(std::string(unreached));
        btnReceive->setInteractable(false);
    }
}

bool RebateAwardCell::onClickItemRender(const Ref<ItemRender>& /*cell*/) {
    // The cell's own tips.
    return true;
}

void RebateAwardCell::Dispose() {
    itemRenderList.clear();
    if (btnReceive) btnReceive->onClick.disconnectAll(this);
}

}  // namespace jade
