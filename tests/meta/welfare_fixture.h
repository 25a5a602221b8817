/*
 * Sets up the hero, the logics, the clock and the login shared by the welfare tests, and gives
 * them short ways to open the hall and send a calendar reply. Tests begin after the login with no
 * request pending, on June 2nd 2025 at 21:00.
 */
#pragma once

#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/server_clock.h"
#include "meta/vip/vip_card_logic.h"
#include "meta/welfare/daily_sign_logic.h"
#include "meta/welfare/login_award_logic.h"
#include "meta/welfare/offline_award_logic.h"
#include "meta/welfare/online_award_logic.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/pray_logic.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/ui.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/button.h"
#include "widgets/panel.h"
#include "world/actors/role_pet.h"
#include "world/hero/player_events.h"

namespace jade::test {

using Lines = std::vector<std::string>;
// Each number serves both ways: it carries the reply into receiveAction and leads the text of a
// sent request, as in "3081(1)".
constexpr int PRAY = 2084, SIGN = 3081, ONLINE = 3080, OFFLINE = 2076, LOGIN_AWARD = 3088, VIP_CARD = 132;
/// At level 20: one copper pray yields (100 + 20 * 20) * 100, one experience pray (10 * 20 + 2 * 400) * 60.
constexpr uint64_t COPPER_YIELD = 50000, EXP_YIELD = 60000;
/// The experience of level 120, and the copper cap at VIP 0 and level 20.
constexpr uint64_t EXP_CAP = 583200, COPPER_CAP = 25'000'000;

// The text holds two counts around a slash, and the difference is the number in use: "3/5" gives
// 2.
inline int inUse(const std::string& effectCount) {
    const std::vector<std::string> counts = split(effectCount, '/');
    return parseNumber<int>(counts[1]) - parseNumber<int>(counts[0]);
}

class Welfare : public UITest {
protected:
    // The logics and the clock must be in place before the login hooks run, as the hooks act on
    // what exists by then. The requests of the login are dropped at the end.
    Welfare() {
        createHero(20, 1)->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 1000);
        addLogic<StatusLogic>();
        addLogic<DistributeLogic>();
        addLogic<ItemLogic>();
        addLogic<VipCardLogic>();
        pray = addLogic<PrayLogic>();
        sign = addLogic<DailySignLogic>();
        online = addLogic<OnlineAwardLogic>();
        offline = addLogic<OfflineAwardLogic>();
        loginAward = addLogic<LoginAwardLogic>();
        setClock("2506022100");
        runLoginHooks();
        net.takeSent();
    }

    // Drops what the opening itself asks for, so that the next check sees the test's own taps. The
    // result is null when no hall is open.
    Ref<PrayDialog> openHall(int funID) {
        openDialog(funID);
        net.takeSent();
        return PrayDialog::opened();
    }
    // The underscore is needed because signed is a keyword. In days bit 0 is the 1st of the month;
    // count is passed apart and need not match the bits.
    void signed_(int64_t days, int64_t count, int64_t claimed = 0, int64_t twice = 0) {
        net.receiveAction(SIGN, {days, count, claimed, 0, twice});
    }

    FakeNetwork net;
    Messages messages;
    Ref<PrayLogic> pray;
    Ref<DailySignLogic> sign;
    Ref<OnlineAwardLogic> online;
    Ref<OfflineAwardLogic> offline;
    Ref<LoginAwardLogic> loginAward;
};

}  // namespace jade::test
