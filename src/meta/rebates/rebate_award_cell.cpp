/*
 * Fills and drives one tier cell: the constructor binds the widgets, builds the pooled reward
 * items and hangs the claim effect on the button, and later calls change what these show. A target
 * cell adds the two texts, measured against the hero's value, and a sort id that moves claimed
 * tiers to the end. Subclasses use showTarget for the content and showTargetState for the button
 * and the order.
 */
#include "meta/rebates/rebate_award_cell.h"

#include "assets/data/my_json.h"
#include "assets/ui_resource.h"
#include "core/text/text.h"
#include "meta/rebates/circulate_rebate_strings.h"
#include "meta/recharge/award_cells.h"
#include "scene/effects/effect_2d_utils.h"
#include "widgets/sprite_animation.h"

namespace jade {
namespace {

constexpr auto CLAIM_EFFECT = "fx_lingqu_lan";
constexpr int CLAIM_EFFECT_WIDTH = 230, CLAIM_EFFECT_HEIGHT = 80;
constexpr float CLAIM_EFFECT_Y = 3.7f;

using namespace CirculateRebateStrings;

constexpr auto PLACEHOLDER = "%1";
constexpr auto NOTICE_FORMAT = "[bdd6ea]{0}[-]", MISSING_FORMAT = "[6bff1b]{0}[-]", NUMBER_FORMAT = "[fff22a]{0}[-]";
constexpr size_t NOT_REACHED = 0, CAN_CLAIM = 1;

/// The table's text with its "%1" in `span`, taken as text, not as a pattern.
std::string withValue(std::string_view colour, const std::string& text, std::string_view span, int64_t value) {
    // Works from the inside out: 500 becomes "[fff22a]500[-]", goes into `span`, then takes the
    // place of "%1", and the whole line is coloured last.
    return formatText(colour, replaceAll(text, PLACEHOLDER, formatText(span, formatText(NUMBER_FORMAT, value))));
}

}  // namespace

RebateAwardCell::RebateAwardCell(const Ref<Node>& cell) : displayObject_(cell) {
    renderFields = bindFields<RebateAndDragonRenderFields>(cell);
    sortFields = cell->getOrAdd<MyGridSortFields>();
    txtNotice = renderFields->txtNotice;
    txtNum = renderFields->txtNum;
    txtBtnLabel = renderFields->txtBtnLabel;
    btnReceive = renderFields->btnReceive;
    imgAlreadyReceive = renderFields->imgAlreadyReceive;
    // Connected under this object as the key, by which Dispose disconnects it again.
    btnReceive->onClick.connect(this, [this] { onClickReceive(); });
    for (int j = 0; j < ITEM_COUNT; ++j) {
        const Ref<ItemRender> item = itemRenderList.add(renderFields->itemList, {}, ITEM_SCALE);
        item->SetPosition(ITEM_STEP * static_cast<float>(j), 0);
        item->data.isOnlyTips = true;
        item->clickHandler = {this, &RebateAwardCell::onClickItemRender};
    }
    btnEffect = Effect2DUtils::CreateUIEffect(btnReceive->node(), UIResource::frameAnimation(), CLAIM_EFFECT,
                                              CLAIM_EFFECT_WIDTH, CLAIM_EFFECT_HEIGHT, 0, CLAIM_EFFECT_Y);
    // The effect may not have been created, hence the null test wherever it is used.
    if (btnEffect) btnEffect->node()->setActive(false);
}

void RebateAwardCell::updateItem(const std::string& items) {
    AwardCells::show(itemRenderList, items);
}

void RebateAwardCell::showClaimState(int status, std::string_view unreached, std::string_view claimable) {
    // Goes off for every status, 0 included; the claimable branch alone lights it again.
    if (btnEffect) btnEffect->node()->setActive(false);
    if (status == STATUS_NONE) return;
    // Back to the unclaimed look first: a button that an earlier status greyed or hid would
    // otherwise stay so when the cell is refreshed.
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

void RebateTargetCell::showTarget(const Ref<Row>& row, int64_t value) {
    // A range "100-200" gives 100; a text that is no number counts as threshold 0.
    const int64_t threshold =
        tryParseNumber<int64_t>(split(MyJson::GetString(row, "openvalue"), '-').front()).value_or(0);
    // Clamped at zero: a value of 30 against 100 misses 70, and 150 misses 0.
    const int64_t missing = value > threshold ? 0 : threshold - value;
    txtNotice->setText(withValue(NOTICE_FORMAT, MyJson::GetString(row, "desc"), AWARD_ITEM_NEED_FORMAT, threshold));
    txtNum->setText(
        withValue(MISSING_FORMAT, MyJson::GetString(row, "infomodel"), AWARD_ITEM_NOW_NEED_FORMAT, missing));
    updateItem(MyJson::GetString(row, "items"));
}

void RebateTargetCell::showTargetState(int status, int targets) {
    showClaimState(status, AWARD_ITEM_STATUS[NOT_REACHED], AWARD_ITEM_STATUS[CAN_CLAIM]);
    if (status == STATUS_NONE) return;
    // Starts again from the index at each refresh, so the shift below cannot add up. With 5
    // targets, index 1 has id 2, and 7 once claimed, behind the open ids 1 to 5.
    sortFields->id = index_ + 1;
    if (status == STATUS_CLAIMED && sortFields->id <= targets + 1) sortFields->id += targets;
}

void RebateTargets::showHead(Label& value, Label& rule, const Ref<Row>& head, int64_t hero) {
    // The mark is dropped from the label because the value is passed to MY_VALUE_FORMAT on its
    // own.
    const std::string label = replaceAll(MyJson::GetString(head, "infomodel"), PLACEHOLDER, "");
    value.setText(formatText(MY_VALUE_FORMAT, label, hero));
    rule.setText(MyJson::GetString(head, "desc"));
}

}  // namespace jade
