// The seal-evil page counts its ticket while it stands, and opens the tabs of the levels reached behind it.

#include "core/constants/game_fun_id.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "modes/dungeon_fixture.h"
#include "modes/dungeons/duplicate_data.h"
#include "social/team/team_seal_evil_panel.h"
#include "support/items.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

class SealEvilCosts : public DungeonService {
protected:
    SealEvilCosts() { addLogic<ItemInfoLogic>(); }  // which takes the bag's news
};

TEST_F(SealEvilCosts, TheTicketThatComesWhileThePageStandsIsCounted) {
    // The level is set before the page opens, because the page chooses and unlocks its
    // difficulties by it.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 100);
    const Ref<TeamSealEvilPanel> page = openPanel(GameFunID::DUPLICATE_SEAL_EVIL, Value{34}).as<TeamSealEvilPanel>();
    ASSERT_TRUE(page);
    // The ticket's item type is read from the hall's own data for the difficulty chosen, so the
    // test follows the table. A zero would mean that no ticket is asked, and the counts below
    // would prove nothing.
    const int ticket = hall->duplicateDatas().at(34)->difficultyData(page->selectDifficulty())->needTicket();
    ASSERT_NE(ticket, 0);
    // The text is tickets held over tickets needed, here none of 2.
    EXPECT_EQ(textsIn("SealEvilPanel/costPanel"), (Lines{"门票", "[f53914]0[-][d8d8d8]/2[-]"}));
    // Bought from its sources while the page stands.
    receiveItem(net, {.id = 1,
                      .itemId = 1,
                      .ownerId = GameMain::heroId(),
                      .type = static_cast<uint32_t>(ticket),
                      .amount = 2,
                      .position = ItemLogic::ITEMPOSITION_NORMALPACK});
    // Two held meet the two needed. The page was not opened again, so both the number and its
    // colour must have followed the bag.
    EXPECT_EQ(textsIn("SealEvilPanel/costPanel"), (Lines{"门票", "[72f256]2[-][d8d8d8]/2[-]"}));
}

TEST_F(SealEvilCosts, TheEntriesThatComeBackWhileThePageStandsAreCounted) {
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 100);
    const Ref<TeamSealEvilPanel> page = openPanel(GameFunID::DUPLICATE_SEAL_EVIL, Value{34}).as<TeamSealEvilPanel>();
    ASSERT_TRUE(page);
    const int entries = hall->duplicateDatas().at(34)->enterTimes();
    // With no entries allowed, the used-up day and the new day would look the same and the test
    // could not fail.
    ASSERT_GT(entries, 0);
    // The reply gives the entries used and the page shows those left: all used leaves 0, and 0
    // used brings back the full number.
    receive(7, {34, entries});  // the day's last entry used
    EXPECT_EQ(textOf("SealEvilPanel/txtChallengeNum"), "0");
    receive(7, {34, 0});  // the new day, asked for at midnight
    EXPECT_EQ(textOf("SealEvilPanel/txtChallengeNum"), toText(entries));
}

TEST_F(SealEvilCosts, ADifficultyWhoseLevelIsReachedWhileThePageStandsOpensItsTab) {
    // One level short of 75, so the tab still shows the level it opens at instead of its name.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 74);  // the sample hall's fifth asks 75
    const Ref<TeamSealEvilPanel> page = openPanel(GameFunID::DUPLICATE_SEAL_EVIL, Value{34}).as<TeamSealEvilPanel>();
    ASSERT_TRUE(page);
    EXPECT_EQ(textOf("SealEvilPanel/degree3/unlockLevel"), "75级开启");
    // The level is stored before the event goes out, so that a listener which reads the player's
    // info finds 76 there.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 76);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 74, 76);
    EXPECT_FALSE(shows("SealEvilPanel/degree3/unlockLevel"));
    EXPECT_EQ(textOf("SealEvilPanel/degree3/unlock/txtName"), "[fff22a]深渊[-]");
    // A newly opened tab must not take the choice away from the one that the player is on.
    EXPECT_EQ(page->selectDifficulty(), 4) << "the tab chosen stays";
}

}  // namespace
}  // namespace jade::test
