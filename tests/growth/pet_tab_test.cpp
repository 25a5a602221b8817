/*
 * Plays the pet pages of the god weapon window as a user would and checks the drawn texts, the
 * visible nodes and the requests sent. receive() puts pet records in, give() fills the bag, open()
 * brings up the page, and reply() answers a request by hand. Hero, bag and windows are shared
 * through GameMain and UIMgr, so the order of these calls decides what a page finds when it opens
 * and what it must notice later. The lists of messages and requests are emptied when taken, so
 * each check sees only what came since the last one.
 */
#include "pets_fixture.h"

#include <algorithm>

#include "widgets/label.h"
#include "widgets/texture_widget.h"
#include "widgets/widget.h"
#include "world/hero/player_events.h"

namespace jade::test {
namespace {

// The hero starts three levels below the talents, with the pets already open, so the talents' lock
// stands until a test raises the level itself.
class PetTab : public Pets {
protected:
    PetTab() : Pets(true, PetLogic::PET_TALENT_OPEN_LEVEL - 3) {}

    // An empty param names no pet and leaves the choice to the page, while a pet type selects that
    // pet. funID picks the sub-panel. Loading goes on after openDialog, hence settle() before the
    // dialog is fetched; the result can be null and is worth asserting.
    Ref<PetDialog> open(const Value& param = {}, int funID = GameFunID::PET_PANEL) {
        openDialog(funID, param);
        settle();
        return PetDialog::opened();
    }
    // Null while the awakening or the talents are shown, which the tests use to tell the
    // sub-panels apart.
    static Ref<PetInfomationPanel> panel() { return PetInfomationPanel::opened(); }
    // Cells are named by pet type, not by position: type 101 gives "normalScrollView/cells/101".
    // Only pets of the normal list are found this way.
    static std::string head(int type) { return fmt::format("normalScrollView/cells/{}", type); }
};

/// Two levels before the pets, with the god weapons open.
class PetTabBeforeItsLevel : public Pets {
protected:
    // The refusal text below spells this level out as 42, so the two must change together.
    static constexpr int PETS_LEVEL = 42;
    PetTabBeforeItsLevel() : Pets(true, PETS_LEVEL - 2) {}
};

TEST_F(PetTabBeforeItsLevel, TheTabTellsItsLevelAndTheGodWeaponsStayUntilItIsReached) {
    openDialog(GameFunID::GOD_WEAPON_TRAIN);
    settle();
    tap("GodWeaponDialog/tabGodMan");
    settle();
    // The whole list is compared, so a second message would fail here as well. Taking it also
    // clears the way for the empty list expected after the level is reached.
    EXPECT_EQ(messages->take(), std::vector<std::string>{"神将需要42级"});
    EXPECT_FALSE(PetDialog::opened());
    EXPECT_TRUE(shows("GodWeaponDialog/GodWeaponPanel"));

    // The value is set before the event goes out, so a listener that reads the hero's level finds
    // 42 already there.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, PETS_LEVEL);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, PETS_LEVEL - 1, PETS_LEVEL);
    pass(4000);  // the pets' opening flies in
    tap("GodWeaponDialog/tabGodMan");
    settle();
    EXPECT_EQ(messages->take(), std::vector<std::string>{});
    EXPECT_TRUE(PetDialog::opened());
}

TEST_F(PetTab, APageStillLoadingGoesWithItsTabAndWithTheWindow) {
    open();
    DialogUtils::CloseAllDialog();
    settle();

    // Opened again, the page waits for its atlas, and the other tab is chosen before it arrives.
    DialogUtils::OpenDialog(GameFunID::PET_PANEL);
    // No settle() comes before this, because it would let the page finish loading. The assertion
    // makes sure that the tap below really meets a page still on its way.
    ASSERT_EQ(UIMgr::GetPanel(GameFunID::PET_PANEL)->state, UIState::LOADING);
    tap("GodWeaponDialog/tabGodWeapon");
    EXPECT_TRUE(shows("GodWeaponDialog/GodWeaponPanel"));
    EXPECT_FALSE(PetDialog::opened()) << "the page went with its tab";

    // Or a relogin closes all in the meantime.
    tap("GodWeaponDialog/tabGodMan");
    DialogUtils::CloseAllDialog();
    settle();
    DialogUtils::OpenDialog(GameFunID::PET_PANEL);
    ASSERT_EQ(UIMgr::GetPanel(GameFunID::PET_PANEL)->state, UIState::LOADING);
    DialogUtils::CloseAllDialog();
    // Gives the interrupted load time to arrive; without this wait the check below could pass
    // before a late page had its chance to appear.
    settle();
    EXPECT_FALSE(PetDialog::opened()) << "the window went, and its page with it";
}

TEST_F(PetTab, WithoutPetsTheFirstIsShownFromItsRowAndTheLocksStand) {
    const Ref<PetDialog> tab = open();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->selectedType(), NEZHA) << "the first of the normal list";
    EXPECT_EQ(tab->shownPetType(), NEZHA);
    EXPECT_TRUE(shows("rightUpLevelPanel/petNotActive"));
    EXPECT_FALSE(shows("leftUpLevelPanel/btnGodPill"));
    EXPECT_FALSE(shows("rightUpLevelPanel/starPanel"));
    // With no pet record to draw from, the base value comes from the type's table row and the
    // added value stays empty.
    const Ref<Row> row = PetUtils::GetPetTypeData(NEZHA);
    EXPECT_EQ(textOf("attributes/lifeAttr/txtBaseValue"), toText(MyJson::GetInt(row, "life")));
    EXPECT_EQ(textOf("attributes/lifeAttr/txtAddValue"), "");
    EXPECT_EQ(textOf("txtPetAtkDmg"), "[f3ca7a]神将普攻会造成玩家攻击30%的伤害[-]");
    EXPECT_EQ(textOf("objAwardCondition/txtAwardCondition"),
              fmt::format("[bdd6ea]{}[-][f53914] 0/10 [-][00ff01](Quvarden试炼第九关所得)[-]",
                          MyJson::GetString(ItemUtils::GetItemData(NEZHA_SHARD), "name")));
    EXPECT_FALSE(shows("leftUpLevelPanel/btnActive"));
    EXPECT_EQ(textOf("togUpLevel/Label"), "[e1eaf1]升  星[-]");
    EXPECT_EQ(textOf("awakeSpot/togAwake/Label"), "[6486b5]觉  醒[-]");
    EXPECT_TRUE(shows("awakeSpot/goCheckAwake")) << "no pet";
    EXPECT_TRUE(shows("talentSpot/goCheckTalent"));

