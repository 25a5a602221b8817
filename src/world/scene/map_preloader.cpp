/*
 * Warms the caches for a map before it is shown. prepare() must run first: it opens a new round,
 * picks the skill effects and counts the entries, and startPrevLoadAssets() then requests them all
 * under one timeout. Each entry carries a finisher that lowers the shared count when it loads,
 * fails or turns out to have nothing to load. The last finisher or the timeout, whichever comes
 * first, leads to onPrevLoadComplete(), which hands control back to the caller.
 */
#include "world/scene/map_preloader.h"
#include "growth/god_weapons/god_weapon_utils.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_mgr.h"
#include "combat/skills/skill_utils.h"
#include "core/d.h"
#include "core/map/map_const.h"
#include "engine/scene/node.h"
#include "scene/effects/effect.h"
#include "scene/effects/link_effect.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/gear/god_weapon.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_monster.h"
#include "world/actors/role_npc.h"
#include "world/map/map_utils.h"
#include "world/scene/map_action_points.h"

namespace jade {
namespace {

using namespace MonsterUtils;

/// The "sort" of a preload row.
enum PreloadSort { NPC = 1, MONSTER, EFFECT, GOD_WEAPON, TEXTURE };

constexpr int TIME_OUT_MS = 5000;
constexpr int PROFESSIONS = 4;
/// The first map's showcase draws this many bolts at once.
constexpr int SHOWCASE_BOLTS = 7;

std::string localTime() {
    return DateTime::now().format("yyyy-MM-dd HH:mm:ss");
}

// Text that is not a number is looked up as id 0. A null result tells the caller that there is
// nothing to load.
Ref<Entity> requestNPC(const std::string& typeID) {
    const Ref<Row> data = getNPCData(tryParseNumber<uint64_t>(typeID).value_or(0));
    if (!data) return nullptr;
    const Ref<RoleNPC> npc = RoleNPC::Request();
    npc->resourceID = MyJson::GetString(data, "rid");
    return npc;
}

Ref<Entity> requestMonster(const std::string& typeID) {
    const Ref<Row> data = getMonsterData(tryParseNumber<uint32_t>(typeID).value_or(0));
    const int sort = MyJson::GetInt(data, "sort");
    // Monsters of these two sorts are not preloaded; their entry counts as finished at once.
    if (!data || sort == MONSTERSORT_GATHER || sort == MONSTERSORT_MONEY) return nullptr;
    const Ref<RoleMonster> monster = RoleMonster::Request();
    monster->isEffectMonster =
        sort == MONSTERSORT_TOTEM || sort == MONSTERSORT_EFFECT || sort == MONSTERSORT_AUSPISIOUS;
    // Monsters that are drawn as an effect name their resource in another column than those with a
    // model.
    monster->resourceID = MyJson::GetString(data, monster->isEffectMonster ? "effectid" : "rid");
    return monster;
}

Ref<Entity> requestGodWeapon(const std::string& typeID) {
    const Ref<Row> data = GodWeaponUtils::GetGodWeaponData(tryParseNumber<uint32_t>(typeID).value_or(0));
    if (!data) return nullptr;
    const Ref<GodWeapon> godWeapon = GodWeapon::Request(MyJson::GetString(data, "rid"));
    godWeapon->typeID = MyJson::GetUInt(data, "id");
    return godWeapon;
}

}  // namespace

// Raising round_ makes the finishers of an earlier preload ineffective, and clearing the timer
// keeps its timeout from ending this one. The count covers both lists: 3 table rows and 10 role
// effects make 13.
void MapPreloader::prepare(int64_t mapID, bool isNeedPrevLoadRoleEffect) {
    mapID_ = mapID;
    ++round_;
    prevLoadTimeOut_.clear();
    prevLoadRoleEffectList_.clear();
    if (isNeedPrevLoadRoleEffect || isNeedLoadOtherRoleEffects) prevLoadRoleEffectList_ = getPrevLoadRoleEffects();
    needLoadPrevAssetCount_ =
        static_cast<int>(MapUtils::GetMapPreloadAssets(mapID).size() + prevLoadRoleEffectList_.size());
}

std::vector<std::string> MapPreloader::getPrevLoadRoleEffects() {
    const int own = static_cast<int>(GameMain::playerInfo->profession);
    const bool isFirstMap = mapID_ == GameMapConst::FIRST_MAPID;
    // Reads the old flag and sets the new one in a single step. For a hero of profession 2, the
    // first map loads the effects of 2 and leaves the flag true; the next map then loads 1, 3 and
    // 4 and clears it. Had the first map not come before, the flag would be false and all four
    // would be loaded.
    const bool hasOwn = std::exchange(isNeedLoadOtherRoleEffects, isFirstMap);
    if (isFirstMap) return getRoleEffectsBy(own);

    std::vector<std::string> names;
    for (int profession = 1; profession <= PROFESSIONS; ++profession) {
        if (profession == own && hasOwn) continue;
        for (std::string& name : getRoleEffectsBy(profession)) names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> MapPreloader::getRoleEffectsBy(int profIndex) {
    constexpr int TYPES_A_PROFESSION = 100, SKILLS = 8;
    std::vector<std::string> names;
    for (int skill = 1; skill <= SKILLS; ++skill) {
        // The id joins profession and skill: profession 3 with skill 5 looks up 305. Each row
        // gives up to three names, so a profession yields at most 24, and repeated names are kept.
        const Ref<Row> data = SkillUtils::GetSkillEffectData(profIndex * TYPES_A_PROFESSION + skill);
        for (const char* column : {"effect", "hurteffect", "pointeffect"}) {
            if (std::string name = MyJson::GetString(data, column); Effect::isEffectID(name)) names.push_back(name);
        }
    }
    return names;
}

void MapPreloader::startPrevLoadAssets(Action onComplete) {
    // With nothing to wait for, the caller goes on at once and no timer is started.
    if (needLoadPrevAssetCount_ < 1) return onComplete();
    // Stored before any request, because an entry with nothing to load runs its finisher inside
    // the loops below.
    onComplete_ = std::move(onComplete);
    reportMapActionPoint(ReportPlayerActionPointUtils::PLAYER_ACTION_POINT__ENTER_MAP_PREV_ASSET_LOAD_START,
                         formatText("mapid{0}-prevLoadCount{1}", mapID_, needLoadPrevAssetCount_));
    const auto giveUp = [this] {
        D::L("加载超时，剩余预加载资源", needLoadPrevAssetCount_);
        onPrevLoadComplete();
    };
    // Started before the requests for the same reason: if they all finish at once,
    // onPrevLoadComplete() can still clear it. A timer started afterwards would fire when
    // onComplete_ is already empty.
    prevLoadTimeOut_.setTimeout({this, giveUp}, TIME_OUT_MS);
    D::L("开始预加资源 time:", localTime(), "数量:", needLoadPrevAssetCount_);

    for (const Ref<Row>& asset : MapUtils::GetMapPreloadAssets(mapID_)) {
        prevLoadMapAsset(MyJson::GetInt(asset, "sort"), MyJson::GetString(asset, "name"));
    }
    // These link effects are not part of the count, so completion does not wait for them.
    if (mapID_ == GameMapConst::FIRST_MAPID) {
        for (int i = 0; i < SHOWCASE_BOLTS; ++i) createLinkEffect("effects/shandian6");
        createLinkEffect("simulatorJzy/chain_02");
    }
    for (const std::string& name : prevLoadRoleEffectList_) {
        const Ref<Effect> effect = Effect::Request(name, false, true);
        loadEntity(effect, entryFinisher());
        // Requested only to fill the cache, so it is not to be seen.
        effect->setActive(false);
    }
}

void MapPreloader::prevLoadMapAsset(int type, const std::string& assetName) {
    // Every path below has to run this exactly once, or the count would reach zero too early or
    // only the timeout would end the preload.
    const Action finish = entryFinisher();
    if (type == TEXTURE) {
        const auto arrive = [finish](const Ref<MyTexture>& texture) {
            texture->Release();
            finish();
        };
        return TextureMgr::instance().Load({this, arrive}, assetName);
    }
    Ref<Entity> entity;
    if (type == NPC) entity = requestNPC(assetName);
    if (type == MONSTER) entity = requestMonster(assetName);
    if (type == EFFECT) entity = Effect::Request(assetName, false);
    if (type == GOD_WEAPON) entity = requestGodWeapon(assetName);
    // An unknown sort, a missing row or an excluded monster leaves no entity, and the entry is
    // finished on the spot.
    entity ? loadEntity(entity, finish) : finish();
}

void MapPreloader::createLinkEffect(const std::string& textureName) {
    constexpr float LASTS_MS = 10'000, SPEED = 1, WIDTH = 1;
    // The scene node serves as both ends, since only the loading of the texture matters here.
    LinkEffect::Request()->Start(textureName, scene_, scene_, LASTS_MS, SPEED, WIDTH);
}

// Success and failure take the same path, so a broken asset cannot hold up the map. Both listeners
// are added before doLoad(), which might raise its event before it returns.
void MapPreloader::loadEntity(const Ref<Entity>& entity, const Action& onLoaded) {
    if (entity->roleType != RoleType::EFFECT) actors_.push_back(entity);
    const auto onPrevAssetsLoaded = [this, loaded = Handle<Entity>(entity), onLoaded] {
        // Not from inside its own event.
        GameMain::timerMgr->setTimeout({this, [this, loaded] { releasePrevAsset(loaded); }}, 1);
        onLoaded();
    };
    entity->AddListener(EntityEvent::MESH_READY, {this, onPrevAssetsLoaded});
    entity->AddListener(EntityEvent::MESH_LOAD_ERROR, {this, onPrevAssetsLoaded});
    entity->doLoad();
}

void MapPreloader::releasePrevAsset(const Ref<Entity>& entity) {
    std::erase(actors_, entity);
    // A cast to a class that the entity does not have gives null, so the entity's own class
    // decides which Release() receives it.
    Effect::Release(dynamic_cast<Effect*>(entity.object()));
    GodWeapon::Release(dynamic_cast<GodWeapon*>(entity.object()));
    RoleNPC::Release(dynamic_cast<RoleNPC*>(entity.object()));
    RoleMonster::Release(dynamic_cast<RoleMonster*>(entity.object()));
}

Action MapPreloader::entryFinisher() {
    return {this, [this, round = round_] {
                // The order of the tests matters: a finisher from an older round stops at the
                // first and leaves the count alone. With two entries left, the first lowers the
                // count to 1 and the second to 0, which completes. After a timeout onComplete_ is
                // empty, so late arrivals lower the count without completing again.
                if (round == round_ && --needLoadPrevAssetCount_ <= 0 && onComplete_) onPrevLoadComplete();
            }};
}

void MapPreloader::onPrevLoadComplete() {
    prevLoadTimeOut_.clear();
    D::L("完成预加载资源， time:", localTime());
    // The member is emptied before the call, so the callback runs once and may itself start a new
    // preload that stores its own.
    std::exchange(onComplete_, nullptr)();
}

}  // namespace jade
