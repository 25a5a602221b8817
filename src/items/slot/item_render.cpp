/*
 * Keeps a pool of item slots, binds each to its widgets and decides what a tap or a long press on
 * it does. Request hands out a slot with a live node, the caller places and fills it, and Release
 * gives it back; Reset undoes what the user of a slot changed, so that the next one starts clean.
 * A press starts a timer and a click follows the release, with a flag between them that stops one
 * gesture from opening two tips. Handlers on the slot and script hooks can each veto the tip.
 * ItemSlots wraps the same cycle for a group of slots.
 */
#include "items/slot/item_render.h"

#include <algorithm>
#include <limits>

#include "assets/data/common_tables.h"
#include "core/game_main.h"
#include "core/lua/lua_hook.h"
#include "core/pool/object_pool.h"
#include "items/model/item_info.h"
#include "items/slot/item_render_fields.h"
#include "items/tips/equip_tips.h"
#include "items/tips/item_tips.h"
#include "ui/controls/pools_ui.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

constexpr int POOL_SIZE = 500;
constexpr int LONG_PRESS_MS = 200;
/// A panel that scripts bring.
constexpr int YUAN_GOD_TIPS = 5360000;

ObjectPool<ItemRender> pool(POOL_SIZE);
const LuaHook luaClickHandler{"luaItemRenderClickHandler"};
const LuaHook luaPressHandler{"luaItemRenderPressHandler"};

// A hook that is not set permits; one that is set has to return something truthy.
bool allows(const LuaHook& hook, const Ref<ItemRender>& render) {
    return !hook || hook(render).truthy();
}

}  // namespace

// Builds the record of a reward. The amount is clamped to what the record's field holds: -5
// becomes 0 and 3,000,000,000 becomes 2,147,483,647. A virtual item gets a table row and an
// ordinary one an ItemInfo, while STATE_NONE_DATA gets neither.
RenderData ItemRender::awardOf(int typeID, int64_t amount) {
    const auto count = static_cast<int32_t>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
    RenderData record{.id = typeID, .amount = count, .isOnlyTips = true};
    if (VirtualitemUtils::IsSpecialID(typeID)) {
        record.data = VirtualitemUtils::GetVirtualitemData(typeID);
    } else if (typeID != RenderData::STATE_NONE_DATA) {
        record.info = ItemInfo::FromTypeID(typeID);
        record.info->amount = static_cast<uint32_t>(count);
    }
    return record;
}

ItemRender::ItemRender() = default;

ItemRender::~ItemRender() = default;

Ref<ItemRender> ItemRender::Request() {
    const Ref<ItemRender> render = pool.request();
    // A slot that was released late has lost its widgets with the panel that they were in.
    if (!render->displayObject_ || render->displayObject_->isDestroyed()) {
        // Raised just for the binding, so that setDisplayObject leaves the icon at its own size
        // instead of fitting it to the background.
        render->isUseIconSourceSize = true;
        render->setDisplayObject(PoolsUI::Instance->CloneGoItemRender());
        render->isUseIconSourceSize = false;
        render->setData({.id = RenderData::STATE_LOCKED});
    } else {
        // This path skips setDisplayObject, which otherwise connects the pointer.
        render->listenToPointer();
    }
    render->displayObject_->setActive(true);
    return render;
}

void ItemRender::Release(const Ref<ItemRender>& render) {
    if (!render) return;
    const PoolPushRet result = pool.release(render);
    if (result == PoolPushRet::STATUS_ERROR) logError("ItemRender对象池归还错误！");
    if (result == PoolPushRet::FULL) logError("ItemRender对象池已满，属性置null,未缓存");
}

std::string ItemRender::EffectCount() {
    return pool.EffectCount();
}

