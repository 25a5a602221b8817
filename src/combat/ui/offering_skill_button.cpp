/*
 * Tells a tap from a hold and runs the strip of other skills. A press starts a timer; if it runs
 * out, the subclass lists its offers, and the strip opens with those that pass the filter. Each
 * offered type is remembered with its owner, so that a pick, which reports just the type, can be
 * turned back into the owner to bring in. A tap goes to the subclass's cast.
 */
#include "combat/ui/offering_skill_button.h"

#include <utility>

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_use_panel.h"
#include "ui/controls/skills/extra_skill_panel.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

void OfferingSkillButton::onBound() {
    mExtraSkillPanel_ = make<ExtraSkillPanel>(
        goExtraSkillPanel_.get(), SimpleSkillRender::ClickHandler{this, &OfferingSkillButton::onExtraSkillClick});
    mExtraSkillPanel_->SetActive(false);
    const Ref<PointerListener> listener = PointerListener::of(node());
    listener->onClick.connect(this, &OfferingSkillButton::onSkillUseClick);
    listener->onPress.connect(this, &OfferingSkillButton::onSkillUsePress);
    // This node takes the tap that dismisses the strip. It is active just while the strip is open,
    // and isOffering relies on that.
    PointerListener::of(goClickHandler_)->onClick.connect(this, &OfferingSkillButton::hideStrip);
    goClickHandler_->setActive(false);
}

bool OfferingSkillButton::isOffering() const {
    return goClickHandler_->activeSelf();
}

void OfferingSkillButton::onSkillUseClick() {
    // Letting go of a hold ends a look at the other skills, not a cast.
    if (std::exchange(wasHeld_, false) || magicType() == 0 || refusesForCooldown()) return;
    cast();
}

void OfferingSkillButton::onSkillUsePress(bool isPressed) {
    // Runs on release too, so letting go early cancels the offer.
    pressTimer_.clear();
    if (!isPressed) return;
    // Cleared at each press: a hold that ended without a click would otherwise swallow the next
    // tap.
    wasHeld_ = false;
    pressTimer_.setTimeout({this, &OfferingSkillButton::onPressHandler}, SkillUsePanel::LONG_PRESS_MS);
}

void OfferingSkillButton::onPressHandler() {
    // Set even if nothing turns out to be on offer, so a long hold does not cast.
    wasHeld_ = true;
    std::vector<int32_t> offered;
    collectOffers([this, &offered](const Ref<MagicInfo>& skill, int64_t owner) {
        if (!skill) return;
        // Only skills that are cast by hand can stand in the strip.
        const Ref<Row> effect = SkillUtils::GetSkillEffectData(skill->type);
        if (!effect || MyJson::GetInt(effect, "usetype") != 0) return;
        offered.push_back(skill->type);
        // try_emplace leaves an existing entry alone: if owner 3 offered type 7 first, a later
        // offer of it by owner 5 changes nothing.
        _DictShowSkillCache.try_emplace(skill->type, owner);
    });
    if (offered.empty()) return;
    mExtraSkillPanel_->Update(offered);
    goClickHandler_->setActive(true);
}

void OfferingSkillButton::onExtraSkillClick(int32_t type) {
    hideStrip();
    const auto found = _DictShowSkillCache.find(type);
    // A type without a known owner, or with owner 0, just closes the strip.
    if (found != _DictShowSkillCache.end() && found->second != 0) bringIn(found->second);
}

void OfferingSkillButton::hideStrip() {
    mExtraSkillPanel_->SetActive(false);
    goClickHandler_->setActive(false);
}

// Leaves the remembered owners in place; Dispose is what clears them.
void OfferingSkillButton::Reset() {
    SkillButton::Reset();
    pressTimer_.clear();
    wasHeld_ = false;
    mExtraSkillPanel_->Reset();
    hideStrip();
    SetActive(false);
}

void OfferingSkillButton::Dispose() {
    pressTimer_.clear();
    mExtraSkillPanel_->Dispose();
    _DictShowSkillCache.clear();
}

}  // namespace jade
