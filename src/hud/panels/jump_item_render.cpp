/*
 * Shows gains as item slots that fly to the bag button. Request queues a gain and starts the
 * timer, and each tick launches the oldest one: a slot is set up at the launch point, then moved
 * and shrunk by two tweens. When it lands, it is restored and released. The timer stops itself at
 * a tick that finds the queue empty.
 */
#include "hud/panels/jump_item_render.h"

#include "hud/main/world_logic.h"
#include "hud/panels/main_bottom_right_panel.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/hit_area.h"
#include "widgets/panel.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

// Counts those in the queue; slots already in flight are not among them.
constexpr size_t MAX_WAITING = 10;
constexpr int LAUNCH_PERIOD = 300;
constexpr Vec2 LAUNCH_POINT{0, -200};
constexpr float LAUNCH_SCALE = 0.8f;
constexpr float ARRIVAL_SCALE = 0.6f;
constexpr float FLIGHT_SECONDS = 1.1f;

/// Where the flights are drawn: on the message layer, in a panel of their own.
Ref<Node> airspace() {
    // The panel is made at the first flight and found by its name from then on.
    if (const Ref<Node> known = GameMain::GameMessageUI->find("JumpItems")) return known;
    const Ref<Node> node = Node::create("JumpItems", GameMain::GameMessageUI);
    node->add<Panel>()->setDepth(UIMgr::GetParentLayer(GAME_UILAYER::GameMessageUI));
    return node;
}

void setTappable(const ItemRender& slot, bool isTappable) {
    for (const Ref<HitArea>& area : slot.displayObject()->getAllInChildren<HitArea>()) area->setEnabled(isTappable);
}

}  // namespace

void JumpItemRender::Request(const Ref<ItemInfo>& item, int num) {
    // The flight's target belongs to the bottom right panel, so without that panel a gain is
    // dropped and not kept for later.
    if (earnedItems.size() >= MAX_WAITING || !isOpen(WorldLogic::bottomRightPanel)) return;
    earnedItems.push_back({item->itemTypeId(), num});
    // A timer that is already running must not be restarted, or a quick row of gains would keep
    // putting off the next launch.
    if (!launchTimer.pending()) launchTimer.setInterval(unowned(&launchNext), LAUNCH_PERIOD);
}

void JumpItemRender::launchNext() {
    // This clear is what lets the next Request start the timer again.
    if (earnedItems.empty()) return launchTimer.clear();
    const Gain gain = earnedItems.front();
    earnedItems.pop_front();
    playMoveAnime(createItemRender(gain));
}

Ref<ItemRender> JumpItemRender::createItemRender(const Gain& gain) {
    const Ref<ItemRender> slot = ItemRender::Request();
    // A slot in flight must not catch taps meant for what lies under it.
    setTappable(*slot, false);
    slot->SetParent(airspace());
    slot->SetPosition(LAUNCH_POINT.x, LAUNCH_POINT.y);
    slot->setData({.id = gain.typeID, .amount = gain.amount, .isOnlyTips = true, .isCheckProMask = false});
    if (const Ref<Node> ban = slot->displayObject()->findDescendant("banUseObject")) ban->setActive(false);
    return slot;
}

void JumpItemRender::playMoveAnime(const Ref<ItemRender>& slot) {
    const Ref<Node>& node = slot->displayObject();
    node->setLocalScale(Vec3(LAUNCH_SCALE));
    // The target is read once, at the launch. Both tweens last equally long, so the end of the
    // scaling is the end of the flight too.
    Tween::move(node, {WorldLogic::bottomRightPanel->btnPackagePos, 0}, FLIGHT_SECONDS)->ease(Ease::InQuad);
    // The flight is all that holds the slot.
    Tween::scale(node, Vec3(ARRIVAL_SCALE), FLIGHT_SECONDS)->onComplete(unowned([slot] { animePlayEnd(slot); }));
}

void JumpItemRender::animePlayEnd(const Ref<ItemRender>& slot) {
    // Scale and taps are put back before the release, since a later Request for a slot may hand
    // out this one, which would then be small and deaf to taps.
    slot->displayObject()->setLocalScale(Vec3(1));
    setTappable(*slot, true);
    ItemRender::Release(slot);
}

}  // namespace jade
