// Entering and changing maps. While a scene loads, the server's messages wait in the processor's queue.

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/game_config.h"
#include "core/logic/logic_mgr.h"
#include "core/lua/lua_hook.h"
#include "core/map/game_map_display_root.h"
#include "core/map/map_const.h"
#include "core/map/map_id_const.h"
#include "core/map/map_mask.h"
#include "core/web_param.h"
#include "engine/loop/clock.h"
#include "meta/welfare/offline_award_logic.h"
#include "modes/challenges/limit_challenge_logic.h"
#include "modes/god_travel/god_travel_logic.h"
#include "net/messages/action_info.h"
#include "net/tcp_processor.h"
#include "quests/story/chapter_task_start_dialog.h"
#include "scene/camera/camera_resize.h"
#include "social/guild/xianmeng_logic.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/reconnect/error_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_looks.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"
#include "world/path/astar.h"
#include "world/path/jump_finder.h"
#include "world/scene/map_action_points.h"
#include "world/scene/map_effect_mgr.h"
#include "world/scene/map_move.h"
#include "world/scene/tiled_map.h"
#include "world/scene/transport_markers.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

using namespace ReportPlayerActionPointUtils;
using GameMapConst::FIRST_MAPID;

constexpr int ENTER_DELAY_MS = 35;
constexpr int MAP_CHANGED_DELAY_MS = 120;
constexpr int CLOSE_SCREEN_DELAY_MS = 800;
// A banner that has not loaded its texture holds the loading screen for this long, and only once
// per map change. waitsForChapterBanner lets the second call through whether the texture has come
// or not.
constexpr int BANNER_WAIT_MS = 5000;
/// Longer than the loading screen's bar takes to fill.
constexpr int BANNER_FILL_LIMIT_MS = 1500;
constexpr int RESUME_FIGHT_DELAY_MS = 500;
/// The shares of the view that lie above and below the camera's root.
constexpr float VIEW_ABOVE = 0.68f, VIEW_BELOW = 0.32f;

// A true answer means that the scripts show a screen of their own, so changeMap leaves out its
// own. With no answer it counts as false.
LuaHook luaShowLoadScene{"showLoadScene"};

}  // namespace

// Starts the first map of a session. It only records where the hero goes and pauses the server's
// queue; delayEnterMap then builds the hero and the scene. If a hero already exists, the same
// action is handled as a change of map.
void MapLogic::enterMap(const ActionInfo& action) {
    GameMain::isFirstEnterMap = true;
    flightsUntold_ = 0;                    // a flight asked for before a drop is never told
    if (player) return changeMap(action);  // after a reconnect

    isChangingMap = true;
    GameMain::server->setPause(true);
    // 0 stands for "no map before this one". delayMapChanged frees the start-up memory on it, and
    // since it differs from pMapID_ the map's effects are loaded too.
    lastMapID_ = 0;
    mapID_ = action.param1;
    pMapID_ = action.param6;
    takeDestination(action);
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__ENTER_MAP, toText(pMapID_));
    mapStepTimer_.setTimeout({this, &MapLogic::delayEnterMap}, ENTER_DELAY_MS);
}

// Both map ids must be set before this is called, because checkMapID at the end works from them.
// The node is written to the player info as well as here, since createHero and changeMap read the
// copy here and checkBestMapLine is given the other.
void MapLogic::takeDestination(const ActionInfo& action) {
    userID_ = action.userID;
    mapResID_ = static_cast<uint32_t>(action.param2);
    GameMain::playerInfo->nodeX = nodeX_ = static_cast<uint16_t>(action.param3);
    GameMain::playerInfo->nodeY = nodeY_ = static_cast<uint16_t>(action.param4);
    checkMapID();
}

void MapLogic::checkMapID() {
    const bool hasLines = MyJson::GetInt(GetMapData(), "linemap") >= 1;
    isDuplicate_ = !hasLines && mapID_ != pMapID_;
    const bool isLineID = hasLines && mapID_ > GameMapConst::LINE_MAP_MIN;
    line_ = isLineID ? static_cast<int>(mapID_ - pMapID_ * GameMapConst::LINE_MAP_VALUE) : 1;
    // The flag is taken only on a map with lines. On any other map the && stops first and the flag
    // stays set for a later one.
    if (hasLines && std::exchange(preMapAutoFighting_, false)) {
        timerMgr->setTimeout({this, &MapLogic::delayAutoFighting}, RESUME_FIGHT_DELAY_MS);
    }
}

