/*
 * Lets a test play the server for the hero's fights and read back what the client asks for. The
 * learn, receive, attach and detach methods build message bodies and hand them to the fake
 * connection, so the registered logics meet them as they would in play. Requests travel the other
 * way: they pile up in the network until they are taken and turned into short texts. Time moves
 * only when a test lets it pass.
 */
#include "support/combat.h"

#include "combat/skills/skill_logic.h"
#include "combat/status/status_records.h"
#include "combat/use/magic_logic.h"
#include "combat/use/magic_type_logic.h"
#include "engine/loop/frame_loop.h"
#include "net/commands.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

ByteArray statusMessage(uint8_t action, uint64_t roleID, uint32_t type, uint32_t value) {
    const auto cell = make<StatusCellInfo>();
    cell->type = type;
    cell->value = value;
    ByteArray body;
    return StatusActionInfo{.id = action, .roleID = roleID, .infos = {cell}}.toBytes(body);
}

std::string describe(const MagicActionInfo& action) {
    if (action.action == MagicActionInfo::MAGIC_ACT_QUERYMAGICSET) return "query";
    if (action.action == MagicActionInfo::MAGIC_ACT_UPLEV) return fmt::format("raise {}", action.type);
    return fmt::format("use {} on {} at {},{}", action.type, action.targetID, action.param1, action.param2);
}

// Prints the hits in message order, each as victim, a minus sign, amount and type in brackets. A
// cast without hits ends at the colon.
std::string describe(const MagicEffectLease& cast) {
    std::string text = fmt::format("cast {} on {} to {}:", cast->type, cast->targetID, cast->param);
    for (const Ref<MagicDamageInfo>& item : cast.get()->effects) {
        text += fmt::format(" {}-{}({})", item->userID, item->data1, item->type);
    }
    return text;
}

}  // namespace

CombatTest::CombatTest() {
    addLogic<MagicLogic>();
    addLogic<SkillLogic>();
    addLogic<MagicTypeLogic>();
}

// The world comes first, because the stamina is set on the player record and the skills are taught
// to the hero. Each skill arrives as a server message through `learn`, with its defaults of level
// 1 and no cooldown.
void CombatTest::enterArmed(uint32_t profession, int level) {
    enterWorld(level, profession);
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_VIT, 3);
    for (const int32_t type : SkillLogic::instance->skillsProf) learn(type);
}

void CombatTest::learn(int32_t type, uint16_t level, int32_t cooldownMs) {
    ByteArray body;
    body.writeObjectId(HERO_ID).writeObjectId(HERO_ID).writeInt(type).writeUShort(level).writeInt(0);
    net.receive(Commands::MSG_MAGICINFO, body.writeInt(cooldownMs));
}

// Fields are written in the order of the message, so none may move. The number of hits goes out as
// one byte, which limits a cast to 255, and each hit's flags as 16 bits.
void CombatTest::receiveCast(const Cast& cast) {
    ByteArray body;
    body.writeObjectId(cast.caster).writeObjectId(cast.target).writeUShort(cast.aim.x).writeUShort(cast.aim.y);
    body.writeUShort(cast.type).writeUShort(1).writeUInt(cast.param).writeByte(static_cast<uint8_t>(cast.hits.size()));
    for (const Hit& hit : cast.hits) {
        body.writeShort(static_cast<int16_t>(hit.flags)).writeObjectId(hit.victim).writeInt(hit.amount).writeInt(0);
    }
    net.receive(Commands::MSG_MAGICEFFECT, body);
}

void CombatTest::receiveMagicAction(const MagicActionInfo& action) {
    ByteArray body;
    net.receive(Commands::MSG_MAGIC, action.toBytes(body));
}

void CombatTest::attachStatus(uint64_t roleID, uint32_t type, uint32_t value) {
    net.receive(Commands::MSG_STATUS, statusMessage(StatusActionInfo::ACT_STATUS_ATTACH, roleID, type, value));
}

void CombatTest::detachStatus(uint64_t roleID, uint32_t type) {
    net.receive(Commands::MSG_STATUS, statusMessage(StatusActionInfo::ACT_STATUS_DETACH, roleID, type, 0));
}

// Empties the whole send queue: packets of other commands are dropped here and can't be taken
// afterwards.
std::vector<std::string> CombatTest::takeRequests() {
    std::vector<std::string> requests;
    for (SentPacket& packet : net.takeSent()) {
        if (packet.cmd == Commands::MSG_MAGIC) requests.push_back(describe(MagicActionInfo::fromBytes(packet.body)));
        if (packet.cmd != Commands::MSG_MAGICEFFECT) continue;
        requests.push_back(describe(MagicEffectLease(MagicEffectInfo::fromBytes(packet.body))));
    }
    return requests;
}

// Cuts the time into frames of at most 20 ms, so 50 ms become frames of 20, 20 and 10. Loads are
// finished before each frame, and what the last frame starts is still open on return. Zero or less
// does nothing.
void CombatTest::pass(int milliseconds) {
    constexpr int STEP_MS = 20;
    for (; milliseconds > 0; milliseconds -= STEP_MS) {
        finishLoads();
        FrameLoop::advance(std::min(milliseconds, STEP_MS));
    }
}

}  // namespace jade::test
