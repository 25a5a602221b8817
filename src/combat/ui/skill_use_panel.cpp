/*
 * Runs the skill bar: it remembers which skill type lies on each key, shows it on the buttons and
 * turns taps into `BattleLogic::PlaySkill`. The setters store a type first and touch a button only
 * while the bar is open; `onOpened` replays what was stored, so types may arrive before or after
 * opening. `onUIReady` has to fill `DictSkillRenders` before a button can be found by its key.
 * Closing empties the buttons through `Reset` but keeps the stored types, which `forgetMagicTypes`
 * clears.
 */
#include "combat/ui/skill_use_panel.h"

#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/target/target_info_logic.h"
#include "combat/use/battle_logic.h"
#include "hud/main/world_logic.h"
#include "hud/panels/main_bottom_right_panel.h"
#include "hud/settings/system_set_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// Where a guide points when the button has no widget.
constexpr Vec3 FIRST_SKILL_POSITION{330, -435, 0};
using namespace SkillConst;

constexpr int32_t FIRST_SKILL_KEY = 2;
/// The skills that the first map lends lie on this key and above.
constexpr int32_t FIRST_LENT_KEY = 3;
constexpr int NORMAL_REPEAT_MS = 300;
/// Long enough for the bar to slide back after the dialogs have closed.
constexpr int NEW_SKILL_DELAY_MS = 500;

// The type is passed on even when it is 0 and the button has just been hidden.
void showExtraSkill(SkillButton& button, int32_t magicType) {
    button.SetActive(magicType != 0);
    button.UpdateMagicType(magicType);
}

}  // namespace

void SkillUsePanel::onUIReady() {
    // The widgets skill2 to skill5 take the keys 2 to 5 in order, and `posIndex` runs one behind,
    // from 1 to 4. `key` moves on only in the last line of the body.
    for (int32_t key = FIRST_SKILL_KEY; const Ref<SkillUseRender>& button : fields->skills) {
        button->posIndex = key - 1;
        button->onBtnPlayerSkillHandler = &onBtnPlayerSkillClick;
        DictSkillRenders[key++] = button;
    }
    HotspotMgr::Instance().RegisterHotspot(GuideConst::SKILL_USE_FIRST, GuideStrings::SKILL_USE_FIRST,
                                           fields->skills[0]->node()->get<Widget>(), FIRST_SKILL_POSITION,
                                           GuideConst::LAYER_TYPE_SCENE_SKILL_USE, GuideConst::DIR_TYPE_RIGHT_DOWN);

    const Ref<PointerListener> normalAttack = PointerListener::of(fields->btnNormalAtk->node());
    normalAttack->onClick.connect(this, &SkillUsePanel::onNormalAtkHandler);
    normalAttack->onPress.connect(this, &SkillUsePanel::onNormalAtkPress);
    connectTargetSwitch();

    // The handle is static, so that the static functions can present a new skill without a bar at
    // hand.
    mSkillDistributionPanel = fields->goSkillDistribution;
    SkillLogic::loanEnded.connect(this, &SkillUsePanel::onLoanEnded);
    // The cache is read at each call, so the settings get the slots as they are at that moment.
    const auto slots = [this] {
        return SystemSetLogic::SkillSlots(DictMagicTypeCache.begin(), DictMagicTypeCache.end());
    };
    SystemSetLogic::skillBarSlots = {this, slots};
}

void SkillUsePanel::connectTargetSwitch() {
    const Ref<PointerListener> listener = PointerListener::of(fields->imgChangeTarget->node());
    listener->onClick.connect(this, [] { TargetInfoLogic::AutoSelectTarget(); });
    listener->onPress.connect(
        this, [this](bool isPressed) { fields->imgChangeTarget->setSpriteName(isPressed ? "mz_zx_bt2" : "mz_zx_bt"); });
}

void SkillUsePanel::onOpened() {
    showOpenLevels();
    showExtraSkill(*fields->petSkill, petMagicType_);
    showExtraSkill(*fields->godWeaponSkill, godWeaponMagicType_);
    // With false the remembered skills appear at once; true would announce them as new at every
    // opening.
    for (const auto& [key, button] : DictSkillRenders) button->UpdateMagicType(typeOn(key), false);
    fields->jumpSkill->SetJumpMagicType(typeOn(JUMP_SKILL_INDEX), false);
}

void SkillUsePanel::delaySetPosition() {
    placeSliding(Pivot::BottomRight, Vec2(0, isDown_ ? -height : 0));
}

void SkillUsePanel::setDown(bool isDown) {
    // `std::exchange` stores the new value before `delaySetPosition` reads it, and a call that
    // changes nothing moves nothing.
    if (std::exchange(isDown_, isDown) != isDown) delaySetPosition();
}

int32_t SkillUsePanel::typeOn(int32_t key) const {
    // `find` adds no entry for an empty key; such an entry would turn up among the slots handed to
    // the settings.
    const auto found = DictMagicTypeCache.find(key);
    return found == DictMagicTypeCache.end() ? 0 : found->second;
}

void SkillUsePanel::showOpenLevels() {
    const auto& types = SkillLogic::getMyProfessionSkillTypes();
    // Key 2 takes entry 1 of the profession's types and key 5 takes entry 4, so the list has to
    // reach that far.
    for (const auto& [key, button] : DictSkillRenders) button->showOpenLevel(types.at(key - 1));
}

