#include <algorithm>

#include "combat/status/status_records.h"
#include "combat/status/status_simulator_logic.h"
#include "core/constants/game_fun_id.h"
#include "modes/dungeon_fixture.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "support/assets.h"
#include "support/hero.h"
#include "support/ui.h"

namespace jade {
namespace {

using namespace test;

void addGuides() {
    addLogic<GuideLogic>();
    clearTable("client_guide");
    constexpr int GUIDE = GuideConst::GUIDE_TYPE_DAILYDUPLICATE;
    addRow("client_guide", {{"id", GUIDE}, {"type", GUIDE}, {"priority", 50}});
}

/// The guide that leads from the first dungeon's task to its challenge, as the only one.
class FirstDungeonGuide : public DungeonService {
protected:
    FirstDungeonGuide() : DungeonService(&addGuides) {}

    static long entries(const Lines& lines) {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line == "1 1 1"; });
    }
};

TEST_F(FirstDungeonGuide, TheChallengeStepWaitsForTheWayIn) {
    HotspotMgr& spots = HotspotMgr::Instance();
    spots.forgetProgress();  // the registry lives on from the tests before
    GuideLogic::CheckAllGuide();
    pass(200);
    ASSERT_TRUE(GuideLogic::isRunning(GuideConst::GUIDE_TYPE_DAILYDUPLICATE));
    receive(7, {1, 0});
    openDialog(GameFunID::DUPLICATE_BASE);
    openPanel(GameFunID::DUPLICATE_SELF_DAILY);
    pass(1200);  // the cards slide in
    sent();
    messages.take();

    // Still in a fight: the way in is refused, and the finger stays for the next tap.
    StatusSimulatorLogic::AddStatus(HERO_ID, StatusCellInfo::STATUS_FIGHT, 60000);
    tap("dailyDupCatePanel-1/btnChanllenge");
    EXPECT_EQ(messages.take(), Lines{"战斗状态下无法飞行"});
    EXPECT_EQ(entries(sent()), 0);
    EXPECT_FALSE(spots.IsHotspotCompleted(GuideConst::QUVARDEN_BTN_CHALLENGE_DAILYDUPLICATE));
    EXPECT_TRUE(GuideLogic::isRunning(GuideConst::GUIDE_TYPE_DAILYDUPLICATE));

    StatusSimulatorLogic::RemoveStatus(StatusCellInfo::STATUS_FIGHT, HERO_ID);
    tap("dailyDupCatePanel-1/btnChanllenge");
    EXPECT_EQ(entries(sent()), 1);
    EXPECT_TRUE(spots.IsHotspotCompleted(GuideConst::QUVARDEN_BTN_CHALLENGE_DAILYDUPLICATE));
    spots.forgetProgress();
}

}  // namespace
}  // namespace jade
