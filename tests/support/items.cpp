/*
 * Plays the server's item messages to the item logics and turns the client's requests into
 * readable lines. The fixture logs a hero in, then each receive or report method writes a body
 * field by field and delivers it at once, so its effect can be checked right after the call.
 * Requests are decoded by a table of field widths per command.
 */
#include "support/items.h"

#include "core/text/text.h"
#include "hud/notices/notify_logic.h"
#include "items/equip/equip_part_logic.h"
#include "items/logic/item_action_logic.h"
#include "items/logic/item_info_logic.h"
#include "support/core.h"
#include "support/ui.h"

namespace jade::test {
namespace {

/// The widths of a request's numbers, in bytes.
const std::map<int16_t, std::vector<int>> REQUEST_FIELDS{
    {1010, {2, 8, 8, 8, 8}}, {1012, {2, 8, 8, 4}}, {1013, {4, 1}},          {1016, {1, 8, 1, 8, 1, 1}}, {1039, {2}},
    {1065, {1, 4}},          {1073, {1, 8, 8}},    {1120, {1, 8, 8, 8, 8}},
};

// Reads the numbers by the table's widths, then appends what is left as text unless it is empty. A
// command that the table lacks makes `at` throw, so a new request needs its row there first.
std::string readable(SentPacket& packet) {
    std::vector<std::string> fields;
    for (const int width : REQUEST_FIELDS.at(packet.cmd)) {
        uint64_t number = 0;
        // The lowest byte comes first: 2c 01 in a field of two gives 0x2c + 0x100 = 300.
        for (int byte = 0; byte < width; ++byte) number |= uint64_t{packet.body.readByte()} << 8 * byte;
        fields.push_back(toText(static_cast<int64_t>(number)));
    }
    if (const std::string text = packet.body.readRestString(); !text.empty()) fields.push_back(text);
    return formatText("{0}({1})", packet.cmd, join(fields, ", "));
}

}  // namespace

// The logics are registered and the hero made before the login hooks, which announce that hero to
// them. The last step discards what the login itself sent, so a test's first take holds only its
// own requests.
ItemsTest::ItemsTest() {
    addLogic<ItemLogic>();
    addLogic<ItemInfoLogic>();
    addLogic<ItemActionLogic>();
    addLogic<EquipPartLogic>();
    addLogic<NotifyLogic>();
    startUI();
    createHero(50);
    runLoginHooks();
    net.takeSent();
}

void ItemsTest::describe(const ItemInfoActionInfo& info) {
    receiveItem(net, info);
}

void receiveBagStack(FakeNetwork& net, uint64_t itemID, uint32_t type, uint16_t amount) {
    receiveItem(net, {.id = 1,
                      .itemId = itemID,
                      .ownerId = HERO_ID,
                      .type = type,
                      .amount = amount,
                      .position = ItemLogic::ITEMPOSITION_NORMALPACK});
}

void receiveGemReply(FakeNetwork& net, uint8_t action, const std::vector<int64_t>& values) {
    constexpr int16_t GEM = 1089;
    ByteArray body = bytes();
    body.writeByte(action);
    for (int64_t value : values) body.writeInt64(value);
    net.receive(GEM, body);
}

// The time is divided by 1000 and loses the remainder: 1500 goes out as 1.
void receiveItem(FakeNetwork& net, const ItemInfoActionInfo& info) {
    ByteArray body = bytes();
    body.writeByte(info.id).writeObjectId(info.itemId).writeObjectId(info.ownerId).writeUInt(info.type);
    body.writeUShort(info.amount)
        .writeByte(info.position)
        .writeUInt(info.flag)
        .writeUInt(info.time / 1000)
        .writeUInt(0);
    for (const uint32_t id : info.param) body.writeUInt(id);
    net.receive(1011, body.writeString("", 30));
}

// An id of 0 draws the next number from the counter, while a given id leaves the counter alone, so
// a test that mixes both must avoid clashes. The result is looked up in the hero's items after
// delivery.
Ref<ItemInfo> ItemsTest::receive(uint32_t type, uint16_t amount, uint8_t position, uint64_t id) {
    if (id == 0) id = ++lastID_;
    describe({.id = 1, .itemId = id, .ownerId = HERO_ID, .type = type, .amount = amount, .position = position});
    return ItemLogic::find(items().itemOwn, id);
}

// The item type itself tells the position at which it is worn.
Ref<ItemInfo> ItemsTest::wear(uint32_t type) {
    return receive(type, 1, ItemInfo::FromTypeID(static_cast<int>(type))->equipposition());
}

// The target goes into the body before the data, unlike the order of the arguments.
void ItemsTest::report(uint16_t action, uint64_t itemID, uint32_t data, uint64_t targetID) {
    net.receive(1012, bytes().writeUShort(action).writeObjectId(itemID).writeObjectId(targetID).writeUInt(data));
}

void ItemsTest::reportPack(uint8_t action, uint8_t packType, uint64_t itemID, const std::string& texts, uint64_t page,
                           bool more) {
    ByteArray body = bytes();
    body.writeByte(action).writeObjectId(itemID).writeByte(packType).writeUInt64(page).writeByte(more).writeByte(0);
    net.receive(1016, body.writeString(texts));
}

// Each slot takes six bytes, its number and five levels, after a count of one byte: two slots make
// 13 bytes.
void ItemsTest::reportLevels(const std::vector<uint32_t>& slots, std::array<uint8_t, 5> levels) {
    ByteArray body = bytes();
    body.writeByte(slots.size());
    for (const uint32_t slot : slots) {
        body.writeByte(slot);
        for (const uint8_t level : levels) body.writeByte(level);
    }
    net.receive(1039, body);
}

ItemsTest::Lines ItemsTest::takeRequests() {
    Lines lines;
    // Every packet sent since the last take is decoded, so one with an unlisted command ends the
    // call with an exception.
    for (SentPacket& packet : net.takeSent()) lines.push_back(readable(packet));
    return lines;
}

}  // namespace jade::test
