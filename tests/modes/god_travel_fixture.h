/*
 * Sets up God travel on top of the dungeon fixture and shortens the messages its tests need. The
 * requests sent during the set-up are thrown away, progress and records are then fed in as the
 * server would send them, and the travel logic is reached through one shared reference.
 */
#pragma once

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "modes/dungeon_fixture.h"
#include "modes/god_travel/god_travel_duplicate_logic.h"
#include "modes/god_travel/god_travel_logic.h"
#include "modes/god_travel/god_travel_panel.h"
#include "modes/god_travel/god_travel_success_panel.h"
#include "modes/god_travel/god_travel_trace_panel.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/logs.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"

namespace jade::test {

constexpr int GODTRAVEL = 3082, LEFT_TIME = 134, RECORDS = 34, BOXES = 3094;
/// Step s of level 1 is dungeon 420 + s, of level 2 dungeon 429 + s; both levels have nine steps.
constexpr int level1(int step) {
    return 420 + step;
}
// The two ranges join without a gap: step 9 of level 1 is dungeon 429 and step 1 of level 2 is
// 430.
constexpr int level2(int step) {
    return 429 + step;
}

class GodTravel : public DungeonService {
protected:
    // The logic is added by a callable given to the base fixture, so that Instance is set by the
    // time the body copies it. Adding it after that copy would leave travel empty.
    GodTravel() : DungeonService([] { addLogic<GodTravelLogic>(); }) {
        travel = GodTravelLogic::Instance;
        net.takeActions();
    }
    /// God travel's requests among the actions sent.
    Lines travelActions() {
        Lines mine;
        for (const std::string& action : net.takeActions()) {
            if (action.starts_with("3082(") || action.starts_with("134(") || action.starts_with("135(")) {
                mine.push_back(action);
            }
        }
        return mine;
    }
    void progress(int passed, int bought = 0) { net.receiveAction(GODTRAVEL, {1, passed, bought}); }
    /// Gives every step of a level the same stars.
    static std::string fullLevel(int (*dungeon)(int), int stars) {
        std::vector<std::string> items;
        for (int step = 1; step <= 9; ++step) items.push_back(formatText("{0} 1 {1}", dungeon(step), stars));
        return join(items, "|");
    }

    Ref<GodTravelLogic> travel;
};

}  // namespace jade::test
