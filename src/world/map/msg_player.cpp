/*
 * Turns the message about an appearing object into an event, letting the shared record chosen by
 * its head read the rest.
 */
#include "world/map/msg_player.h"

#include "assets/data/my_json.h"
#include "core/constants/actor_enum.h"
#include "world/actors/monster_utils.h"
#include "world/map/actor_records.h"

namespace jade {
namespace {

// Items and money arrive as monsters too; only the sort in the monster table tells them apart.
Ref<MsgPlayerBaseInfo> recordFor(uint32_t kind, uint32_t typeCode) {
    if (kind != ActorEnum::OBJ_MONSTER) return MsgPlayerInfo::info;
    const int sort = MyJson::GetInt(MonsterUtils::getMonsterData(typeCode), "sort");
    if (sort == MonsterUtils::MONSTERSORT_ITEM || sort == MonsterUtils::MONSTERSORT_MONEY) {
        return MsgPlayerItemInfo::info;
    }
    return MsgPlayerMonsterInfo::info;
}

}  // namespace

MsgPlayer::MsgPlayer() {
    handle(Commands::MSG_PLAYER, &MsgPlayer::onActorIn);
}

void MsgPlayer::onActorIn(ByteArray& data) {
    const uint32_t kind = data.readUInt();
    const uint64_t id = data.readObjectId();
    // The width of this field depends on the kind, so the kind must be read first.
    const uint32_t typeCode = kind == ActorEnum::OBJ_MONSTER ? data.readUInt() : data.readByte();
    const Ref<MsgPlayerBaseInfo> info = recordFor(kind, typeCode);
    // The record still holds the previous object's values. Listeners share it, and the next
    // message of its sort overwrites it.
    info->reset();
    info->init(id, kind, typeCode);
    info->fromBytes(data);
    EventMgr::instance->dispatch(CommonEvent::ACTOR_APPEAR, info);
}

}  // namespace jade
