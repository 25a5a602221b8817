/*
 * Fills a circle step by step while the hero gathers or uses an item, and reports when it is full.
 * `onOpened` reads the kind and the subject from `data`, dresses the shared layout for one of the
 * two kinds and starts a repeating timer. Each `fillStep` adds to the yellow sprite until it is
 * full, then closes the panel and raises `filled`. If the layout never loads, `onAbandoned` raises
 * the same signal straight from `data`.
 */
#include "hud/notices/gather_item_panel.h"

#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/sprite.h"

namespace jade {

struct GatherItemPanelFields : Fields {
    Field<Node> circlePanel{this, "Panel/circlePanel"};
    FieldList<Sprite> circleHalves{this, {"leftCircleBg", "rightCircleBg"}};
    Field<Sprite> circleYellow{this, "circleYellow"};
    FieldList<Node> gatherParts{this, {"imgIcon", "txtNoticeGather"}};
    Field<Node> txtNoticeUse{this, "txtNoticeUse"};
    Field<ItemRenderObject> slot{this, "ItemRender"};
};
JADE_FIELDS(GatherItemPanelFields, "GatherItemPanel");

namespace {

constexpr float PANEL_Y = -200;
constexpr int FILL_PERIOD = 20;
// From 0 to 1 this takes about a hundred steps, so about 100 times `FILL_PERIOD`. Rounding of the
// float sum may add one step.
constexpr float FILL_STEP = 0.01f;

}  // namespace

void GatherItemPanel::init() {
    parent = GameMain::GameFixedUI;
    parentLayer = GAME_UILAYER::GameFixedUI;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void GatherItemPanel::onUIReady() {
    fields_ = bindFields<GatherItemPanelFields>(displayObject);
}

void GatherItemPanel::onOpened() {
    if (data.isNull()) return ClosePanel();
    type_ = data.at(0).as<int>();
    const bool isGathering = type_ == CIRCLE_PANEL_TYPE;
    if (!isGathering && type_ != CIRCLE_PANEL_TYPE2) return;
    SetGatherItemId(data.at(1));

    for (const Ref<Sprite>& half : fields_->circleHalves) half->setSpriteName(isGathering ? "zjm_cj" : "zjm_sz");
    fields_->circleYellow->setSpriteName(isGathering ? "zjm_cj_guang" : "zjm_sz_guang");
    for (const Ref<Node>& part : fields_->gatherParts) part->setActive(isGathering);
    fields_->txtNoticeUse->setActive(!isGathering);
    fields_->slot->node()->setActive(!isGathering);
    // For `CIRCLE_PANEL_TYPE2` the subject has to be an `ItemInfo`, since `showItem` reads it
    // without a check.
    if (!isGathering) showItem(subject_.as<ItemInfo>());

    fields_->circlePanel->setActive(true);
    fields_->circleYellow->setFillAmount(0);
    every(FILL_PERIOD, &GatherItemPanel::fillStep);
}

void GatherItemPanel::onAbandoned() {
    // Only a layout that failed to load leaves the panel ready to load again; closed while loading, it ends nothing.
    // The circle just shows the wait: without it the gathering or the use still goes, where the task would stand at
    // its object for good.
    if (state != UIState::INIT || data.isNull()) return;
    // Taken from `data` because `type_` and `subject_` are set only in `onOpened`, which a failed
    // layout does not reach.
    const int kind = data.at(0).as<int>();
    const Ref<Object> subject = data.at(1).objectIf<Object>();
    if ((kind == CIRCLE_PANEL_TYPE || kind == CIRCLE_PANEL_TYPE2) && subject) filled(kind, subject);
}

void GatherItemPanel::delaySetPosition() {
    setPosition(0, PANEL_Y);
}

void GatherItemPanel::showItem(const Ref<ItemInfo>& item) {
    ItemRender& slot = *fields_->slot->itemRender;
    slot.setData({.id = item->itemTypeId(), .info = item, .isCircleColorBg = true});
    slot.Update();
    // Inside the circle there is room for the picture alone.
    for (const Ref<Node>& part : fields_->slot->node()->children()) part->setActive(part->name() == "icon");
}

void GatherItemPanel::SetGatherItemId(const Value& gatherItem) {
    // A value that holds no object leaves the handle empty, and `fillStep` then closes the panel
    // without raising `filled`.
    subject_ = gatherItem.objectIf<Object>();
}

void GatherItemPanel::fillStep() {
    fields_->circleYellow->setFillAmount(fields_->circleYellow->fillAmount() + FILL_STEP);
    if (fields_->circleYellow->fillAmount() < 1) return;
    ClosePanel();
    if (subject_) filled(type_, subject_);
}

void GatherItemPanel::ClosePanel() {
    // Raised for a full circle as well as for an interrupted one. A listener that must tell them
    // apart has to wait for `filled`, which follows only the full one.
    closing();
    DialogUtils::ClosePanel(this);
}

}  // namespace jade