    // The awake toggle wants a pet; its lock says why.
    tap("awakeSpot/goCheckAwake");
    EXPECT_EQ(messages->take(), std::vector<std::string>{"未激活神将，无法觉醒"});

    // Ten is the full count asked for by the "0/10" above.
    give(NEZHA_SHARD, 10);
    // Going to another head and back selects the pet anew, so the button is checked here on a
    // fresh drawing. The change without a new selection has its own test further down.
    tap(head(BAIZE));
    tap(head(NEZHA));
    EXPECT_TRUE(shows("leftUpLevelPanel/btnActive"));
    EXPECT_TRUE(shows(head(NEZHA) + "/slot/redPoint"));
    // Drops whatever opening and browsing have sent, so that the list below holds the activation
    // alone.
    net.takeSent();
    tap("leftUpLevelPanel/btnActive");
    // An activation names the pet by its type, 101, since there is no pet id yet. The star
    // requests in later tests carry the id instead, as in "4 900102 0".
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"1 101 0"});
    // The record of a pet not had before counts as its activation: it lifts the awakening's lock
    // and raises the preview panel closed further down.
    receive({.id = NEZHA_ID, .type = NEZHA});
    settle();
    EXPECT_FALSE(shows("awakeSpot/goCheckAwake")) << "a pet now";
    EXPECT_TRUE(shows("talentSpot/goCheckTalent")) << "the talents still wait for their level";
    EXPECT_TRUE(shows("leftUpLevelPanel/btnGodPill"));
    EXPECT_TRUE(shows("rightUpLevelPanel/starPanel"));
    EXPECT_TRUE(ActivityPreviewPanel::existing());
    // Reached behind the window, the level lets the lock's tap open the talents.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, PetLogic::PET_TALENT_OPEN_LEVEL);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 50, PetLogic::PET_TALENT_OPEN_LEVEL);
    tap("ActivityPreviewPanel/btnClose");
    pass(4000);  // the talents' opening flies in
    tap("talentSpot/goCheckTalent");
    settle();
    // The lock's tap now goes through without a word, where the awakening's lock gave its reason.
    EXPECT_EQ(messages->take(), std::vector<std::string>{});
    EXPECT_EQ(textOf("talentSpot/togTalent/Label"), "[e1eaf1]天  赋[-]") << "chosen";
}