// Asks again because the fight may have been started by other means during the delay.
void MapLogic::delayAutoFighting() {
    if (!AutoFightLogic::isAutoFighting()) AutoFightLogic::StartFight();
}

// The hero is made before the scene, since the steps that follow the load place him and use him
// without a check.
void MapLogic::delayEnterMap() {
    createHero();
    GameMain::logicMgr->onBeforEnterMap();
    GamePreLoader::beginTimes["LoadMap"] = Clock::steadyMs();
    loadScene(true);
    UpdateAllActorOverLapping();
    AddStatusMoveBuff();
    // waitsForChapterBanner tests the same condition and then looks for this open dialog, so the
    // two must be changed together.
    if (pMapID_ == FIRST_MAPID && GameMain::firstLogin) {
        DialogUtils::OpenDialog(GameFunID::CHAPTER_TASK_START_SHOW, ChapterTaskStartDialog::FIRST_CHAPTER);
    }
}

void MapLogic::createHero() {
    const PlayerInfo& hero = *GameMain::playerInfo;
    player = RolePlayer::Request();
    GameMain::player = player;
    player->id = userID_;
    player->profession = hero.profession;
    player->sex = hero.sex;
    player->suit = PlayerLooks::GetPlayerClothRID(hero.id);
    // The same text that updateRolePlayer writes for a suitTypeID of 0, which is no dress.
    player->fashionDressTypeID = "0";
    player->ChangeWeapon(PlayerLooks::GetPlayerWeaponRID(hero.id));
    player->nodeX = nodeX_;
    player->nodeY = nodeY_;
    // Maximum and current life both start from serverlife(), so the hero enters with a full bar.
    player->setMaxLife(hero.serverlife());
    player->setLife(hero.serverlife());
    player->pkValue = hero.pkValue();
    WalkLogic::instance->drive(*player);
    player->AddTo(nullptr, GameMain::RootPlayer);
    player->SetCountry(hero.country);
    // The guild answers the login before the hero stands on his first map, when no actor could wear its name.
    const Ref<XianmengLogic> guild = XianmengLogic::instance;
    if (guild && guild->hasXianmeng() && guild->mySelfXianmengInfomation) {
        player->SetGangName(guild->mySelfXianmengInfomation->name);
    }
    player->SetRoleName(hero.name);
    player->AttackedShow();
    GamePreLoader::beginTimes["LoadPlayer"] = Clock::steadyMs();
    // Loading starts last, once the suit, weapon, node and names are in place.
    player->doLoad();
}

// The scene object is made once and used again for every later map, so its handlers are bound only
// here. Each call just gives it a new resource and map id and loads again.
void MapLogic::loadScene(bool isPrevLoadRoleEffect) {
    if (!mapScene) {
        mapScene = GameMain::gameMap->mapRoot->add<MapScene>();
        mapScene->onMapLoadedHandler = {this, &MapLogic::onMapLoaded};
        mapScene->onMapLoadFailedHandler = {this, &MapLogic::onMapLoadFailed};
    }
    mapScene->resID = toText(mapResID_);
    mapScene->mapID = pMapID_;
    mapScene->load(isPrevLoadRoleEffect);
    if (MyJson::GetInt(GetMapData(), "backgroundpixelwidth") > 0) {
        mapmove_ = MapMoveFactory::CreateMapMove(pMapID_);
        mapmove_->CreateMap(GetMapData());
    }
}

// Entering and changing meet here: whichever of them called loadScene, delayMapChanged does the
// rest.
void MapLogic::onMapLoaded() {
    mapStepTimer_.setTimeout({this, &MapLogic::delayMapChanged}, MAP_CHANGED_DELAY_MS);
}

void MapLogic::onMapLoadFailed() {
    // The queue is released before going back to the accounts, or the messages would stay held
    // with no load left to release them.
    GameMain::server->setPause(false);
    SwitchAccount();
}

