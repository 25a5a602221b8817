#pragma once

#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/status/status_records.h"
#include "combat/status/status_simulator_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "growth/common/ride_dialog.h"
#include "growth/common/ride_skill_learn_dialog.h"
#include "growth/god_weapons/god_weapon_dialog.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/hallows/hallows_panel.h"
#include "growth/hallows/msg_hallows.h"
#include "growth/mounts/ride_attributes.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_panel.h"
#include "growth/mounts/ride_unreal_panel.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "growth/pills/god_weapon_demon_medicine_tip.h"
#include "growth/wings/wing_dialog.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/equip/equip_part_logic.h"
#include "items/logic/item_action_logic.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_records.h"
#include "net/commands.h"
#include "support/assets.h"
#include "support/combat.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_info.h"
#include "world/walk/walk_logic.h"

namespace jade::test {

using namespace PropertyUtils;
constexpr uint64_t RIDER = 2'000'002;
/// A map that asks for 11 stars.
constexpr int STEEP_MAP = 1905;
/// The sample content's level rows: life 1000 + 400 a star, attack 100 + 40 a star.
constexpr int64_t lifeAt(int stars) {
    return 1000 + 400 * stars;
}

/// The hero, armed at level 60 on map 1, with the mount and the hallows.
class Mounts : public CombatTest {
protected:
    Mounts() {
        addLogic<HintMiniLogic>();
        addLogic<ItemInfoLogic>();
        addLogic<ItemActionLogic>();
        addLogic<EquipPartLogic>();
        logic = addLogic<RideLogic>();
        addLogic<HallowsLogic>();
        addMap(STEEP_MAP, {{"mountrenown", 11}});
        enterArmed(1, 60);
        net.takeSent();
    }

    void reply(int action, int32_t data1 = 0, int32_t data2 = 0, int32_t data3 = 0) {
        net.receive(Commands::MSG_RIDING,
                    bytes().writeByte(static_cast<uint8_t>(action)).writeInt(data1).writeInt(data2).writeInt(data3));
    }
    /// The requests of command 1070, as "action data1 data2".
    std::vector<std::string> takeRides() {
        std::vector<std::string> rides;
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd != Commands::MSG_RIDING) continue;
            const int action = packet.body.readByte();
            const uint32_t data1 = packet.body.readUInt();
            rides.push_back(fmt::format("{} {} {}", action, data1, packet.body.readUInt()));
        }
        return rides;
    }
    void ride(uint64_t roleID, uint32_t type, uint32_t level) {
        const auto cell = make<StatusCellInfo>();
        cell->type = StatusTypes::STATUS_RIDE;
        cell->value = type;
        cell->level = level;
        ByteArray body;
        net.receive(
            Commands::MSG_STATUS,
            StatusActionInfo{.id = StatusActionInfo::ACT_STATUS_ATTACH, .roleID = roleID, .infos = {cell}}.toBytes(
                body));
    }
    static ByteArray statusOff(uint64_t roleID) {
        const auto cell = make<StatusCellInfo>();
        cell->type = StatusTypes::STATUS_RIDE;
        ByteArray body;
        return StatusActionInfo{.id = StatusActionInfo::ACT_STATUS_DETACH, .roleID = roleID, .infos = {cell}}.toBytes(
            body);
    }
    /// What the mount writes to the developer's log, which a developer's build keeps.
    static void developerLog(const std::function<void()>& step) {
        GameMain::DEBUG_DEV = true;
        step();
        GameMain::DEBUG_DEV = false;
    }
    /// Command 1011: a stack in the bag.
    void give(uint32_t type, uint16_t amount) { receiveBagStack(net, ++lastItem_, type, amount); }
    /// Command 1093's base record: the hallows at this order step, with this bless, and a bless time.
    void hallowsAt(int level, uint32_t bless = 0) {
        ByteArray body = bytes().writeByte(MsgHallows::MSG_FABLE_BASE).writeByte(static_cast<uint8_t>(level));
        net.receive(Commands::MSG_HALLOWS,
                    body.writeUInt(bless).writeUShort(0).writeUShort(0).writeUInt(1).writeInt64(0));
    }
    /// Owns the mount at these stars, wearing skin 1.
    void own(int stars) {
        reply(RideAction::MRD_ACT_QUERY, stars);
        reply(RideAction::MRD_ACT_SEND_STATUS, 1);
    }
    /// The learning window of the first skill of a mount at 20 stars, over the growth window.
    void openSkillLearning() {
        own(20);
        openDialog(GameFunID::RIDE_BASE);
        settle();
        pass(600);
        tap("RideSkillPanel/skillCell");
        settle();
    }

    Ref<RideLogic> logic;
    Ref<Messages> messages = make<Messages>();
    uint64_t lastItem_ = 0;
};

}  // namespace jade::test