TEST_F(PetTab, TheTabOpensOnTheSubPanelItIsGivenAndReleasesTheModelForTalents) {
    receive({.id = NEZHA_ID, .type = NEZHA, .position = PetConst::POSITION_FIGHT});
    receive({.id = BAIZE_ID, .type = BAIZE});
    // The target wins over the fighter: NEZHA holds the fight position, yet BAIZE is selected.
    Ref<PetDialog> tab = open(BAIZE);
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->selectedType(), BAIZE) << "the host's target, once";
    receive({.id = NEZHA_ID, .type = NEZHA, .position = PetConst::POSITION_FIGHT});
    settle();
    EXPECT_EQ(panel()->selectedType(), BAIZE) << "a known pet's record, as after a fight change, activates nothing";
    EXPECT_FALSE(ActivityPreviewPanel::existing());
    EXPECT_TRUE(shows("normalScrollView/cells/101/slot/fightTag"));
    const Ref<RolePet> model = tab->shownPet();
    ASSERT_TRUE(model);
    std::vector<int> heard;
    tab->ChangePet(BAIZE, SystemConst::SHADER_STANDARD_Alpha_Test, unowned([&](const std::vector<Ref<Node>>& nodes) {
                       heard.push_back(static_cast<int>(nodes.size()));
                   }));
    EXPECT_EQ(tab->shownPet(), model) << "the same type keeps its model";
    EXPECT_EQ(heard, std::vector<int>{PetConst::AWAKE_MAX_STAR}) << "and names its nodes at once";
    EXPECT_EQ(textOf("essenceGround/txtEssence"), toText(GameMain::playerInfo->essence()));

    // A drag turns the model about its upright axis.
    const Quat before = model->GetMesh()->localRotation();
    pressAt(screenPointOf(find("PetPanel/dragModelPart")));
    dragBy({60, 0});
    release();
    const Quat turned = model->GetMesh()->localRotation();
    // inverse(before) * turned is the turn made by the drag alone, whatever way the model faced at
    // first. The angle is in radians, so 0.1 is a little under six degrees.
    EXPECT_GT(std::abs(glm::angle(glm::inverse(before) * turned)), 0.1f);
    // The same turn may come out about +Y or −Y, depending on its direction, and the product
    // accepts both: an axis of (0, −1, 0) gives 2 × 0 = 0, while a sideways (1, 0, 0) gives √2 ×
    // √2 = 2 and fails.
    EXPECT_NEAR(glm::length(glm::axis(glm::inverse(before) * turned) - Vec3(0, 1, 0)) *
                    glm::length(glm::axis(glm::inverse(before) * turned) + Vec3(0, 1, 0)),
                0, 1e-3);

    const Ref<Camera> camera = GameMain::ui3DCamera;
    EXPECT_EQ(camera->node()->localPosition().z, PetDialog::UI3D_CAMERA_Z);
    PetDialog::GetCamera3DPositionNew({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(camera->node()->localPosition().z, PetDialog::UI3D_CAMERA_Z);
    // The camera belongs to the game and outlives the window, so the page must give it back on
    // closing. The tab reference is still held, which allows asking it for its model afterwards.
    UIMgr::CloseAllDialog();
    settle();
    EXPECT_NE(camera->node()->localPosition().z, PetDialog::UI3D_CAMERA_Z) << "back at rest";
    EXPECT_FALSE(tab->shownPet());

    // The talents show no model; the up-star toggle brings it back, for the fighter now that the target is used.
    tab = open({}, GameFunID::PET_TALENT_PANEL);
    EXPECT_FALSE(tab->shownPet());
    EXPECT_FALSE(shows("PetPanel/dragModelPart"));
    EXPECT_FALSE(panel());
    EXPECT_EQ(textOf("talentSpot/togTalent/Label"), "[e1eaf1]天  赋[-]");
    tap("togUpLevel");
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->selectedType(), NEZHA);
    EXPECT_TRUE(tab->shownPet());
}

