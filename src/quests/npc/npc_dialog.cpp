/*
 * Presents the task offer held by `NPCLogic`, with its text, rewards and a model of the NPC that
 * slides in, and sends the answer back on a click or when the countdown ends. `onOpened` copies
 * the ids and closes again if the offer no longer holds. The model follows its own path:
 * `delaySetPosition` requests it, and `onModelLoaded` starts the slide once its mesh is there.
 * Both ways of answering end in `answer`, and closing goes through `CloseNPCDialog`.
 */
#include "quests/npc/npc_dialog.h"

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "hud/main/world_logic.h"
#include "hud/notices/share_panel.h"
#include "items/tips/item_tips.h"
#include "quests/guides/guide_logic.h"
#include "quests/npc/npc_logic.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_rewards.h"
#include "quests/tasks/task_strings.h"
#include "quests/tasks/task_utils.h"
#include "scene/camera/image_effects.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/tween/tween.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_npc.h"

namespace jade {
namespace {

constexpr int COUNTDOWN_SECONDS = 5;
constexpr int SECOND_MS = 1000;

constexpr float SLOT_SCALE = 0.8f;
constexpr float SLOT_PITCH = 142;

constexpr float HIDDEN_X = -955;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr Vec3 MODEL_ROTATION{0, 150, 0};

}  // namespace

NPCDialog::NPCDialog() = default;
NPCDialog::~NPCDialog() = default;

void NPCDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::SHOW_SCENE;
    isNeedPlaySound = false;
    disposesOnClose = true;
}

void NPCDialog::onUIReady() {
    fields->btnCommit->onClick.connect(this, &NPCDialog::answer);
    fields->modelPos->setActive(false);
    // The layout's own position is where the slide ends, so it is kept before `delaySetPosition`
    // moves the node aside.
    showPos_ = fields->modelPos->localPosition();
}

void NPCDialog::onOpened() {
    const NPCLogic& talk = *NPCLogic::instance;
    // The ids are copied because `NPCLogic` overwrites its own as soon as another NPC speaks,
    // while the answer must go to the one shown here.
    npcID_ = talk.CurrentNPCID;
    taskID_ = talk.ActionInfo.task;
    opid_ = talk.ActionInfo.option;
    const Ref<Row> npc = MonsterUtils::getNPCData(npcID_);
    const Ref<Row> task = TaskUtils::GetTaskData(taskID_);
    // An offer can be stale by now. This leaves before the blur or the auto fight is touched.
    if (!npc || !task || TaskLogic::instance->IsTaskFinished(taskID_)) return CloseNPCDialog();

    GameMain::blurEffect->setEnabled(false);
    AutoFightLogic::StopIfFighting();
    if (opid_ != TaskInfo::OP_ACCEPT && opid_ != TaskInfo::OP_FINISH) return CloseNPCDialog();

    fields->txtButton->setText(opid_ == TaskInfo::OP_ACCEPT ? TaskStrings::DIALOG_NPC_BUTTON_ACCEPT_TASK
                                                            : TaskStrings::DIALOG_NPC_BUTTON_RECEIVE_AWARD);
    fields->txtMsg->setText(talk.TextInfo);
    fields->txtName->setText(MyJson::GetString(npc, "name"));
    fields->txtNotice->node()->setActive(false);
    after(SECOND_MS, &NPCDialog::btnCountDown);
    showRewards(task);

    GuideLogic::CheckAllGuide();
    yieldTo(UIMgr::GetOpenedUI(GameFunID::ACTIVITY_PREVIEW_PANEL));
    yieldTo(SharePanel::opened());
}

void NPCDialog::showRewards(const Ref<Row>& task) {
    rewards_.clear();
    for (const TaskReward& reward : TaskRewards::ofTask(task)) {
        // Slots stand in a row from the left: the first at 0, the second at 142, the third at 284.
        // The size is read before the new slot is added.
        const float x = SLOT_PITCH * rewards_.size();
        rewards_.add(fields->items, reward.preview(), SLOT_SCALE)->SetPosition(x, 0);
    }
}

/// Keeps a panel that the player has opened above this window.
void NPCDialog::yieldTo(const Ref<CoreUI>& other) const {
    // Nothing happens when the other UI is not open or has no node named "panel".
    const Ref<Node> node = other ? other->displayObject->find("panel") : nullptr;
    if (const Ref<Panel> panel = node ? node->get<Panel>() : nullptr) panel->setDepth(fields->panel->depth() + 1);
}

