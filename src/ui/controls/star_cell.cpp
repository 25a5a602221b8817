/*
 * Switches a star on and off and runs two effects over it: a lasting glow, which the cell holds
 * and releases, and a burst, which it starts and does not keep. Both are configured and placed
 * before they are loaded. Since the glow does not follow the node, callers ask for it to be placed
 * again after a move.
 */
#include "ui/controls/star_cell.h"

#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "scene/effects/effect.h"
#include "ui/framework/core_ui.h"
#include "widgets/widget.h"

namespace jade {
namespace {

constexpr float PET_GLOW_SCALE = 0.6f;

}  // namespace

StarCell::StarCell(const Ref<Node>& displayObject)
    : displayObject_(displayObject), star_(displayObject->at<Widget>("ImgStar")) {}

StarCell::~StarCell() {
    guarded("releasing a star's glow", [this] { ReleaseStarEffect(); });
}

bool StarCell::isActive() const {
    return star_->node()->activeSelf();
}

Vec3 StarCell::position() const {
    return star_->worldCenter();
}

// Without isNeedEffect a glow that already runs is left alone, even when the star goes dark.
void StarCell::SetActive(bool isShow, bool isNeedEffect, bool isPetPanel) {
    star_->node()->setActive(isShow);
    if (!isNeedEffect) return;
    if (isShow) {
        startGlow(isPetPanel);
    } else {
        ReleaseStarEffect();
    }
}

void StarCell::startGlow(bool isPetPanel) {
    // At most one glow per cell: a repeated call while one is held changes nothing, not even its
    // scale.
    if (glow_ || !displayObject_->activeInHierarchy()) return;
    const Ref<Effect> glow = Effect::Request(REGULARLY_EFFECT);
    glow_ = glow;
    glow->isUI = true;
    if (isPetPanel) glow->setScale(PET_GLOW_SCALE);
    place(*glow);
    glow->doLoad();
}

void StarCell::PlayUpStarSuccessEffect(bool isPetPanel) {
    const Ref<Effect> burst = Effect::Request(UPSTAR_EFFECT);
    burst->isUI = burst->isCoverUI = true;
    if (!isPetPanel) {
        place(*burst);
    } else if (const std::optional<Vec3> point = petPanelPosition(burst->position(), position())) {
        burst->setPosition(*point);
    }
    burst->doLoad();
}

void StarCell::place(Effect& effect) const {
    effect.setPosition(CoreUI::GetCamera3DPosition(effect.position(), position()));
}

void StarCell::ReleaseStarEffect() {
    // The field is emptied along with the release, so a later SetActive can start a new glow.
    Effect::Release(std::exchange(glow_, nullptr));
}

// Not a plain query: it releases the glow of a cell that is off the screen before it answers.
bool StarCell::keepsGlow() {
    if (!displayObject_->activeInHierarchy()) ReleaseStarEffect();
    return static_cast<bool>(glow_);
}

void StarCell::ResetRegularEffectPos() {
    if (keepsGlow()) place(*glow_);
}

void StarCell::ResetRegularEffectTime() {
    // keepsGlow comes first so that its release happens for a dark star too.
    if (!keepsGlow() || !isActive() || !glow_->mesh()) return;
    if (const Ref<ParticleSystem> particles = glow_->mesh()->getInChildren<ParticleSystem>()) particles->restart();
}

}  // namespace jade
