// The dungeon hall's red points while it stays open: they follow the notices of the features behind its two tabs.

#include <functional>
#include "core/constants/game_fun_id.h"
#include "hud/gate/distribute_logic.h"
#include "modes/challenges/expedition_const.h"
#include "modes/challenges/expedition_logic.h"
#include "modes/dungeon_fixture.h"
#include "support/fake_network.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"

namespace jade {
namespace {

using namespace test;

constexpr int EXPEDITION = 3078;
/// 蓬莱仙岛, a daily dungeon of two entries a day, and 组队封妖, the team dungeon of three.
constexpr int64_t ISLE = 1, SEAL_EVIL = 34;

class DungeonHallPoints : public DungeonService {
protected:
    DungeonHallPoints() {
        addLogic<ExpeditionLogic>();
        for (const int id : {GameFunID::DUPLICATE_SELF_DAILY, GameFunID::DUPLICATE_TEAM_LIST,
                             GameFunID::DUPLICATE_SEAL_EVIL, GameFunID::DUPLICATE_EXPEDITION}) {
            DistributeLogic::otherFunIDs[id] = DistributeLogic::OPEN | DistributeLogic::VISIBLE;
        }
        runStartUpScripts();
    }
};

// The cases run in order on one open dialog and nothing is reset between them. Each "spent" or
// "claimed" case therefore has to darken its tab again before the next feature lights one.
TEST_F(DungeonHallPoints, TheOpenHallsRedPointsFollowTheNoticesOfItsFeatures) {
    openDialog(GameFunID::DUPLICATE_BASE);
    // Both tabs must start dark, or the first case could not tell a point lit by the reply from
    // one that was lit already.
    ASSERT_FALSE(shows("duplicatedialog/togSelf/redPoint") || shows("duplicatedialog/togTeam/redPoint"));
    struct Case {
        const char* change;
        std::function<void()> send;
        bool self, team;
    };
    for (const Case& c : {
             Case{"the isle's two entries are counted",
                  [this] {
                      // The second value is the number of entries used, not left: of the isle's
                      // two, 0 used leaves both and 2 used leaves none.
                      receive(7, {ISLE, 0});
                  },
                  true, false},
             Case{"both are spent",
                  [this] {
                      receive(7, {ISLE, 2});
                  },
                  false, false},
             Case{"the team dungeon's entries are counted",
                  [this] {
                      // One entry used of three leaves two, enough to light the team tab.
                      receive(7, {SEAL_EVIL, 1});
                  },
                  false, true},
             Case{"all three are spent",
                  [this] {
                      receive(7, {SEAL_EVIL, 3});
                  },
                  false, false},
             Case{"the expedition's daily reward waits",
                  [this] {
                      // The value after the action tells whether the reward was taken: 0 while it
                      // waits, 1 once claimed. It lights the same tab as the daily dungeons.
                      net.receiveAction(EXPEDITION, {ExpeditionConst::ACTION_QUERY_DAILY, 0});
                  },
                  true, false},
             Case{"it is claimed",
                  [this] {
                      net.receiveAction(EXPEDITION, {ExpeditionConst::ACTION_QUERY_DAILY, 1});
                  },
                  false, false},
         }) {
        c.send();
        settle();
        // Both tabs are read in each case, so a notice that lights the wrong one fails as well.
        EXPECT_EQ(shows("duplicatedialog/togSelf/redPoint"), c.self) << c.change;
        EXPECT_EQ(shows("duplicatedialog/togTeam/redPoint"), c.team) << c.change;
    }
}

}  // namespace
}  // namespace jade
