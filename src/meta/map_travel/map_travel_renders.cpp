/*
 * Draws the disc and the fragment slots from values the page has set beforehand. Each Update
 * writes the widgets anew, so it can be repeated at will. A slot shows its progress twice, as a
 * ring of two half bars and as a fill moved up behind a clipping panel. The clipping mask is
 * loaded and counted by reference, and Reset gives it back together with the hand-in effect.
 */
#include "meta/map_travel/map_travel_panel.h"

#include "assets/textures/my_texture.h"
#include "assets/textures/texture_mgr.h"
#include "assets/textures/texture_slot.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/logic/item_logic.h"
#include "meta/map_travel/map_travel_logic.h"
#include "meta/map_travel/map_travel_tips.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/pointer_listener.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using namespace MapTravelStrings;

constexpr auto CLIP_MASK = "gem/circle_mask";
constexpr auto SUBMIT_EFFECT = "fx_ui_bsxiangqian";

}  // namespace

MapTravelCenterRender::MapTravelCenterRender(const Ref<Node>& disc)
    : displayObject(disc),
      imgLighting(disc->at("imgLighting")),
      txtPropName(disc->at<Label>("txtPropName")),
      txtPropValue(disc->at<Label>("txtPropValue")) {
    // Widget names count from 1: img1 and imgPipe1/imgFrame go to element 0.
    for (int k = 1; k <= MapTravelConst::ITEM_MAXCOUNT; ++k) {
        imgs.at(static_cast<size_t>(k - 1)) = disc->at<Sprite>("img" + std::to_string(k));
        goImgFrame.at(static_cast<size_t>(k - 1)) = disc->at("imgPipe" + std::to_string(k) + "/imgFrame");
    }
}

void MapTravelCenterRender::Update() {
    // Holds until the first slot that is not full; one short slot keeps the glow off.
    bool all = true;
    for (size_t k = 0; k < isFullTypes.size(); ++k) {
        imgs[k]->node()->setActive(isFullTypes[k]);
        goImgFrame[k]->setActive(isFullTypes[k]);
        all = all && isFullTypes[k];
    }
    imgLighting->setActive(all);
    txtPropName->setText(propName);
    txtPropValue->setText(toText(propValue));
}

MapTravelPropRender::MapTravelPropRender(const Ref<Node>& slot, int slotIndex, Callback<void(int)> onClick)
    : displayObject(slot),
      txtPropName(slot->at<Label>("imgPropNameBg/txtPropName")),
      collectProgress(slot->at("collectProgress")),
      pbLeftHalf(slot->at<ProgressBar>("collectProgress/leftHalfProgress")),
      pbRightHalf(slot->at<ProgressBar>("collectProgress/rightHalfProgress")),
      txtProgress(slot->at<Label>("collectProgress/txtProgress")),
      panelMask(slot->at<Panel>("mask")),
      goImgFrame(slot->at("mask/imgFrame")),
      callBackMTPropRenderClick(std::move(onClick)),
      index(slotIndex) {
    _frameHeight = static_cast<float>(goImgFrame->get<Widget>()->height());
    const Vec3 at = goImgFrame->localPosition();
    // Lowered by its own height, the fill starts below the mask: a height of 80 gives y = -80.
    goImgFrame->setLocalPosition({at.x, -_frameHeight, at.z});
    PointerListener::of(slot)->onClick.connect(this, [this] { callBackMTPropRenderClick(index); });
}

void MapTravelPropRender::Update() {
    // Requested before the early return below, since a full slot needs the round mask as well.
    TextureMgr::instance().Load({this, &MapTravelPropRender::onMaskLoaded}, CLIP_MASK, TEXTURE_TYPE::NORMAL);
    txtPropName->setText(propName);
    const Vec3 at = goImgFrame->localPosition();
    // A finished slot drops its ring and shows the fill at its top position, 0.
    if (curProgress == maxProgress) {
        collectProgress->setActive(false);
        goImgFrame->setLocalPosition({at.x, 0, at.z});
        return;
    }
    collectProgress->setActive(true);
    // Fractions of a ring whose halves each stand for half the maximum.
    const float half = static_cast<float>(maxProgress) * 0.5f;
    const float count = static_cast<float>(curProgress);
    const bool firstHalf = count <= half;
    // The left half fills first. With a maximum of 40, a count of 10 gives left 0.5 and right 0; a
    // count of 30 gives left 1 and right 0.5. A maximum of 0 must not be divided by.
    pbLeftHalf->setValue(half > 0 ? (firstHalf ? count / half : 1.0f) : 0.0f);
    pbRightHalf->setValue(half > 0 && !firstHalf ? (count - half) / half : 0.0f);
    txtProgress->setText(formatText("[72f256]{0}[-]/{1}", curProgress, maxProgress));
    const float filled = maxProgress > 0 ? count / static_cast<float>(maxProgress) : 0.0f;
    // 30 of 40 with a height of 80 gives 0.75 * 80 - 80 = -20, a quarter short of the top.
    goImgFrame->setLocalPosition({at.x, filled * _frameHeight - _frameHeight, at.z});
}

void MapTravelPropRender::onMaskLoaded(const Ref<MyTexture>& texture) {
    // A failed load leaves the mask already in use in place.
    if (!texture || texture->isLoadError) return;
    if (_mtClipTex && _mtClipTex != texture) _mtClipTex->Release();
    // Every redraw asks again, and a cached mask comes back with one more reference: one is held at a time.
    if (_mtClipTex == texture) texture->Release();
    _mtClipTex = texture;
    if (texture->texture()) panelMask->setClipTexture(texture->texture());
}

void MapTravelPropRender::PlaySubmitEffect() {
    // The previous effect goes first, so repeated hand-ins do not pile up effects on one slot.
    Effect::Release(_submitEffect.lock());
    const Ref<Effect> effect = Effect::Request(SUBMIT_EFFECT, true, false);
    effect->isUI = effect->isCoverUI = true;
    // Places the effect over this slot; flags and position are set before loading starts.
    effect->setPosition(CoreUI::GetCamera3DPosition(effect->position(), displayObject->position()));
    effect->doLoad();
    _submitEffect = effect;
}

void MapTravelPropRender::Reset() {
    // The member is emptied as the reference is released, so a second Reset cannot release it
    // twice. A later Update loads the mask again.
    if (_mtClipTex) std::exchange(_mtClipTex, nullptr)->Release();
    panelMask->setClipTexture(nullptr);
    Effect::Release(_submitEffect.lock());
}

}  // namespace jade