TEST_F(PetTab, AWindowOpenedOverTheAwakeningComesBackToIt) {
    receive({.id = NEZHA_ID, .type = NEZHA, .position = PetConst::POSITION_FIGHT});
    open();
    // A page that was never created and one that exists but is closed both count as not shown.
    const auto shown = [](int page) {
        const Ref<CoreUI> panel = UIMgr::GetPanel(page);
        return panel && panel->isOpened;
    };
    tap("awakeSpot/togAwake");
    settle();
    ASSERT_TRUE(shown(GameFunID::PET_AWARK_PANEL));
    // A source of the awakening's stones leads to another window; its back button closes it.
    UIMgr::CloseDialog(openDialog(GameFunID::PACAKGE_BASE), false);
    settle();
    EXPECT_TRUE(shown(GameFunID::PET_AWARK_PANEL)) << "the page it was left on";
    // The up-star page is the usual one, so its absence shows that it did not come back beside the
    // awakening or in its place.
    EXPECT_FALSE(panel());

    // The same trip from the up-star page proves that the window returns to the page last left,
    // not to a fixed one.
    tap("togUpLevel");
    settle();
    UIMgr::CloseDialog(openDialog(GameFunID::PACAKGE_BASE), false);
    settle();
    EXPECT_TRUE(panel());
    EXPECT_FALSE(shown(GameFunID::PET_AWARK_PANEL));
}

TEST_F(PetTab, TheStarRedPointWaitsForSomethingToDo) {
    receive({.id = NEZHA_ID, .type = NEZHA});
    // The flag is read a little over a second after the check in both halves, so that the false
    // and the true are taken under equal conditions.
    logic->CheckNeedShow();
    pass(1001);
    EXPECT_FALSE(logic->isNotifyUpStar) << "no fragments, no pills: the showpiece without fragments does not count";
    give(NEZHA_SHARD, 1);
    logic->CheckNeedShow();
    pass(1001);
    EXPECT_TRUE(logic->isNotifyUpStar);
}

TEST_F(PetTab, StarsRiseByHandOrAutomaticallyUntilARefusal) {
    receive({.id = BAIZE_ID, .type = BAIZE});
    receive({.id = NEZHA_ID, .type = NEZHA});
    give(95030102, 1);
    open(BAIZE);
    EXPECT_EQ(textOf("sliderProgress/txtProgressValue"), "0/3");
    EXPECT_EQ(textOf("rightUpLevelPanel/ItemRender0/txtAmount"), "1") << "one in the bag";
    net.takeSent();
    tap("rightUpLevelPanel/btnUpLevel");
    tap("rightUpLevelPanel/btnUpLevel");
    // The second tap falls before the reply to the first and sends nothing.
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"4 900102 0"}) << "one at a time";
    // After the pet id come its star, the skill just opened or 0, and the fragments already put
    // in. The last one is what the slider shows: a 2 here is drawn as "2/3" below.
    reply(4, BAIZE_ID, 1, 0, 1);
    EXPECT_FALSE(panel()->isUpgrading());

    // Auto: the next request follows each reply, and a reply for another pet ends the run.
    give(95030102, 5);
    tap("rightUpLevelPanel/btnAutoUpLevel");
    EXPECT_TRUE(panel()->isAutoing());
    EXPECT_EQ(textOf("btnAutoUpLevel/Label"), "取消");
    reply(4, BAIZE_ID, 1, 0, 2);
    // The first request comes from the tap on the button, the second from the reply just received.
    EXPECT_EQ(takePetRequests(), (std::vector<std::string>{"4 900102 0", "4 900102 0"}));
    reply(4, NEZHA_ID, 1, 0, 1);
    EXPECT_FALSE(panel()->isAutoing());
    EXPECT_EQ(textOf("btnAutoUpLevel/Label"), "自动升星");
    // The stray reply carried a 1, so a slider redrawn from it would no longer read 2.
    EXPECT_EQ(textOf("sliderProgress/txtProgressValue"), "2/3") << "not redrawn for another pet";

    // A second click ends it too.
    tap("rightUpLevelPanel/btnAutoUpLevel");
    EXPECT_TRUE(panel()->isAutoing());
    tap("rightUpLevelPanel/btnAutoUpLevel");
    EXPECT_FALSE(panel()->isAutoing());
}

