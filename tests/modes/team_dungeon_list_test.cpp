// The team tab of the dungeon hall: its dungeons by open level, their locks and red points.

#include <tuple>
#include "core/constants/game_fun_id.h"
#include "hud/gate/distribute_logic.h"
#include "modes/dungeon_fixture.h"
#include "social/team/team_duplicate_list_panel.h"
#include "support/assets.h"
#include "support/node_paths.h"
#include "support/pointer.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

using namespace test;

void addTeamDungeons() {
    // Two team dungeons, listed in the hall against their open levels; the hero is at 50.
    for (const auto& [id, name, level] : {std::tuple{35, "组队封妖", 60}, std::tuple{34, "封魔副本", 30}}) {
        addRow("client_duplicateshall",
               {{"id", id}, {"name", name}, {"openlev", level}, {"sort", 1}, {"times", 1}, {"diff0", 1}});
    }
    addRow("client_distribute", {{"id", GameFunID::DUPLICATE_TEAM_LIST}, {"field", 3}, {"opentype", 1}, {"level", 10}});
    addRow(
        "client_distribute",
        {{"id", GameFunID::DUPLICATE_SEAL_EVIL}, {"field", 3}, {"opentype", 1}, {"level", 30}, {"error", "需要30级"}});
    addLogic<DistributeLogic>();
}

class TeamDungeonList : public DungeonService {
protected:
    TeamDungeonList() : DungeonService(&addTeamDungeons) {}

    static Ref<TeamDuplicateListPanel> list() {
        return UIMgr::GetPanelByType<TeamDuplicateListPanel>(GameFunID::DUPLICATE_TEAM_LIST);
    }
    static Ref<Node> icon(int index) { return list()->GetDisplayObject()->at("duplicateList")->child(index); }
};

TEST_F(TeamDungeonList, TheTeamTabListsTheDungeonsByOpenLevelAndChoosesTheSealEvilOne) {
    openDialog(GameFunID::DUPLICATE_BASE);
    tap("duplicatedialog/togTeam");
    ASSERT_TRUE(list() && list()->isOpened);
    EXPECT_EQ(list()->currentDuplicateID(), 34);
    // 34 opens at 30 and comes first, open and chosen; the seal-monster hunt, open at 30 too, follows; 35 waits for
    // level 60, locked with the text of the row before.
    EXPECT_TRUE(icon(0)->get<Toggle>()->value());
    EXPECT_TRUE(isShown(*icon(0)->at("btnGo")));
    EXPECT_EQ(icon(0)->at<Sprite>("imgIcon")->spriteName(), "fmfb");
    EXPECT_TRUE(isShown(*icon(1)->at("btnGo")));
    EXPECT_EQ(icon(1)->at<Sprite>("imgName")->spriteName(), "fmfb_zi");
    EXPECT_FALSE(isShown(*icon(2)->at("btnGo")));
    EXPECT_TRUE(isShown(*icon(2)->at("imgLock")));
    EXPECT_EQ(icon(2)->at<Label>("openNeedLevel/txtNeedLevel")->text(), "30级开放");
    EXPECT_EQ(icon(2)->at<Sprite>("imgName")->spriteName(), "fyfb_zi");
    tap(icon(2));
    EXPECT_FALSE(icon(2)->get<Toggle>()->value()) << "the locked icon took the tap and lit up beside the chosen one";
    EXPECT_TRUE(icon(0)->get<Toggle>()->value() && list()->currentDuplicateID() == 34);
}

TEST_F(TeamDungeonList, AnOpeningForAnUnlistedDungeonChoosesNothing) {
    // Nothing is chosen for a dungeon it does not list; none, or 0, stands for the seal-evil dungeon.
    for (const auto& [param, chosen] : {std::pair{Value{77}, 0}, std::pair{Value{0}, 34}}) {
        openPanel(GameFunID::DUPLICATE_TEAM_LIST, param);
        EXPECT_EQ(list()->currentDuplicateID(), chosen) << param.asInteger();
        EXPECT_FALSE(icon(0)->get<Toggle>()->value() && chosen == 0);
        DialogUtils::ClosePanel(GameFunID::DUPLICATE_TEAM_LIST);
    }
}

TEST_F(TeamDungeonList, TheHallBackOnItsTeamTabRedrawsItsRedPoints) {
    addRow("client_duplicateshall", {{"id", 34}, {"sort", 1}, {"funid", GameFunID::DUPLICATE_SEAL_EVIL}});
    steps->updateTeamDupLeftCount(34, 1);
    openDialog(GameFunID::DUPLICATE_BASE);
    tap("duplicatedialog/togTeam");
    EXPECT_TRUE(shows("duplicatedialog/togTeam/redPoint")) << "an entry is left";
    DialogUtils::CloseDialog(GameFunID::DUPLICATE_BASE, true);
    // The room spent its last entry: the way out of its dungeon brings the hall back on the tab it was left on.
    steps->updateTeamDupLeftCount(34, 0);
    openDialog(GameFunID::DUPLICATE_SEAL_EVIL);
    EXPECT_FALSE(shows("duplicatedialog/togTeam/redPoint")) << "no entry is left";
}

}  // namespace
}  // namespace jade
