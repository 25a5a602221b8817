/*
 * Carries the login conversation on the game connection, from the role list to the entry into the
 * map. A list without roles leads to a creation or to an event for the login screens, while a list
 * with roles only waits for the user information. That information stores the hero at once, and
 * the entry itself follows a short delay later in delayOnUserInfo. The counter returns_ links the
 * two halves: abandonEntry raises it, and a delayed half that finds it changed does nothing.
 */
#include "startup/login/msg_login.h"
#include "meta/welfare/offline_award_logic.h"

#include "assets/data/profession.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/events/system_event.h"
#include "core/text/text.h"
#include "engine/loop/clock.h"
#include "net/messages/msg_action.h"
#include "services/crash_reporter.h"
#include "social/chat/voice/chat_voice_mgr.h"
#include "social/messages/message_logic.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/create_role/create_role_logic.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/login/login_logic.h"
#include "startup/reconnect/error_logic.h"
#include "startup/sdk/platform_manager.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// The time between storing the hero and entering the map, during which abandonEntry can still call
// the entry off.
constexpr int ENTER_DELAY_MS = 40;
/// What stands between the sub-code and the roles of a role list.
constexpr int ROLE_LIST_HEAD_BYTES = 9;

/// What the sex byte of a creation's reply says, when it is no sex.
enum CreateRefusal { ROLE_EXISTS = 3, TOO_MANY_ROLES = 4, ILLEGAL_NAME = 5 };

// A result that is none of the three refusals still gets a text, entry 4, so a failed creation is
// never silent.
const char* refusalText(int result) {
    switch (result) {
        case ROLE_EXISTS: return SystemStrings::SYS_ROLE_CREATE[1];
        case TOO_MANY_ROLES: return SystemStrings::SYS_ROLE_CREATE[2];
        case ILLEGAL_NAME: return SystemStrings::SYS_ROLE_CREATE[3];
        default: return SystemStrings::SYS_ROLE_CREATE[4];
    }
}

// The seconds are widened to 64 bits before they become milliseconds: 1,500,000,000 s makes
// 1,500,000,000,000 ms, which 32 bits cannot hold.
void readServerTime(ByteArray& data) {
    const int zoneHours = data.readInt();
    data.skip(1);
    const int64_t seconds = data.readUInt();
    GameMain::timerMgr->setServerZone(zoneHours);
    GameMain::timerMgr->setServerTime(static_cast<double>(seconds * MS_PER_SECOND));
}

/// Once a role enters, nothing must be left to log in again from: such a login would find the role online, connect a
/// second time and keep the loading screen for good.
void leaveLoginScreens() {
    DialogUtils::CloseDialog(GameFunID::CREATE_ROLE, true);
    if (const auto login = UIMgr::GetDialog(GameFunID::LOGIN)) login->CloseAndDispose();
}

// The loading screen shown here may still be up when onUserInfo runs, which therefore asks
// isOpened before it shows one.
void enterWithNewRole(const RoleInfo& role) {
    leaveLoginScreens();
    LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::ChangeMap);
    ReportPlayerActionPointUtils::ReportCreateRoleSuccess();
    PlatformManager::instance()->CreateRole(role);
}

/// The record is one object for the life of the process, so that references to it stay good.
void storeHero(const Ref<PlayerInfo>& received) {
    if (GameMain::playerInfo) {
        GameMain::playerInfo->update(*received);
    } else {
        GameMain::playerInfo = received;
    }
    PlayerInfo& hero = *GameMain::playerInfo;
    // The old record is brought up to date last, so it takes the values just received and not the
    // earlier ones.
    if (!hero.oldPlayerInfo) hero.oldPlayerInfo = make<PlayerInfo>();
    hero.oldPlayerInfo->update(hero);
}

}  // namespace

MsgLogin::MsgLogin() {
    handle(Commands::MSG_CONNECT);
    handle(Commands::MSG_USERLOGIN, {this, &MsgLogin::onUserLogin});
    handle(Commands::MSG_USERINFO, {this, &MsgLogin::onUserInfo});
    handle(Commands::MSG_REGISTER, {this, &MsgLogin::onRegisiter});
}

// The account, server, platform and channel come from WebParam, which must be filled before this
// is called. The sex is derived from the profession, and the order of the writes is the layout of
// the message.
void MsgLogin::CreateRole(const std::string& rolename, int profession) {
    ByteArray& data = request(Commands::MSG_REGISTER).writeNameString(WebParam::accountID).writeNameString(rolename);
    data.writeObjectId(0).writeByte(profession).writeByte(Profession::getSex(profession));
    data.writeObjectId(static_cast<uint32_t>(WebParam::serverInfo.serverID));
    send(data.writeByte(WebParam::platform).writeInt(WebParam::channel));
}

void MsgLogin::selectRole(uint64_t id) {
    send(request(Commands::MSG_USERLOGIN).writeByte(LOGINACT_LOGINGAME).writeObjectId(id));
}

void MsgLogin::onUserLogin(ByteArray& data) {
    switch (data.readByte()) {
        case LOGINACT_ROLELIST: return onRoleList(data);
        case LOGINACT_SERVERTIME: return readServerTime(data);
        case LOGINACT_LOGIN_OTHERPLACE: return showOtherPlaceLoginTips();
        default: return;
    }
}

