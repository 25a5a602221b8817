#pragma once

#include <optional>

#include "core/logic/logic_base.h"
#include "core/map/map_node.h"
#include "core/ordered_map.h"
#include "world/map/current_map.h"

namespace jade {

class ChapterTaskStartDialog;
class Entity;
class JumpFinder;
class MapFinder;
class MapGatherItem;
class MapItem;
class MapMoveBase;
class MapScene;
class MsgPlayerBaseInfo;
class MsgPlayerInfo;
class MsgPlayerItemInfo;
class MsgPlayerMonsterInfo;
class MsgPlayerPetInfo;
class MsgSimulatorMonsterInfo;
class Role;
class RoleMonster;
class RoleNPC;
class RolePet;
class RolePlayer;
class TransportMarkers;
struct ActionInfo;

enum class WalkEndType { NORMAL, ERROR };

namespace CommonEvent {
/// An auto-run has arrived.
inline constexpr Event<WalkEndType> MAP_AUTORUN_END{"map_autorun_end"};
}  // namespace CommonEvent

/// Where the camera may stand. World x runs against the map's pixel x.
struct CameraBounds {
    float maxX = 0;
    float minZ = 0;
    float minX = 0;
    float maxZ = 0;
};

/// Actors by id, in the order in which they came.
template <class T>
using ActorTable = OrderedMap<uint64_t, Ref<T>>;

/// The hero's whereabouts: the current map, its line, its scene and every actor on it.
///
///   map_logic.cpp            the login's hooks, and leaving a map
///   map_logic_changes.cpp    entering and changing maps
///   map_logic_transfers.cpp  flights and lines
///   map_logic_actors.cpp     the actor tables; map_logic_creation.cpp and map_logic_players.cpp fill them
///   map_logic_auto_run.cpp   the walk mask's answers and the auto-run
///
/// A map has a table id (`pMapID`) and a server id (`realMapId`); they differ on a line above 1 and in a dungeon.
class MapLogic final : public LogicBase, public CurrentMap {
public:
    static inline Handle<MapLogic> instance;

    // Limits on the players shown, for the scripts. The settings write the last two.
    static inline int MAX_SHOW_PLAYER_COUNT = 1;
    static inline int MAX_SHOW_SAME_COUNTRY_PLAYER_COUNT = 1;
    static inline int MAX_SHOW_TOTAL_PLAYER_COUNT = 1;

    /// A line with fewer players is good enough.
    static constexpr int64_t MAP_LINE_MAX_PLAYER = 15;
    /// The lowest level for the free flight.
    static constexpr int happyFlyLevel = 40;
    // Who asks for a change of line, and walks on after it.
    static constexpr int CHANGE_LINE_ROOT_TASK_TYPE = 1;
    static constexpr int CHANGE_LINE_GANG_TASK_TYPE = 2;
    /// The item type of the flight charm.
    static constexpr int TRANSFER_NEED_ITEM = 95001077;

    // The map

    int64_t realMapId() const { return mapID_; }
    int64_t lastMapId() const { return lastMapID_; }
    int line() const { return line_; }

    /// A scene is loading, and the server's messages wait.
    bool isChangingMap = false;
    /// The loading screen waits for the chapter banner, which then calls `CloseLoadScenePanel`.
    bool isWaitCloseLoadPanel = false;
    /// The first attack on the opening day's island has been reported.
    bool isAttackXianDaoMoster = false;
    CameraBounds cameraBounds;
    /// Null before the first map.
    Ref<MapScene> mapScene;

    void CloseLoadScenePanel();
    void PlayCurMapBgm();
    /// Leaves the game for the login dialog.
    void SwitchAccount();
    /// The map's share of that: drops every actor, the hero and the scene.
    void ReturnLoginPanel();
    void ClearMapAssets(bool isNeedUnLoadMapEffect);
    /// Gives a beginner the day's extra speed.
    void AddStatusMoveBuff();

    // Flights and lines

    /// Asks to fly to a node; true when a request went out. `firstLine` aims at line 1 instead of the current line,
    /// and `autoChangeLine` first asks which line has room.
    bool RequestTransfer(int64_t mapID, uint16_t nodeX, uint16_t nodeY, bool firstLine = false,
                         bool autoChangeLine = false);
    /// Flies to that node on the best line, once the server has counted the players.
    void checkBestMapLine(int64_t mapID, uint16_t nodeX, uint16_t nodeY);
    /// `loopType` is 0, or the loop task that walks on afterwards.
    void QueryChangeLine(int line, int loopType = 0);
    /// The free flights left. `type` chooses the reminder; 0 shows none.
    void SetTransferTimes(int times, int type);
    int transferTimes() const { return transforTimes_; }
    /// The flights asked for whose outcome has not yet been told, in the order asked: each is told once.
    int flightsUntold() const { return flightsUntold_; }

    // The walk mask. Without one every node is blocked, a jump and a transport.

