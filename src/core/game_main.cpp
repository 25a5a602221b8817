/*
 * Holds the storage of the hub's static references and strings, and reads the hero's identity out
 * of the player record. A static member that the header declares without inline needs its
 * definition here, or code that uses it does not link. The hero is looked up in playerInfo at each
 * call, so nothing has to be refreshed after a login.
 */
#include "core/game_main.h"

namespace jade {

Ref<EventMgr> GameMain::evtMgr;
Ref<TimerMgr> GameMain::timerMgr;
Ref<LogicMgr> GameMain::logicMgr;
Ref<LoadMgr> GameMain::loadMgr;
Ref<SoundMgr> GameMain::soundMgr;
Ref<ModelLoader> GameMain::modelLoader;
Ref<EffectMgr> GameMain::effectMgr;
Ref<GamePreLoader> GameMain::gamePreLoader;
Ref<Astar> GameMain::astar;
Ref<TCPProcessor> GameMain::server;
Ref<Commander> GameMain::commander;
Ref<HTTPRequest> GameMain::http;
Ref<Node> GameMain::cameraRoot;
Ref<Camera> GameMain::mainCamera;
Ref<Camera> GameMain::MapTopCamera;
Ref<Camera> GameMain::uiCamera;
Ref<Camera> GameMain::ui3DCamera;
Ref<Camera> GameMain::uiEffect3DCamera;
Ref<Camera> GameMain::scene3DCamera;
Ref<Camera> GameMain::uiDialogMaskCamera;
Ref<BlurEffect> GameMain::blurEffect;
Ref<RadialBlurEffect> GameMain::radiaBlurEffect;
Ref<CameraShake> GameMain::cameraShake;
Ref<Node> GameMain::uiRoot;
Ref<Node> GameMain::MapUICamera;
Ref<Node> GameMain::GameActorUI;
Ref<Node> GameMain::GameFightUI;
Ref<Node> GameMain::GameFixedUI;
Ref<Node> GameMain::GameDialogMaskUI;
Ref<Node> GameMain::GameDialogUI;
Ref<Node> GameMain::GameMessageUI;
Ref<GameMapDisplayRoot> GameMain::gameMap;
Ref<Node> GameMain::effectScene;
Ref<Node> GameMain::RootUIActor;
Ref<Node> GameMain::RootTransAndJump;
Ref<Node> GameMain::RootNPC;
Ref<Node> GameMain::RootMonster;
Ref<Node> GameMain::RootPlayer;
Ref<Node> GameMain::RootEffectPool;
Ref<Node> GameMain::lightMapBack;
Ref<Node> GameMain::playershadow;
Ref<PlayerInfo> GameMain::playerInfo;
Handle<RolePlayer> GameMain::player;
std::string GameMain::IAppPayAppID;
std::string GameMain::CrashReporterAppIDForAndroid;
std::string GameMain::CrashReporterAppIDForIOS;
Ref<UIMainMgr> GameMain::uiMainMgr;
Ref<LuaLoad> GameMain::luaLoader;

const HeroIdentity* GameMain::hero() {
    // PlayerInfo is only declared here, so the cast finds its HeroIdentity part at run time, and
    // gives null when there is none. The result points into the record and must not outlive it.
    return dynamic_cast<const HeroIdentity*>(playerInfo.object());
}

uint64_t GameMain::heroId() {
    return hero() ? hero()->id : 0;
}

}  // namespace jade
