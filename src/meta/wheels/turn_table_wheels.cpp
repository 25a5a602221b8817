/*
 * Fills in what sets two prize wheels apart: where and how each spin stops, the extra parts each
 * dialog builds, and which record lists it draws. The plain wheel keeps a column of award rows;
 * the other shows a model, the player's own records and a list that grows when no gift is sold.
 * Each dialog creates its parts in buildExtra, fills them in openExtra or refreshExtra, and drops
 * them in disposeExtra, which has to run before the next build. The wheel's data is looked up by
 * funID on each use, not kept.
 */
#include "meta/wheels/turn_table_dialogs.h"

#include <cmath>

#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/model/item_info.h"
#include "items/tips/item_tips.h"
#include "meta/welfare/welfare_support.h"
#include "meta/wheels/turn_table_logic.h"
#include "meta/wheels/turn_table_strings.h"
#include "net/messages/util_records.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/sorted_arrangers.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/panel.h"
#include "widgets/tween/tween.h"

namespace jade {

JADE_FIELDS(TurnTableNormalDialogFields, "TurnTableNormalDialog");
// The string here is not the class name: this dialog goes under "TurnTableDialog".
JADE_FIELDS(TurnTableWithoutViewDialogFields, "TurnTableDialog");

namespace {

using namespace TurnTableStrings;

// Empty when there is no wheel for the id, so each caller has to handle a missing one.
std::optional<TurnTableData> wheelOf(int funId) {
    return TurnTableData::GetTurnTableDataById(funId);
}

}  // namespace

// The plain wheel

float TurnTableNormalDialog::endAngle(int /*type*/, int sector) const {
    // Sectors count from 1, and a sector outside the table throws in at(). Taking off 1080 adds
    // three full turns without moving the stopping point: -45 becomes -1125.
    return STOP_ANGLES.at(static_cast<size_t>(sector - 1)) - 1080;
}

Ease TurnTableNormalDialog::ease() const {
    return Ease::InOutQuad;
}

void TurnTableNormalDialog::buildExtra() {
    const Ref<Node> grid = fields->tierGrid->node();
    for (int k = 0; k < TIER_ROWS; ++k) {
        const Ref<Node> row = fields->tierTemplate->clone(grid);
        row->setActive(true);
        // The grid sorts on this id, which runs from 1, while the render's own index runs from 0.
        row->getOrAdd<MyGridSortFields>()->id = k + 1;
        renderList.push_back(make<TurnTableAwardRender>(*this, row, k));
    }
    // The template goes dark only after the last clone is made, and before the grid is laid out.
    fields->tierTemplate->setActive(false);
    fields->tierGrid->Reposition();
}

void TurnTableNormalDialog::openExtra() {}

void TurnTableNormalDialog::refreshExtra() {
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    // With no wheel the list is empty, and the loop below then hides each row.
    const std::vector<TurnTableAwardRow> tiers =
        wheel ? TurnTableUtils::GetTurnTableAwardData(wheel->exchangeId) : std::vector<TurnTableAwardRow>{};
    for (const Ref<TurnTableAwardRender>& render : renderList) {
        // Each render gets the whole list, even one whose index lies past its end. With 3 tiers,
        // rows 0 to 2 stay visible.
        render->UpdateBtnStatus(tiers);
        render->row()->setActive(static_cast<size_t>(render->index()) < tiers.size());
    }
    fields->tierGrid->Reposition();
    if (const Ref<ScrollView> view = fields->tierView->get<ScrollView>()) view->ResetPosition();
}

void TurnTableNormalDialog::disposeExtra() {
    // buildExtra only appends, so rows left here would pile up at the next build.
    renderList.clear();
}

void TurnTableNormalDialog::UpdateLuckyList(const std::vector<LuckyListInfo>& list) {
    if (fields) showLines(allInfoLabel, fields->gridAllInfo, list, false);
}

// The wheel with a model

float TurnTableWithoutViewDialog::endAngle(int type, int sector) const {
    // A single spin makes three full turns before its sector, the other type two (720).
    return STOP_ANGLES.at(static_cast<size_t>(sector - 1)) - (type == TurnTableLogic::TYPE_ONE ? 1080 : 720);
}

Ease TurnTableWithoutViewDialog::ease() const {
    return Ease::OutQuart;
}

void TurnTableWithoutViewDialog::buildExtra() {
    initModel = LuaHook("TurnTableLogic.initModel");
    releaseModelHook = LuaHook("TurnTableLogic.releaseModel");
    userInfoLabel = cloneLines(fields->traUserInfo, fields->gridUserInfo);
    PointerListener::of(fields->modelBox)->onClick.connect(this, &TurnTableWithoutViewDialog::onModelClick);
}

void TurnTableWithoutViewDialog::openExtra() {
    hideLines(userInfoLabel);
    // Must come before modelType changes, because releaseModel still needs the type of the model
    // on show.
    releaseModel();
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    // Runs before the early return, so that a wheel without a model gets the right layout too.
    fitAllRecords(wheel && wheel->sellsGift());
    if (!wheel || wheel->rid == 0) return;
    modelType = wheel->actorType;
    // The wheel's height is in thousandths of the unit the pose takes.
    const PreviewModel::Pose pose{.scale = wheel->scale, .height = wheel->height / 1000, .rotation = wheel->rotation};
    const Ref<Node>& spot = fields->modelPos;
    switch (modelType) {
        case TurnTableLogic::TURNTABLE_TYPE_RIDE: return model.showMount(wheel->rid, spot, pose);
        case TurnTableLogic::TURNTABLE_TYPE_WING: return model.showWing(wheel->rid, spot, pose);
        case TurnTableLogic::TURNTABLE_TYPE_PET: return model.showPet(wheel->rid, spot, pose);
        // Types without a preview of their own are shown by the script, so releaseModel finds no
        // entity and hands them back through the hook.
        default: initModel(wheel->actorType, wheel->rid, wheel->scale, spot->position()); return;
    }
}

void TurnTableWithoutViewDialog::onModelClick() {
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    if (!wheel || wheel->itemsArr.empty()) return;
    if (std::optional<RenderData> prize = WelfareSupport::rewardOf(wheel->itemsArr.front())) ItemTips::Show(*prize);
}

/// A wheel that sells no gift bag hides its box, and everyone's records take its place as well: the box, its ground
/// and the window of its list reach up to where the gift box's top stands, their bottoms staying where they are.
void TurnTableWithoutViewDialog::fitAllRecords(bool sellsGift) {
    // The gap shrinks by whatever was already stretched, so adding recordsStretch gives the full
    // distance again. From 100 and -60 the stretch is 160; a second call finds a gap of 0, gets
    // 160 once more and changes nothing.
    const float gap = fields->giftBox->node()->localPosition().y - fields->allBox->node()->localPosition().y;
    const float stretch = sellsGift ? 0 : gap + recordsStretch;
    const float change = stretch - recordsStretch;
    if (change == 0) return;
    recordsStretch = stretch;
    const Ref<Node> box = fields->allBox->node();
    box->setLocalPosition(box->localPosition() + Vec3(0, change, 0));
    fields->allBox->setHeight(fields->allBox->height() + static_cast<int>(change));
    if (const Ref<Node> ground = box->child(0); ground && ground->get<Sprite>()) {
        ground->get<Sprite>()->setHeight(ground->get<Sprite>()->height() + static_cast<int>(change));
        // The ground moves with its box. Half the change downwards makes up for growth on both
        // sides of its centre, so its bottom edge stays put.
        ground->setLocalPosition(ground->localPosition() - Vec3(0, change / 2, 0));
    }
    if (const Ref<Panel> panel = fields->allView->get<Panel>(); panel && panel->clipRegion()) {
        Rect window = *panel->clipRegion();
        // The window's top rises with the box; lowering its min edge by the same amount holds the
        // bottom still.
        window.min.y -= change;
        panel->setClipRegion(window);
    }
}

void TurnTableWithoutViewDialog::releaseModel() {
    if (model.entity()) {
        model.release();
    } else if (modelType != 0) {
        releaseModelHook(modelType);
    }
}

void TurnTableWithoutViewDialog::disposeExtra() {
    releaseModel();
    modelType = 0;
    // A leftover 160 on newly built nodes would make a wheel that sells gifts push its box 160
    // down.
    recordsStretch = 0;
    userInfoLabel.clear();
}

void TurnTableWithoutViewDialog::UpdateLuckyList(const std::vector<LuckyListInfo>& list, bool own) {
    if (!fields) return;
    if (own) return showLines(userInfoLabel, fields->gridUserInfo, list, true);
    showLines(allInfoLabel, fields->gridAllInfo, list, false);
}

}  // namespace jade