// Binds the slot to a node, or with null lets go of the node and its fields.
void ItemRender::setDisplayObject(const Ref<Node>& go) {
    displayObject_ = go;
    fields_ = go ? bindFields<ItemRenderFields>(go) : nullptr;
    if (!go) return;
    if (!isUseIconSourceSize) fields_->icon->setSize(fields_->imgBackground->size());
    // The width at scale 1, from which SetScale works. The layer offset starts at 0 because the
    // new node's depths are the base.
    amountWidth_ = fields_->txtAmount->width();
    addLayer_ = 0;
    ShowEffect(false);
    listenToPointer();
}

void ItemRender::setData(RenderData record) {
    data = std::move(record);
    Update();
}

void ItemRender::SetParent(const Ref<Node>& parent) {
    if (!displayObject_) return;
    displayObject_->setParent(parent);
    // The whole subtree takes the parent's layer, so that the slot is drawn with the panel it now
    // belongs to.
    if (parent) displayObject_->setLayerRecursively(parent->layer());
}

void ItemRender::SetPosition(float x, float y) {
    if (displayObject_) displayObject_->setLocalPosition({x, y, displayObject_->localPosition().z});
}

// Scales the slot but keeps the amount's digits at their size. At 0.8 the label is scaled by 1.25,
// which cancels out, and a width of 100 becomes 80 to fit the smaller slot. The width is worked
// out from the stored one, so repeated calls do not add up.
void ItemRender::SetScale(float scale) {
    if (!displayObject_ || scale <= 0) return;
    displayObject_->setLocalScale(Vec3(scale));
    fields_->txtAmount->node()->setLocalScale(Vec3(std::round(100 / scale) / 100));
    fields_->txtAmount->setWidth(static_cast<int>(std::lround(static_cast<float>(amountWidth_) * scale)));
}

void ItemRender::AddBaseLayers(int offset) {
    if (!displayObject_ || offset == 0) return;
    for (const Ref<Widget>& widget : displayObject_->getAllInChildren<Widget>()) {
        widget->setDepth(widget->depth() + offset);
    }
    // The sum lets Reset take back all shifts at once: after 20 and 5 it shifts by -25, which also
    // returns the sum to 0.
    addLayer_ += offset;
}

void ItemRender::ShowEffect(bool shown) {
    if (fields_ && fields_->effect) fields_->effect->node()->setActive(shown);
}

void ItemRender::SetEffectWidth(int width) {
    if (width <= 0 || !fields_ || !fields_->effect) return;
    if (const Ref<Widget> glow = fields_->effect->node()->get<Widget>()) glow->setSize(width, width);
}

bool ItemRender::isShowUpTag() const {
    return fields_ && fields_->iconUp->activeSelf();
}

void ItemRender::setShowUpTag(bool shown) {
    if (fields_) fields_->iconUp->setActive(shown);
}

void ItemRender::setSelected(bool selected) {
    if (fields_ && fields_->imgSelected) fields_->imgSelected->setActive(selected);
}

// The copy is made outside the pool and hangs beside the source. It takes over the look of the
// widgets, but not `data` or the handlers.
Ref<ItemRender> ItemRender::Clone() const {
    const Ref<ItemRender> copy = make<ItemRender>();
    copy->setDisplayObject(displayObject_->clone(displayObject_->parent()));
    copy->displayObject_->setLocalScale(Vec3(1));
    return copy;
}

void ItemRender::Reset() {
    luaOnClick = luaOnPress = nullptr;
    clickHandler.reset();
    isTipsShowing_ = isUseIconSourceSize = isShowPhase = false;
    isShowAmount = canLongPress = true;
    showTipsTimer_.clear();
    setData({});
    // The handlers, flags and data are cleared even when the node is gone; what follows needs live
    // widgets.
    if (!displayObject_ || displayObject_->isDestroyed()) return;

    SetEffectWidth(DEFALUT_EFFECT_WIDTH);
    SetScale(1);
    AddBaseLayers(-addLayer_);
    fields_->icon->setGray(false);
    displayObject_->setActive(false);
    // The pool's root may no longer exist, in which case the node is left without a parent.
    displayObject_->setParent(PoolsUI::Instance ? Ref<Node>(PoolsUI::Instance->traItemRenderPool) : nullptr);
    // Comes after the change of parent, so that the transform is cleared relative to the new one.
    displayObject_->resetLocalTransform();
}