void NPCDialog::delaySetPosition() {
    fields->modelPos->setLocalPosition({HIDDEN_X, showPos_.y, showPos_.z});
    initModel();
    NPCLogic::instance->greet(npcID_);
}

void NPCDialog::initModel() {
    const Ref<Row> npc = MonsterUtils::getNPCData(npcID_);
    // A model from an earlier call goes back first, since the member is about to be overwritten.
    RoleNPC::Release(npcModel_);
    npcModel_ = RoleNPC::Request();
    npcModel_->typeID = MyJson::GetUInt(npc, "id");
    npcModel_->resourceID = MyJson::GetString(npc, "rid");
    npcModel_->isUI = true;
    npcModel_->parent = GameMain::RootUIActor;
    npcModel_->setScale(MyJson::GetFloat(npc, "scale1"));
    npcModel_->setRotation(MODEL_ROTATION);
    // The listener is in place before `doLoad`, so that even a mesh that is ready at once is
    // noticed.
    npcModel_->AddListener(EntityEvent::MESH_READY, {this, &NPCDialog::onModelLoaded});
    npcModel_->doLoad();
}

void NPCDialog::onModelLoaded() {
    // The row holds hundredths: a "y1" of 50 raises the model by 0.5 above either anchor.
    const Vec3 lift{0, MyJson::GetFloat(MonsterUtils::getNPCData(npcID_), "y1") / 100, 0};
    const auto over = [&](const Ref<Node>& anchor) {
        return GetCamera3DPosition(npcModel_->GetRoot()->position(), anchor->position() + lift);
    };
    // The end point is worked out before the model is moved, as `over` reads the model's current
    // position; both ends thus start from the same one.
    const Vec3 shown = over(fields->modelShowPos);
    npcModel_->setPosition(over(fields->modelHidePos));
    Tween::vector({this, [this] { return npcModel_->position(); }},
                  {this, [this](Vec3 position) { npcModel_->setPosition(position); }}, shown, SLIDE_SECONDS);
    fields->modelPos->setActive(true);
    Tween::move(fields->modelPos, showPos_, SLIDE_SECONDS);
}

/// A second after the opening: the notice reads 5 down to 0, and the answer goes out six seconds after the opening.
void NPCDialog::btnCountDown() {
    const bool isAccept = opid_ == TaskInfo::OP_ACCEPT;
    fields->txtNotice->node()->setActive(true);
    countDown_.start(fields->txtNotice,
                     isAccept ? TaskStrings::STRING_COUNT_DOWN_ACCEPT : TaskStrings::STRING_COUNT_DOWN_RECEIVE,
                     COUNTDOWN_SECONDS, whileOpen(&NPCDialog::answer));
}

void NPCDialog::answer() {
    // `AnswerNPC` takes an option equal to the task id as a request to open the offer, not as an
    // answer, so that pair does not set off the automatic follow-up.
    if (taskID_ != opid_) NPCLogic::instance->AutoTalk = true;
    // The hero has come up to the NPC: the run there is over, whatever the server makes of the answer.
    WorldLogic::SetAutoTransferInfoAndActive(false);
    NPCLogic::instance->AnswerNPC(npcID_, opid_, taskID_);
    CloseNPCDialog();
}

void NPCDialog::CloseNPCDialog() {
    isNormalClose_ = true;
    back();
}

void NPCDialog::Close() {
    // The first call on an open dialog turns into `CloseNPCDialog`, whose flag lets the next call
    // through to the base class instead of sending it round again.
    if (isOpened && !isNormalClose_) return CloseNPCDialog();
    if (GuideLogic::isRunning(GuideConst::GUIDE_TYPE_TASK_DIALOG_ACCEPT)) GuideLogic::CloseGuideHotspotPanel();
    DialogBase::Close();
    // A reward's tip goes with the offer: the countdown answers while the player may be reading it.
    ItemTips::CloseWithEquipTips();
}

void NPCDialog::onDisposed() {
    // The member is already null when the release runs.
    RoleNPC::Release(std::exchange(npcModel_, nullptr));
    rewards_.clear();
}

}  // namespace jade
