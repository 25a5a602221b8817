/*
 * Pools the weapons, mounts and wings that players wear or panels show. Request takes a model from
 * the pool of its class and sets its observer, which ready later calls once the base class has
 * done its part. Reset drops that observer, so a model used again does not report to its former
 * owner.
 */
#include "world/actors/gear/attached_models.h"
#include "growth/mounts/ride_utils.h"

#include "assets/data/db_utils.h"
#include "core/pool/object_pool.h"
#include "world/actors/gear/gear_rows.h"

namespace jade {
namespace {

// How wings are turned: alone in a panel, and on a back.
const Vec3 WINGS_ALONE(90, 0, 0);
const Vec3 WINGS_WORN(0, 90, 0);

ObjectPool<Weapon> weapons(50);
ObjectPool<Mount> mounts(20);
ObjectPool<Wing> wings(30);

template <class Model>
Ref<Model> observed(ObjectPool<Model>& pool, IEntityObserver observer) {
    const Ref<Model> model = pool.request();
    model->SetObserver(std::move(observer));
    return model;
}

}  // namespace

// The base goes first, so the observer meets a model that has been through RoleBase::ready.
void AttachedModel::ready() {
    RoleBase::ready();
    observer_(this);
}

void AttachedModel::Reset() {
    observer_.reset();
    RoleBase::Reset();
}

Ref<Weapon> Weapon::Request(IEntityObserver observer) {
    return observed(weapons, std::move(observer));
}

void Weapon::Release(const Ref<Weapon>& weapon) {
    weapons.release(weapon);
}

std::string Weapon::EffectCount() {
    return weapons.EffectCount();
}

Ref<Row> Weapon::getEffectData() const {
    return typeID == 0 ? nullptr : DBUtils::GetWeaponData(typeID);
}

Ref<Mount> Mount::Request(IEntityObserver observer, std::string resID) {
    // The observer is set before the resource is named, so it is in place before this mount has
    // anything to load.
    const Ref<Mount> mount = observed(mounts, std::move(observer));
    mount->resourceID = std::move(resID);
    return mount;
}

void Mount::Release(const Ref<Mount>& mount) {
    mounts.release(mount);
}

std::string Mount::EffectCount() {
    return mounts.EffectCount();
}

Ref<Row> Mount::getEffectData() const {
    return RideUtils::GetRideTypeData(typeID);
}

// Mounts play RUN where RRUN is asked for; other actions pass unchanged.
std::string Mount::actionFilter(const std::string& action) const {
    return action == AnimationType::RRUN ? AnimationType::RUN : action;
}

Ref<Wing> Wing::Request(IEntityObserver observer) {
    return observed(wings, std::move(observer));
}

void Wing::Release(const Ref<Wing>& wing) {
    wings.release(wing);
}

std::string Wing::EffectCount() {
    return wings.EffectCount();
}

// Turns the wings before the observer hears of them, so it finds them in their final pose.
void Wing::ready() {
    setRotation(isUI ? WINGS_ALONE : WINGS_WORN);
    AttachedModel::ready();
}

Ref<Row> Wing::getEffectData() const {
    return WingUtils::GetWingUnrealData(typeID);
}

}  // namespace jade
