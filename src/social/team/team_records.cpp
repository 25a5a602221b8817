/*
 * Reads and writes the team records in their wire layout. Fields carry no tags, so the order and
 * width of the calls are the format, and moving one line shifts everything read after it. Lists
 * are preceded by a count byte that tells how many records follow.
 */
#include "social/team/team_records.h"

#include "net/byte_array.h"

namespace jade {

// One byte for the act and eight for each of the two numbers make the 17 bytes.
TeamAction TeamAction::fromBytes(ByteArray& data) {
    TeamAction action;
    action.act = data.readByte();
    action.id = data.readUint64();
    action.data = data.readUint64();
    return action;
}

void TeamAction::toBytes(ByteArray& data) const {
    // The parameter hides the member of the same name, hence this->data.
    data.writeByte(static_cast<uint8_t>(act)).writeUInt64(id).writeUInt64(this->data);
}

// The numbers take 36 of the 100 bytes, which leaves 64 for the name. Fields not read here keep
// their defaults, so status starts as WAITING.
Ref<TeamMemberInfo> TeamMemberInfo::fromBytes(ByteArray& data) {
    auto member = make<TeamMemberInfo>();
    member->id = data.readUint64();
    member->name = data.readNameString();
    member->prof = data.readByte();
    member->level = data.readShort();
    member->curlife = data.readInt();
    member->maxlife = data.readInt();
    member->power = data.readInt();
    member->line = data.readByte();
    member->mapid = data.readInt();
    member->cloth = data.readInt();
    member->fashionType = data.readInt();
    return member;
}

Ref<TeamInfoAction> TeamInfoAction::fromBytes(ByteArray& data) {
    auto team = make<TeamInfoAction>();
    team->teamid = data.readUint64();
    team->teamType = data.readInt();
    team->leaderid = data.readUint64();
    team->num = data.readByte();
    // num must be read first; 0 leaves infos empty.
    for (int i = 0; i < team->num; ++i) team->infos.push_back(TeamMemberInfo::fromBytes(data));
    return team;
}

TeamListInfo TeamListInfo::fromBytes(ByteArray& data) {
    TeamListInfo team;
    team.id = data.readUint64();
    team.teamType = data.readInt();
    team.num = data.readByte();
    team.level = data.readInt();
    team.vip = data.readByte();
    team.prof = data.readByte();
    team.power = data.readInt();
    team.name = data.readNameString();
    return team;
}

TeamUserListInfo TeamUserListInfo::fromBytes(ByteArray& data) {
    TeamUserListInfo player;
    player.id = data.readUint64();
    player.name = data.readNameString();
    player.level = data.readInt();
    player.vip = data.readByte();
    player.prof = data.readByte();
    player.power = data.readInt();
    player.bnVip = data.readInt();
    return player;
}

namespace {

// Serves both page types because they name their header fields alike; the record type comes from
// the element type of infos.
template <class Page>
Page readPage(ByteArray& data) {
    Page page;
    page.page = data.readByte();
    page.flag = data.readByte();
    page.num = data.readByte();
    page.infos = data.readList<typename decltype(page.infos)::value_type>(page.num);
    return page;
}

}  // namespace

TeamListAction TeamListAction::fromBytes(ByteArray& data) {
    return readPage<TeamListAction>(data);
}

void TeamListAction::toBytes(ByteArray& data) const {
    // Only the low eight bits of each value are sent: page 256 would go out as 0.
    data.writeByte(static_cast<uint8_t>(page))
        .writeByte(static_cast<uint8_t>(flag))
        .writeByte(static_cast<uint8_t>(num));
}

TeamUserListAction TeamUserListAction::fromBytes(ByteArray& data) {
    return readPage<TeamUserListAction>(data);
}

void TeamUserListAction::toBytes(ByteArray& data) const {
    data.writeByte(static_cast<uint8_t>(page))
        .writeByte(static_cast<uint8_t>(flag))
        .writeByte(static_cast<uint8_t>(num));
}

}  // namespace jade
