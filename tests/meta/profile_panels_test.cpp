// The profile's dialog, page and overview tips, fed with replies of command 1073.

#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "items/logic/item_logic.h"
#include "meta/profile/other_records.h"
#include "meta/profile/profile_detail_property_tip.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_panel.h"
#include "net/commander.h"
#include "net/messages/msg_utils.h"
#include "startup/boot/base_assets.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/items.h"
#include "support/messages.h"
#include "support/pointer.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/texture_widget.h"

namespace jade::test {
namespace {

constexpr int16_t QUERY_OTHER = 1073;
// In the request bodies the id stands with its low byte first: 7001 is 0x1B59 and reads as 591b.
constexpr uint64_t ALICE = 7001, BOB = 7002;

// Appends one block of nine integers, 36 bytes in all: fight power, two fixed values, life and
// five zeros. It works on its own copy, so the caller has to take the result back.
ByteArray attributes(ByteArray data, int32_t fightPower, int32_t life) {
    data.writeInt(fightPower).writeInt(10).writeInt(20).writeInt(life);
    for (int i = 0; i < 5; ++i) data.writeInt(0);
    return data;
}

/// A base record as far as the players' own attributes go, then zeros to its end.
ByteArray baseRecord(uint64_t id, std::string_view name, int32_t fightPower) {
    ByteArray data = bytes();
    data.writeByte(OtherAction::QUERYOTHER_BY_ID).writeObjectId(id).writeNameString(name).writeByte(1).writeByte(40);
    data.writeNameString("");
    // The zeros cover the fields between the names and the player's own attributes. The attributes
    // then run from offset 232 to 268, and the last loop fills up to 655. A field added before
    // them has to be added to this count too, or the values land in the wrong place.
    for (int i = 0; i < 1 + 36 * 2 + 8 + 8 + 4 + 1; ++i) data.writeByte(0);
    data = attributes(data, fightPower, 5000);
    for (int i = 232 + 36; i < 655; ++i) data.writeByte(0);
    return data;
}

/// Another player's fighting pet of that type and stars, with its skills by slot (type × 1000 + level).
ByteArray petRecord(uint64_t id, int32_t type, uint8_t star, const std::vector<int32_t>& skills) {
    ByteArray data = bytes();
    data.writeByte(OtherAction::QUERYOTHER_PET).writeObjectId(id).writeInt(type).writeByte(0).writeByte(star);
    data.writeByte(2).writeByte(0).writeInt(0);
    // The record has four slots, and a shorter list leaves the rest 0, which is a slot without a
    // skill. 3101002 is skill type 3101 at level 2.
    for (size_t i = 0; i < 4; ++i) data.writeInt(i < skills.size() ? skills[i] : 0);
    for (int i = 0; i < 10; ++i) data.writeInt(0);
    // Two attribute blocks follow each other here, and only the second has a fight power.
    data = attributes(data, 0, 0);
    data = attributes(data, 2345, 0);
    return data;
}

/// Another player's wing at that level, wearing that skin.
ByteArray wingRecord(uint64_t id, uint8_t level, uint8_t skin) {
    ByteArray data = bytes();
    data.writeByte(OtherAction::QUERYOTHER_WING).writeObjectId(id).writeByte(level).writeByte(skin);
    data.writeUShort(0).writeUShort(0).writeByte(2);
    for (int i = 0; i < 6; ++i) data.writeByte(0);
    data = attributes(data, 600, 0);
    data.writeString("1|2");
    return data;
}

class ProfilePanels : public ItemsTest {
protected:
    ProfilePanels() {
        // The models' name plates stand under it.
        if (!GameMain::GameActorUI) GameMain::GameActorUI = Node::create("GameActorUI");
        // The templates are loaded and settled before the logic is added and a test opens its
        // first panel.
        BaseAssets::loadTemplates({});
        settle();
        GameMain::commander->regisiter<MsgUtils>(MsgUtils::HeroUpdater());
        logic = addLogic<ProfileLogic>();
        runLoginHooks();
        // Drops what the login sent, so that the bodies a test takes come from its own steps.
        net.takeSent();
    }

