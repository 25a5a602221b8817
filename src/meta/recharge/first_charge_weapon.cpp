/*
 * Stands a pooled weapon over a widget and keeps it moving with an effect attached. show takes the
 * weapon and loads its model if needed; the motion starts from place when the weapon is ready, or
 * from the MESH_READY event otherwise. The motion runs on the first child of the mesh, so the
 * position and rotation that show and place give the weapon itself are left alone. release undoes
 * all of it, and show begins with it, so one object holds at most one weapon.
 */
#include "meta/recharge/first_charge_weapon.h"

#include "assets/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "scene/effects/effect.h"
#include "ui/framework/core_ui.h"
#include "widgets/tween/tween.h"
#include "world/actors/gear/attached_models.h"

namespace jade {
namespace {

constexpr auto SOUND = "shouchong";
constexpr float TURN_SECONDS = 4, SWORD_TURN_SECONDS = 2.5f, SLIDE_SECONDS = 3;
constexpr float BOW_SLIDE = -0.1f;

}  // namespace

size_t FirstChargeWeapon::indexOf(uint32_t profession) {
    // Profession 2 gives index 1, while 0, 4 and 7 all give 3. The result therefore fits the
    // four-entry arrays for any input.
    return profession >= 1 && profession <= 3 ? profession - 1 : 3;
}

void FirstChargeWeapon::show(uint32_t profession, const Ref<Node>& anchor, Pose pose, bool playsSound) {
    release();
    // Both fields must be set before place, which may start the motion at once, and startMotion
    // reads them.
    profession_ = profession;
    playsSound_ = playsSound;
    const size_t index = indexOf(profession);
    weapon_ = Weapon::Request();
    place(anchor, pose.offset);
    weapon_->AddListener(EntityEvent::MESH_READY, {this, &FirstChargeWeapon::onMeshReady});
    weapon_->setRotation(pose.rotation);
    weapon_->setScale(pose.scale);
    // A pooled weapon may still carry the wanted resource, and then no load is started.
    if (weapon_->resourceID != FIRSTCHARFE_WEAPON_RID[index]) {
        weapon_->typeID = FIRSTCHARFE_WEAPON_ID[index];
        weapon_->resourceID = FIRSTCHARFE_WEAPON_RID[index];
        weapon_->isUI = true;
        weapon_->doLoad();
    }
}

void FirstChargeWeapon::place(const Ref<Node>& anchor, Vec3 offset) {
    if (!weapon_) return;
    weapon_->setPosition(CoreUI::GetCamera3DPosition(weapon_->position(), anchor->position()) + offset);
    // Moving the weapon also restarts its motion, effect and, if wanted, sound. Before it is
    // ready, MESH_READY does this instead.
    if (weapon_->isReady()) startMotion();
}

bool FirstChargeWeapon::hasWeapon() const {
    return weapon_ != nullptr;
}

void FirstChargeWeapon::onMeshReady(const Ref<EventDispatcher>&) {
    startMotion();
}

void FirstChargeWeapon::startMotion() {
    const Ref<Node> mesh = weapon_->mesh();
    // Without a mesh or a child there is nothing to move, so neither effect nor sound starts.
    if (!mesh || mesh->childCount() == 0) return;
    weaponMesh_ = mesh->child(0);
    // This method can run several times for one weapon; an older tween left alive would move the
    // same node as the new one.
    if (tweener_) tweener_->kill();
    switch (indexOf(profession_)) {
        case 1:
            // Slides 0.1 along negative x in 3 seconds and back again, so a full cycle takes 6
            // seconds.
            tweener_ = Tween::move(weaponMesh_, weaponMesh_->localPosition() + Vec3(BOW_SLIDE, 0, 0), SLIDE_SECONDS)
                           ->ease(Ease::Linear)
                           ->loops(Tween::FOREVER, LoopType::Yoyo);
            break;
        case 2:
            // A full turn ends in the pose it started from, so the loops join without a jump. Here
            // it is about y, at 360 / 2.5 = 144 degrees a second.
            tweener_ = Tween::rotate(weaponMesh_, weaponMesh_->localEulerAngles() + Vec3(0, 360, 0), SWORD_TURN_SECONDS)
                           ->ease(Ease::Linear)
                           ->loops(Tween::FOREVER);
            break;
        default:
            tweener_ = Tween::rotate(weaponMesh_, weaponMesh_->localEulerAngles() + Vec3(360, 0, 0), TURN_SECONDS)
                           ->ease(Ease::Linear)
                           ->loops(Tween::FOREVER);
    }
    Effect::Release(weaponEffect_);
    weaponEffect_ = Effect::Request(FIRSTCHARGE_WEAPON_EFFECT[indexOf(profession_)], true, false);
    weaponEffect_->isUI = true;
    weaponEffect_->AddTo(weapon_, weaponMesh_);
    weaponEffect_->setScale(1);
    weaponEffect_->doLoad();
    if (playsSound_ && SoundMgr::instance) SoundMgr::instance->Play(SOUND);
}

void FirstChargeWeapon::release() {
    // The tween is stopped and the listener removed before the weapon goes back to the pool;
    // otherwise this object would go on acting on a weapon that it no longer holds.
    if (tweener_) tweener_->kill();
    tweener_ = nullptr;
    Effect::Release(weaponEffect_);
    weaponEffect_ = nullptr;
    if (weapon_) {
        weapon_->RemoveListener(EntityEvent::MESH_READY, {this, &FirstChargeWeapon::onMeshReady});
        Weapon::Release(weapon_);
    }
    weapon_ = nullptr;
    weaponMesh_ = nullptr;
}

}  // namespace jade