TEST_F(PetTab, ASkillThatAStarOpensDuringAnAutomaticRunShowsLearntOnceTheRunEnds) {
    receive({.id = NEZHA_ID, .type = NEZHA, .star = 3, .skills = {3101001, 3102001, 3103001, 0}});
    give(NEZHA_SHARD, 11);
    open(NEZHA);
    // Cells count from 0, so grey(3) is the fourth skill slot. A grey icon marks a skill not
    // learnt yet.
    const auto grey = [this](int cell) {
        return find("rightUpLevelPanel/skillPanel")->child(cell)->at<TextureWidget>("icon")->isGray();
    };
    ASSERT_TRUE(grey(3)) << "the fourth slot opens at the fourth star";
    net.takeSent();
    tap("rightUpLevelPanel/btnAutoUpLevel");
    reply(4, NEZHA_ID, 4, 3104001, 0);
    reply(4, NEZHA_ID, 5, 0, 0);
    // One request comes from the tap and one follows the fourth star. The fifth star is the top,
    // so its reply is followed by none.
    EXPECT_EQ(takePetRequests(), (std::vector<std::string>{"4 900101 0", "4 900101 0"}));
    ASSERT_FALSE(panel()->isAutoing()) << "the top star ends the run";
    EXPECT_TRUE(shows("rightUpLevelPanel/goFullLevelPart"));
    EXPECT_FALSE(grey(3)) << "the run drew no skills while it climbed";
}

TEST_F(PetTab, TheOverviewCountsThePetsOfTheTwoListsAlone) {
    // The welfare hall's 齐天大圣 has a row among the pets; no list offers him, and no hero can have him.
    const Ref<Row> showpiece = PetUtils::GetPetTypeData(114);
    ASSERT_TRUE(showpiece);
    EXPECT_FALSE(PetUtils::IsListed(showpiece));
    EXPECT_TRUE(PetUtils::IsListed(PetUtils::GetPetTypeData(NEZHA)));

    open();
    tap("PetPanel/btnOverview");
    settle();
    ASSERT_TRUE(shows("ProfileCommonOverviewTip"));
    std::vector<std::string> names;
    // Cells are numbered from 1 and the loop stops at the first one not shown, so the names count
    // an unbroken run.
    for (int cell = 1; shows(fmt::format("cell{}", cell)); ++cell) {
        names.push_back(textOf(fmt::format("cell{}/txtName", cell)));
    }
    EXPECT_EQ(std::ranges::count(names, "[bdd6ea]齐天大圣[-]"), 0);
    EXPECT_EQ(textOf("txtTotalActiveCount"), fmt::format("[edc790]共激活神将([6bff1b]0[-]/{})[-]", names.size()));
    const size_t listed = PetUtils::GET_PET_ARRAY(1)->size() + PetUtils::GET_PET_ARRAY(2)->size();
    // This also gives the absent name above its weight, since an empty overview would contain no
    // showpiece either.
    EXPECT_EQ(names.size(), listed) << "every pet of the two lists, and no other";
}

TEST_F(PetTab, ThePetNotYetHadCountsItsFragmentsWhileThePageStands) {
    open();
    give(NEZHA_SHARD, 4);  // picked up by the fight behind the window
    EXPECT_EQ(textOf("objAwardCondition/txtAwardCondition"),
              fmt::format("[bdd6ea]{}[-][f53914] 4/10 [-][00ff01](Quvarden试炼第九关所得)[-]",
                          MyJson::GetString(ItemUtils::GetItemData(NEZHA_SHARD), "name")));
    EXPECT_FALSE(shows("leftUpLevelPanel/btnActive"));
    give(NEZHA_SHARD, 6);
    // With 4 + 6 = 10 fragments the count is full, and the button takes the place of the line that
    // told it.
    EXPECT_TRUE(shows("leftUpLevelPanel/btnActive"));
    EXPECT_FALSE(shows("objAwardCondition"));
}

