/*
 * Runs one material slot of the combine panel: it holds the item's picture, the tick mark and the
 * lock that decides whether a tap counts. The panel clones slots from a template, gives each an
 * item render and a handler, and then steers them through isClick and isShowCheck. A tap flips the
 * tick first and then reports the new state to the panel.
 */
#include "meta/fashion/fashion_dress_combine_panel.h"

#include <cmath>

#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "scene/effects/effect.h"
#include "ui/boxes/message_box.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tween.h"

namespace jade {

void FashionDressCombineMaterialsRender::InitFields(const Ref<Node>& slot) {
    displayObject = slot;
    iconCheck = slot->find("iconCheck");
    isClick = true;
    isShowCheck = false;
}

// Copies only the node. The new slot starts unticked and unlocked, without item or handler, so the
// caller has to set both.
Ref<FashionDressCombineMaterialsRender> FashionDressCombineMaterialsRender::Clone() const {
    const Ref<Node> copy = displayObject->clone(displayObject->parent());
    copy->setLocalScale(Vec3(1));
    const Ref<FashionDressCombineMaterialsRender> slot = make<FashionDressCombineMaterialsRender>();
    slot->InitFields(copy);
    return slot;
}

void FashionDressCombineMaterialsRender::setItemRender(const Ref<ItemRender>& render) {
    itemRender = render;
    UpdateMaterialsRender();
    PointerListener::of(displayObject)->onClick.connect(this, &FashionDressCombineMaterialsRender::onClickMaterials);
    // The slot's own tap ticks it; the item's tip stays for the candidates.
    render->clickHandler = {this, [this](const Ref<ItemRender>&) {
                                onClickMaterials();
                                return false;
                            }};
}

void FashionDressCombineMaterialsRender::UpdateMaterialsRender() {
    // A template that never got an item render passes through here untouched.
    if (!itemRender) return;
    itemRender->Update();
    if (iconCheck) iconCheck->setActive(isShowCheck);
}

void FashionDressCombineMaterialsRender::onClickMaterials() {
    // A locked slot, or one that shows no item, ignores the tap, so the panel's count of ticks is
    // not disturbed.
    if (!isClick || !itemRender || itemRender->data.id == RenderData::STATE_NONE_DATA) return;
    isShowCheck = !isShowCheck;
    if (iconCheck) iconCheck->setActive(isShowCheck);
    callBackMatItemClick(isShowCheck, itemRender->data.info);
}

void FashionDressCombineMaterialsRender::SetPosition(float x, float y) {
    displayObject->setLocalPosition({x, y, displayObject->localPosition().z});
}

// The item render goes back through its own Release before the reference is dropped. Clearing the
// handler also ends the slot's tie to the panel.
void FashionDressCombineMaterialsRender::Release() {
    if (itemRender) ItemRender::Release(itemRender);
    itemRender = nullptr;
    iconCheck = nullptr;
    displayObject = nullptr;
    callBackMatItemClick = nullptr;
}

}  // namespace jade
