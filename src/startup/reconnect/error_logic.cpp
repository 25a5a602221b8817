#include "startup/reconnect/error_logic.h"

#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/d.h"
#include "core/events/common_event.h"
#include "core/logic/logic_mgr.h"
#include "engine/base/log.h"
#include "net/ip_utils.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_reconnect.h"
#include "net/tcp_processor.h"
#include "quests/story/situation_logic.h"
#include "quests/story/special_expression_logic.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/task_info.h"
#include "quests/tasks/task_logic.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/login/login_logic.h"
#include "startup/reconnect/reconnect_dialog.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

/// Long enough for the map's people and things to have come again.
constexpr int RESUME_DELAY_MS = 1000;
/// A server that takes the connection but never answers its login keeps the socket alive with its heartbeat, and
/// would keep the loading screen up for good; after this long the connection counts as broken.
constexpr int LOGIN_ANSWER_MS = 60'000;

bool isConnected() {
    return GameMain::server && GameMain::server->state() == TCP_STATE::CONNECTED;
}

/// No reconnect runs during a relogin, so without this the loading screen would stay for good.
void failRelogin() {
    if (LoginLogic::instance->isLeavingGame()) return;  // that was the old connection
    DialogUtils::ClosePanel(GameFunID::LOADING);
    LoginLogic::instance->SwitchAccount();
    MessageBox5::instance()->ShowInfoConfirm(SystemStrings::LOGIN_ERROR_TIPS);
}

}  // namespace

void connectAfterLogin(const ConnectParams& params) {
    TCPProcessor::CreateTCPProcessor();
    if (WebParam::roleCode == WebParam::ROLE_CODE_CREATE || WebParam::roleCode == WebParam::ROLE_CODE_DEBUG) {
        GameMain::server->connetServer(params);
    } else {
        D::L("mainlogic launch error:", WebParam::roleCode);
    }
}

void ErrorLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgReConnect>(MsgReConnect::StateHandler(this, &ErrorLogic::OnTcpStateChanged));
    DialogUtils::Register<ReConnectDialog>(GameFunID::RECONNECT);
    evtMgr->listen(CommonEvent::USER_ENTERMAP, this, &ErrorLogic::onEnterMap);
}

void ErrorLogic::onRelogin() {
    loginWatch_.clear();
    isReConnect = resumesStory_ = false;
    isOtherPlaceLogin = false;
    // Back at the login, no reconnect is under way: the next login's maps load as any first entry does.
    tcpBreakMapId = NO_MAP;
}

Ref<ReConnectDialog> ErrorLogic::reconnectDlg() {
    return UIMgr::GetDialogByType<ReConnectDialog>(GameFunID::RECONNECT);
}

void ErrorLogic::OnTcpStateChanged(TCP_STATE state) {
    if (state == TCP_STATE::CONNECTED) return watchLogin();
    if (!isBroken(state) || isOtherPlaceLogin) return;
    if (GameMain::isRelogin) return failRelogin();
    GameMain::logicMgr->StartCheckReconnect();
    AutoFightLogic::Stop();
    if (!isReConnect) {
        isReConnect = true;
        tcpBreakMapId = MapLogic::instance ? MapLogic::instance->pMapID() : 0;
        const bool autoTaskRuns = TaskLogic::instance && TaskLogic::instance->getAutoTask() &&
                                  TaskLogic::instance->getAutoTask()->isProcessing();
        resumesStory_ = SituationLogic::IsInSituation || SituationLogic::IsSpecialExpression || autoTaskRuns;
    }
    // The break also ends what the busy panel waited for, such as a new role's first entry; left open, it would
    // stand over the dialog's buttons for good.
    DialogUtils::ClosePanel(GameFunID::LOADING);
    // Also when a reconnect is under way: the user information closes the dialog before the map is entered.
    if (!reconnectDlg()) DialogUtils::OpenDialog(GameFunID::RECONNECT);
}

void ErrorLogic::watchLogin() {
    if (acceptedConnection_ != GameMain::server) {
        loginWatch_.setTimeout({this, &ErrorLogic::onLoginUnanswered}, LOGIN_ANSWER_MS);
    }
}

/// The break goes the usual way: the reconnect dialog, whose attempts end in its way back to the login, or, during a
/// relogin, the login screen itself. Once the server has confirmed a login, a reconnect shows the dialog already.
void ErrorLogic::onLoginUnanswered() {
    if (GameMain::isLoginOK || !isConnected() || acceptedConnection_ == GameMain::server) return;
    logWarning("the game server has not answered the login in {} s", LOGIN_ANSWER_MS / 1000);
    GameMain::server->CloseServer();
}

void ErrorLogic::LastConnect() {
    if (isReConnect) GamePreLoader::LoadLoginFile({this, &ErrorLogic::onLoginFileLoaded});
}

void ErrorLogic::onLoginFileLoaded() {
    const bool isWorking = acceptedConnection_ == GameMain::server && isConnected();
    if (!isReConnect || isWorking) return;  // the late reply of an earlier attempt

    const bool resumes = !WebParam::isRemoted() && prevConectIpAddress == IPUtils::GetIP(ADDRESSFAM::IPv4);
    WebParam::setRemote(WebParam::GAMESERVER_TAG);
    connectAfterLogin(ConnectParams::gameServer(resumes ? ConnetType::RECONNECT : ConnetType::NORMAL));
}

void ErrorLogic::onUserInfo() {
    loginWatch_.clear();
    prevConectIpAddress = IPUtils::GetIP(ADDRESSFAM::IPv4);
    acceptedConnection_ = GameMain::server;
    DialogUtils::CloseDialog(GameFunID::RECONNECT);
    // The confirmation of a login that broke may have gone out on a connection that was already lost.
    if (isReConnect) GameMain::logicMgr->StartCheckReconnect();
}

void ErrorLogic::onEnterMap() {
    if (!isConnected()) return;
    if (SpecialExpressionLogic::instance) SpecialExpressionLogic::instance->releaseHero();
    SituationLogic::IsInSituation = SituationLogic::IsSpecialExpression = false;
    isReConnect = false;
    DialogUtils::CloseDialog(GameFunID::RECONNECT);
    if (std::exchange(resumesStory_, false)) timerMgr->setTimeout({this, &ErrorLogic::resumeStory}, RESUME_DELAY_MS);
}

/// What the auto task was about went with the old actors, so it starts its task afresh; and a story that the break cut
/// short has ended without handing over to the next task, which the main story then finds.
void ErrorLogic::resumeStory() {
    if (isReConnect || !TaskLogic::instance) return;
    TaskLogic& tasks = *TaskLogic::instance;
    const uint64_t running = tasks.execTaskID;
    if (const Ref<TaskInfo> task = tasks.GetTaskInfo(running); task && task->state != TaskInfo::STATE_FINISHED) {
        return tasks.StartAutoTask(running);
    }
    tasks.StopAutoTask();
    tasks.AutoFindTaskToDo();
}

}  // namespace jade
