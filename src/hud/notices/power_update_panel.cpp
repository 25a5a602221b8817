#include "hud/notices/power_update_panel.h"

#include <utility>

#include "combat/ui/skill_use_panel.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/game_layer.h"
#include "growth/pets/pet_dialog.h"
#include "hud/notices/notice_support.h"
#include "hud/previews/distribute_panel.h"
#include "items/forge/equip_gather_panel.h"
#include "quests/npc/npc_dialog.h"
#include "quests/story/situation_logic.h"
#include "scene/effects/effect.h"
#include "startup/loading/load_scene_panel.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/panel.h"

namespace jade {
namespace {

constexpr Vec3 PANEL_POSITION{-180, -254, 0};
/// Clear of the NPC's talk box, whose words the banner would hide where it usually stands; its differences, which
/// move down to 75 below it, keep above the box too.
constexpr Vec3 OVER_NPC_TALK_POSITION{-180, -60, 0};
/// Over the dialogs, in most of which the fight power changes.
constexpr int PANEL_DEPTH = 1000;
constexpr Vec3 EFFECT_SCALE{1, 1.75f, 1};

// Of the difference
constexpr float ADD_X = 22;
constexpr float TOP_Y = 25;
constexpr float CENTER_Y = -25;
constexpr float BOTTOM_Y = -75;
constexpr float RISE_SECONDS = 0.75f;
constexpr float DROP_SECONDS = 1;
/// Each frame of a glide fades it as far as this many seconds of the glide would.
constexpr float FADE_SECONDS_PER_FRAME = 0.03f;

constexpr float ROLL_SECONDS = 2;
constexpr int EFFECT_LEAD = 200;
constexpr int REST_TIME = 500;
constexpr int SHOW_TIME = 2500;
/// How often it looks whether something covers it, from a change until it has faded.
constexpr int WATCH_PERIOD = 100;

// The final fade takes ALPHA_STEP off ALPHA_CHANGLE_TIME every ALPHA_PERIOD.
constexpr int ALPHA_CHANGLE_TIME = 500;
constexpr int ALPHA_STEP = 20;
constexpr int ALPHA_PERIOD = 30;

bool isFullScreen(const DialogBase& dialog) {
    return dialog.dialogType == DialogBase::DIALOG_TYPE::FULL_SCREEN;
}

}  // namespace

JADE_FIELDS(PowerUpdatePanel, "PowerUpdatePanel");

void PowerUpdatePanel::create(const Ref<Node>& layout) {
    instance = bindFields<PowerUpdatePanel>(layout->clone(GameMain::GameMessageUI));
}

void PowerUpdatePanel::onBound() {
    // Drawn after the dialogs' figures and effects, as the refusals are: a dialog's figure stood over the digits.
    node()->setLayerRecursively(GameLayer::UIMessage);
    node()->setActive(false);
    node()->setLocalPosition(PANEL_POSITION);
    node()->at<Panel>("")->setDepth(PANEL_DEPTH);
}

void PowerUpdatePanel::UpdateFightPower(int64_t newFightPower, int64_t oldFightPower) {
    newFightPower_ = newFightPower;
    oldFightPower_ = oldFightPower;
    resetPanel();
    waiting_ = false;
    // The first report after a login rises from nothing: it is the login's, and belongs to the main screen.
    shownOver_ = oldFightPower > 0 ? topFullScreenDialog() : nullptr;
    // A locked bag slot's question, tapped at once after the slot before it opened, stands before the power is counted.
    isOverCover_ = std::exchange(coveredAtChange_, std::nullopt).value_or(UIMgr::ModelsCovered());
    if (!watchTimer_.pending()) watchTimer_.setInterval({this, &PowerUpdatePanel::onWatchTimer}, WATCH_PERIOD);
    onWatchTimer();
    if (!waiting_) begin();
}

void PowerUpdatePanel::NoteChange() {
    coveredAtChange_ = UIMgr::ModelsCovered();
}

Handle<DialogBase> PowerUpdatePanel::topFullScreenDialog() {
    const auto& stack = UIMgr::linkedDialog();
    for (auto dialog = stack.rbegin(); dialog != stack.rend(); ++dialog) {
        if ((*dialog)->isOpened && isFullScreen(**dialog)) return *dialog;
    }
    return {};
}

bool PowerUpdatePanel::covered() const {
    // The banner and a result stand where the panel does, their buttons under it; the loading screen and a story
    // leave the main screen to come back to. A change belongs over the screen where it came, which may be a dialog
    // that raises the fight power; a full-screen dialog opened after it has rows and models of its own there, and a
    // tip or a question opened after it, as the next locked bag slot's, has its buttons there. Out of the game, the
    // login stands there. A gain's preview, as a new mount's, shows its own fight power in that place, and a level
    // won behind it would roll over those digits. A new skill's name stands where the banner goes over an NPC's talk,
    // and a young hero's new piece lights its place among the worn ones where the banner usually goes. A team's
    // application or invitation comes by itself, over whatever stands, with its buttons there.
    const Handle<DialogBase> fullScreen = topFullScreenDialog();
    return !GameMain::isLoginOK || (LoadScenePanel::Instance && LoadScenePanel::Instance->isOpened()) ||
           SituationLogic::IsInSituation || UIMgr::GetOpenedUI(GameFunID::DISTRIBUTE_PANEL) ||
           UIMgr::GetOpenedUI(GameFunID::ACTIVITY_PREVIEW_PANEL) || SkillUsePanel::PresentsNewSkill() ||
           EquipGatherPanel::existing() || UIMgr::HasResultOpened() || UIMgr::GetOpenedDialog(GameFunID::TEAM_APPLY) ||
           UIMgr::GetOpenedDialog(GameFunID::TEAM_INVITE_PLAYER) ||
           (fullScreen && fullScreen.get() != shownOver_.get()) || (!isOverCover_ && UIMgr::ModelsCovered());
}

void PowerUpdatePanel::onWatchTimer() {
    if (covered() == waiting_) {
        // A talk that opens while the banner stands, as the next NPC's after a reward, is cleared as at the start.
        if (!waiting_) place();
        return;
    }
    waiting_ = !waiting_;
    if (!waiting_) return begin();
    resetPanel();
    effectTimer_.clear();
    node()->setActive(false);
}

void PowerUpdatePanel::begin() {
    place();
    if (!hasRisen()) return show();
    node()->setActive(false);
    const Ref<Effect> effect = playEffectOver(goEffectPos, "fx_zhanlitisheng", EFFECT_SCALE);
    if (PetDialog::opened()) {
        effect->setPosition(PetDialog::GetCamera3DPositionNew(effect->position(), goEffectPos->position()));
    }
    if (!effectTimer_.pending()) effectTimer_.setTimeout({this, &PowerUpdatePanel::show}, EFFECT_LEAD);
}

void PowerUpdatePanel::place() {
    const bool npcTalks = static_cast<bool>(UIMgr::GetOpenedDialog<NPCDialog>(GameFunID::NPC_DIALOG));
    node()->setLocalPosition(npcTalks ? OVER_NPC_TALK_POSITION : PANEL_POSITION);
}

void PowerUpdatePanel::resetPanel() {
    for (Timer* timer : {&hideTimer_, &alphaTimer_, &delayTimer_}) timer->clear();
    Tween::stop(addTweener_);
    goTotalFightPower->setAlpha(1);
    goAddNumsPanel->setAlpha(0);
}

void PowerUpdatePanel::show() {
    effectTimer_.clear();
    place();
    node()->setActive(true);
    if (!rollNumPanel_) rollNumPanel_ = RollNumberPanel::Request(goRollValues);
    rollNumPanel_->Update(newFightPower_, ROLL_SECONDS);
    refreshAddPower();
    goAddNumsPanel->node()->setLocalPosition({ADD_X, hasRisen() ? BOTTOM_Y : TOP_Y, 0});
    glide(CENTER_Y, +1)->onComplete({this, &PowerUpdatePanel::onTweenerComplete});
    hideTimer_.setTimeout({this, &PowerUpdatePanel::hidePanel}, SHOW_TIME);
}

void PowerUpdatePanel::refreshAddPower() {
    goAddValues->setActive(newFightPower_ != oldFightPower_);
    const auto high = static_cast<uint64_t>(std::max(newFightPower_, oldFightPower_));
    const auto low = static_cast<uint64_t>(std::min(newFightPower_, oldFightPower_));
    imgJianTou->setSpriteName(hasRisen() ? "zl_jiantou_add" : "zl_jiantou_reduce");
    showDigits(numImgs, std::to_string(high - low), hasRisen() ? "zl_add_" : "zl_reduce_");
}

Ref<Tween> PowerUpdatePanel::glide(float toY, float fade) {
    const float seconds = hasRisen() ? RISE_SECONDS : DROP_SECONDS;
    const float step = fade * FADE_SECONDS_PER_FRAME / seconds;
    addTweener_ = Tween::moveY(goAddNumsPanel->node(), toY, seconds)->ease(Ease::InOutQuint);
    return addTweener_->onUpdate({this, [this, step] { goAddNumsPanel->setAlpha(goAddNumsPanel->alpha() + step); }});
}

void PowerUpdatePanel::onTweenerComplete() {
    goAddNumsPanel->setAlpha(1);
    delayTimer_.setTimeout({this, &PowerUpdatePanel::onDelayTimer}, REST_TIME);
}

void PowerUpdatePanel::onDelayTimer() {
    glide(hasRisen() ? TOP_Y : BOTTOM_Y, -1)->onComplete({this, [this] { goAddNumsPanel->setAlpha(0); }});
}

void PowerUpdatePanel::hidePanel() {
    curAlphaTime_ = ALPHA_CHANGLE_TIME;
    alphaTimer_.setInterval({this, &PowerUpdatePanel::onAlphaTimer}, ALPHA_PERIOD);
}

void PowerUpdatePanel::onAlphaTimer() {
    curAlphaTime_ -= ALPHA_STEP;
    if (curAlphaTime_ > 0) return goTotalFightPower->setAlpha(static_cast<float>(curAlphaTime_) / ALPHA_CHANGLE_TIME);
    node()->setActive(false);
    resetPanel();
    watchTimer_.clear();
}

}  // namespace jade