void MsgLogin::onRoleList(ByteArray& data) {
    data.skip(ROLE_LIST_HEAD_BYTES);
    // The number of roles follows from the bytes left after the head, at 83 bytes a role: 166
    // bytes make two roles, and none left makes an empty list.
    const auto roles = data.readList(data.bytesAvailable() / RoleInfo::DATA_LENGTH2, &RoleInfo::fromBytes2);
    if (!roles.empty()) return;  // the user information follows unasked

    const CreateRoleLogic& creation = *CreateRoleLogic::instance;
    // A name that is already waiting is sent at once, without an event; its outcome comes to
    // onRegisiter.
    if (WebParam::roleCode == WebParam::ROLE_CODE_CREATE && !creation.roleName.empty()) {
        CreateRole(creation.roleName, creation.profession);
    } else {
        // The user information, which otherwise tells ErrorLogic that the login was answered,
        // comes only once there is a role, so it is told here.
        if (ErrorLogic::instance) ErrorLogic::instance->onLoginAnswered();
        GameMain::evtMgr->dispatch(CommonEvent::LOGIN_ROLELIST, roles);
    }
    GameMain::firstLogin = true;
}

void MsgLogin::showOtherPlaceLoginTips() {
    // Set before the box is shown, because ErrorLogic ignores a broken connection while this flag
    // stands; otherwise the reconnect dialog could open over the message. ErrorLogic::onRelogin
    // clears it.
    ErrorLogic::instance->isOtherPlaceLogin = true;
    const auto& texts = SystemStrings::OTHER_PLACE_LOGIN_TIPS;
    MessageBox5::instance()->Show(SystemStrings::TITLE_TIPS, {texts[0], texts[1]},
                                  {LoginLogic::instance.lock(), &LoginLogic::SwitchAccount});
}

void MsgLogin::onRegisiter(ByteArray& data) {
    const RoleInfo role = RoleInfo::fromBytes(data);
    // Closed whatever the result, since after a refusal the player needs the creation stage again.
    DialogUtils::ClosePanel(GameFunID::LOADING);
    if (role.sex == Profession::MALE || role.sex == Profession::FEMALE) {
        enterWithNewRole(role);
    } else if (role.sex == ROLE_EXISTS && WebParam::isAppleReviewVersion) {
        GameMain::gamePreLoader->onAppleCreateRole();
    } else {
        // The creation stage stays for another name.
        if (ErrorLogic::instance) ErrorLogic::instance->onLoginAnswered();
        MessageLogic::ShowErrorMessage(refusalText(role.sex));
    }
}

void MsgLogin::onUserInfo(ByteArray& data) {
    const Ref<PlayerInfo> received = PlayerInfo::fromBytes(data);
    GamePreLoader::beginTimes["StartEnterGame"] = Clock::steadyMs();
    // Ends the watch for an unanswered login and closes the reconnect dialog. It leaves
    // tcpBreakMapId alone, which is read below.
    ErrorLogic::instance->onUserInfo();
    DialogUtils::ClosePanel(GameFunID::LOADING);
    // The creation stage stays for a new role until the server accepts it; but the role that enters may be one that
    // the server had already, made on another device while the stage stood.
    leaveLoginScreens();
    // After a break, tcpBreakMapId still names the map that the player was on, so no loading
    // screen for a change of map is shown.
    const bool staysOnMap = WebParam::isRemoted() || ErrorLogic::instance->tcpBreakMapId != ErrorLogic::NO_MAP;
    if (!staysOnMap && !LoadScenePanel::Instance->isOpened()) LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::ChangeMap);
    LoginLogic::instance->SaveLastLoginServer();

    // Must be worked out before storeHero, which sets playerInfo and would make a first login look
    // like a later one.
    const bool isNewLogin = !GameMain::playerInfo || GameMain::isRelogin;
    storeHero(received);
    const auto event = isNewLogin ? SystemEvent::USER_USERINFO : SystemEvent::USER_CROSS_USERINFO;
    // The timer keeps the count as it was when it was set: if that was 0 and abandonEntry has made
    // it 1 since, the entry is dropped.
    GameMain::timerMgr->setTimeout({this,
                                    [this, event, returns = returns_] {
                                        if (returns == returns_) delayOnUserInfo(event);
                                    }},
                                   ENTER_DELAY_MS);
}

void MsgLogin::delayOnUserInfo(Event<Ref<PlayerInfo>> event) {
    const Ref<PlayerInfo> hero = GameMain::playerInfo;
    MsgAction::EnterMap(hero->id);
    GameMain::evtMgr->dispatch(event, hero);
    // Cleared only now, so a connection that breaks before this point counts in ErrorLogic as a
    // failed relogin and starts no reconnect.
    GameMain::isRelogin = false;

    if (OfflineAwardLogic::instance) {
        OfflineAwardLogic::instance->isShowTips = true;
        OfflineAwardLogic::instance->QueryExpInfo(1);
    }
    ChatVoiceMgr::instance()->LoginVoiceSdk(hero->name, toText(hero->id), toText(WebParam::serverInfo.serverID));
    // Account 1001 with a hero named Lin is reported as "1001--Lin".
    CrashReporter::setUserId(formatText("{0}--{1}", WebParam::accountID, hero->name));
    PlatformManager::instance()->EnterGame();
    if (!WebParam::isRemoted()) ReportPlayerActionPointUtils::ReportLoginSuccess();
}

}  // namespace jade
