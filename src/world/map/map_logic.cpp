#include "world/map/map_logic.h"

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "assets/textures/texture_mgr.h"
#include "combat/status/status_logic.h"
#include "core/d.h"
#include "core/events/common_event.h"
#include "core/game_config.h"
#include "core/lua/lua_mgr.h"
#include "hud/gate/distribute_logic.h"
#include "net/messages/msg_action.h"
#include "scene/effects/effect_mgr.h"
#include "scene/model_loader.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/login/login_logic.h"
#include "world/actors/role_pet.h"
#include "world/actors/role_player.h"
#include "world/map/actor_records.h"
#include "world/map/msg_player.h"
#include "world/map_dialog/map_dialog.h"
#include "world/path/jump_finder.h"
#include "world/path/map_finder.h"
#include "world/scene/map_effect_mgr.h"
#include "world/scene/map_move.h"
#include "world/scene/map_preloader.h"
#include "world/scene/tiled_map.h"
#include "world/scene/transport_markers.h"

namespace jade {
namespace {

/// Above this many MiB, a change of map empties the caches.
constexpr int MEMORY_LIMIT = 50;

}  // namespace

void MapLogic::freeMemory() {
    if (GameConfig::GameMemory() <= MEMORY_LIMIT) return;
    ModelLoader::instance->DisposAll();
    EffectMgr::instance->DisposAll();
    SoundMgr::instance->DisposAll();
    TextureMgr::instance().DisposAll();
    if (GameConfig::GameMemory() > MEMORY_LIMIT) LuaMgr::luaEnv().collect();
}

void MapLogic::init() {
    instance = this;
    mapFinder_ = make<MapFinder>();
    jumpFinder_ = make<JumpFinder>();
    transports_ = make<TransportMarkers>();
    GameMain::commander->regisiter<MsgPlayer>();
    MsgAction::route(MsgAction::ACTION_TRANSFER_TIMES, {this, [this](const ActionInfo& reply) {
                                                            SetTransferTimes(static_cast<int>(reply.param1),
                                                                             static_cast<int>(reply.param2));
                                                        }});

    using namespace CommonEvent;
    evtMgr->listen(USER_ENTERMAP, this, &MapLogic::enterMap);
    evtMgr->listen(USER_CHANGEMAP, this, &MapLogic::changeMap);
    evtMgr->listen(ACTOR_APPEAR, this, &MapLogic::onActorAppear);
    evtMgr->listen(ACTOR_DISAPPEAR, this, &MapLogic::OnActorDisappear);
    evtMgr->listen(TARGET_MAP_LINE_QUERY, this, &MapLogic::onTargetMapLineSelected);
    evtMgr->listen(EVT_MSG_TRANSFER_SUCESSED, this, &MapLogic::onTransferSuccess);
    evtMgr->listen(DIALOG_ONE_OPENED, MapEffectMgr::instance().get(), &MapEffectMgr::SetScreenEffectOnDialogOpen);
    evtMgr->listen(DIALOG_ALL_CLOSED, MapEffectMgr::instance().get(), &MapEffectMgr::SetScreenEffectOnDialogClose);

    MapDialog::registerAll();
    D::mapID = {this, [this] { return pMapID_; }};
    SoundMgr::playCurMapBgm = {this, &MapLogic::PlayCurMapBgm};
    DistributeLogic::progress.isInDuplicate = {this, [this] { return IsDuplicate(); }};
    LoadScenePanel::mapChange = {
        this, [this] {
            return LoadScenePanel::MapChange{MyJson::GetInt(GetMapData(), "frontflag"), keepsPicture()};
        }};
}

void MapLogic::initLogin() {
    MsgAction::RequestTransferTimes();
}

void MapLogic::initReConnect() {
    MsgAction::RequestTransferTimes();
}

void MapLogic::MidNight() {
    MsgAction::RequestTransferTimes();
}

void MapLogic::onRelogin() {
    mapFinder_ = make<MapFinder>();
    jumpFinder_ = make<JumpFinder>();
    clearActorTables();
    pMapID_ = 0;
    isDuplicate_ = false;

    isAutoRun = isFreeTransfer = doAutoFighting = false;
    autoRunTargetMapID = 0;
    autoToNPCID = autoFightTargetID_ = 0;
    autoRunTargetNode.reset();
    crossMaps.clear();

    transforTimes_ = 0;
    transferReply_.reset();
    autoChangeMapLineInfo_.reset();
    preMapAutoFighting_ = preMapAutoLoopRootTasking_ = preMapAutoLoopGangTasking_ = false;

    isWaitCloseLoadPanel = hasWaitedForBanner_ = false;
    bannerTimer_.clear();
    if (mapScene) mapScene->preloader()->isNeedLoadOtherRoleEffects = false;
}

void MapLogic::OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) {
    constexpr uint32_t DEAD = StatusCellInfo::STATUS_DIE;
    const bool staysDead = std::ranges::count(changedIDs, DEAD) == 0 && StatusLogic::heroHas(DEAD);
    if (roleID == GameMain::heroId() && staysDead) autoFightTargetID_ = 0;
}

void MapLogic::PlayCurMapBgm() {
    const std::string sound = MyJson::GetString(GetMapData(), "sound");
    if (!sound.empty()) SoundMgr::instance->PlayBGM(sound);
}

void MapLogic::SwitchAccount() {
    LoginLogic::instance->SwitchAccount();
}

void MapLogic::ReturnLoginPanel() {
    mapStepTimer_.clear();
    closeLoadSceneTimer_.clear();
    isChangingMap = false;
    removeAllActors();
    clearActorTables();
    if (player) {
        player->stopMoving(false, true);
        RolePet::Release(player->rolePet);
        RolePlayer::Release(player);
    }
    ClearMapAssets(true);
    player.reset();
    GameMain::player = nullptr;
}

void MapLogic::ClearMapAssets(bool isNeedUnLoadMapEffect) {
    if (isNeedUnLoadMapEffect) {
        MapEffectMgr::UnLoadMapEffect();
        transports_->removeTransport();
    }
    freeMemory();
    if (mapmove_) std::exchange(mapmove_, nullptr)->Dispose();
    if (mapScene) mapScene->clear();
}

}  // namespace jade
