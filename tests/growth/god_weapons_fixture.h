/*
 * Common ground for the god weapon tests, which takes the place of the server around one
 * GodWeaponLogic. Everything the tests tell the client goes through reply, on which own and
 * ownTheFour are built, or through give for the bag; what the client asks comes back from takeActs
 * as short strings. Replies are written to bytes and received as packets, so reading the record is
 * exercised too.
 */
#pragma once

#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/property_utils.h"
#include "core/game_main.h"
#include "core/logic/logic_mgr.h"
#include "growth/common/talent_data.h"
#include "growth/god_weapons/god_weapon_attributes.h"
#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_skill_learn_panel.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/god_weapons/msg_god_weapon.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_records.h"
#include "net/commands.h"
#include "net/messages/msg_action.h"
#include "support/combat.h"
#include "support/core.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/messages.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade::test {

using namespace PropertyUtils;
using Act = GodWeaponAction;

/// The sample content's star rows: weapon w at star s has life 2000 × (w − 999) + 1500 × s; star s costs s stones
/// of 95000004 and needs 20 × s progress; stars 1, 3 and 5 unlock skills.
constexpr int64_t lifeAt(uint32_t weapon, uint32_t star) {
    // The id is widened to a signed type before 999 comes off, so the difference cannot wrap.
    // Weapon 1000 at star 2 has 2000 × 1 + 1500 × 2 = 5000 life.
    return 2000 * (int64_t{weapon} - 999) + 1500 * star;
}
constexpr uint32_t STONE = 95000004;

/// A reply's fields, by name.
struct Reply {
    // A field that a test does not name is sent as 0. Designated initialisers must keep the order
    // of declaration, so moving a field here breaks the calls that name it.
    int act = 0;
    uint32_t data0 = 0, data1 = 0, data2 = 0, data3 = 0, data4 = 0;
    uint32_t magic1 = 0, magic2 = 0, magic3 = 0, magic4 = 0, magic5 = 0;
};

class GodWeapons : public CombatTest {
protected:
    GodWeapons() {
        addLogic<HintMiniLogic>();
        addLogic<ItemInfoLogic>();
        logic = addLogic<GodWeaponLogic>();
        enterArmed(1, 60);
    }

    // The effects can be checked as soon as this returns; only windows that redraw later need a
    // settle.
    void reply(const Reply& r) {
        Act action;
        action.act = r.act;
        std::tie(action.data0, action.data1, action.data2, action.data3, action.data4) =
            std::tie(r.data0, r.data1, r.data2, r.data3, r.data4);
        std::tie(action.magic1, action.magic2, action.magic3, action.magic4, action.magic5) =
            std::tie(r.magic1, r.magic2, r.magic3, r.magic4, r.magic5);
        ByteArray body = bytes();
        net.receive(Commands::MSG_GODWEAPON, action.ToBytes(body));
    }
    /// An owned weapon: (id, equipped, star, progress, pills, skills...).
    void own(uint32_t id, bool equipped, uint32_t star, uint32_t progress = 0, uint32_t pills = 0,
             std::array<uint32_t, 5> skills = {}) {
        // The skills fill the five slots in order and the rest stay 0. Owning the same id again
        // replaces what was told of it before, which is how tests move a weapon to another star.
        reply({.act = Act::GODWEAPON_ACT_QUERY,
               .data0 = id,
               .data1 = equipped ? 1u : 0u,
               .data2 = star,
               .data3 = progress,
               .data4 = pills,
               .magic1 = skills[0],
               .magic2 = skills[1],
               .magic3 = skills[2],
               .magic4 = skills[3],
               .magic5 = skills[4]});
    }
    /// The four weapons that open the awakening, the first of them worn, each at one star.
    void ownTheFour() {
        for (const uint32_t id : {1000u, 1001u, 1002u, 1003u}) own(id, id == 1000, 1);
    }
    /// The god weapon window, on its awakening tab.
    void openAwakening() {
        openDialog(GameFunID::GOD_WEAPON_BASE);
        // The tab can be tapped only once the window stands.
        settle();
        tap("tabGodWeaponWake");
        settle();
    }
    /// The requests of command 1092 as "act data0 data1", and generic action 137 as "137".
    std::vector<std::string> takeActs() {
        std::vector<std::string> acts;
        for (SentPacket& packet : net.takeSent()) {
            // The command is compared first because readUShort moves the body's reading position:
            // a 1092 packet read here would lose two bytes before FromBytes gets to it.
            if (packet.cmd == Commands::MSG_ACTION && packet.body.readUShort() == MsgAction::ACTION_GOD_WEAPON_ACTIVE) {
                acts.emplace_back("137");
            }
            if (packet.cmd != Commands::MSG_GODWEAPON) continue;
            const Ref<Act> action = Act::FromBytes(packet.body);
            acts.push_back(fmt::format("{} {} {}", action->act, action->data0, action->data1));
        }
        return acts;
    }
    // Each call makes a new stack under a new id, starting from 1. lastItem_ keeps the newest, so
    // that a test can update or empty that stack.
    void give(uint32_t type, uint16_t amount) { receiveBagStack(net, ++lastItem_, type, amount); }

    // The flag is static and would outlast the test, so it is switched back right after the step.
    // Reading the log with logged can wait until then.
    static void developerLog(const std::function<void()>& step) {
        GameMain::DEBUG_DEV = true;
        step();
        GameMain::DEBUG_DEV = false;
    }

    Ref<GodWeaponLogic> logic;
    Ref<Messages> messages = make<Messages>();
    uint64_t lastItem_ = 0;
};

}  // namespace jade::test