    Ref<ProfileLogic> logic;
};

TEST_F(ProfilePanels, AnotherPlayersPageAsksForGemsEquipmentAndThenWhoTheyAre) {
    openDialog(GameFunID::PROFILE_OTHER_DIALOG, Value::list(ALICE, false));
    // A body is an action byte and then sixteen bytes that begin with the id. The actions are 0c
    // for the gems, 02 for the equipment and 01 for the base record; the order is part of what is
    // checked.
    EXPECT_EQ(net.takeBodies(QUERY_OTHER),
              (std::vector<std::string>{"0c591b0000000000000000000000000000", "02591b0000000000000000000000000000",
                                        "01591b0000000000000000000000000000"}));
    EXPECT_FALSE(shows("objExpPart")) << "another player's experience is not shown";
    net.receive(QUERY_OTHER, baseRecord(ALICE, "踏雪", 4321));
    settle();
    EXPECT_EQ(textOf("txtPlayerName"), "名称：踏雪");
    EXPECT_EQ(textOf("txtLifeAttrValue"), "5000");
    EXPECT_EQ(textOf("txtCamp"), "阵营：无");
}

// Replies for both players go through the same logic, so the page has to compare the id before it
// draws. Bob's record still goes into the store of recent players.
TEST_F(ProfilePanels, TheOpenPageDrawsOnlyThePlayerItShows) {
    openDialog(GameFunID::PROFILE_OTHER_DIALOG, Value::list(ALICE, false));
    net.receive(QUERY_OTHER, baseRecord(ALICE, "踏雪", 4321));
    net.receive(QUERY_OTHER, baseRecord(BOB, "寻梅", 99));
    settle();
    EXPECT_EQ(textOf("txtPlayerName"), "名称：踏雪") << "Bob's record arrived for someone else";
    EXPECT_TRUE(logic->GetOtherPlayer(BOB)) << "yet it is kept";
}

TEST_F(ProfilePanels, ClosingTheDialogForgetsThePlayersParts) {
    openDialog(GameFunID::PROFILE_OTHER_DIALOG, Value::list(ALICE, false));
    net.receive(QUERY_OTHER, baseRecord(ALICE, "踏雪", 4321));
    settle();
    // Closing drops the parts of the player shown, while the store by player id keeps its entry.
    // The next opening must not lean on that entry and asks for its three parts again.
    DialogUtils::CloseDialog(GameFunID::PROFILE_OTHER_DIALOG, true);
    settle();
    EXPECT_FALSE(logic->OtherPlayerBaseInfo());
    EXPECT_TRUE(logic->GetOtherPlayer(ALICE)) << "the recent players stay";
    openDialog(GameFunID::PROFILE_OTHER_DIALOG, Value::list(ALICE, false));
    // Nothing was taken from the network since the start of the test, so both openings count: 3 +
    // 3 = 6.
    EXPECT_EQ(net.takeBodies(QUERY_OTHER).size(), 6u) << "the first opening's three, and the second's";
}

TEST_F(ProfilePanels, APageOpenedAfterTheRankListsAsksForThePartsAsTheyAreNow) {
    // The rank list's pet panel kept Alice's pet as it stood a while ago; she has since raised it.
    addRow("client_zr_base_pet_type",
           {{"id", 199}, {"name", "试将"}, {"rid3d", "nezha"}, {"imgname", "pet_name_101"}, {"maxlev", 4}});
    // This puts a pet record for Alice into the logic before her page is opened, as another panel
    // would have done.
    logic->RequestOtherPetInfo(ALICE);
    net.receive(QUERY_OTHER, petRecord(ALICE, 199, 3, {3101002}));
    settle();
    openDialog(GameFunID::PROFILE_OTHER_DIALOG, Value::list(ALICE, false));
    net.receive(QUERY_OTHER, baseRecord(ALICE, "踏雪", 4321));
    settle();
    // Drops the requests made so far, so that the list below holds only what the pet panel asks
    // for.
    net.takeSent();
    openPanel(GameFunID::PROFILE_PET_PANEL, Value::list(ALICE, false));
    settle();
    // Action 0a is the pet query. An empty list here would mean that the panel was content with
    // the older record.
    EXPECT_EQ(net.takeBodies(QUERY_OTHER), (std::vector<std::string>{"0a591b0000000000000000000000000000"}));
}

TEST_F(ProfilePanels, AnotherPlayersWingIsNamedByTheSkinHeWears) {
    // Order 12 wearing 焰翎 (skin 2): his profile named it 天凰, the order's own skin, over the model of 焰翎.
    openDialog(GameFunID::PROFILE_OTHER_DIALOG, Value::list(ALICE, false));
    net.receive(QUERY_OTHER, baseRecord(ALICE, "踏雪", 4321));
    // Level 39 belongs to order 12, whose own skin is not 2. The two pictures thus come from
    // different fields: the name from the skin worn, the numeral from the order.
    net.receive(QUERY_OTHER, wingRecord(ALICE, 39, 2));
    settle();
    openPanel(GameFunID::PROFILE_WING_PANEL, Value::list(ALICE, false));
    // The pictures come in by loading, so they can be compared only when the loads are done.
    finishLoads();
    const Ref<Texture> shown = find("ProfileWingPanel/imgWingName")->get<TextureWidget>()->mainTexture();
    // Both must exist first: two missing pictures would compare as equal and the test would pass
    // with nothing shown.
    ASSERT_TRUE(shown && ridePicture("wingName/wing_name_2"));
    EXPECT_EQ(shown, ridePicture("wingName/wing_name_2"));
    EXPECT_EQ(find("ProfileWingPanel/imgWingLevel")->get<TextureWidget>()->mainTexture(), ridePicture("rideLevel/12"));
}

TEST_F(ProfilePanels, APartStillOnItsWayGoesWithThePage) {
    // The page of the bag's profile tab, which another tab closes without ending it.
    const Ref<CoreUI> page = openPanel(GameFunID::PROFILE);
    net.receive(QUERY_OTHER, baseRecord(ALICE, "踏雪", 4321));
    // The page is given as the parent of the part, which ties the part's life to it.
    DialogUtils::OpenPanel(GameFunID::PROFILE_WING_PANEL, nullptr, page, Value::list(ALICE, false));
    finishLoads();
    const Ref<CoreUI> part = UIMgr::GetPanel(GameFunID::PROFILE_WING_PANEL);
    // The case is worth testing only in this state, with the part loaded but not yet opened. If it
    // had opened by now, closing the page would take another path.
    ASSERT_TRUE(part && !part->isOpened) << "the part is on its way";
    page->Close();
    // Gives the part the time in which it would open if the closed page had not taken it along.
    settle();
    EXPECT_FALSE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::PROFILE_WING_PANEL)) << "it went with the page";
}