// Finishes an entry or a change once the scene has loaded. The order matters: the logics hear of
// the map first, then markers, jumps and camera are rebuilt from it, then the hero is placed, and
// only then may an auto-run set off from his new node.
void MapLogic::delayMapChanged() {
    isChangingMap = false;
    GameMain::server->setPause(false);
    // Armed first, so that the loading screen goes even if what follows fails.
    closeLoadSceneTimer_.setTimeout({this, &MapLogic::CloseLoadScenePanel}, CLOSE_SCREEN_DELAY_MS);
    GameMain::logicMgr->onMapChanged(mapID_, pMapID_, lastMapID_);
    evtMgr->dispatch(SystemEvent::MAP_CHANGED, mapID_, pMapID_, lastMapID_);
    // The mask is new even when the map is not.
    transports_->createTransport(pMapID_);
    if (pMapID_ != lastMapID_) MapEffectMgr::OnMapEffectLoad(pMapID_);
    jumpFinder_->build(pMapID_);
    resetCameraBounds();
    player->locateRole();

    // A free transfer goes straight on to the stored node, while an ordinary auto-run lets
    // runToMap take the next stage. The flag is cleared as it is read, so that it counts for one
    // change only.
    if (std::exchange(isFreeTransfer, false)) {
        resumeRun();
    } else if (isAutoRun) {
        runToMap(true);
    }
    // Only on coming out of a duplicate, from the node where the hero now stands.
    if (pMapID_ == MapIDConst::QINGYUANXIANJING_MAPID && IsDuplicate(lastMapID_)) {
        checkBestMapLine(pMapID_, GameMain::playerInfo->nodeX, GameMain::playerInfo->nodeY);
    }
    doTransferSuccess();
    PlayCurMapBgm();
    // The creation stage that start-up loaded ahead, and the login's music, are of no more use.
    if (lastMapID_ == 0) freeMemory();
}

/// Goes on to the auto-run's target, if that lies on this map.
bool MapLogic::resumeRun() {
    // The target is left untouched when it lies on another map, so a caller can still act on it.
    if (!autoRunTargetNode || autoRunTargetMapID != pMapID_) return false;
    AutoRunToMpos(pMapID_, autoRunTargetNode->column(), autoRunTargetNode->row(), true, autoToNPCID, false,
                  doAutoFighting);
    return true;
}

// Keeps the view inside the picture by holding the camera's root away from the edges. If the
// configured size were 1280 by 720 and vHeight 720, the root would stay 640 pixels from the sides,
// 489.6 from the top (720 * 0.68) and 230.4 from the bottom (720 * 0.32).
void MapLogic::resetCameraBounds() {
    const MapMask& mask = *GameMain::astar->getMapMasks();
    const int viewHeight = static_cast<int>(CameraResize::vHeight);
    const int halfViewWidth = GameConfig::PIXEL_WIDTH * viewHeight / GameConfig::PIXEL_HEIGHT / 2;
    const Vec3 first = MapNode::unprojectXZFromMap(halfViewWidth, viewHeight * VIEW_ABOVE);
    const Vec3 last =
        MapNode::unprojectXZFromMap(mask.pixelWidth - halfViewWidth, mask.pixelHeight - viewHeight * VIEW_BELOW);
    // The first corner gives the largest x but the smallest z: world x falls as map x grows, while
    // z rises down the map.
    cameraBounds = {.maxX = first.x, .minZ = first.z, .minX = last.x, .maxZ = last.z};
}

// Can run twice for one map: first from closeLoadSceneTimer_, and again from bannerTimer_ if the
// banner was not ready. The early return leaves the screen up and reports nothing, so the entry is
// reported by the run that closes it.
void MapLogic::CloseLoadScenePanel() {
    Ref<ChapterTaskStartDialog> banner;
    if (waitsForChapterBanner(banner)) return;
    LoadScenePanel& screen = *LoadScenePanel::Instance;
    // Read before LoadOver is called, because the question is whether the screen was up until now.
    const bool covers = screen.isOpened();
    // The banner waits for the bar to fill, so that it plays over the map and not over the screen; and
    // plays all the same if something else closes the screen first.
    if (screen.LoadOver() && covers && banner) {
        screen.SetLoadOverCallBack({banner.get(), &ChapterTaskStartDialog::PLayTweenStart});
        bannerTimer_.setTimeout({banner.get(), &ChapterTaskStartDialog::PLayTweenStart}, BANNER_FILL_LIMIT_MS);
    } else if (banner) {
        banner->PLayTweenStart();
    }
    if (OfflineAwardLogic::instance) OfflineAwardLogic::instance->CheckIsShowOfflineAwardTips();
    reportMapEntered();
}