void SkillUsePanel::SetSkillUseMagicType(int32_t magicType, int32_t key, bool isNew) {
    DictMagicTypeCache[key] = magicType;
    if (!isOpened) return;
    if (key == NORMAL_ATK_SKILL_INDEX) {
        // The bar outlasts a change of character, whose profession may be another.
        showOpenLevels();
    } else if (key == JUMP_SKILL_INDEX) {
        fields->jumpSkill->SetJumpMagicType(magicType, isNew);
    } else if (DictSkillRenders.contains(key)) {
        DictSkillRenders[key]->UpdateMagicType(magicType, isNew);
    }
}

void SkillUsePanel::SetPetSkillUseMagicType(int32_t magicType) {
    petMagicType_ = magicType;
    if (isOpened) showExtraSkill(*fields->petSkill, magicType);
}

void SkillUsePanel::SetGodWeaponUseMagicType(int32_t magicType) {
    godWeaponMagicType_ = magicType;
    if (isOpened) showExtraSkill(*fields->godWeaponSkill, magicType);
}

void SkillUsePanel::onLoanEnded() {
    // A skill that the server has granted meanwhile stays.
    for (const auto& [key, button] : DictSkillRenders) {
        // Key 2 is passed over. A button above it is emptied only if the player does not have the
        // skill that it shows.
        if (key >= FIRST_LENT_KEY && !SkillLogic::instance->GetSkill(button->magicType())) button->Reset();
    }
}

void SkillUsePanel::OnCoolingDown(uint64_t id, int32_t timeInSecs) {
    const int32_t type = SkillUtils::GetSkillType(id);
    if (!SkillLogic::isPlayerSkill(type)) {
        // A skill that is not the player's own can cool only on these two buttons, and is matched
        // by its whole type.
        for (const Ref<SkillButton>& button : {PetSkill(), GodWeaponSkill()}) {
            if (button->magicType() == type) button->UpdateColdTime(timeInSecs);
        }
        return;
    }
    // The last decimal digit of the type selects the key. A digit that the table lacks gives 0,
    // which is no key of the bar, so both tests below fail and no button changes.
    const auto found = SKILL_TYPE_TO_KEYBOARD.find(type % 10);
    const int32_t key = found == SKILL_TYPE_TO_KEYBOARD.end() ? 0 : found->second;
    if (key == JUMP_SKILL_INDEX) fields->jumpSkill->RefreshJumpSkillCold(timeInSecs);
    if (DictSkillRenders.contains(key)) DictSkillRenders[key]->UpdateColdTime(timeInSecs);
}

void SkillUsePanel::Reset() {
    for (const Ref<SkillButton>& button : {PetSkill(), GodWeaponSkill()}) {
        button->Reset();
        button->SetActive(false);
    }
    for (const Ref<SkillUseRender>& button : fields->skills) button->Reset();
    fields->jumpSkill->Reset();
    // Acts as a release: a held attack stops repeating when the bar closes, and its button gets
    // the resting sprite back.
    onNormalAtkPress(false);
}

void SkillUsePanel::forgetMagicTypes() {
    DictMagicTypeCache.clear();
    petMagicType_ = godWeaponMagicType_ = 0;
}

// An id of 0 ends the tap here. The first false lets `PlaySkill` choose the phase of a normal
// attack; the second marks the use as the player's own, so that a block is reported in words.
void SkillUsePanel::onBtnPlayerSkillClick(int32_t magicType) {
    if (const uint64_t id = SkillUtils::GetSkillID(magicType)) BattleLogic::instance->PlaySkill(id, false, false);
}

// A press starts a wait of one second, after which the attack repeats every 300 ms. A release
// clears the timer, and so does a press that arrives while the timer is still pending.
void SkillUsePanel::onNormalAtkPress(bool isPressed) {
    const bool isHeld = isPressed && !normalAtkTimer_.pending();
    fields->btnNormalAtk->setSpriteName(isHeld ? "youce_gj2" : "youce_gj");
    if (!isHeld) return normalAtkTimer_.clear();
    const auto repeat = [this] {
        normalAtkTimer_.setInterval({this, &SkillUsePanel::onNormalAtkHandler}, NORMAL_REPEAT_MS);
    };
    normalAtkTimer_.setTimeout({this, repeat}, LONG_PRESS_MS);
}

void SkillUsePanel::announceNewSkill(Timer& timer, TimerHandler present) {
    if (UIMgr::HasDialogOpened()) UIMgr::CloseAllDialog();
    // While a wait is pending, a further call neither restarts it nor replaces its handler.
    if (!timer.pending()) timer.setTimeout(std::move(present), NEW_SKILL_DELAY_MS);
}

void SkillUsePanel::OpenSkillDistributionPanel(int32_t magicType, Action onShowComplete, const Widget& button) {
    if (isOpen(WorldLogic::bottomRightPanel)) WorldLogic::bottomRightPanel->OpenBottomRightPanel(false);
    if (mSkillDistributionPanel) {
        mSkillDistributionPanel->Open(magicType, std::move(onShowComplete), button.worldCenter());
    }
}

}  // namespace jade
