/*
 * Sets up an armed hero with the pet logics running on the test's net, so that a test can feed
 * server packets in and read the requests that come out. Records enter through receive, action
 * replies through reply and bag stacks through give; takePetRequests then drains what was sent.
 * The constructor empties that queue once the hero has entered, so requests made on entering do
 * not mix into a test's own.
 */
#pragma once

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/use/magic_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/property_utils.h"
#include "core/constants/system_const.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/logic/logic_mgr.h"
#include "core/text/text.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "growth/common/talent_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/pets/draw_stars_line.h"
#include "growth/pets/head_scroll_view.h"
#include "growth/pets/msg_pet.h"
#include "growth/pets/pet_battle_logic.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_dialog.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_infomation_panel.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_property.h"
#include "growth/pets/pet_skill_icon_render.h"
#include "growth/pets/pet_tips.h"
#include "growth/pets/pet_utils.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/logic/item_info_logic.h"
#include "items/model/item_utils.h"
#include "net/commands.h"
#include "support/combat.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/pets.h"
#include "support/pointer.h"
#include "ui/controls/control_sheet.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"
#include "world/actors/role_pet.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade::test {

/// The sample pets: Nezha (101) and Baize (102) share a plan; star s of Nezha has attack 420 + 120 × (s − 1) and
/// needs s + 1 fragments. Nezha's skills: plain attack 3100, big skill 3101, attack 3102.
constexpr int NEZHA = 101, BAIZE = 102;
// An id names one owned pet, a type its kind: fight and star requests carry the id, activation
// requests and pill replies the type.
constexpr uint64_t NEZHA_ID = 900101, BAIZE_ID = 900102;
constexpr uint32_t NEZHA_SHARD = 95030101;

using Record = PetRecord;

inline ByteArray& write(ByteArray& body, const Record& r) {
    return writePetRecord(body, r);
}

class Pets : public CombatTest {
protected:
    /// `withTab` adds the feature gate and the god weapons, whose dialog holds the pet tab.
    explicit Pets(bool withTab = false, int level = 60) {
        addLogic<HintMiniLogic>();
        addLogic<ItemInfoLogic>();
        if (withTab) {
            addLogic<DistributeLogic>();
            addLogic<GodWeaponLogic>();
        }
        battle = addLogic<PetBattleLogic>();
        logic = addLogic<PetLogic>();
        addLogic<PetInfoLogic>();
        enterArmed(1, level);
        net.takeSent();
    }

    // Fields left out keep PetRecord's defaults, so receive({}) is a plain record of Nezha under
    // NEZHA_ID.
    void receive(const Record& record) {
        ByteArray body;
        net.receive(Commands::MSG_PETINFO, write(body, record));
    }
    // What d1 to d4 mean depends on the action: PET_ACT_UPSTAR takes id, star, skill and
    // fragments, PET_ACT_FEEDPELLET the type and the pill count.
    void reply(int action, int64_t d1, int64_t d2 = 0, int64_t d3 = 0, int64_t d4 = 0) {
        receivePetReply(net, action, d1, d2, d3, d4);
    }
    std::vector<std::string> takePetRequests() { return test::takePetRequests(net); }
    static Ref<PetInfo> pet(int type) { return GameMain::playerInfo->GetPetInfoByType(type); }
    // Takes a new item id at each call, the first being 1, so two gifts of one type arrive as
    // separate stacks.
    void give(uint32_t type, uint16_t amount) { receiveBagStack(net, ++lastItem_, type, amount); }
    // Turns the flag off afterwards whatever it was before, so a nested call would switch it off
    // for the rest of the outer step.
    static void developerLog(const std::function<void()>& step) {
        GameMain::DEBUG_DEV = true;
        step();
        GameMain::DEBUG_DEV = false;
    }

    Ref<PetBattleLogic> battle;
    Ref<PetLogic> logic;
    Ref<Messages> messages = make<Messages>();
    uint64_t lastItem_ = 0;
};

}  // namespace jade::test
