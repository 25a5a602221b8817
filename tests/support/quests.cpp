/*
 * Builds a small quest world and plays the server in it. The constructor fills the tables with
 * NPCs, monster homes and a map switch, then adds the logics. After that, report, hold and npcSays
 * encode server messages into the fake network, and takeRequests decodes what the game sent. The
 * two readable overloads turn packets and auto task steps into short lines that a test can
 * compare.
 */
#include "support/quests.h"

#include "core/game_main.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "net/commands.h"
#include "net/messages/action_info.h"
#include "quests/npc/npc_logic.h"
#include "quests/tasks/auto_task.h"
#include "support/assets.h"
#include "world/actors/monster_utils.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

// Copies the model row and then sets the given cells on the copy, so each column that the caller
// leaves out keeps the model's value.
void addVariant(const std::string& table, const Ref<Row>& model, std::initializer_list<Row::Entry> cells) {
    const Ref<Row> row = make<Row>(*model);
    for (const Row::Entry& cell : cells) row->set(cell.first, cell.second);
    addRow(table, row);
}

// The row of NPC 1101 is the model, so that NPC has to exist in the content.
void addNPCRow(uint32_t id, const char* name, int mapID, int x, int y) {
    addVariant("client_zr_base_npc", MonsterUtils::getNPCData(1101),
               {{"id", id}, {"name", name}, {"mapid", mapID}, {"posx", x}, {"posy", y}});
}

// No id is among the cells, so the new row carries the monster type's own id.
void moveHome(uint32_t monsterType, int x, int y) {
    addVariant("client_zr_base_monstertype", MonsterUtils::getMonsterData(monsterType),
               {{"mapid", WorldTest::FIELD}, {"posx", x}, {"posy", y}});
}

// Each read moves the position in the body, so the reads must follow the order of the fields. This
// is why the values go into variables first: the order in which function arguments are evaluated
// is not fixed.
std::string readable(SentPacket& packet) {
    ByteArray& body = packet.body;
    if (packet.cmd == Commands::MSG_TASK) {
        const int action = body.readByte();
        const uint64_t data = body.readUint64();
        body.skip(8);
        return formatText("task({0}, {1}, {2})", action, data, int{body.readByte()});
    }
    if (packet.cmd == Commands::MSG_DIALOG) {
        std::vector<std::string> fields{toText(int{body.readByte()})};
        body.skip(4);
        // A braced list is evaluated from left to right, so these three reads keep the order of
        // the fields.
        fields.insert(fields.end(), {toText(body.readUint64()), toText(body.readUInt()), toText(body.readUint64())});
        if (const std::string text = body.readRestString(); !text.empty()) fields.push_back(text);
        return formatText("npc({0})", join(fields, ", "));
    }
    const ActionInfo action = ActionInfo::fromBytes(body);
    // Trailing zeros are dropped, but not those before another value: 7, 0, 0, 0, 0, 0 becomes
    // "(7)", and 0, 3, 0, 0, 0, 0 becomes "(0, 3)".
    std::vector params{action.param1, action.param2, action.param3, action.param4, action.param5, action.param6};
    while (!params.empty() && params.back() == 0) params.pop_back();
    return formatText("{0}({1})", action.action, join(params, ", "));
}

std::string readable(const AutoTaskStep& step) {
    switch (step.type) {
        case AutoTaskStep::TYPE_RUN:
            return formatText("run {0} {1},{2}", step.mapNode.mapID, step.mapNode.nodeX, step.mapNode.nodeY);
        case AutoTaskStep::TYPE_TALK: return formatText("talk {0}", step.NPCID);
        case AutoTaskStep::TYPE_KILL_MONSTER: return formatText("kill {0} x{1}", step.dataID, step.amount);
        case AutoTaskStep::TYPE_GATHER: return formatText("gather {0}", step.dataID);
        // Each type without a case above reads as "use" with its dataID.
        default: return formatText("use {0}", step.dataID);
    }
}

}  // namespace

QuestTest::QuestTest() {
    clearTable("client_zr_base_task");
    addMap(OTHER_MAP);
    // This is the way from FIELD to OTHER_MAP, where MAYOR stands. No row for the way back is
    // added here.
    addRow("client_zr_base_mapswitch_point",
           {{"id", 900}, {"mapid", FIELD}, {"posx", 70}, {"posy", 70}, {"targetmap", OTHER_MAP}});
    addNPCRow(ELDER, "老丈", FIELD, START_X + 2, START_Y);
    addNPCRow(SMITH, "铁匠", FIELD, START_X, START_Y + 30);
    addNPCRow(MAYOR, "城主", OTHER_MAP, 20, 20);
    moveHome(WOLF, 50, 50);
    moveHome(BOAR, 60, 20);
    moveHome(HERB, 40, 30);

    addLogic<TaskLogic>();
    addLogic<NPCLogic>();
    addLogic<DistributeLogic>();
}

