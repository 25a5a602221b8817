/*
 * Carries a monster from pool to pool: it is requested, loads as a model or as a bare effect,
 * appears, wears a name, dies and is released. The row that `typeID` selects supplies its texture,
 * appearance, default name, death sound and manner of dying. `ready` applies what was asked for
 * before the model came, so a name may be set early. `dieAction` stages the fall and announces the
 * death. Flight, dead texture, name panel and appearance effect are let go through `releaseAll`,
 * before the base class resets or disposes.
 */
#include "world/actors/role_monster.h"

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "core/events/common_event.h"
#include "core/events/event_mgr.h"
#include "core/game_main.h"
#include "core/pool/object_pool.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_mgr.h"
#include "scene/smesh.h"
#include "widgets/tween/tween.h"
#include "world/actors/monster_utils.h"
#include "world/actors/plates/name_panel.h"

namespace jade {
namespace {

constexpr int BOSS_FONT_SIZE = 24;
constexpr int FONT_SIZE = 18;
constexpr float DEATH_FLIGHT_SECONDS = 0.5f;
/// How far from its killer a monster lands.
constexpr float DEATH_FLIGHT_LENGTH = 10;
constexpr const char* DEAD_TEXTURE = "mainui/tex_monster_die";

ObjectPool<RoleMonster> pools(100);

/// Tables say "0" for no action or sound.
bool isNamed(const std::string& name) {
    return !name.empty() && name != "0";
}

}  // namespace

Ref<RoleMonster> RoleMonster::Request() {
    return pools.request();
}

void RoleMonster::Release(const Ref<RoleMonster>& monster) {
    // Null and a monster already disposed are ignored. The messages below tell of a wrong return
    // and of a full pool that destroyed the monster.
    if (!monster || monster->isDisposed()) return;
    const PoolPushRet result = pools.release(monster);
    if (result == PoolPushRet::STATUS_ERROR) logError("怪物归还错误");
    if (result == PoolPushRet::FULL) logError("队列已满，怪物被销毁");
}

std::string RoleMonster::EffectCount() {
    return pools.EffectCount();
}

Ref<Row> RoleMonster::getEffectData() const {
    return MonsterUtils::getMonsterData(typeID);
}

void RoleMonster::load() {
    // `isEffectMonster` must not change between load and unload, or the two would go to different
    // owners.
    isEffectMonster ? EffectMgr::instance->Load(*this) : Role::load();
}

void RoleMonster::unLoad() {
    isEffectMonster ? EffectMgr::instance->UnLoad(*this) : Role::unLoad();
}

void RoleMonster::ready() {
    if (isEffectMonster) return;
    Role::ready();
    // Asked again after the base class has run, since what follows reaches into the model.
    if (!isReady()) return;

    const Ref<Row> data = getEffectData();
    // A panel made before the model arrived had no spot to follow.
    if (namePanel_) namePanel_->setTargetTransform(GetSpot(SpotName::SPOT_HEADNAME));
    if (isShowNameAwalys || Hide()) {
        ShowName(true);
    } else if (!monsterName_.empty()) {
        SetRoleName(monsterName_);
    }
    sMesh()->ChangeTexture(MyJson::GetInt(data, "matrialrid"));
    appear(data);
}

void RoleMonster::appear(const Ref<Row>& data) {
    if (isNeedPlayAppear && !MyJson::GetString(data, "appearaction").empty()) {
        PlayAction(AnimationType::APPEAR);
        isPlayingAppear_ = true;
    }
    const std::string effect = MyJson::GetString(data, "appeareffect");
    if (!Effect::isEffectID(effect)) return;
    // Should the model become ready again, the former effect must not stay beside the new one.
    Effect::Release(appearEffect_);
    appearEffect_ = attachEffect(effect, GetSpot(SpotName::SPOT_ROOT));
}

void RoleMonster::onAnimationPlayEnd(const std::string& ended) {
    Role::onAnimationPlayEnd(ended);
    isPlayingAppear_ = false;
}

// The name

const Ref<NamePanel>& RoleMonster::namePanel() {
    if (!namePanel_) {
        namePanel_ = NamePanel::Request();
        namePanel_->setActive(false);
        namePanel_->setTargetTransform(GetSpot(SpotName::SPOT_HEADNAME));
    }
    return namePanel_;
}

void RoleMonster::ShowName(bool isShow) {
    isShowNameAwalys = isShow;
    if (isShow) return SetRoleName(monsterName_.empty() ? MyJson::GetString(getEffectData(), "name") : monsterName_);
    if (namePanel_) namePanel_->setActive(false);
}

void RoleMonster::SetRoleName(std::string name) {
    // Kept even when it cannot be shown yet; `ready` calls again with it.
    monsterName_ = std::move(name);
    if (!IsUseable() || !isAliving()) return;
    const bool isBoss = MonsterUtils::isBoss(typeID);
    NamePanel& panel = *namePanel();
    panel.node()->setName(fmt::format("Monster-{}", id));
    panel.SetTxtFontSize(isBoss ? BOSS_FONT_SIZE : FONT_SIZE);
    panel.setRoleName(isBoss ? fmt::format("[ff8916]{}[-]", monsterName_) : monsterName_);
    // Other monsters get their panel filled too, but only a boss with a head spot to follow has it
    // shown.
    panel.setActive(isBoss && panel.targetTransform());
}

void RoleMonster::AttackedShow() {
    Role::AttackedShow();
    ShowName(true);
}

void RoleMonster::releaseNamePanel() {
    NamePanel::Release(std::exchange(namePanel_, nullptr));
}

// Death

void RoleMonster::Die(const Ref<Entity>& sponsor, bool rightNow) {
    const std::string sound = MyJson::GetString(getEffectData(), "diesound");
    if (sponsor && sponsor->id == GameMain::heroId() && isNamed(sound)) SoundMgr::instance->Play(sound);
    releaseNamePanel();
    Role::Die(sponsor, rightNow);
}

void RoleMonster::dieAction(const Ref<Entity>& sponsor, bool) {
    if (!IsUseable()) return;
    const bool flies = MyJson::GetInt(getEffectData(), "deadfly") != 0;
    // The flight has a tween of its own, so `stopMoving` below does not end it. `stopMoving` also
    // switches to standing, so it must come before the dying action.
    if (flies && sponsor && sponsor->isReady() && sponsor->IsUseable()) flyAwayFrom(*sponsor);
    stopMoving(false, true);
    PlayAction(AnimationType::DIE);
    releaseNamePanel();
    ShowLifeBar(false);
    GameMain::evtMgr->dispatch(CommonEvent::ACTOR_DIE, id);
}

void RoleMonster::flyAwayFrom(const Entity& killer) {
    const Vec3 from = killer.GetMesh()->position();
    const Vec3 away = root->position() - from;
    // The flight ends 10 units from the killer, not from where the monster stood: with the killer
    // at the origin and the monster at (3, 0, 4) it lands at (6, 0, 8). Two equal positions have
    // no direction, and a zero vector cannot be normalized, so it then lands on the killer's spot.
    const Vec3 landing = away == Vec3() ? from : from + glm::normalize(away) * DEATH_FLIGHT_LENGTH;
    Tween::stop(deathFlight_);
    deathFlight_ = Tween::vector({this, &Entity::position}, {this, &Entity::setPosition}, landing, DEATH_FLIGHT_SECONDS)
                       ->ease(Ease::Linear)
                       ->onComplete({this, &RoleMonster::onFlyComplete});
}

void RoleMonster::onFlyComplete() {
    if (MyJson::GetInt(getEffectData(), "usedeadmaterial") != 1) return;
    const auto show = [this](const Ref<Texture>& texture) {
        // The load may finish when the model is gone, or bring no texture.
        if (texture && meshRender()) meshRender()->material()->setTexture("_MainTex", texture);
    };
    deadTexture_.load(DEAD_TEXTURE, TEXTURE_TYPE::NORMAL, {this, show});
}

void RoleMonster::toResetTexture() {
    // Only a monster whose dead texture has loaded needs its own one back. That takes the mesh, so
    // this runs while the model is still held.
    if (deadTexture_.texture() && sMesh()) sMesh()->ChangeTexture(MyJson::GetInt(getEffectData(), "matrialrid"));
    deadTexture_.clear();
}

// The end of its life

void RoleMonster::releaseAll() {
    toResetTexture();
    Tween::stop(deathFlight_);
    releaseNamePanel();
    Effect::Release(appearEffect_);
}

void RoleMonster::Reset() {
    releaseAll();
    Role::Reset();
    // The pool hands this same object out again, so what its last user set goes back to the
    // defaults.
    isEffectMonster = isShowNameAwalys = isNeedPlayAppear = isCanHurtFly = isPlayingAppear_ = false;
    playerID = 0;
    monsterName_.clear();
}

void RoleMonster::Dispose() {
    releaseAll();
    Role::Dispose();
}

}  // namespace jade
