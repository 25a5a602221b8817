/*
 * Shows one chain of loop tasks, with its extra reward above and its current loop below, and
 * passes taps on to the task logic. SetTaskData has to name the chain before a tap can be handled:
 * it stores currentTaskTypeID_, and the handlers look the chain up by it at each tap. Which
 * buttons are visible follows from the chain's reward state, loop count and kills, and the
 * handlers that claim or finish everything test the state again before they send a request.
 */
#include "quests/loop/daily_task_panel.h"

#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "items/logic/item_logic.h"
#include "quests/loop/loop_task_root_logic.h"
#include "quests/tasks/task_info.h"
#include "quests/tasks/task_strings.h"
#include "scene/effects/effect_2d_utils.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/texture_widget.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int MONTH_CARD_DIALOG = 71200;
/// The free slots of the bag that finishing all loops needs.
constexpr int FINISH_ALL_SLOTS = 3;

// The glow of a button with something to collect, from the button's top-left corner
constexpr int GLOW_WIDTH = 290;
constexpr int GLOW_HEIGHT = 120;
constexpr Vec2 GLOW_CENTER{120, -44};

// Matches slots and rewards by position. With 5 slots and 3 rewards, slots 0 to 2 are filled and 3
// and 4 hidden; rewards beyond the last slot are not shown, and an empty list hides every slot.
void fill(const std::vector<Ref<ItemRenderObject>>& slots, const std::vector<TaskReward>& rewards) {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->node()->setActive(i < rewards.size());
        if (i < rewards.size()) slots[i]->itemRender->setData(rewards[i].preview());
    }
}

void onConfirmFinish(bool confirmed) {
    if (!confirmed) return;
    // The balance is read after the confirmation, so what counts is the amount held at that
    // moment. A balance equal to the price is enough.
    if (GameMain::playerInfo->emoney() < LoopTaskRootLogic::FINISHALL_EMONEY) {
        return EmoneyShortageDialog::Instance()->Open();
    }
    LoopTaskRootLogic::instance->SendFinishAll(LoopTaskRootLogic::QUERY_FINISHALL);
}

void onFinishAllTask() {
    if (LoopTaskRootLogic::instance->curState() != LoopTaskRootLogic::STATE_RUNNING) return;
    // Tested before the question is asked, so a hero without the room sees the error and no
    // confirmation box.
    if (!ItemLogic::instance->CheckPackageCount(FINISH_ALL_SLOTS, false)) {
        return MessageLogic::ShowErrorMessage(TaskStrings::LOOP_ROOT_TASK_STRINGS[5]);
    }
    MessageBox4::instance()->Show(TaskStrings::LOOP_ROOT_TASK_STRINGS[3], &onConfirmFinish, "确  认", "取  消");
}

void onBtnFlyClick(bool isFlying) {
    if (isFlying) DialogUtils::CloseDialog(GameFunID::TASK_BASE);
}

}  // namespace

void DailyTaskPanel::onUIReady() {
    // The handler's type is left open so that both lambdas and member functions can be connected,
    // each with this panel as the receiver.
    const auto onTap = [this](const Ref<Node>& node, auto handler) {
        PointerListener::of(node)->onClick.connect(this, handler);
    };
    onTap(fields->btnFinish, [] { onFinishAllTask(); });
    onTap(fields->btnGoToFinishTask, &DailyTaskPanel::onGoToFinishTask);
    onTap(fields->txtCurrentTask->node(), &DailyTaskPanel::onGoToFinishTask);
    // The type is read at the tap and not at the connection, because SetTaskData can switch the
    // panel to another chain later.
    onTap(fields->btnFinishTask, [this] { LoopTaskLogic::of(currentTaskTypeID_)->FinishTask(); });
    onTap(fields->btnClaimAward, &DailyTaskPanel::onClaimAward);
    onTap(fields->btnClaimAwardDisable, &DailyTaskPanel::onClaimAwardDisable);
    onTap(fields->txtPrivilege, [] { DialogUtils::OpenDialog(MONTH_CARD_DIALOG); });
    fields->btnFly->onBtnTransferClickHandler = &onBtnFlyClick;
    fields->txtFinishTaskTips->setText(TaskStrings::LOOP_ROOT_TASK_STRINGS[7]);

    // The layout gives its pictures a bare texture name, and the folder is put in front here: a
    // picture named "a" loads "task/a". Pictures without a name are passed over.
    for (const Ref<TextureWidget>& picture : displayObject->getAllInChildren<TextureWidget>()) {
        if (!picture->textureName.empty()) showTexture(*picture, "task/" + picture->textureName);
    }
    for (const Ref<Node>& button : {Ref<Node>(fields->btnClaimAward), Ref<Node>(fields->btnFinishTask)}) {
        Effect2DUtils::CreateUIEffect(button, UIResource::frameAnimation(), "fx_qiandao", GLOW_WIDTH, GLOW_HEIGHT,
                                      GLOW_CENTER.x, GLOW_CENTER.y);
    }
}

