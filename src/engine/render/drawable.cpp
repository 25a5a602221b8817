/*
 * Keeps one material per slot, with a flag that says whether it is this drawable's own. Setting or
 * reading a shared material leaves it shared, while `material` swaps it for a copy before handing
 * it out, so that edits stay local.
 */
#include "engine/render/drawable.h"

#include "engine/base/log.h"
#include "engine/loop/clock.h"
#include "engine/render/material.h"

namespace jade {
namespace {

uint32_t nextSerial = 0;

}  // namespace

Drawable::Drawable() : serial_(nextSerial++) {}

Drawable::Drawable(const Drawable& other)
    : Component(other),
      tint(other.tint),
      sortingOrder(other.sortingOrder),
      slots_(other.slots_),
      serial_(nextSerial++) {
    // The copied slots still point at the original's materials, so `material` has to copy them
    // before this drawable changes one.
    for (Slot& slot : slots_) slot.own = false;
}

Drawable::Slot& Drawable::slotAt(int slot) {
    if (slot < 0) throw Error("there is no material slot {}", slot);
    if (slot >= materialCount()) slots_.resize(slot + 1);
    return slots_[slot];
}

Ref<Material> Drawable::sharedMaterial(int slot) const {
    return slot >= 0 && slot < materialCount() ? slots_[slot].material : nullptr;
}

void Drawable::setSharedMaterial(Ref<Material> material, int slot) {
    slotAt(slot) = {std::move(material), false};
}

Ref<Material> Drawable::material(int slot) {
    Slot& held = slotAt(slot);
    if (!held.own || !held.material) {
        held = {held.material ? held.material->copy() : Material::withShader("Unlit/Transparent"), true};
    }
    return held.material;
}

void Drawable::setMaterial(Ref<Material> material, int slot) {
    slotAt(slot) = {std::move(material), true};
}

bool Drawable::wasCulled() const {
    // Culled in frame 7 and last seen in 6, this holds while the frame count is 7 or 8, but not at
    // 9.
    return culledInFrame_ > seenInFrame_ && culledInFrame_ + 1 >= Clock::frameCount();
}

void Drawable::onEnable() {
    culledInFrame_ = NEVER;
    Roster<Drawable>::add(this);
}

void Drawable::onDisable() {
    Roster<Drawable>::remove(this);
}

}  // namespace jade