/// Gives the banner of a new chapter if it is ready to play; if not, waits for it once.
bool MapLogic::waitsForChapterBanner(Ref<ChapterTaskStartDialog>& ready) {
    // Matches the two places that open the dialog: delayEnterMap for the first chapter and
    // delayChangeMap for the second.
    const bool hasBanner = (pMapID_ == FIRST_MAPID && GameMain::firstLogin) || lastMapID_ == FIRST_MAPID;
    const bool hasWaited = std::exchange(hasWaitedForBanner_, false);
    bannerTimer_.clear();
    isWaitCloseLoadPanel = false;
    const auto banner = UIMgr::GetOpenedDialog<ChapterTaskStartDialog>(GameFunID::CHAPTER_TASK_START_SHOW);
    // After the wait an open banner is given even without its texture. With the first call 800 ms
    // after delayMapChanged and a wait of 5000 ms, the screen is held for 5800 ms at most.
    if (hasBanner && banner && (banner->isTextureLoaded() || hasWaited)) {
        ready = banner;
        return false;
    }
    if (!hasBanner || hasWaited) return false;

    isWaitCloseLoadPanel = hasWaitedForBanner_ = true;
    bannerTimer_.setTimeout({this, &MapLogic::CloseLoadScenePanel}, BANNER_WAIT_MS);
    reportMapActionPoint(PLAYER_ACTION_POINT__WAIT_CHAPTER_ANI_OF_CLOSE_LOAD, formatText("mapid{0}", pMapID_));
    return true;
}

void MapLogic::reportMapEntered() const {
    if (pMapID_ == FIRST_MAPID && GameMain::firstLogin) ReportFPSInFiveScond();
    if (IsOpenServerDayInXianDao()) ReportPlayerActionPoint(PLAYER_ACTION_POINT__ENTER_XIANDAO_SUCCESS);
    // extract takes the entry out, so the time since the start is reported for one map only, and
    // later entries report the map alone.
    const auto start = GamePreLoader::beginTimes.extract("StartEnterGame");
    reportMapActionPoint(PLAYER_ACTION_POINT__ENTER_MAP_SUCCSESS,
                         start ? formatText("mapid{0}-costTime{1}ms", pMapID_, Clock::steadyMs() - start.mapped())
                               : formatText("mapid{0}", pMapID_));
    reportGodTravelStep(PLAYER_ACTION_POINT__ENTER_QUVARDEN_SUCCSESS);
}

// Takes the hero to another map, or to another place on the same one. The old actors and movement
// go first, then the destination is recorded, and then either relocate keeps the scene or a full
// load is started behind a paused queue.
void MapLogic::changeMap(const ActionInfo& action) {
    if (!player || (WebParam::isRemoted() && action.param6 == GameMapConst::MAINCITY_MAPID)) return;
    removeAllActors();
    player->stopMoving(false, true);
    // An arrival still waited for is at a node of the map left: on the next one it would fire over nothing.
    player->ClearRangeTrigger();
    if (player->isJumping()) player->StopJump();
    // The map left is taken from the action and not from pMapID_. The comparisons below rely on
    // it, and it may be 0.
    lastMapID_ = static_cast<int32_t>(action.param5);
    mapID_ = static_cast<int32_t>(action.param1);
    pMapID_ = static_cast<int32_t>(action.param6);
    takeDestination(action);
    player->nodeX = nodeX_;
    player->nodeY = nodeY_;
    reportChangeStart();

    const bool scriptsShowScreen = luaShowLoadScene.ask(false);
    // Taken and reset in one step, so that only the first change after a dropped connection counts
    // as a reconnect.
    const int64_t brokenOn = std::exchange(ErrorLogic::instance->tcpBreakMapId, ErrorLogic::NO_MAP);
    const bool reconnectSame = brokenOn == pMapID_ || (brokenOn == 0 && lastMapID_ == 0);
    if (!scriptsShowScreen && !reconnectSame) showChangeScreen();
    // A reconnect in the middle of a load finds no scene to stay in.
    if ((reconnectSame || keepsPicture()) && !isChangingMap) return relocate();

    isChangingMap = true;
    GameMain::server->setPause(true);
    // A closing still due from the map before would otherwise take down the screen of this load.
    closeLoadSceneTimer_.clear();
    mapStepTimer_.setTimeout({this, &MapLogic::delayChangeMap}, 1);
    // Runs the step at once; delayChangeMap clears the timer set above, so the step is not done a
    // second time.
    if (WebParam::isRemoted()) delayChangeMap();
}