TEST_F(PetTab, TheNextFragmentsGainAndTheDamageLineFollowTheirRules) {
    const auto row = [](std::initializer_list<Row::Entry> cells) { return Row::of(cells); };
    const Ref<Row> now = row({{"atk", 420}, {"needcount1", 2}});
    const Ref<Row> next = row({{"atk", 540}, {"needcount1", 3}});
    struct Case {
        int fragments, gain;
    };
    // 120 × 0.6 / 3 = 24 a fragment, in whole steps of the interpolated value.
    for (const Case c : {Case{0, 24}, Case{1, 24}, Case{2, 24}}) {
        EXPECT_EQ(PetInfomationPanel::getPetStarAddPropValue(now, next, "atk", c.fragments), c.gain) << c.fragments;
    }
    // The need is read from the next star's row: 7 here, not the 2 of the present one. Each
    // fragment is worth 7 × 0.6 / 7 = 0.6, and only whole steps count: the first goes from 0 to
    // trunc(0.6) = 0, the second from there to trunc(1.2) = 1.
    const Ref<Row> odd = row({{"atk", 427}, {"needcount1", 7}});
    EXPECT_EQ(PetInfomationPanel::getPetStarAddPropValue(now, odd, "atk", 0), 0) << "trunc(7 × 0.6 / 7)";
    EXPECT_EQ(PetInfomationPanel::getPetStarAddPropValue(now, odd, "atk", 1), 1);
    // Without a next star, or without an attribute name, there is nothing to gain and the answer
    // is 0.
    EXPECT_EQ(PetInfomationPanel::getPetStarAddPropValue(now, nullptr, "atk", 1), 0);
    EXPECT_EQ(PetInfomationPanel::getPetStarAddPropValue(now, next, "", 1), 0);
    // 5 + 30 is written as a whole number, while 7.5 + 30 keeps its decimal.
    EXPECT_EQ(PetInfomationPanel::damagePercentText(0.05f * 100 + 3000 / 100), "35%");
    EXPECT_EQ(PetInfomationPanel::damagePercentText(0.075f * 100 + 30), "37.5%");
}

TEST_F(PetTab, TheFragmentsInTheBagFollowItWhileThePageStands) {
    receive({.id = BAIZE_ID, .type = BAIZE});
    give(95030102, 1);
    open(BAIZE);
    EXPECT_EQ(textOf("rightUpLevelPanel/ItemRender0/txtAmount"), "1");
    give(95030102, 5);  // picked up by the fight behind the window
    // The amount is the bag's total, 1 + 5, and it is read without selecting the pet again.
    EXPECT_EQ(textOf("rightUpLevelPanel/ItemRender0/txtAmount"), "6");
}

// The fragments' slot below the attributes glows orange for the pets' orange fragments, and the glow lay on the last
// attribute: it cut the foot of "抗暴". The attributes keep between the fight power and the slot's glow.
TEST_F(PetTab, TheLastAttributeKeepsOffTheFragmentSlotAndItsGlow) {
    receive({.id = BAIZE_ID, .type = BAIZE});
    give(95030102, 1);
    open(BAIZE);
    const Ref<Node> right = find("rightUpLevelPanel");
    const Ref<Node> last = find("rightUpLevelPanel/attributes")->children().back();
    // The layout is measured on whatever row comes last, so its caption is checked first; a new
    // attribute at the end would otherwise move the test to another row unnoticed.
    ASSERT_EQ(last->find("txtAttrName")->get<Label>()->text(), "抗暴");
    // All rectangles are taken in the right panel's space, since those of different parents could
    // not be compared.
    const Rect caption = last->find("txtAttrName")->get<Widget>()->rectIn(right.get());
    const Ref<Node> glow = find("rightUpLevelPanel/ItemRender0")->findDescendant("effect");
    ASSERT_TRUE(glow->activeInHierarchy()) << "an orange fragment's slot glows";
    const Rect slot = glow->get<Widget>()->rectIn(right.get());
    // Per axis this is the shared length, or a negative gap. A caption from 0 to 20 and a glow
    // from −30 to 5 share min(20, 5) − max(0, −30) = 5. The rectangles meet only when both axes
    // are positive.
    const Vec2 overlap = glm::min(caption.max, slot.max) - glm::max(caption.min, slot.min);
    EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << "the slot's glow lies on the caption " << overlap.y << " high";
    const Rect first = find("rightUpLevelPanel/attributes")->children().front()->get<Widget>()->rectIn(right.get());
    const Rect power = find("rightUpLevelPanel/rightPart/powerGround")->get<Widget>()->rectIn(right.get());
    // Y grows upwards, so the top of the first attribute must stay under the bottom of the fight
    // power.
    EXPECT_LT(first.max.y, power.min.y) << "and the first keeps below the fight power";
}

}  // namespace
}  // namespace jade::test
