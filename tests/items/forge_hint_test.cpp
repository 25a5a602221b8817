// The slot hint of the forge's colour upgrades, where it stands in the first cell's frame.

#include "core/constants/game_fun_id.h"
#include "startup/boot/base_assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/ui.h"
#include "widgets/label.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

using namespace GameFunID;

class ForgeHint : public ItemsTest {
protected:
    ForgeHint() {
        BaseAssets::loadTemplates({});
        finishLoads();
    }
};

TEST_F(ForgeHint, TheSlotHintStandsInsideTheFirstCellsFrame) {
    // A piece of each kind's wrong colour: the hint asks for the right one.
    const std::vector<std::pair<std::string, std::string>> kinds{{"6930100|12", "放入\n橙装"},
                                                                 {"6930200|12", "放入\n金装"},
                                                                 {"6930300|12", "放入\n精装"},
                                                                 {"6930400|12", "放入\n魔装"}};
    for (const auto& [opening, hint] : kinds) {
        // The purple weapon suits none of the four openings, so the hint is shown in each round.
        // The number after the bar is the slot.
        wear(piece(12, 3, 3));
        openPanel(EQUIP_PLAYER);
        openPanel(EQUIP_UPGRADE_QUALITY, opening);
        settle();
        const Ref<Node> label = find("equipUpgradeQualityPanel/txtHelpHint");
        ASSERT_TRUE(label && label->activeInHierarchy()) << opening;
        EXPECT_EQ(label->get<Label>()->text(), hint) << opening;
        const Widget& frame = *label->parent()->get<Widget>();
        // The frame is measured in the label's own space, where the character positions are given,
        // so the two can be compared directly.
        const Rect inside = frame.rectIn(label.get());
        const Label& text = *label->get<Label>();
        // A position is taken as the middle of its line: with a font size of 20 and y = 5, the
        // line runs from -5 to 15, and both ends have to lie in the frame.
        const float half = static_cast<float>(text.fontSize()) / 2;
        for (const CharacterPosition& each : text.characterPositions()) {
            EXPECT_GE(each.position.y - half, inside.min.y) << opening << ": a line runs out under the frame";
            EXPECT_LE(each.position.y + half, inside.max.y) << opening << ": a line runs out over the frame";
        }
        // Closed in the reverse order of opening, so the next kind starts with neither panel
        // standing.
        UIMgr::ClosePanel(UIMgr::GetPanel(EQUIP_UPGRADE_QUALITY));
        UIMgr::ClosePanel(UIMgr::GetPanel(EQUIP_PLAYER));
        settle();
    }
}

}  // namespace
}  // namespace jade::test