void QuestTest::addTask(uint64_t id, std::initializer_list<Row::Entry> cells) {
    // These are the defaults. The cells are set on a copy of this row, so they win: a "minlev" of
    // 30 gives a task for levels 30 to 200, with all else as below.
    const Ref<Row> row = Row::of({{"id", id},
                                  {"name", "试炼"},
                                  {"sort", 1},
                                  {"type", 1},
                                  {"minlev", 1},
                                  {"maxlev", 200},
                                  {"times", 1},
                                  {"startnpc", ELDER},
                                  {"finishnpc", SMITH}});
    addVariant("client_zr_base_task", row, cells);
}

// The body holds the action, the data, a second 64-bit field of zero and the number of records,
// then the id, state, three counters, times and seconds of each. The number is a single byte, so
// one report can carry at most 255 records.
void QuestTest::report(const std::vector<Record>& records, uint8_t action, uint64_t data) {
    ByteArray body = bytes();
    body.writeByte(action).writeUInt64(data).writeUInt64(0).writeByte(records.size());
    for (const Record& record : records) {
        body.writeUInt64(record.id).writeByte(record.state);
        for (const uint16_t count : record.progress) body.writeUShort(count);
        body.writeUShort(record.times).writeUShort(record.seconds);
    }
    net.receive(Commands::MSG_TASK, body);
}

void QuestTest::hold(const std::vector<Record>& records) {
    report(records, TaskActionInfo::TASKACT_QUERYALLTASK);
    // Lets the refresh run. What was sent up to then is thrown away afterwards, so that the next
    // takeRequests starts with what the test itself causes.
    FrameLoop::advance(200);
    net.takeSent();
}

// The records come only after the loads are finished and the frames have run. As hold empties the
// sent packets, it also clears away those of the login.
void QuestTest::enterHolding(const std::vector<Record>& records, int level) {
    enterWorld(level);
    GameMain::isLoginOK = true;
    finishLoads();
    FrameLoop::advance(1200);
    hold(records);
    settle();
}

// The fields are those that readable takes apart for this command: action, four bytes that it
// skips, NPC, option, task and text. Unlike report, this also settles before it returns.
void QuestTest::npcSays(uint8_t action, uint64_t npcID, int option, uint64_t taskID, std::string_view text) {
    ByteArray body = bytes();
    body.writeByte(action).writeUInt(0).writeUInt64(npcID).writeInt(option).writeUInt64(taskID).writeString(text);
    net.receive(Commands::MSG_DIALOG, body);
    settle();
}

// takeSent hands over the packets of all commands, so those that are not listed here are gone for
// later calls too.
QuestTest::Lines QuestTest::takeRequests() {
    Lines lines;
    for (SentPacket& packet : net.takeSent()) {
        const bool isOurs = packet.cmd == Commands::MSG_TASK || packet.cmd == Commands::MSG_DIALOG;
        if (isOurs || packet.cmd == Commands::MSG_ACTION) lines.push_back(readable(packet));
    }
    return lines;
}

QuestTest::Lines QuestTest::steps() {
    const AutoTask& autoTask = *tasks().getAutoTask();
    Lines lines;
    // The current step is held apart from the pending ones and comes first. Without one, only the
    // pending steps are listed.
    if (autoTask.currentStep()) lines.push_back(readable(*autoTask.currentStep()));
    for (const AutoTaskStep& step : autoTask.pendingSteps()) lines.push_back(readable(step));
    return lines;
}

// Drops what the bag held and puts one item of the same type into each slot after the free ones.
// With 100 slots and 5 to be free, slot runs from 5 to 99, which makes 95 items under the keys 6
// to 100. If freeSlots is at least the package count, the bag stays empty.
void QuestTest::fillBag(int freeSlots) {
    ItemTable& bag = ItemLogic::instance->itemPack;
    bag.clear();
    for (int slot = freeSlots; slot < GameMain::playerInfo->packageCount(); ++slot) {
        bag[slot + 1] = ItemInfo::FromTypeID(10060000);
    }
}

}  // namespace jade::test
