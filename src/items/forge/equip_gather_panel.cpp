/*
 * Shows the hero's worn pieces in a grid, zooms the slot given to ShowFor, then shrinks the window
 * away and closes it. onOpened creates the slots, places the window and starts the timer for fly,
 * which in turn starts the timer for Close: 2000 ms and then 600 ms. equips_ is indexed by worn
 * position, not by grid cell. Tweens, timers, slots and the effect are given up in onClosed.
 */
#include "items/forge/equip_gather_panel.h"

#include "core/constants/game_fun_id.h"
#include "core/game_config.h"
#include "items/logic/item_logic.h"
#include "scene/effects/effect.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/tween/tween.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr float CELL_SCALE = 0.8f;
constexpr float ZOOMED = 2;
constexpr float ZOOM_SECONDS = 0.5f;
constexpr int CELL_LAYERS = 10;
constexpr int FLY_AFTER_MS = 2000;
constexpr float FLY_SECONDS = 0.5f;
constexpr float FLOWN_SCALE = 0.1f;
// Longer than the half second of the flight, so both tweens can finish before the window closes.
constexpr int CLOSE_AFTER_MS = 600;
constexpr int EFFECT_AGAIN_MS = 30;
/// From the bottom of the screen to the window's centre, and from the top right to where it flies.
constexpr int RISE = 270;
constexpr int END_FROM_RIGHT = 220, END_FROM_TOP = 510;
constexpr float EFFECT_NUDGE = 0.1f;

}  // namespace

// Positions outside 1 to ITEMPOSITION_WEAPON are ignored, as are calls while this window or the
// PACAKGE_BASE dialog is open. Open carries the position to onOpened as data.
void EquipGatherPanel::ShowFor(uint32_t position) {
    if (position < 1 || position > ItemLogic::ITEMPOSITION_WEAPON || opened()) return;
    if (GameMain::playerInfo->level() > SHOWN_UP_TO_LEVEL || UIMgr::GetOpenedDialog(GameFunID::PACAKGE_BASE)) return;
    instance()->Open(position);
}

void EquipGatherPanel::init() {
    isNeedAtlas = true;
    disposesOnClose = true;
    parentLayer = GAME_UILAYER::GameMessageUI;
    parent = GameMain::GameMessageUI;
}

Ref<ItemRender> EquipGatherPanel::slotAt(uint32_t position) const {
    return position < equips_.size() ? equips_[position] : nullptr;
}

void EquipGatherPanel::onOpened() {
    std::array<uint32_t, 13> positionOfCell{};
    // Turns GRID_CELL_OF round: its entry 12 is 1, so cell 1 gets position 12, and cell 7 gets
    // position 1.
    for (uint32_t position = 1; position < GRID_CELL_OF.size(); ++position)
        positionOfCell[GRID_CELL_OF[position]] = position;
    for (uint32_t cell = 1; cell <= ItemLogic::ITEMPOSITION_WEAPON; ++cell) {
        const uint32_t position = positionOfCell[cell];
        const Ref<ItemRender> slot = equips_[position] = ItemRender::Request();
        slot->SetParent(fields->equips->node());
        slot->SetScale(CELL_SCALE);
        slot->AddBaseLayers(CELL_LAYERS);
        slot->data.equipPlaceIndex = position;
    }
    fields->equips->Reposition();

    // Half the screen in interface units. At 1920 by 1080 pixels and a scale of 1 the halves are
    // 960 and 540, so endPos_ becomes x 740, y -30.
    const float halfHeight = static_cast<float>(GameConfig::PIXEL_HEIGHT / 2) / GameConfig::REAL_UI_SCALE;
    const float halfWidth = static_cast<float>(GameConfig::PIXEL_WIDTH / 2) / GameConfig::REAL_UI_SCALE;
    const Vec3 at = displayObject->localPosition();
    displayObject->setLocalPosition(
        {static_cast<float>(-(width / 2)), RISE - halfHeight + static_cast<float>(height / 2), at.z});
    displayObject->setLocalScale(Vec3(1));
    displayObject->setActive(true);
    endPos_ = {halfWidth - END_FROM_RIGHT, END_FROM_TOP - halfHeight, at.z};
    // It goes in any case, even when the worn set is not known yet, as just after a relogin.
    planeMoveTimer_.setTimeout({this, &EquipGatherPanel::fly}, FLY_AFTER_MS);

    // Without the worn set the slots stay empty and nothing is zoomed.
    if (!ItemLogic::instance->equipedItem.contains(GameMain::heroId())) return;
    for (uint32_t position = 1; position <= ItemLogic::ITEMPOSITION_WEAPON; ++position) {
        const Ref<ItemInfo> piece = ItemLogic::instance->wornAt(position);
        equips_[position]->setData({.id = piece ? piece->itemTypeId() : RenderData::STATE_NONE_DATA,
                                    .info = piece,
                                    .isOnlyTips = true,
                                    .equipPlaceIndex = position});
    }
    // Data that is no integer gives 0, and 0 skips the zoom.
    if (const auto position = data.isInteger() ? data.as<uint32_t>() : 0) highlight(position);
}

void EquipGatherPanel::highlight(uint32_t position) {
    const Ref<ItemRender> slot = slotAt(position);
    if (!slot) return;
    const Ref<Node> cell = slot->displayObject();
    // Starts at 2 and shrinks to the 0.8 that the other slots have.
    cell->setLocalScale(Vec3(ZOOMED));
    scaleTweener_ = Tween::scale(cell, Vec3(CELL_SCALE), ZOOM_SECONDS);
    const float nudge = EFFECT_NUDGE * GameConfig::REAL_UI_ACTOR_SCALE;
    effectObjectpos_ = cell->position() + Vec3(nudge, -nudge, 0);
    const Ref<Effect> effect = Effect::Request(EFFECT);
    effect->isUI = effect->isCoverUI = true;
    effect->parent = GameMain::RootUIActor;
    effect->AddListener(EntityEvent::MESH_READY,
                        {this, [this] {
                             // The effect is placed once before loading and again 30 ms after its
                             // mesh is ready.
                             delayEffectTimer_.setTimeout({this, &EquipGatherPanel::placeEffect}, EFFECT_AGAIN_MS);
                         }});
    effect_ = effect;
    placeEffect();
    effect->doLoad();
}

void EquipGatherPanel::placeEffect() {
    if (effect_) effect_->setPosition(GetCamera3DPosition(effect_->position(), effectObjectpos_));
}

void EquipGatherPanel::fly() {
    tweener2_ = Tween::scale(displayObject, Vec3(FLOWN_SCALE), FLY_SECONDS)->ease(Ease::Linear);
    tweener_ = Tween::move(displayObject, endPos_, FLY_SECONDS)->ease(Ease::Linear);
    planeCloseTimer_.setTimeout({this, &EquipGatherPanel::Close}, CLOSE_AFTER_MS);
}

void EquipGatherPanel::onClosed() {
    Effect::Release(effect_);
    // The zoom tween works on a slot's node, so it is killed before the slots are handed back. A
    // handle is empty if its tween was never started, as when the window closes before fly.
    for (Handle<Tween>* tween : {&scaleTweener_, &tweener2_, &tweener_}) {
        if (*tween) (*tween)->kill();
    }
    planeMoveTimer_.clear();
    planeCloseTimer_.clear();
    delayEffectTimer_.clear();
    for (Ref<ItemRender>& slot : equips_) {
        if (slot) ItemRender::Release(std::exchange(slot, nullptr));
    }
}

}  // namespace jade