    bool IsBlocked(uint16_t nodeX, uint16_t nodeY) const;
    bool IsJump(uint16_t nodeX, uint16_t nodeY) const;
    bool IsTansport(uint16_t nodeX, uint16_t nodeY) const;
    Ref<Row> GetJump(uint16_t nodeX, uint16_t nodeY) const;
    /// Whether two walkable nodes lie in regions that only a jump joins.
    bool IsDifferenceMask(uint16_t nodeX, uint16_t nodeY, uint16_t nodeX1, uint16_t nodeY1) const;
    const Ref<JumpFinder>& GetJumpFinder() const { return jumpFinder_; }
    const Ref<MapFinder>& mapFinder() const { return mapFinder_; }

    // The auto-run

    bool isAutoRuning() const { return isAutoRun; }
    /// A run under way, or waiting on its flight, that starts the auto fight where it ends.
    bool runEndsInFight() const { return autoRunTargetNode && doAutoFighting; }
    /// Takes the hero to a node of any map (0: this one), then talks to the NPC or starts the auto fight.
    void AutoRunToMpos(int64_t mapID, uint16_t nodeX, uint16_t nodeY, bool checkMount = true, uint64_t npcID = 0,
                       bool needShowEffect = false, bool autoFight = false, uint64_t autoFightTarget = 0);
    void StopAutoRun();
    /// Calls off the walk that a run to another map keeps for after its flight there; the flight itself goes on.
    void forgetFlightRun();
    /// Plans a run anew; false when none is under way.
    bool ChangeSpeed();
    void onPlayerMoveEnd(WalkEndType type);
    void CheckAttackOnMoving();
    /// With `isNeedNotify` a refusal is shown, naming the action (by default, flying).
    bool IsCanFly(bool isNeedNotify = false, const std::string& actionString = {}, int64_t targetMapID = -1) const;
    static bool checkFreeFlyPos(int64_t mapID, uint16_t nodeX, uint16_t nodeY);
    /// Where the hero should grind on a map.
    static Ref<MapNode> GetHookLocation(int64_t mapID);

    // Actors. Removing one changes the tables, so walk a copy (`actorsOf`) when that can happen.

    /// The hero's actor, which is in no table; null at the login screen.
    Ref<RolePlayer> player;
    ActorTable<Entity> allRoles;
    ActorTable<RolePlayer> rolePlayers;
    ActorTable<RolePlayer> sameCountryRolePlayers;  ///< Those who are no enemies of the hero.
    ActorTable<RoleMonster> roleMonsters;
    ActorTable<Entity> simulatorMonsters;
    ActorTable<MapItem> mapItems;
    ActorTable<MapGatherItem> mapGatherItems;
    ActorTable<RoleNPC> roleNPCs;
    ActorTable<RolePet> rolePets;  ///< By their owner's id.

    /// Also finds the hero. Null when there is none.
    Ref<Entity> getActor(uint64_t id) const;
    /// The same, but null too for an actor that is no `T`: `getActor<Role>(id)`.
    template <class T>
    Ref<T> getActor(uint64_t id) const {
        return dynamic_cast<T*>(getActor(id).object());
    }
    Ref<Entity> GetActorByType(uint64_t typeID) const;
    Ref<RolePet> GetPetByPlayerID(uint64_t playerID) const;
    const ActorTable<MapItem>& GetAllMapItem() const { return mapItems; }
    Ref<MapGatherItem> GetMapGatherItemByMonsterType(uint64_t typeID) const;

    /// Creates the actor, or updates the one of that id.
    void onActorAppear(const Ref<MsgPlayerBaseInfo>& info);
    void updateRolePlayer(const Ref<RolePlayer>& role, const MsgPlayerInfo& info);
    static bool isEnemyPlayer(const MsgPlayerInfo& info);
    /// Whether a monster shows even when the settings hide monsters.
    static bool isSpecialMonster(const Ref<Row>& monsterData);
    /// The models of a player's body and weapon.
    static std::string getSuitID(const MsgPlayerInfo& info);
    static uint32_t getWeaponTypeID(const MsgPlayerInfo& info);
    /// `kind` is ATTRIB_LIFE or ATTRIB_MAXLIFE.
    void UpdateActorLife(int32_t kind, uint64_t id, int32_t value);

    /// Removes an actor and gives it back to its pool. Null and the hero are ignored.
    void ActorOut(Ref<Entity> actor);
    void OnActorDisappear(uint64_t id, int64_t type = 0);
    /// Hides or shows the other players, their pets and the monsters already on the map as the hiding settings now
    /// say. Those who come later follow the settings as they are made.
    void ApplyHideSettings();
    /// Removes the items, monsters and players that are out of the hero's view.
    void CheckAllDistance();
    static bool checkActorDistance(const Entity& actor);

    /// Whether a node lies behind something on the map.
    static bool IsOverLapping(uint16_t nodeX, uint16_t nodeY);
    /// Makes an entity see-through, or solid again, as befits that node.
    static bool CheckEntityIsNeedOverLapping(const Ref<Entity>& entity, uint16_t nodeX, uint16_t nodeY);
    void UpdateAllActorOverLapping();

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void onRelogin() override;
    void MidNight() override;
    void OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) override;

