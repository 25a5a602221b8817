/*
 * Chooses items on the ground and asks the server for them, walking the hero there first when they
 * are out of reach. `PickUpAllMapItem` filters candidates through `checkItemCanPick` and hands
 * them to `PickUpMapItem`, which may still refuse for reasons of its own. Every pick ends in
 * `pickUpNow`, either directly or from a range trigger on arrival. That last step works from the
 * item's id, because the item may be gone by then.
 */
#include "quests/pickup/drop_item_logic.h"

#include "combat/auto/hook_logic.h"
#include "combat/status/status_logic.h"
#include "core/constants/system_strings.h"
#include "core/lua/lua_hook.h"
#include "core/map/point2d_utils.h"
#include "engine/scene/node.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "net/messages/msg_action.h"
#include "scene/effects/path_move_effect.h"
#include "social/messages/message_logic.h"
#include "world/actors/map_item.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/walk/walk_logic.h"

namespace jade::DropItemLogic {
namespace {

constexpr int FULL_SCENE_RANGE = HookLogic::AUTO_PICK_FULL_SCENE_RANGE;
/// The hero picks from this many nodes away.
constexpr int REACH = 4;
constexpr int MAX_PICKS_AT_ONCE = 2;
/// From this level on, what others have left lying is picked too.
constexpr int PICKS_ALL_LEVEL = 40;

/// The item types that go into the scripts' own bag.
constexpr int FIRST_YUAN_GOD_TYPE = 20210000;
// The range is half open: 20210000 to 20249999 belong to it, 20250000 does not.
constexpr int YUAN_GOD_TYPES = 40000;

constexpr auto FLY_IN_EFFECT = "fx_daojushiqu";
/// How far the effect swings out, backwards and upwards.
constexpr float FLY_IN_SWING = 6;
constexpr float FLY_IN_SCALE = 2;
constexpr int FLY_IN_LINGER_MS = 200;
/// Hidden until it has moved, so that its trail does not start where the pool kept it.
constexpr int FLY_IN_SHOW_DELAY_MS = 30;

bool isMoney(const MapItem& item) {
    return item.typeID == ItemConst::MONSTERTYPE_MAP_MONEY;
}

// Money takes no slot, so it skips the checks of the bag.
bool needsRoom(const MapItem& item) {
    return item.typeID == ItemConst::MONSTERTYPE_MAP_ITEM;
}

bool isWithin(const MapItem& item, int range) {
    return Point2DUtils::IsInRangeNode(GameMain::player->nodeX, GameMain::player->nodeY, item.nodeX, item.nodeY, range);
}

/// Null when the hero may take it.
const char* refusalOf(const MapItem& item, bool isAutoPick) {
    // The first reason that applies is the one shown. The bag comes last and is asked about this
    // very item type, where `checkItemCanPick` just looks for one free slot.
    if (!item.IsSelfItem()) return SystemStrings::PICK_UP[0];
    if (StatusLogic::heroHas(StatusCellInfo::STATUS_CRUISE)) return SystemStrings::PICK_UP[1];
    if (isAutoPick && !ItemUtils::CanAutoPick(item.itemTypeID)) return SystemStrings::PICK_UP[2];
    if (needsRoom(item) && !ItemLogic::instance->CheckItemCanPutInPackage(item.itemTypeID, 1, false)) {
        return SystemStrings::PICK_UP[3];
    }
    return nullptr;
}

void playPathEffect(Vec3 start) {
    const Ref<Node> spot = GameMain::player->GetSpot(SpotName::SPOT_EFFECT_HURT);
    const Vec3 target = spot ? spot->position() : GameMain::player->position();
    // Normalizing a zero vector would give invalid numbers, so an item lying exactly at the target
    // gets no backward swing.
    const Vec3 toHero = target == start ? Vec3(0) : glm::normalize(target - start);

    const Ref<PathMoveEffect> effect = PathMoveEffect::Request(true);
    effect->resourceID = FLY_IN_EFFECT;
    effect->setPosition(start);
    effect->setActive(false);
    // From (0, 0, 0) to a target at (10, 0, 0) the points are the start, (-6, 0, 0), (0, 6, 0) and
    // the target.
    effect->Init({start, start - FLY_IN_SWING * toHero, start + Vec3(0, FLY_IN_SWING, 0), target}, FLY_IN_LINGER_MS,
                 spot);
    effect->setScale(FLY_IN_SCALE);
    // A plain pointer is captured, since the effect itself holds this listener and a reference
    // would make it keep itself alive.
    const auto showSoon = [effect = effect.get()] {
        GameMain::timerMgr->setTimeout({effect, [effect] { effect->setActive(true); }}, FLY_IN_SHOW_DELAY_MS);
    };
    effect->AddListener(EntityEvent::MESH_READY, {effect, showSoon});
    effect->doLoad();
    effect->Play();
}

bool pickAutomatically(int range) {
    const bool takesAll = GameMain::playerInfo->level() >= PICKS_ALL_LEVEL;
    int picks = 0;
    for (const Ref<MapItem>& item : actorsOf(MapLogic::instance->GetAllMapItem())) {
        if ((!takesAll && item->ownerID != GameMain::heroId()) || !checkItemCanPick(item, range, true)) continue;
        PickUpMapItem(item, range, true, true);
        // A hero on the move ends the round, as a second pick could send him elsewhere. Two items
        // within reach are both asked for and the result is false; one that needs a walk gives
        // true.
        if (GameMain::player->isMoving()) return true;
        if (++picks == MAX_PICKS_AT_ONCE) break;
    }
    return false;
}

void pickNearest(int range) {
    const RolePlayer& hero = *GameMain::player;
    Ref<MapItem> nearest;
    int best = 0;
    for (const Ref<MapItem>& item : actorsOf(MapLogic::instance->GetAllMapItem())) {
        if (!checkItemCanPick(item, range, false)) continue;
        const int distance =
            static_cast<int>(Point2DUtils::getDistance(hero.nodeX, hero.nodeY, item->nodeX, item->nodeY));
        // Distances are cut to whole numbers and a tie keeps the earlier item. `best` means
        // nothing until `nearest` is set.
        if (nearest && distance >= best) continue;
        nearest = item;
        best = distance;
    }
    // The pick counts as automatic and shows no tips: a refusal here passes silently, and types
    // barred from automatic picking are left lying.
    if (nearest) PickUpMapItem(nearest, range, false, true);
}

}  // namespace

bool PickUpAllMapItem(int range, bool autoPick) {
    if (!GameMain::isLoginOK || !GameMain::player) return false;
    if (autoPick) return pickAutomatically(range);
    pickNearest(range);
    // False even if the hero has set off; the result speaks of automatic picking alone.
    return false;
}

bool checkItemCanPick(const Ref<MapItem>& item, int range, bool autoPick) {
    if (!item || !item->CanDirectPick()) return false;
    // Money passes at any distance, and so does everything when the range covers the full scene.
    if (range > FULL_SCENE_RANGE && !isMoney(*item) && !isWithin(*item, range)) return false;
    if (needsRoom(*item) && !ItemLogic::instance->CheckPackageCount(1)) return false;

    static const LuaHook checkYuanGodPackageIsFull{"checkYuanGodPackageIsFull"};
    const int offset = item->itemTypeID - FIRST_YUAN_GOD_TYPE;
    // The script is asked just for its own types, and a full bag there rules the item out.
    if (offset >= 0 && offset < YUAN_GOD_TYPES && checkYuanGodPackageIsFull.ask(false)) return false;
    return HookLogic::CheckMapItem(item, autoPick);
}

void PickUpMapItem(const Ref<MapItem>& item, int range, bool showTips, bool isAutoPick) {
    if (const char* refusal = refusalOf(*item, isAutoPick)) {
        if (showTips) MessageLogic::ShowErrorMessage(refusal);
        return;
    }
    // The item must not be null here. Money, a full-scene range or an item at most 4 nodes away
    // needs no walk.
    if (isMoney(*item) || range == FULL_SCENE_RANGE || isWithin(*item, REACH)) return pickUpNow(item->id);
    // The refusal is not checked again on arrival. The trigger is set before the walk starts.
    GameMain::player->rangeTrigger(unowned([itemID = item->id] { pickUpNow(itemID); }), REACH, item->nodeX,
                                   item->nodeY);
    WalkLogic::instance->runPlayerTo(item->nodeX, item->nodeY);
}

void pickUpNow(uint64_t itemID) {
    const Ref<Entity> item = MapLogic::instance->getActor(itemID);
    if (!item) return;
    MsgAction::PickUpMap(itemID);
    // The effect plays as soon as the request is sent, without waiting for the reply.
    playPathEffect(item->GetMesh()->position());
}

}  // namespace jade::DropItemLogic