TEST_F(ProfilePanels, TheDotsUnderThePartButtonsTurnTheirPage) {
    const Ref<ProfilePanel> page = openPanel(GameFunID::PROFILE).as<ProfilePanel>();
    tap("pageNumTogs/page2");
    // The dots are numbered from 1 and the pages from 0.
    EXPECT_EQ(page->showPage(), 1) << "the second dot shows the second page";
    tap("pageNumTogs/page1");
    EXPECT_EQ(page->showPage(), 0);
}

TEST_F(ProfilePanels, ASecondSwipeWhileThePartButtonsTurnLeavesThemOnTheirPage) {
    const Ref<ProfilePanel> page = openPanel(GameFunID::PROFILE).as<ProfilePanel>();
    const Ref<Node> strip = find("ProfilePanel/scOtherSystems");
    // The point is taken once, while the strip is at rest. Taken again during the spring it would
    // move along with the strip, and the second swipe would start somewhere else.
    const Vec2 middle = screenPointOf(strip);
    pressAt(middle);
    dragBy({-300, 0});
    release();
    ASSERT_EQ(page->showPage(), 1);
    // Short enough that the spring of the first swipe is still running when the second press
    // comes.
    FrameLoop::advance(40);
    // Past the last page while the first swipe still springs: the page stays, and so must the buttons.
    pressAt(middle);
    dragBy({-300, 0});
    release();
    // Lets both movements run out before the position is read.
    FrameLoop::advance(3000);
    EXPECT_EQ(page->showPage(), 1);
    // Page 1 is the last one, so the strip has to rest exactly one page width to the left, neither
    // at the place where the second press caught it nor beyond.
    EXPECT_FLOAT_EQ(strip->localPosition().x, -ProfilePanel::pageWidth);
}

TEST_F(ProfilePanels, AnotherPlayersPetStandsItsStarsByItsTypeAndAPlayerWithoutOneIsRefused) {
    Messages messages;
    addRow("client_zr_base_pet_type", {{"id", 199},
                                       {"name", "试将"},
                                       {"rid3d", "nezha"},
                                       {"imgname", "pet_name_101"},
                                       {"maxlev", 4},
                                       {"skill1", 3101001},
                                       {"skill2", 3102001},
                                       {"skill3", 3103001},
                                       {"skill4", 3104001}});
    openDialog(GameFunID::PROFILE_OTHER_DIALOG, Value::list(ALICE, false));
    net.receive(QUERY_OTHER, baseRecord(ALICE, "踏雪", 4321));
    // The record says 3 stars, while the type's `maxlev` is 4. The slots are skill 3101 at level
    // 2, nothing, skill 3103 at level 5 and, as the list ends there, nothing.
    net.receive(QUERY_OTHER, petRecord(ALICE, 199, 3, {3101002, 0, 3103005}));
    settle();
    openPanel(GameFunID::PROFILE_PET_PANEL, Value::list(ALICE, false));
    settle();
    const Ref<Node> stars = find("ProfilePetPanel/traStarPart");
    EXPECT_EQ(stars->localPosition(), Vec3(320, -60, 0)) << "the row of a four-star pet";
    int shown = 0;
    for (int i = 0; i < stars->childCount(); ++i) shown += stars->child(i)->activeSelf() ? 1 : 0;
    // The row has as many stars as the type allows, not as many as the pet has, so 4 are on and
    // not 3.
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(textOf("PetSkillIconRender_3/txtLevel"), "5");
    // The type's row names a skill for slot 2, but the player's record has 0 there, and the record
    // decides.
    EXPECT_TRUE(find("PetSkillIconRender_2")->at<TextureWidget>("icon")->isGray()) << "no skill in slot 2";
    // The plate under the stage's numeral is no empty frame: it says what the numeral counts.
    EXPECT_EQ(textOf("ProfilePetPanel/imgPetLevelzi/txtAwake"), "觉醒");
    // take() also empties the list, so the refusal checked below can only come from the record
    // that follows.
    EXPECT_TRUE(messages.take().empty());

    // The record now says that no pet fights: the part closes with its reason.
    net.receive(QUERY_OTHER, petRecord(ALICE, 0, 0, {}));
    settle();
    EXPECT_EQ(messages.take(), (std::vector<std::string>{"玩家神将未出战，无法开启"}));
}