    // Entering and changing
    /// Empties the caches of what nobody shows, when the game holds much memory.
    static void freeMemory();
    void enterMap(const ActionInfo& action);
    void changeMap(const ActionInfo& action);
    void takeDestination(const ActionInfo& action);
    void checkMapID();
    void delayAutoFighting();
    void delayEnterMap();
    void createHero();
    void reportChangeStart();
    bool keepsPicture() const;
    void showChangeScreen() const;
    void relocate();
    void delayChangeMap();
    void loadScene(bool isPrevLoadRoleEffect);
    void onMapLoaded();
    void onMapLoadFailed();
    void delayMapChanged();
    bool resumeRun();
    bool waitsForChapterBanner(Ref<ChapterTaskStartDialog>& ready);
    void reportMapEntered() const;
    void reportGodTravelStep(const char* point) const;
    void resetCameraBounds();

    // Flights and lines
    void onTargetMapLineSelected(const std::string& text);
    void flightAmountRemind(int type) const;
    void onTransferSuccess(int type, int result);
    void doTransferSuccess();
    void delayPlayerMoving();
    void resumeLoopTask(int loopType);

    // The auto-run
    bool runToMap(bool isCheckMount);
    bool isInTargetRegion() const;
    void startArrivalFight();

    // Actors
    void onUserMirror(const Ref<MsgPlayerBaseInfo>& info);
    void updateActor(const Ref<Entity>& actor, const MsgPlayerBaseInfo& info);
    Ref<Entity> createActor(const MsgPlayerBaseInfo& info);
    Ref<RolePlayer> createPlayer(const MsgPlayerInfo& info);
    void updatePlayerPet(const MsgPlayerInfo& info, bool hidden);
    void applyMonsterHiding();
    Ref<RoleNPC> createProp(const MsgPlayerBaseInfo& info);
    Ref<RoleNPC> createNPC(const MsgPlayerBaseInfo& info);
    Ref<Entity> createMonster(const MsgPlayerBaseInfo& info);
    Ref<RoleMonster> createEffectMonster(const MsgPlayerBaseInfo& info, const Ref<Row>& monsterData);
    Ref<RoleMonster> createRoleMonster(const MsgPlayerMonsterInfo& info, const Ref<Row>& monsterData, bool isEffect);
    Ref<MapGatherItem> createMapGatherItem(const MsgPlayerBaseInfo& info, const Ref<Row>& monsterData);
    Ref<MapItem> createMapItem(const MsgPlayerItemInfo& info, int sort);
    Ref<Entity> createSimulator(const MsgSimulatorMonsterInfo& info);
    Ref<RolePet> createPet(const MsgPlayerPetInfo& info);
    void watch(Role& role);
    void onMonsterUpdateLife(uint64_t id, int32_t life);
    void checkActorOut(const Ref<Role>& role);
    template <class T>
    void checkSingleTypeEntity(const ActorTable<T>& table);
    void forgetPet(const Ref<RolePet>& pet);
    static void releaseEntity(const Ref<Entity>& actor);
    void removeAllActors();
    void clearActorTables();

    uint64_t userID_ = 0;
    int64_t mapID_ = 0;
    int64_t lastMapID_ = 0;
    uint32_t mapResID_ = 0;
    uint16_t nodeX_ = 0;
    uint16_t nodeY_ = 0;
    int line_ = 0;
    /// The step of an entry or a change that comes next.
    Timer mapStepTimer_;
    Timer closeLoadSceneTimer_;
    Timer bannerTimer_;
    bool hasWaitedForBanner_ = false;
    Ref<MapMoveBase> mapmove_;
    Ref<TransportMarkers> transports_;

    struct TransferReply {
        int transferType;
        int transferSuccess;
    };
    int transforTimes_ = 0;
    /// Kept from the server's answer until the hero has landed.
    std::optional<TransferReply> transferReply_;
    int flightsUntold_ = 0;
    /// The flight that waits for the choice of a line.
    std::optional<MapNodeInfo> autoChangeMapLineInfo_;
    // What to take up again after a change of line.
    bool preMapAutoFighting_ = false;
    bool preMapAutoLoopRootTasking_ = false;
    bool preMapAutoLoopGangTasking_ = false;

    Ref<MapFinder> mapFinder_;
    Ref<JumpFinder> jumpFinder_;
    bool isAutoRun = false;
    /// The flight under way goes to a map's free landing point, and the run goes on from there.
    bool isFreeTransfer = false;
    Ref<MapNode> autoRunTargetNode;
    int64_t autoRunTargetMapID = 0;
    /// The rest of the route, the current map first.
    std::vector<int64_t> crossMaps;
    uint64_t autoToNPCID = 0;
    bool doAutoFighting = false;
    uint64_t autoFightTargetID_ = 0;
};

/// A table's actors, in a list of their own.
template <class T>
std::vector<Ref<T>> actorsOf(const ActorTable<T>& table) {
    std::vector<Ref<T>> actors;
    actors.reserve(table.size());
    for (const auto& entry : table) actors.push_back(entry.second);
    return actors;
}

}  // namespace jade
