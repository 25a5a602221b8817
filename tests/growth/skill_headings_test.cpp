// The headings of the growth pages stand clear of the cells under them and of the skills' raise marks.

#include <algorithm>

#include "growth/wings/wing_command.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_logic.h"
#include "hud/gate/distribute_logic.h"
#include "mounts_fixture.h"
#include "support/node_paths.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

/// The cells shown under a heading and the raise marks among them, and the least room between any of them and it.
struct UnderHeading {
    int cells = 0;
    int marks = 0;
    float room = 1e9f;
};

UnderHeading underHeading(const std::string& page, const std::string& heading, const std::string& cells) {
    const Node* panel = find(page).get();
    const Rect title = find(page + "/" + heading)->get<Label>()->rectIn(panel);
    UnderHeading under;
    for (const Ref<Node>& cell : find(page + "/" + cells)->children()) {
        if (!cell->activeInHierarchy()) continue;
        ++under.cells;
        float top = cell->get<Widget>()->rectIn(panel).max.y;
        if (const Ref<Node> mark = cell->findDescendant("btnUpSkill"); mark && mark->activeInHierarchy()) {
            ++under.marks;
            top = std::max(top, mark->get<Widget>()->rectIn(panel).max.y);
        }
        under.room = std::min(under.room, title.min.y - top);
    }
    return under;
}

TEST_F(Mounts, TheSkillAndGearHeadingsKeepOffTheCellsUnderThem) {
    own(20);
    give(RideConst::ITEM_RIDE_SKILL_BOOK_1, 1);
    openDialog(GameFunID::RIDE_BASE);
    finishLoads();
    settle();
    pass(600);
    const UnderHeading skills = underHeading("RidePanel/LeftRideSkillPanel", "skillTitle", "RideSkillPanel");
    EXPECT_EQ(skills.cells, 6);
    EXPECT_GE(skills.room, 4) << "坐骑技能 lies on its cells";
    const UnderHeading gear = underHeading("RidePanel/LeftRideSkillPanel", "gearTitle", "RideEquipPanel");
    EXPECT_EQ(gear.cells, 4);
    EXPECT_GE(gear.room, 4) << "骑乘装备 lies on its cells";
}

TEST_F(Mounts, TheWingsAndHallowsSkillHeadingsKeepOffTheRaiseMarks) {
    addLogic<WingLogic>();
    DistributeLogic::otherFunIDs[GameFunID::WING_PANEL] = DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    DistributeLogic::otherFunIDs[GameFunID::GOD_ARMS] = DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    own(20);
    hallowsAt(10);
    // Command 1119's record of the wings at level 8, with no skin, wish, pills or gear.
    ByteArray wings = bytes().writeByte(static_cast<uint8_t>(WingCommand::QUERY_WING_INFO)).writeInt(8);
    for (int i = 0; i < 8; ++i) wings.writeInt(0);
    net.receive(Commands::MSG_WING, wings.writeByte(0).writeInt64(0));
    give(WingConst::UP_LEVEL_NEEDITEM, 1);  // raises any wing skill
    give(95000039, 1);                      // the book of the hallows' first skills
    for (const auto& [fun, page] :
         {std::pair{GameFunID::WING_PANEL, "WingPanel"}, {GameFunID::GOD_ARMS, "HallowsPanel"}}) {
        openDialog(fun);
        finishLoads();
        settle();
        pass(600);
        const UnderHeading skills = underHeading(std::string(page) + "/skillPanel", "skillTitle", "skills");
        EXPECT_EQ(skills.marks, 6) << page;
        EXPECT_GE(skills.room, 4) << page << ": the heading lies on the raise marks";
        DialogUtils::CloseAllDialog();
        settle();
    }
    DistributeLogic::otherFunIDs.erase(GameFunID::WING_PANEL);
    DistributeLogic::otherFunIDs.erase(GameFunID::GOD_ARMS);
}

}  // namespace
}  // namespace jade::test