TEST_F(ProfilePanels, TheOverviewListsItsEntriesInTwoColumnsAndCountsTheActivatedOnes) {
    ActivationMap skins;
    for (const auto& [name, has] :
         {std::pair{"机关狼", true}, {"造化仙狐", false}, {"神龙驹", true}, {"踏春麟", false}, {"瑞雪驹", false}}) {
        skins.emplace(name, has);
    }
    ProfileCommonOverviewTip::Instance()->Open("坐骑", {.fightPower = 1234, .life = 900}, skins);
    settle();
    // Two of the five entries are true, hence 2/5. Five entries fill cells 1 to 5, and the sixth
    // cell must stay hidden.
    EXPECT_EQ(textOf("txtTotalActiveCount"), "[edc790]共激活坐骑([6bff1b]2[-]/5)[-]");
    EXPECT_EQ(textOf("cell1/txtName"), "[bdd6ea]机关狼[-]");
    EXPECT_EQ(textOf("cell1/txtValue"), "[6bff1b]已激活[-]");
    EXPECT_EQ(textOf("cell2/txtValue"), "[FF0000]未激活[-]");
    EXPECT_TRUE(shows("cell5"));
    EXPECT_FALSE(shows("cell6"));
    EXPECT_EQ(textOf("txtLifeAttr"), "900");
    ProfileCommonOverviewTip::Instance()->Close();
    // A second close in a row finds the tip closed already and must do no harm.
    ProfileCommonOverviewTip::Instance()->Close();
    EXPECT_FALSE(shows("ProfileCommonOverviewTip"));
}

// Leaving a dungeon closes every dialog by itself, while the player may be reading a tip that the profile opened.
TEST_F(ProfilePanels, TheProfilesTipsGoWithEveryDialogClosedByItself) {
    struct Tip {
        std::string name;
        std::function<void()> open;
        std::function<void()> close;
    };
    // Each function asks for its tip's instance when it runs and not when the table is built, so a
    // step works with the instance of that moment.
    const std::vector<Tip> tips{
        {"ProfileDetailPropertyTip", [] { ProfileDetailPropertyTip::Instance()->Open(); },
         [] { ProfileDetailPropertyTip::Instance()->Close(); }},
        {"ProfileCommonOverviewTip",
         [] { ProfileCommonOverviewTip::Instance()->Open("坐骑", {.fightPower = 1234}, ActivationMap{}); },
         [] { ProfileCommonOverviewTip::Instance()->Close(); }},
        {"ProfileFashionOverviewTip",
         [] { ProfileFashionOverviewTip::Instance()->Open("时装", 0, 0, {.fightPower = 1234}, ActivationMap{}); },
         [] { ProfileFashionOverviewTip::Instance()->Close(); }},
        {"ProfileHallowOverviewTip", [] { ProfileHallowOverviewTip::Instance()->Open("圣器", {}, std::nullopt); },
         [] { ProfileHallowOverviewTip::Instance()->Close(); }},
    };
    // Each tip goes through two rounds. Opened with no dialog under it, it has to outlast the
    // closing of all dialogs; opened over the profile dialog, it has to go with it.
    for (const auto& [name, open, close] : tips) {
        open();
        settle();
        ASSERT_TRUE(shows(name)) << name;
        UIMgr::CloseAllDialog();
        settle();
        EXPECT_TRUE(shows(name)) << name << ": opened over the main screen, it has no dialog to go with";
        // The first round's tip is closed by hand, for it is still open. Otherwise the second
        // round would begin with a tip that belongs to no dialog.
        close();
        settle();

        // The dialog has to be open before the tip, as the tip goes with what it was opened over.
        openDialog(GameFunID::PROFILE_OTHER_DIALOG, Value::list(ALICE, false));
        open();
        settle();
        ASSERT_TRUE(shows(name)) << name;
        // This also closes the profile dialog, so the next tip starts its first round over the
        // bare main screen again.
        UIMgr::CloseAllDialog();
        settle();
        EXPECT_FALSE(shows(name)) << name << " stayed over the main screen";
    }
}

}  // namespace
}  // namespace jade::test
