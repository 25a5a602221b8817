#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/base/object.h"

namespace jade {

class Astar;
class BlurEffect;
class Camera;
class CameraShake;
class Commander;
class EffectMgr;
class EventMgr;
class GameMapDisplayRoot;
class GamePreLoader;
class HTTPRequest;
class LoadMgr;
class LogicMgr;
class LuaLoad;
class ModelLoader;
class Node;
class PlayerInfo;
class RadialBlurEffect;
class RolePlayer;
class SoundMgr;
class TCPProcessor;
class TimerMgr;
class UIMainMgr;
struct Shader;

/// The part of the hero's record that the layers below the features may read.
struct HeroIdentity {
    uint64_t id = 0;  ///< Also the id of the hero's actor.
    std::string name;
};

/// The service hub: start-up fills these once, and every layer reaches the managers, cameras and roots through them.
/// It names its types without including them, so include the header of whatever you follow.
struct GameMain {
    // Managers
    static Ref<EventMgr> evtMgr;
    static Ref<TimerMgr> timerMgr;
    static Ref<LogicMgr> logicMgr;
    static Ref<LoadMgr> loadMgr;
    static Ref<SoundMgr> soundMgr;
    static Ref<ModelLoader> modelLoader;
    static Ref<EffectMgr> effectMgr;
    static Ref<GamePreLoader> gamePreLoader;
    static Ref<Astar> astar;

    // Network
    static Ref<TCPProcessor> server;  ///< Replaced at each reconnect.
    static Ref<Commander> commander;  ///< Shared by all connections.
    static Ref<HTTPRequest> http;
    static inline int crossServerID = 0;  ///< How many cross-server links have been made.
    /// When the last server tick arrived. Written by the receive thread, for scripts.
    static inline std::atomic<double> serverNetTick = 0;

    // Cameras
    static Ref<Node> cameraRoot;  ///< The start-up node.
    static Ref<Camera> mainCamera;
    static Ref<Camera> MapTopCamera;
    static Ref<Camera> uiCamera;
    static Ref<Camera> ui3DCamera;
    static Ref<Camera> uiEffect3DCamera;
    static Ref<Camera> scene3DCamera;
    static Ref<Camera> uiDialogMaskCamera;
    static Ref<BlurEffect> blurEffect;
    static Ref<RadialBlurEffect> radiaBlurEffect;
    static Ref<CameraShake> cameraShake;

    // UI layers
    static Ref<Node> uiRoot;
    static Ref<Node> MapUICamera;
    static Ref<Node> GameActorUI;  ///< Names and bars over actors.
    static Ref<Node> GameFightUI;  ///< Floating numbers.
    static Ref<Node> GameFixedUI;  ///< The main screen.
    static Ref<Node> GameDialogMaskUI;
    static Ref<Node> GameDialogUI;
    static Ref<Node> GameMessageUI;  ///< Message boxes and floating messages.

    // The scene
    static Ref<GameMapDisplayRoot> gameMap;
    static Ref<Node> effectScene;
    static Ref<Node> RootUIActor;
    static Ref<Node> RootTransAndJump;
    static Ref<Node> RootNPC;
    static Ref<Node> RootMonster;
    static Ref<Node> RootPlayer;
    static Ref<Node> RootEffectPool;
    static Ref<Node> lightMapBack;
    static Ref<Node> playershadow;  ///< A template.
    static inline const Shader* overLappingShader = nullptr;

    // The hero
    static Ref<PlayerInfo> playerInfo;  ///< Null until the first login; later logins update it in place.
    static Handle<RolePlayer> player;   ///< Null at the login screen.

    // The state of the login
    static inline bool isLoginOK = false;        ///< The server has confirmed it.
    static inline bool isRelogin = false;        ///< A return to the login screen is under way.
    static inline bool firstLogin = false;       ///< The account had no role on this server.
    static inline bool isFirstEnterMap = false;  ///< The hero has entered a map.
    static inline bool isUpdateRes = false;      ///< Start-up found resources to download.

    // From the settings
    static inline bool IS_INNER = false;   ///< On the in-house test network.
    static inline bool DEBUG_DEV = false;  ///< A developer's build.
    static std::string IAppPayAppID;
    static std::string CrashReporterAppIDForAndroid;
    static std::string CrashReporterAppIDForIOS;

    // Set by scripts
    static Ref<UIMainMgr> uiMainMgr;
    static Ref<LuaLoad> luaLoader;
    static inline int64_t OpenServerTime = 0;  ///< Its decimal digits begin with "yyMMdd".
    static inline int64_t MixServerTime = 0;
    static inline bool BattleTypeClient = true;

    /// The hero's id and name; null, and 0, before the first login.
    static const HeroIdentity* hero();
    static uint64_t heroId();

    /// Creates the feature logics. Defined beside their list, in app/.
    static void InitlogicMgr();
};

}  // namespace jade
