#include "world/map/actor_records.h"

#include "assets/data/my_json.h"
#include "core/map/point2d_utils.h"
#include "core/text/text.h"
#include "net/byte_array.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

/// A node travels as column * PACKED_NODE + row.
constexpr uint32_t PACKED_NODE = 1000;
constexpr int PET_DISTANCE = 10;
constexpr int SHOW_CHECK_DELAY_MS = 500;

bool hasRoom(const ByteArray& data, size_t bytes) {
    return data.bytesAvailable() >= static_cast<int>(bytes);
}

std::string petName(uint32_t petType) {
    return MyJson::GetString(PetUtils::GetPetTypeData(petType), "name");
}

}  // namespace

const Ref<MsgPlayerInfo> MsgPlayerInfo::info = make<MsgPlayerInfo>();
const Ref<MsgPlayerMonsterInfo> MsgPlayerMonsterInfo::info = make<MsgPlayerMonsterInfo>();
const Ref<MsgPlayerItemInfo> MsgPlayerItemInfo::info = make<MsgPlayerItemInfo>();
const Ref<MsgPlayerPetInfo> MsgPlayerPetInfo::info = make<MsgPlayerPetInfo>();

void MsgPlayerBaseInfo::init(uint64_t actorID, uint32_t kind, uint32_t typeCode) {
    id = actorID;
    type = kind;
    prof = typeCode;
}

void MsgPlayerBaseInfo::reset() {
    *this = MsgPlayerBaseInfo();
}

void MsgPlayerBaseInfo::readNode(ByteArray& data) {
    nodeX = data.readUShort();
    nodeY = data.readUShort();
}

void MsgPlayerBaseInfo::readOldNode(ByteArray& data) {
    const uint32_t packed = data.readUInt();
    oldNodeX = static_cast<uint16_t>(packed / PACKED_NODE);
    oldNodeY = static_cast<uint16_t>(packed % PACKED_NODE);
}

void MsgPlayerInfo::reset() {
    *this = MsgPlayerInfo();
}

void MsgPlayerInfo::fromBytes(ByteArray& data) {
    readNode(data);
    name = data.readNameString();
    mate = data.readNameString();
    maxLife = data.readInt();
    life = data.readInt();
    level = data.readUShort();
    reincarnationLevel = data.readInt();
    gangID = data.readObjectId();
    gangName = data.readNameString();
    country = data.readByte();
    pkValue = data.readUInt();
    godWeapon = data.readUShort();
    godWeaponStar = data.readByte();
    petType = data.readUShort();
    wingType = data.readByte();
    titleID = data.readUShort();
    quvardenBangLevel = data.readUShort();
    godarmsType = data.readUShort();
    pkMode = data.readByte();
    brennicDY = data.readInt();
    readOldNode(data);
    weaponID = toText(data.readInt());
    suitID = toText(data.readInt());
    suitTypeID = data.readInt();
    if (hasRoom(data, sizeof(int32_t))) equipYuangodID = data.readInt();
    if (hasRoom(data, sizeof(uint8_t))) yuangodState = data.readByte();
    if (hasRoom(data, sizeof(int32_t))) yuangodStar = data.readInt();
    if (hasRoom(data, sizeof(int32_t))) equipHaloID = data.readInt();
}

void MsgPlayerMonsterInfo::reset() {
    *this = MsgPlayerMonsterInfo();
}

void MsgPlayerMonsterInfo::fromBytes(ByteArray& data) {
    const Ref<Row> monsterData = MonsterUtils::getMonsterData(prof);
    sort = MyJson::GetInt(monsterData, "sort");
    name = MyJson::GetString(monsterData, "name");
    maxLife = data.readInt();
    life = data.readInt();
    playerID = data.readObjectId();
    extraName = data.readNameString();
    readNode(data);
    born = data.readBool();
    deleteTime = data.readUInt();
}

void MsgSimulatorMonsterInfo::reset() {
    *this = MsgSimulatorMonsterInfo();
}

void MsgSimulatorMonsterInfo::MoveTo(const Ref<MapNode>& node) {
    const Ref<Role> role = MapLogic::instance->getActor<Role>(id);
    if (!role) return;
    isMoving = true;
    role->onOverNodeHandler = {this, &MsgSimulatorMonsterInfo::onNodeEnd};
    role->WalkTo(node->column(), node->row());
}

void MsgSimulatorMonsterInfo::onNodeEnd(uint16_t column, uint16_t row) {
    nodeX = column;
    nodeY = row;
    delayCheckIsNeedShow(SHOW_CHECK_DELAY_MS);
    isMoving = false;
}

void MsgPlayerItemInfo::reset() {
    *this = MsgPlayerItemInfo();
}

void MsgPlayerItemInfo::fromBytes(ByteArray& data) {
    MsgPlayerMonsterInfo carrier;
    carrier.init(id, type, prof);
    carrier.fromBytes(data);
    ownerID = carrier.playerID;
    nodeX = carrier.nodeX;
    nodeY = carrier.nodeY;
    sort = carrier.sort;
    if (sort != MonsterUtils::MONSTERSORT_ITEM && sort != MonsterUtils::MONSTERSORT_MONEY) return;

    const int32_t itemType = data.readInt();
    if (sort == MonsterUtils::MONSTERSORT_ITEM) itemTypeID = itemType;
    amount = data.readInt();
    ownerID = data.readObjectId();
    ownerGangID = data.readObjectId();
    remainTime = data.readInt();
    source = data.readInt();
    if (hasRoom(data, 1)) ownerIDs = split(data.readRestString(), ' ');
}

void MsgPlayerPetInfo::reset() {
    *this = MsgPlayerPetInfo();
}

void MsgPlayerPetInfo::fromBytes(ByteArray& data) {
    ownerID = data.readObjectId();
    name = petName(prof);
    playerName = data.readNameString();
    maxLife = data.readInt();
    life = data.readInt();
    readNode(data);
    readOldNode(data);
}

void MsgPlayerPetInfo::FromMsgPlayerInfo(const MsgPlayerInfo& player) {
    ownerID = player.id;
    playerName = player.name;
    name = petName(prof);
    const Ref<MapNode> node = Point2DUtils::GetNodeInCircle(player.nodeX, player.nodeY, PET_DISTANCE, 0);
    nodeX = node->column();
    nodeY = node->row();
    MapNode::release(node);
}

}  // namespace jade
