#include "quests/loop/loop_task_success_tips.h"

#include "core/text/text.h"
#include "items/tips/item_tips.h"
#include "quests/loop/loop_task_logic.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

constexpr int COUNTDOWN_SECONDS = 5;
constexpr float SLOT_SCALE = 0.8f;
constexpr float SLOT_PITCH = 125;

}  // namespace

void LoopTaskSuccessTips::Show(const Ref<LoopTaskLogic>& chain, int loopNum, Callback<void(bool)> onClose) {
    if (UIMgr::HasDialogOpened()) return;
    chain_ = chain;
    loopNum_ = loopNum;
    onClickCloseCallback_ = std::move(onClose);
    Open();
}

void LoopTaskSuccessTips::init() {
    isNeedAtlas = true;
    disposesOnClose = true;
    // Its mask lies over the whole screen and takes every tap until the tip goes: a guide's finger waits under it.
    coversModels = true;
}

void LoopTaskSuccessTips::onUIReady() {
    fields->btnReceive->onClick.connect(this, &LoopTaskSuccessTips::onClickClose);
    PointerListener::of(fields->maskBg)->onClick.connect(this, &LoopTaskSuccessTips::onClickClose);
}

void LoopTaskSuccessTips::onOpened() {
    countdownClose();

    fields->txtTaskName->setText(chain_->kind.name);
    fields->txtLoopNum->setText(formatText("{0}/{1}", loopNum_, LoopTaskLogic::MAX_TASK_COUNT));
    for (const TaskReward& reward : chain_->loopRewards(loopNum_, true)) {
        const float x = SLOT_PITCH * awardItem_.size();
        awardItem_.add(fields->awardList, reward.preview(), SLOT_SCALE)->SetPosition(x, 0);
    }
}

/// "5s" down to "0s", and the tip closes as by its button.
void LoopTaskSuccessTips::countdownClose() {
    countDown_.start(fields->txtTime, "{0}s", COUNTDOWN_SECONDS, whileOpen(&LoopTaskSuccessTips::onClickClose));
}

void LoopTaskSuccessTips::onClickClose() {
    onClickCloseCallback_(fields->toggleNotice->value());
    Close();
    // A reward's tip goes with it: the countdown closes it while the player may be reading one.
    ItemTips::CloseWithEquipTips();
}

}  // namespace jade