void MapLogic::reportChangeStart() {
    if (IsOpenServerDayInXianDao()) {
        // More than a report: the flag is reset here for each new entry.
        isAttackXianDaoMoster = false;
        ReportPlayerActionPoint(PLAYER_ACTION_POINT__ENTER_XIANDAO_START);
    }
    reportMapActionPoint(PLAYER_ACTION_POINT__ENTER_MAP_START, toText(pMapID_));
    reportGodTravelStep(PLAYER_ACTION_POINT__ENTER_QUVARDEN_START);
}

void MapLogic::reportGodTravelStep(const char* point) const {
    if (!isInGodTravelTaskLevel()) return;
    ReportPlayerActionPoint(point, toText(Ref<GodTravelLogic>(GodTravelLogic::Instance)->step()));
}

// Two maps with different ids can share one picture. Then there is nothing to load, and relocate
// is enough. Needs lastMapID_ and mapResID_ to be those of the present change.
bool MapLogic::keepsPicture() const {
    return MyJson::GetUInt(MapUtils::GetMapData(lastMapID_), "mapdoc") == mapResID_;
}

void MapLogic::showChangeScreen() const {
    // From one god-travel step to the next the screen ripples instead.
    if (GodTravelLogic::IsInGodTravelChangeToGodTravel()) {
        LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::ChangeMapByWaterWave);
        return;
    }
    if (LimitChallengeLogic::IsInLimitChallengeChangeToLimitChallenge()) {
        // Set before Show, so that the screen finds it when it opens.
        LoadScenePanel::Instance->IsShowWaterWaveNoScreenShot = true;
        LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::ChangeMapByWaterWave);
        return;
    }
    if (pMapID_ != lastMapID_ && !keepsPicture()) LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::ChangeMap);
}

/// Moves the hero within the scene that is there.
void MapLogic::relocate() {
    // The mask stays as it is here, so the markers need making again only for another map id.
    if (pMapID_ != lastMapID_) transports_->createTransport(pMapID_);
    player->locateRole();
    doTransferSuccess();
    GameMain::logicMgr->onMapChanged(mapID_, pMapID_, lastMapID_);

    isFreeTransfer = false;
    // With no target nothing happens. With one, the run goes on if it ends on this map; if not,
    // the fight starts here when one was asked for.
    if (autoRunTargetNode && !resumeRun() && doAutoFighting) startArrivalFight();
    // The root task goes first. If both flags are set, the gang flag is not read and stays set.
    if (std::exchange(preMapAutoLoopRootTasking_, false)) {
        resumeLoopTask(CHANGE_LINE_ROOT_TASK_TYPE);
    } else if (std::exchange(preMapAutoLoopGangTasking_, false)) {
        resumeLoopTask(CHANGE_LINE_GANG_TASK_TYPE);
    }
    reportGodTravelStep(PLAYER_ACTION_POINT__ENTER_QUVARDEN_SUCCSESS);
}

void MapLogic::delayChangeMap() {
    mapStepTimer_.clear();
    // The old assets go before loadScene asks for the new ones. The argument tells whether the map
    // id really changed or the same map is being loaded again.
    ClearMapAssets(pMapID_ != lastMapID_);
    GameMain::logicMgr->onBeforChangeMap();
    loadScene(false);
    if (lastMapID_ == FIRST_MAPID) {
        DialogUtils::OpenDialog(GameFunID::CHAPTER_TASK_START_SHOW, ChapterTaskStartDialog::SECOND_CHAPTER);
    }
}

}  // namespace jade
