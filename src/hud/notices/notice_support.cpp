#include "hud/notices/notice_support.h"

#include "combat/ui/skill_use_panel.h"
#include "core/events/common_event.h"
#include "scene/effects/effect.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

/// While a dialog is open, and also while one that the next has closed is still stacked, to come back when that one
/// closes: the main screen has not come back, and the next dialog opens without news of a first.
bool mainScreenIsAway() {
    return UIMgr::HasDialogOpened() || !UIMgr::linkedDialog().empty();
}

}  // namespace

Ref<Effect> playEffectOver(const Ref<Node>& anchor, const std::string& effectID, Vec3 scale) {
    const Ref<Effect> effect = Effect::Request(effectID);
    effect->isUI = effect->isCoverUI = true;
    effect->setPosition(CoreUI::GetCamera3DPosition(effect->position(), anchor->position()));
    effect->setScalev(scale);
    effect->doLoad();
    return effect;
}

void RewardTipEffects::playOpenShow(const Ref<Node>& anchor) {
    Effect::Release(openShow_);
    openShow_ = playEffectOver(anchor, OPENSHOW_EFFECT_RID);
    watchCovers(anchor);
}

void RewardTipEffects::playLight(const Ref<Node>& anchor) {
    Effect::Release(light_);
    light_ = playEffectOver(anchor, LIGHT_EFFECT_RID);
    watchCovers(anchor);
}

void RewardTipEffects::release() {
    coverWatch_.reset();
    Effect::Release(openShow_);
    Effect::Release(light_);
}

void RewardTipEffects::watchCovers(const Ref<Node>& anchor) {
    anchor_ = anchor;
    // The light unfolds while the player may already be reading a reward's tip.
    hideIfCovered();
    if (coverWatch_) return;
    coverWatch_ = make<Object>();
    GameMain::evtMgr->listen(CommonEvent::MODELS_COVERED, coverWatch_.get(), [this] { hideIfCovered(); });
    GameMain::evtMgr->listen(CommonEvent::DIALOG_ONE_OPENED, coverWatch_.get(), [this] { hideIfCovered(); });
    GameMain::evtMgr->listen(CommonEvent::DIALOG_ALL_CLOSED, coverWatch_.get(), [this] { hideIfCovered(); });
}

void RewardTipEffects::hideIfCovered() const {
    const Ref<Node> anchor = anchor_.lock();
    // A window lies over a piece of the fixed layer, a run's result: one opened as the run was won stands over it.
    const bool underWindow = anchor && anchor->isInside(GameMain::GameFixedUI.get()) && mainScreenIsAway();
    const bool covered = anchor && (UIMgr::CoversFromAbove(*anchor) || underWindow);
    for (const Handle<Effect>& effect : {openShow_, light_}) {
        if (const Ref<Effect> shown = effect.lock()) shown->setActive(!covered);
    }
}

void YieldsToDialogs::beforeOnOpend() {
    // Shown again at once when it opens anew, as a target frame for auto fight's next monster, it would stand over
    // the dialog for the frame before it is placed.
    if (mainScreenIsAway()) hide();
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, &YieldsToDialogs::hide);
    listenWhileOpen(CommonEvent::DIALOG_ALL_CLOSED, &YieldsToDialogs::uncover);
    if (!yieldsToResults) return;
    listenWhileOpen(CommonEvent::RESULT_OPENED, &YieldsToDialogs::hide);
    listenWhileOpen(CommonEvent::RESULT_CLOSED, &YieldsToDialogs::onResultClosed);
}

void YieldsToDialogs::delaySetPosition() {
    if (mainScreenIsAway()) return hide();
    uncover();
}

void YieldsToDialogs::hide() {
    displayObject->setActive(false);
}

void YieldsToDialogs::uncover() {
    if (yieldsToResults && (UIMgr::HasResultOpened() || SkillUsePanel::PresentsNewSkill())) return hide();
    displayObject->setActive(true);
    onUncovered();
}

void YieldsToDialogs::onResultClosed() {
    if (!mainScreenIsAway()) uncover();
}

void showDigits(const std::vector<Ref<Sprite>>& sprites, std::string_view digits, std::string_view prefix) {
    for (size_t i = 0; i < sprites.size(); ++i) {
        sprites[i]->node()->setActive(i < digits.size());
        if (i < digits.size()) sprites[i]->setSpriteName(std::string(prefix) + digits[i]);
    }
}

}  // namespace jade