void ItemRender::Dispose() {
    if (!displayObject_) return;
    // Reset has to come first, as it still works on the node that is then destroyed.
    Reset();
    displayObject_->destroy();
    setDisplayObject(nullptr);
    retire();
}

void ItemRender::listenToPointer() {
    const Ref<PointerListener> pointer = PointerListener::of(displayObject_);
    pointer->onClick.connect(this, &ItemRender::onClick);
    pointer->onPress.connect(this, &ItemRender::onPress);
    // Dragging a list by one of its slots is no long press, so the pending tip is dropped.
    pointer->onDragStart.connect(this, [this] { showTipsTimer_.clear(); });
}

void ItemRender::onPress(bool down) {
    // A release within LONG_PRESS_MS cancels the timer, which leaves the gesture to onClick.
    if (!down) return showTipsTimer_.clear();
    // A long press whose release was no click must not swallow this one's.
    isTipsShowing_ = false;
    if (canLongPress) showTipsTimer_.setTimeout({this, &ItemRender::onLongPress}, LONG_PRESS_MS);
}

void ItemRender::onLongPress() {
    // Set before the checks, so the click that ends a long press is swallowed even if the slot is
    // empty or a handler refused the tip.
    isTipsShowing_ = true;
    if (!holdsItem()) return;
    data.isCircleColorBg = false;
    if (luaOnPress && !luaOnPress->call(this).truthy()) return;
    if (allows(luaPressHandler, this)) showTips();
}

void ItemRender::onClick() {
    // Reads the flag and clears it in one step, so that just one click is swallowed.
    if (std::exchange(isTipsShowing_, false)) return;
    // A script handler on the slot takes the place of clickHandler. With either, a false result
    // means that the click has been dealt with, and true lets the tip open.
    if (luaOnClick ? !luaOnClick->call(this).truthy() : clickHandler && !clickHandler(this)) return;
    // The shared hook is asked before the check for an item, so scripts hear of clicks on empty
    // slots too; a long press checks for the item first.
    if (!allows(luaClickHandler, this) || !holdsItem()) return;
    data.isCircleColorBg = false;
    if (data.info && data.info->isYuanGod()) {
        DialogUtils::OpenPanel(YUAN_GOD_TIPS, GameMain::GameDialogUI, nullptr, Value::list(data, true));
    } else {
        showTips();
    }
}

void ItemRender::showTips() {
    // A slot of an open tip opens another over it: both are the tips of the window that opened the first.
    if (!ItemTips::opened() && !EquipTips::opened()) ItemTips::opener = displayObject();
    data.info&& data.info->IsUserEquip() ? EquipTips::ShowEquipTips(data) : ItemTips::Show(data);
}

// Does not arrange the parent, so a caller who adds slots one by one has to do that; show does it
// once at the end.
Ref<ItemRender> ItemSlots::add(const Ref<Node>& parent, RenderData record, float scale) {
    const Ref<ItemRender> slot = slots_.emplace_back(ItemRender::Request());
    slot->SetParent(parent);
    slot->SetScale(scale);
    slot->setData(std::move(record));
    return slot;
}

void ItemSlots::show(const Ref<Node>& parent, std::span<const RenderData> records, float scale) {
    // The former slots go back first, so the pool can hand them out again for the new records.
    clear();
    for (const RenderData& record : records) add(parent, record, scale);
    if (const Ref<Arranger> arranger = parent->get<Arranger>()) arranger->Reposition();
}

void ItemSlots::clear() {
    // The list is emptied before the first release, so anything that a release sets off finds no
    // slot here that is already given back.
    for (const Ref<ItemRender>& slot : std::exchange(slots_, {})) ItemRender::Release(slot);
}

}  // namespace jade