void DailyTaskPanel::SetTaskData(int taskType) {
    // Stored first, as the tap handlers depend on it and not on the chain fetched below.
    currentTaskTypeID_ = taskType;
    // The month card is the welfare's; its link waits for it.
    fields->txtPrivilege->setActive(DialogUtils::HasDialog(MONTH_CARD_DIALOG));
    const Ref<LoopTaskLogic> chain = LoopTaskLogic::of(taskType);
    fields->txtTaskName->setText(chain->kind.name);
    fields->txtResetTaskTips->setText(formatText(TaskStrings::RESET_TASK_TIPS, chain->kind.name));
    fields->txtFinishCount->setText(formatText(TaskStrings::FINISH_TASK_COUNT, chain->curLoop()));
    showExtraReward(*chain);
    showCurrentLoop(*chain);
}

void DailyTaskPanel::showExtraReward(const LoopTaskLogic& chain) const {
    const bool canGain = chain.rewardState() == TaskConst::LOOP_TASK_CAN_GAIN;
    const bool hasGained = chain.rewardState() == TaskConst::LOOP_TASK_HAS_GAIN;
    const bool canFinishAll = chain.rewardState() == TaskConst::LOOP_TASK_CAN_FINISH_ALL;
    fields->btnClaimAward->setActive(canGain);
    fields->btnAwardHasGain->setActive(hasGained);
    fields->btnFinish->setActive(canFinishAll);
    fields->txtFinishTaskTips->node()->setActive(canFinishAll);
    // The disabled button stands for every state other than the three above, so the hero sees one
    // of the claim button, the gained mark, the finish-all button or this one.
    fields->btnClaimAwardDisable->setActive(!canGain && !hasGained && !canFinishAll);
    fill(fields->awardList, chain.extraRewards());
}

void DailyTaskPanel::showCurrentLoop(const LoopTaskLogic& chain) const {
    fields->txtTaskProgress->setText(formatText(TaskStrings::LOOP_TASK_TITLE, chain.kind.name, chain.loopInProgress(),
                                                LoopTaskLogic::MAX_TASK_COUNT));
    fields->txtCurrentTask->setText(chain.targetInfoString());
    fields->btnFly->info = chain.transferInfo();

    // Exactly one of the next three nodes is shown. If 10 kills are needed, 4 kills show the
    // button that walks to the task and 10 show the one that finishes it; once the loop count
    // reaches the maximum, only the finished tag shows, whatever the kills.
    const bool isOver = chain.curLoop() >= LoopTaskLogic::MAX_TASK_COUNT;
    const bool hasKillsLeft = chain.curKill < chain.needKill();
    fields->TaskFinishTag->setActive(isOver);
    fields->btnGoToFinishTask->setActive(!isOver && hasKillsLeft);
    fields->btnFinishTask->setActive(!isOver && !hasKillsLeft);
    // When the chain is over there is no loop left to pay, and the empty list hides all the slots.
    fill(fields->currentAwardList,
         isOver ? std::vector<TaskReward>() : chain.loopRewards(chain.loopInProgress(), false));
}

void DailyTaskPanel::onGoToFinishTask() const {
    const Ref<LoopTaskLogic> chain = LoopTaskLogic::of(currentTaskTypeID_);
    // Set before WalkTo, so that the flag already holds when the walk starts.
    chain->isSelectAutoTask = true;
    chain->WalkTo();
    DialogUtils::CloseDialog(GameFunID::TASK_BASE, true);
}

void DailyTaskPanel::onClaimAward() const {
    const Ref<LoopTaskLogic> chain = LoopTaskLogic::of(currentTaskTypeID_);
    // This chain pays its extra reward through its own logic and goes by the loop count; the other
    // goes by the reward state and sends its request through the root logic. The return keeps the
    // two ways apart.
    if (currentTaskTypeID_ == GameFunID::TASK_DAILY_XIANMENG) {
        if (chain->curLoop() == LoopTaskLogic::MAX_TASK_COUNT) chain->GainAddtionReward();
        return;
    }
    if (chain->rewardState() != TaskConst::LOOP_TASK_CAN_GAIN) return;
    // The bag must have room for the extra reward before the request goes out; otherwise the hero
    // gets a message and nothing is sent.
    if (!ItemLogic::instance->CheckPackageCount(LoopTaskLogic::EXTRA_REWARD_SLOTS, false)) {
        return MessageLogic::ShowErrorMessage(TaskStrings::LOOP_ROOT_TASK_STRINGS[6]);
    }
    LoopTaskRootLogic::instance->SendFinishAll(LoopTaskRootLogic::QUERY_AWARDITEMS);
}

void DailyTaskPanel::onClaimAwardDisable() const {
    if (currentTaskTypeID_ != GameFunID::TASK_DAILY_XIANMENG) return;
    // The message appears only while loops are still to be done. With a maximum of 10, a tap at
    // loop 7 shows it and a tap at loop 10 does nothing.
    if (LoopTaskLogic::of(currentTaskTypeID_)->curLoop() < LoopTaskLogic::MAX_TASK_COUNT) {
        MessageLogic::ShowErrorMessage(TaskStrings::LOOPGANG_TASK_ERROR_STRINGS[3]);
    }
}

}  // namespace jade
