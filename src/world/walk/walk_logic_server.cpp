/*
 * Applies what the server says of an actor's steps, jumps and kick-backs to the actor with that
 * id, and skips one that the map does not hold. The hero is handled apart: a step only updates his
 * node in GameMain::playerInfo, while a jump or a kick-back stops his walk first. A jump can also
 * end his wait for the server's answer, which jumpAnswerTimer_ limits. After a kick-back his walk
 * is taken up again.
 */
#include "core/d.h"
#include "net/messages/action_info.h"
#include "quests/story/special_expression_logic.h"
#include "world/actors/role_monster.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/walk/msg_walk.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

/// A jump's nodes travel as column * 1000 + row.
glm::u16vec2 unpackCell(int64_t packed) {
    // 123045 gives column 123 and row 45, so a row has to stay below 1000.
    constexpr int64_t COLUMN_FACTOR = 1000;
    return {packed / COLUMN_FACTOR, packed % COLUMN_FACTOR};
}

// A template because PlayerInfo and the actors both keep their node in fields of these names.
template <class Placed>
void setCell(Placed& placed, glm::u16vec2 cell) {
    placed.nodeX = cell.x;
    placed.nodeY = cell.y;
}

/// It follows the hero by itself.
bool isHerosCart(Role& role) {
    const auto* monster = dynamic_cast<RoleMonster*>(&role);
    return monster && monster->playerID == GameMain::heroId() && monster->roleType == RoleType::DARTCAR;
}

}  // namespace

void WalkLogic::onActorWalk(const MsgWalkInfo& step) {
    // The hero's actor is left alone here, as his walk is run by the client; a step moves nothing
    // on the screen.
    if (GameMain::playerInfo && step.userID == GameMain::heroId()) {
        return setCell(*GameMain::playerInfo, {step.nodeX, step.nodeY});
    }
    const Ref<Role> role = MapLogic::instance->getActor<Role>(step.userID);
    if (!role || isHerosCart(*role)) return;
    if (role->roleType == RoleType::ROLE) {
        role->RunTo(step.nodeX, step.nodeY);
    } else {
        role->WalkTo(step.nodeX, step.nodeY);
    }
}

void WalkLogic::onActorJump(const ActionInfo& action) {
    const Cell landing = unpackCell(action.param1);
    const Cell takeoff = unpackCell(action.param2);
    D::L("服务器返回跳跃消息", landing.x, landing.y);
    const Ref<Entity> actor = MapLogic::instance->getActor(action.userID);
    if (!actor) return;

    const bool isHero = action.userID == GameMain::heroId();
    const Ref<Row> jump = MapLogic::instance->GetJump(takeoff.x, takeoff.y);
    if (!jump || Cell(actor->nodeX, actor->nodeY) == landing) {
        // No landing will come to free a hero who waits for this answer.
        if (isHero && !GameMain::player->isJumping()) resetJumpStatus();
        return;
    }
    if (isHero) {
        GameMain::player->stopMoving(false, true);
        const Ref<SpecialExpressionLogic> showcase = SpecialExpressionLogic::instance;
        const bool isStaged = showcase && showcase->IsSpecialJumpTo(jump, landing.x, landing.y);
        // The showcase passes over its first report; the timer frees the hero should no second one come.
        if (!isStaged || GameMain::player->isJumping()) jumpAnswerTimer_.clear();
        if (isStaged) return;
        setCell(*GameMain::playerInfo, landing);
    }
    // This is also the node that the check above compares with, so the same message coming again
    // finds the actor landed.
    setCell(*actor, landing);
    if (auto* player = dynamic_cast<RolePlayer*>(actor.get())) player->Jump(jump);
}

void WalkLogic::onKickBack(const ActionInfo& action) {
    const Ref<RoleBase> actor = MapLogic::instance->getActor<RoleBase>(action.userID);
    if (!actor) return;
    // Here the node comes as two numbers, column and row, and not packed into one as for a jump.
    const Cell cell{action.param1, action.param2};
    const bool isHero = action.userID == GameMain::heroId();
    if (isHero) {
        // Nodes are unsigned, so (-1, -1) stands for no node at all.
        forgetLastSent();
        GameMain::player->stopMoving(false, false);
        setCell(*GameMain::playerInfo, cell);
    } else if (const Ref<Role> role = actor.as<Role>(); role && role->isMoving() && !role->isJumping()) {
        // Its walk would otherwise take it away again in the next frame.
        role->stopMoving(false, true);
    }
    setCell(*actor, cell);
    actor->locateRole();
    // Comes last, when both records of the hero's node hold the cell that the server gave.
    if (isHero) walkOn(true);
}

}  // namespace jade
