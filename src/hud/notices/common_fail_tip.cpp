/*
 * Shows the notice of a defeat and leaves the dungeon when it closes. The confirm button, a tap on
 * the mask and the end of the countdown all lead to Close, so the leaving itself is done once, in
 * onClosed.
 */
#include "hud/notices/common_fail_tip.h"

#include "core/constants/game_fun_id.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/button.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "world/map/map_logic.h"

namespace jade {

struct CommonFailTipFields : Fields {
    Field<Panel> panel{this, "Panel"};
    Field<Node> maskbg{this, "Panel/maskbg"};
    Field<Button> btnConfirm{this, "Panel/showWidget/btnConfirm"};
    Field<Label> txtConfirm{this, "Panel/showWidget/btnConfirm/Label"};
};
JADE_FIELDS(CommonFailTipFields, "CommonFailTip");

namespace {

constexpr auto STR_EXIT_LEFT_TIME = "退出({0}s)";
constexpr int MASK_DELAY = 1200;
/// Keeps it over the parts of the main screen that open after it.
constexpr int DEPTH_LEAD = 5;
constexpr int64_t TRIALS_BOSS_MAP = 21042;

}  // namespace

void CommonFailTip::init() {
    parent = GameMain::GameFixedUI;
    parentLayer = GAME_UILAYER::GameFixedUI;
    disposesOnClose = isResult = true;
}

void CommonFailTip::onUIReady() {
    fields_ = bindFields<CommonFailTipFields>(displayObject);
    fields_->btnConfirm->onClick.connect(this, &CommonFailTip::Close);
}

void CommonFailTip::onOpened() {
    // The lead is added to the depth the panel has by now, so it must be applied once per opening.
    fields_->panel->setDepth(fields_->panel->depth() + DEPTH_LEAD);
    // Until the delay is over the mask has no handler, and an early tap can't close the notice;
    // the button works at once.
    after(MASK_DELAY, [this] { PointerListener::of(fields_->maskbg)->onClick.connect(this, &CommonFailTip::Close); });
    countDown_.start(fields_->txtConfirm, STR_EXIT_LEFT_TIME, EXIT_TIME, whileOpen(&CommonFailTip::Close));
}

void CommonFailTip::onClosed() {
    // After this map the trials dialog is opened again, before the exit.
    if (MapLogic::instance && MapLogic::instance->lastMapId() == TRIALS_BOSS_MAP) {
        DialogUtils::OpenDialog(GameFunID::CHALLENGE_BOSS_TRIALS);
    }
    if (const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance) steps->ToExit();
}

}  // namespace jade
