#pragma once

#include <optional>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "core/map/map_node.h"

namespace jade {

class Role;
class RolePlayer;
struct ActionInfo;
struct MsgWalkInfo;

/// Moves the hero on the current map and tells the server of each straight stretch; moves the other actors as the
/// server says. A walk that ends on a transport or a jump takes it.
///
///   walk_logic.cpp         the hero's walks, transports and jumps
///   walk_logic_server.cpp  steps, jumps and kick-backs from the server
///   walk_logic_view.cpp    the camera, and what comes into and goes out of view
///
/// To reach another map, or to act on arrival, use `MapLogic::AutoRunToMpos`.
class WalkLogic final : public LogicBase {
public:
    static inline Handle<WalkLogic> instance;

    // How a step is meant. The client sends FULL for where a stretch ends, and CANCEL for where it stopped instead.
    static constexpr uint8_t UPDATE_MODE_NONE = 0;
    static constexpr uint8_t UPDATE_MODE_HALF = 1;
    static constexpr uint8_t UPDATE_MODE_FULL = 2;
    static constexpr uint8_t UPDATE_MODE_CANCEL = 10;

    /// Where the latest walk ends: its target, or the takeoff of a jump on the way there.
    uint16_t targetNodeX = 0;
    uint16_t targetNodeY = 0;

    /// Replaces the walk under way, unless the node cannot be reached. With `isCheckMount` a long walk calls the mount;
    /// without `checkIgnoreWalking` the hero walks even while `ignoreWalking`.
    void runPlayerTo(uint16_t nodeX, uint16_t nodeY, bool isCheckMount = true, bool checkIgnoreWalking = true,
                     bool isAnswerNpcWalking = false);
    void runPlayerTo(const Ref<MapNode>& targetNode);
    /// Straight there, without a search.
    void JoystickRunPlayerTo(const Ref<MapNode>& targetNode);
    /// Plans the walk under way anew, at the hero's present speed.
    void ChangeSpeed();

    /// Whether a skill, a story scene, a status, a jump or a change of map holds the hero.
    bool ignoreWalking() const;
    bool NeedStopAutoFight() const;
    /// The hero has asked for a jump and has not landed yet.
    bool jumping() const { return jumping_; }

    /// Tells the server that the hero has stopped short of the node last sent.
    void runBackToServer();
    /// For a skill that has moved the hero, and told the server so.
    void onSetLastSentXY(int nodeX, int nodeY) { lastSend_ = {nodeX, nodeY}; }
    /// Forgets, or starts, the walk that a skill has held back.
    void clearCacheData() { heldBack_.reset(); }
    void doCacheRun(uint64_t roleId);
    /// The hero's walk, stopped for the pose of his skill, goes on as the pose ends.
    void holdForPose();
    void resetJumpStatus();

    /// Whether the hero stands on that node, and the walk was to end there.
    bool isTargetPosition(uint16_t nodeX, uint16_t nodeY) const;
    void doCheckChangeMap(uint16_t nodeX, uint16_t nodeY);
    /// These two are true when the request went out.
    bool tryTransport(uint16_t nodeX, uint16_t nodeY);
    bool TryJump();

    // The hooks of the hero's actor. `drive` sets all four.
    void drive(RolePlayer& hero);
    void onPlayerOverNode(uint16_t nodeX, uint16_t nodeY);
    /// Brings the camera over that point.
    void onPlayerMoving(Vec3 pos);
    void onPlayerMoveEnd(const Ref<Role>& role);
    void onJumpHandler(bool isStart);

    /// Soon: drops what is out of view, and places the map's own NPCs that have come into it.
    void delayCheckMoving();
    void checkStaticNPC();

private:
    /// The transport refused for a fight, once the fight is over and the hero has not walked off it.
    void transportAfterFight(uint16_t nodeX, uint16_t nodeY);
    using Cell = glm::u16vec2;

    void init() override;
    void LoginOK() override;
    void onRelogin() override;
    void OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    static bool isReachable(Cell target);
    bool scriptsAllow(Cell start, Cell target) const;
    Cell firstGoal(Cell start, Cell target);
    void walk(Cell start, Cell goal, bool isCheckMount, bool isAnswerNpcWalking);
    /// Asks for the mount before a long walk, and says whether it did.
    static bool mountsFor(Cell start, Cell goal);
    void setTarget(Cell target);
    void walkOn(bool isCheckMount);
    void onJumpUnanswered();
    bool sendStep(Cell node, uint8_t updateMode);
    void forgetLastSent() { onSetLastSentXY(-1, -1); }

    void onActorWalk(const MsgWalkInfo& step);
    void onActorJump(const ActionInfo& action);
    void onKickBack(const ActionInfo& action);

    void checkActorOut();
    void doCheckStaticNPC();

    glm::ivec2 lastSend_{-1, -1};
    /// The walk that was asked for while a skill forbade moving.
    std::optional<Cell> heldBack_;
    /// The target of a walk that goes through a jump.
    std::optional<Cell> beyondJump_;
    bool jumping_ = false;

    Timer jumpAnswerTimer_;
    Timer delayCheckMovingTimer_;
    Timer checkingNPCTimer_;
    Timer fightOverTimer_;
    LuaHook tryTranportLua_{"tryTranport"};
    LuaHook walkMaskCheckLua_{"walkMaskCheck"};
};

}  // namespace jade
