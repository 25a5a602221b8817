/*
 * Sets up the running game on one node, the camera root: startGame() builds the scene, settles the
 * channel's name, creates the managers and only then asks for the server configuration and starts
 * the SDKs. It also adds an instance of this class to that node, whose update() looks after the
 * back key and the idle screen. The dimming moves between three states held in brightnessTimer_
 * and isDimmed_: touched, counting down and dimmed.
 */
#include "startup/boot/game_startup.h"

#include "assets/data/game_db.h"
#include "assets/loading/load_mgr.h"
#include "assets/sound/sound_mgr.h"
#include "core/d.h"
#include "core/events/event_mgr.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/logic/logic_mgr.h"
#include "core/lua/lua_mgr.h"
#include "core/numbers.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "net/http/http_request.h"
#include "net/tcp_processor.h"
#include "scene/effects/effect_mgr.h"
#include "scene/model_loader.h"
#include "services/crash_reporter.h"
#include "services/phone_plugin.h"
#include "social/chat/voice/chat_voice_mgr.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/sdk/platform_manager.h"
#include "startup/sdk/qv_android_plugin.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "ui/framework/dialog_utils.h"
#include "ui/game_scene.h"
#include "widgets/tween/tween.h"
#include "widgets/ui_root.h"
#include "world/path/astar.h"

namespace jade {
namespace {

constexpr int IDLE_TIME_MS = 180'000;
constexpr float IDLE_BRIGHTNESS = 0.05f;

void nameChannel() {
    PlatformManager::InitSdkName();
    WebParam::sdkChannel = 0;
    // The same comparison tells ServerConfig whether there is a channel SDK, so the two have to
    // change together.
    WebParam::isLoadReconectServersByRemote = WebParam::sdkName != "beta";
    logInfo("获取到sdk:{}sdk渠道id:{}", WebParam::sdkName, WebParam::sdkChannel);
}

void createManagers(Node& node) {
    GameMain::evtMgr = make<EventMgr>();
    DialogUtils::listenToScripts();
    GameMain::timerMgr = node.add<TimerMgr>();
    GameMain::soundMgr = node.add<SoundMgr>();
    GameMain::loadMgr = node.add<LoadMgr>();
    // Both names refer to one object; replacing only one of them would split the users of the
    // loader.
    ModelLoader::instance = GameMain::modelLoader = make<ModelLoader>();
    GameMain::effectMgr = make<EffectMgr>();
    GameMain::astar = make<Astar>();
    node.add<LuaMgr>();
    TCPProcessor::CreateTCPProcessor();
    GameMain::logicMgr = node.add<LogicMgr>();
    GameMain::gamePreLoader = node.add<GamePreLoader>();
    D::StartLog();
}

void startServices(const Ref<Node>& node) {
    PlatformManager::instance()->InitSdkCallBack(node);
    PlatformManager::instance()->InitSdk();
    ChatVoiceMgr::instance()->InitVoiceSdk();
    // Leaves the crash reporter alone on these two systems. Anything added below this line is
    // skipped there as well.
    if (QvAndroidPlugin::IsOppoSystem() || QvAndroidPlugin::IsVivoSystem()) return;
    CrashReporter::setAutoReportLevel(LogLevel::Error);
    CrashReporter::enableExceptionHandler();
}

}  // namespace

void GameStartup::startGame() {
    using namespace ReportPlayerActionPointUtils;
    GameConfig::Init();
    GameScene::build();
    const Ref<Node> node = GameMain::cameraRoot;
    // ServerConfig posts its requests through this object, so it must exist before the
    // configuration is loaded. One that is already there is kept.
    if (!GameMain::http) GameMain::http = node->add<HTTPRequest>();
    // Has to come before the configuration is requested, since ServerConfig chooses its path by
    // the SDK name set here.
    nameChannel();
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__ACTIVE);
    Screen::setKeepAwake(true);
    Tween::setDefaultEase(Ease::Linear);
    createManagers(*node);
    node->add<GameStartup>();
    GameMain::gamePreLoader->LoadGameServerConfig();
    startServices(node);
}

void GameStartup::AdaptiveUI() {
    constexpr double WIDTH = 960, HEIGHT = 640;
    // The height follows the screen's proportions but never drops below 640. A 1024 x 768 screen
    // gives 960 * 768 / 1024 = 720; a 1280 x 720 screen gives 540, which is raised to 640. WIDTH
    // is a double, so the division does not truncate.
    const int height = roundTo(std::max(HEIGHT, WIDTH * Screen::height() / Screen::width()));
    GameMain::uiRoot->get<UIRoot>()->setManualHeight(height);
    logInfo("AdaptiveUI{}, {}", Screen::height(), Screen::width());
}

void GameStartup::update() {
    // While a field is typed in, the back key only puts its keyboard away.
    if (Device::platform() == Platform::Android && Input::keyWentDown(Key::Escape) && !Input::wasTyping()) {
        PlatformManager::instance()->Exit();
    }

    if (Input::touchCount() > 0) {
        brightnessTimer_.clear();
        // The exchange restores the system brightness once, at the first touch after dimming, and
        // not on every update while a finger is down.
        if (std::exchange(isDimmed_, false)) QvAndroidPlugin::SetApplicationBrightness(PhonePlugin::SYSTEM_BRIGHTNESS);
    } else if (!isDimmed_ && !brightnessTimer_.pending()) {
        // Reached only when no countdown is pending. Setting the timer anew on each update would
        // keep pushing the three minutes back.
        brightnessTimer_.setTimeout({this, &GameStartup::dim}, IDLE_TIME_MS);
    }
}

void GameStartup::dim() {
    // Keeps update() from starting another countdown until a touch resets it.
    isDimmed_ = true;
    QvAndroidPlugin::SetApplicationBrightness(IDLE_BRIGHTNESS);
}

void GameStartup::onQuit() {
    if (ChatVoiceMgr::instance()->isInit) VoiceService::instance->release();
}

void GameStartup::onDestroy() {
    logInfo("System:Game 销毁");
    // Counterpart of the ConnectDB() call in GamePreLoader::onDBLoaded().
    GameDB::CloseDB();
}

}  // namespace jade
