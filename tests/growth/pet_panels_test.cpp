/*
 * Drives the talent panel and the awake panel of the pets through their widgets and compares the
 * shown texts with the requests that go out. A reply first reaches the logic through the net, and
 * then the test calls the panel's own handler, because the panel draws from what the logic holds.
 * Requests are read as text, such as "11 1 0" for action 11 on type 1, and reading them empties
 * the list. PetAwake builds on the talent fixture and adds the shops and two pets. The automatic
 * runs are moved on by letting AUTO_STEP_MS pass.
 */
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/logic/logic_mgr.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/pets/pet_awake_panel.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_talent_panel.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_info_logic.h"
#include "meta/shops/consumer_guide_logic.h"
#include "meta/shops/shop_logic.h"
#include "support/combat.h"
#include "support/items.h"
#include "support/messages.h"
#include "support/pets.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/label.h"

namespace jade::test {
namespace {

/// The pets' tab panels over the sample talents: six types, five levels each. Types 2 and 3 need the type before
/// them at the same level; type 4 needs a total of one level more than its own, type 6 of five more.
class PetPanels : public CombatTest {
protected:
    PetPanels() {
        addLogic<DistributeLogic>();
        addLogic<HintMiniLogic>();
        addLogic<ItemInfoLogic>();
        addLogic<GodWeaponLogic>();
        logic = addLogic<PetLogic>();
        addLogic<PetInfoLogic>();
        enterArmed(1, 60);
        // The purse covers the first raise with room to spare: 50 essence and 20000 money, shown
        // as 1000/50 and 300000/20000.
        hero().SetIdealItemCount(PlayerInfo::ATTRIB_ESSENCE, 1000);
        hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 300000);
        net.takeSent();
    }

    static PlayerInfo& hero() { return *GameMain::playerInfo; }
    // The meaning of the numbers depends on the action: for 11, a talent's raise, they are its
    // type and its new level.
    void reply(int action, int64_t d1, int64_t d2 = 0, int64_t d3 = 0, int64_t d4 = 0) {
        receivePetReply(net, action, d1, d2, d3, d4);
    }
    std::vector<std::string> takePetRequests() { return test::takePetRequests(net); }

    Ref<PetTalentPanel> openTalents() {
        openPanel(GameFunID::PET_TALENT_PANEL);
        settle();
        return UIMgr::GetPanelByType<PetTalentPanel>(GameFunID::PET_TALENT_PANEL);
    }
    /// A talent reply, as the tab passes it on.
    void learnt(const Ref<PetTalentPanel>& panel, int type, int level) {
        reply(11, type, level);
        // The level must already be in the logic here, since the panel redraws from it.
        panel->OnUpTalentLevel(type);
        settle();
    }
    // Path of a part inside a talent's icon: place 2 with imgMask gives
    // PetTalentIconRender_2/imgMask. An empty part stands for the icon itself, which is how the
    // tests tap it.
    static std::string icon(int place, std::string_view part) {
        return fmt::format("PetTalentIconRender_{}/{}", place, part);
    }

    Ref<PetLogic> logic;
    Ref<Messages> messages = make<Messages>();
};

TEST_F(PetPanels, ATreeWithNothingLearntIsGreyAndOffersTheFirstTalent) {
    openTalents();
    for (const int place : {1, 4, 6}) {
        EXPECT_TRUE(shows(icon(place, "imgMask"))) << place;
        EXPECT_FALSE(shows(icon(place, "txtLevel"))) << place;
    }
    EXPECT_TRUE(shows(icon(1, "imgSelected")));
    EXPECT_TRUE(shows(icon(1, "btnUpSkill")));
    EXPECT_FALSE(shows(icon(2, "btnUpSkill"))) << "it needs the first";
    EXPECT_FALSE(shows(icon(4, "btnUpSkill"))) << "it needs a total of one";
    EXPECT_EQ(textOf("txtTotalLevel"), "[bdd6ea]天赋总等级：[-][ff8916]0[-]");
    EXPECT_EQ(textOf("txtTalentName"), "烈火");
    EXPECT_EQ(textOf("txtCurTalentLevel"), "[bdd6ea]当前等级：[-][f53914]0级(未激活)[-]");
    EXPECT_EQ(textOf("txtMaxTalentLevel"), "[bdd6ea]最大等级：[-][6bff1b]5级[-]");
    // No effect yet; the raise brings the first level (the panel told the second's, beside the first's costs).
    EXPECT_EQ(textOf("txtEffectDesc"), "");
    EXPECT_EQ(textOf("txtNextEffectDesc"), "神将烈火技能提升至1级");
    EXPECT_EQ(textOf("txtNeedShenYuan"), "[bdd6ea]神元精髓：[-][6bff1b]1000/50[-]");
    EXPECT_EQ(textOf("txtNeedMoney"), "[bdd6ea]铜币：[-][6bff1b]300000/20000[-]");
    EXPECT_FALSE(shows("needPropLevel"));
    EXPECT_FALSE(shows("needTotalLevel"));
    EXPECT_FALSE(shows("needItem"));
    EXPECT_FALSE(shows("btnUpAllTalent"));

    tap(icon(2, ""));
    EXPECT_TRUE(shows(icon(2, "imgSelected")));
    EXPECT_FALSE(shows(icon(1, "imgSelected")));
    EXPECT_EQ(textOf("txtTalentName"), "疾风");
    EXPECT_EQ(textOf("txtNeedPropLevel"), "[bdd6ea]烈火等级达到[-][f53914]1[-]");
    // Tapping another talent redraws the costs, so the new amount shows there: 10 held against 40
    // needed turns the colour from 6bff1b, enough, to f53914, short.
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_ESSENCE, 10);
    tap(icon(6, ""));
    EXPECT_EQ(textOf("txtNeedShenYuan"), "[bdd6ea]神元精髓：[-][f53914]10/40[-]");
    EXPECT_EQ(textOf("txtNeedTotalLevel"), "[f53914]天赋总等级达到[-][f53914]5[-]");
}

TEST_F(PetPanels, ACostFromTenThousandIsWrittenInTenThousands) {
    // The cases stand around the border: 9999 stays as it is, 10000 becomes 1万 without a decimal,
    // and 15000 is 1.5 times ten thousand.
    const std::pair<int32_t, const char*> cases[] = {{9999, "9999"}, {10000, "1万"}, {15000, "1.5万"}, {0, "0"}};
    for (const auto& [cost, text] : cases) EXPECT_EQ(PetTalentPanel::formatCostStr(cost), text) << cost;
}

TEST_F(PetPanels, ARaiseIsSentOnceUntilItsReplyWhichSelectsTheTalent) {
    const Ref<PetTalentPanel> panel = openTalents();
    tap("btnUpTalent");
    tap("btnUpTalent");
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"11 1 0"}) << "the second waits for the reply";
    learnt(panel, 1, 1);
    EXPECT_EQ(textOf(icon(1, "txtLevel")), "1/5");
    EXPECT_FALSE(shows(icon(1, "imgMask")));
    // The line between two talents lights once the later one is learnt; the first alone leaves it
    // dark.
    EXPECT_FALSE(shows("line_1-2/imgLighting"));
    EXPECT_EQ(textOf("txtCurTalentLevel"), "[bdd6ea]当前等级：[-][6bff1b]1级[-]");

    learnt(panel, 2, 1);
    EXPECT_EQ(panel->selectType(), 2) << "the reply's talent is chosen";
    EXPECT_TRUE(shows(icon(2, "imgSelected")));
    EXPECT_TRUE(shows("line_1-2/imgLighting"));
    // At level 1 the second talent looks at its next step, which wants the first at level 2. The
    // first is still at 1, so the number is red until the raise below.
    EXPECT_EQ(textOf("txtNeedPropLevel"), "[bdd6ea]烈火等级达到[-][f53914]2[-]");
    EXPECT_FALSE(shows(icon(2, "btnUpSkill")));
    learnt(panel, 1, 2);
    tap(icon(2, ""));
    EXPECT_EQ(textOf("txtNeedPropLevel"), "[bdd6ea]烈火等级达到[-][6bff1b]2[-]") << "met by exactly that level";
    EXPECT_TRUE(shows(icon(2, "btnUpSkill")));
    EXPECT_EQ(textOf("txtTotalLevel"), "[bdd6ea]天赋总等级：[-][ff8916]3[-]");

    // A refusal tells why, and the next tap is heard again.
    tap(icon(6, ""));
    EXPECT_EQ(panel->selectType(), 6);
    // Empties the messages gathered so far, so that the two refusals stand alone.
    messages->take();
    // Type 6 wants a total of 5 and the tree has 2 + 1 = 3. Nothing is sent, so no reply will come
    // to free the button; a refusal must not leave it waiting, and the second tap gets its message
    // too.
    tap("btnUpTalent");
    tap("btnUpTalent");
    EXPECT_TRUE(takePetRequests().empty());
    EXPECT_EQ(messages->take(), (std::vector<std::string>(2, "升级天赋失败,总天赋等级不满足")));

    learnt(panel, 1, 5);
    tap(icon(1, ""));
    EXPECT_EQ(textOf("txtTalentName"), "烈火");
    for (const char* part : {"btnUpTalent", "needMoney", "needShenYuan", "needPropLevel", "needTotalLevel"}) {
        EXPECT_FALSE(shows(part)) << part << " at the top level";
    }
}

TEST_F(PetPanels, TheOneKeyRunRaisesWhatItCanUntilItIsCancelled) {
    const Ref<PetTalentPanel> panel = openTalents();
    // The panel keeps this button hidden, as the first test shows, so the test switches it on by
    // hand, and does so again after the panel has redrawn.
    panel->fields->btnUpAllTalent->node()->setActive(true);
    tap("btnUpAllTalent");
    EXPECT_EQ(textOf("btnUpAllTalent/Label"), "取消");
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"11 1 0"});
    tap("btnUpTalent");
    EXPECT_TRUE(takePetRequests().empty()) << "the single raise rests while the run goes on";
    learnt(panel, 1, 1);
    panel->fields->btnUpAllTalent->node()->setActive(true);
    // With type 1 at level 1, type 2 could rise as well, but the run takes the first that can, so
    // the request names type 1 again.
    pass(PetTalentPanel::AUTO_STEP_MS);
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"11 1 0"}) << "the first that can rise";
    tap("btnUpAllTalent");
    EXPECT_EQ(textOf("btnUpAllTalent/Label"), "一键升级");
    learnt(panel, 1, 2);
    // A full step passes to prove that the timer no longer sends; the single raise then works
    // again.
    pass(PetTalentPanel::AUTO_STEP_MS);
    EXPECT_TRUE(takePetRequests().empty()) << "cancelled";
    tap("btnUpTalent");
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"11 1 0"});
}

TEST_F(PetPanels, AResetCostsTwoIngotsALevelAndBoundOnesGoFirst) {
    // One purse and what follows from it: whether the first question appears, which text the
    // second one has, and whether the reset is sent.
    struct Case {
        uint32_t bound, ingots;
        bool asks;
        const char* consume;  ///< The question about the ingots' share, or null.
        bool resets;
    };
    // Three levels are learnt below, 2 + 1, so the price is 6. Ten bound pay it alone; four bound
    // leave 2 for the ingots, which brings the second question; three bound and two ingots make 5
    // and are refused before anything is asked.
    const Case cases[] = {
        {10, 0, true, nullptr, true},
        {4, 100, true, "[c][bdd6ea]是否消耗[-][fff22a]2元宝[-][bdd6ea]重置[-][c][fff22a]神将天赋[-]？", true},
        // Each short of the price, together enough.
        {4, 2, true, "[c][bdd6ea]是否消耗[-][fff22a]2元宝[-][bdd6ea]重置[-][c][fff22a]神将天赋[-]？", true},
        {3, 2, false, nullptr, false},
    };
    const Ref<PetTalentPanel> panel = openTalents();
    tap("btnResetTalent");
    EXPECT_EQ(messages->take(), std::vector<std::string>{"暂未激活任何天赋"});
    learnt(panel, 1, 2);
    learnt(panel, 4, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} bound, {} ingots", c.bound, c.ingots));
        hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY2, c.bound);
        hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, c.ingots);
        // Set for each case, so the first question does not depend on what the case before left in
        // the flag.
        logic->isShowResetTalentMB = true;
        tap("btnResetTalent");
        settle();
        // The reset gets no reply in this test, so the levels stay and the price is 6 in each
        // round.
        EXPECT_EQ(panel->resetPrice(), 6);
        EXPECT_EQ(shows("MessageBox"), c.asks);
        if (!c.asks) continue;
        EXPECT_TRUE(shows("MessageBox/~6绑元"));
        tap("MessageBox/btnConfirm");
        settle();
        EXPECT_EQ(shows("MessageBox5"), c.consume != nullptr);
        if (c.consume) {
            EXPECT_EQ(textOf("MessageBox5/txtContent"), c.consume);
            tap("MessageBox5/btnMiddle");
            settle();
        }
        EXPECT_EQ(takePetRequests(), (c.resets ? std::vector<std::string>{"13 0 0"} : std::vector<std::string>{}));
    }
    // Without the first question, a purse that cannot pay hears so.
    logic->isShowResetTalentMB = false;
    // The purse is still that of the last case, 3 bound and 2 ingots against 6.
    tap("btnResetTalent");
    EXPECT_EQ(messages->take(), std::vector<std::string>{"元宝不足"});
    EXPECT_TRUE(takePetRequests().empty());
}

// The awake panel. Nezha fights, with no awake level yet and 40 bless; Baize is at level 1 with 5 stars, where a step
// costs one stone and adds 1750 life with a chance of 63%.

constexpr int NEZHA = 101, BAIZE = 102;
constexpr uint64_t NEZHA_ID = 900101, BAIZE_ID = 900102;
// An awakening step takes a STONE; the breach run is given CHARMs.
constexpr uint32_t STONE = 95030200, CHARM = 95030201;

class PetAwake : public PetPanels {
protected:
    PetAwake() {
        addLogic<ShopLogic>();
        addLogic<ConsumerGuideLogic>();
        // The 40 bless are what the breach side shows as 40/100.
        receivePetRecord(net, {.position = PetConst::POSITION_FIGHT, .awakeBless = 40});
        receivePetRecord(
            net, {.id = BAIZE_ID, .type = BAIZE, .skills = {3201001, 0, 0, 0}, .awakeLevel = 1, .awakeStar = 5});
        hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 1000);
        net.takeSent();
    }

    Ref<PetAwakePanel> openAwake() {
        openPanel(GameFunID::PET_AWARK_PANEL);
        settle();
        return UIMgr::GetPanelByType<PetAwakePanel>(GameFunID::PET_AWARK_PANEL);
    }
    // The item type also serves as the stack's id, so each type given this way has one stack. A
    // test that needs several stacks of one type passes ids of its own to receiveBagStack.
    void give(uint32_t type, uint16_t amount) { receiveBagStack(net, type, type, amount); }
    /// An awakening's reply, as the tab passes it on.
    void awoken(const Ref<PetAwakePanel>& panel, uint64_t id, int level, int star, bool success = true) {
        receivePetReply(net, 9, static_cast<int64_t>(id), level, star, success);
        // The reply carries the pet's id, but the panel's handler wants its type; an id other than
        // Nezha's is taken as Baize.
        panel->OnAwake(id == NEZHA_ID ? NEZHA : BAIZE);
        settle();
    }
    // Counts the stars whose cell is shown and whose first child, the lit picture, is on; each
    // true adds one to the sum.
    int litStars(const Ref<PetAwakePanel>& panel) {
        int lit = 0;
        for (const Ref<Node>& star : panel->fields->awakeStarPanel->children()) {
            lit += star->activeSelf() && star->child(0)->activeSelf();
        }
        return lit;
    }
};

TEST_F(PetAwake, ALevelIsBrokenIntoWhenItHasNoStarsOrAllFourteen) {
    const Ref<PetAwakePanel> panel = openAwake();
    EXPECT_EQ(panel->selectTypeId(), NEZHA) << "the fighter first";
    EXPECT_TRUE(shows("rightBreachPanel"));
    EXPECT_FALSE(shows("rightAwakePanel"));
    EXPECT_EQ(textOf("txtBreachProgressValue"), "40/100");
    EXPECT_EQ(panel->fields->imgAwakeLevel->spriteName(), "juexing0");
    EXPECT_TRUE(shows("normalScrollView/101/fightTag"));
    EXPECT_FALSE(shows("normalScrollView/103")) << "a pet not owned has no head here";
    EXPECT_EQ(textOf("togNormal/Label"), "[e1eaf1]Quvarden榜[-]");

    tap("normalScrollView/102");
    EXPECT_TRUE(shows("rightAwakePanel"));
    EXPECT_TRUE(shows("awakeNotComplete"));
    EXPECT_EQ(textOf("txtAwakeBenefit"), "[bdd6ea]本次觉醒收益：生命[-][6bff1b]+1750[-]")
        << "the one attribute it adds";
    EXPECT_EQ(textOf("txtPersent"), "成功率63.0%");
    EXPECT_EQ(textOf("lifeAttr/txtBaseValue"), "1750") << "the attributes of level 1, star 5";
    EXPECT_EQ(panel->fields->imgAwakeLevel->spriteName(), "juexing1");
    EXPECT_EQ(litStars(panel), 5);

    // The cost slot says at most 999 of a bag that holds more than a thousand.
    uint64_t stack = 1;
    // The first stack brings the bag to exactly 1000, which is written in full; the second makes
    // 1500, and from there the slot says 999. Going to the other pet and back redraws the cost.
    for (const auto& [more, shown] : {std::pair<uint16_t, const char*>{1000, "1000"}, {500, "999"}}) {
        receiveBagStack(net, stack++, STONE, more);
        tap("normalScrollView/101");
        tap("normalScrollView/102");
        EXPECT_EQ(textOf("awakeNotComplete/txtAmount"), fmt::format("[72f256]{}[-][d8d8d8]/1[-]", shown));
    }

    // The special list, where nothing is owned, keeps the choice and shows no head.
    tap("togSpec");
    EXPECT_EQ(panel->selectTypeId(), BAIZE);
    EXPECT_FALSE(shows("specScrollView/111"));
    EXPECT_EQ(textOf("togSpec/Label"), "[e1eaf1]上古神将[-]");
    tap("togNormal");
    EXPECT_EQ(panel->selectTypeId(), NEZHA) << "the fighter again";

    tap("normalScrollView/102");
    // In a reply of action 8 the level follows the id and the stars come last: here level 3 with
    // 14 stars.
    receivePetReply(net, 8, static_cast<int64_t>(BAIZE_ID), 3, 0, 14);
    panel->OnBreach(BAIZE);
    EXPECT_TRUE(shows("rightBreachPanel")) << "the last stars of level 3 lead to the top level";
    receivePetReply(net, 8, static_cast<int64_t>(BAIZE_ID), 4, 0, 14);
    panel->OnBreach(BAIZE);
    EXPECT_TRUE(shows("awakeComplete")) << "at its highest level, whatever its stars";
    EXPECT_FALSE(shows("rightBreachPanel"));
}

TEST_F(PetAwake, TheSuccessRateKeepsTwoDigitsOfItsHundredths) {
    // The rate is in hundredths of a percent, so 2550 is 25 and 50. The remainder keeps its
    // leading zero, 2505 giving 25.05%, while a remainder of nothing is written as a single 0.
    const std::pair<int, const char*> cases[] = {
        {2550, "成功率25.50%"}, {5000, "成功率50.0%"}, {2505, "成功率25.05%"}, {8301, "成功率83.01%"}};
    for (const auto& [probability, text] : cases) EXPECT_EQ(PetAwakePanel::successRateText(probability), text);
}

TEST_F(PetAwake, AwakeningGoesByHandOrInARunPacedByItsTimer) {
    const Ref<PetAwakePanel> panel = openAwake();
    tap("normalScrollView/102");
    tap("btnAwake");
    EXPECT_TRUE(takePetRequests().empty()) << "no stone";
    EXPECT_TRUE(shows("ItemGuideTips")) << "where stones come from";
    tap("ItemGuideTips/btnClose");
    give(STONE, 20);
    tap("btnAwake");
    tap("btnAwake");
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"9 900102 0"}) << "one until the reply";
    // The reply frees the button for the next awakening and lights the sixth star.
    awoken(panel, BAIZE_ID, 1, 6);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"神将觉醒成功"});
    EXPECT_EQ(litStars(panel), 6);

    tap("btnAutoAwake");
    EXPECT_EQ(textOf("btnAutoAwake/Label"), "取消自动");
    // A run sends its first request at the tap and the following ones at each step of the timer.
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"9 900102 0"});
    tap("btnAwake");
    EXPECT_TRUE(takePetRequests().empty()) << "the button rests while the run goes on";
    pass(PetAwakePanel::AUTO_STEP_MS);
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"9 900102 0"}) << "without waiting for the reply";
    awoken(panel, BAIZE_ID, 1, 14);
    EXPECT_TRUE(shows("rightBreachPanel")) << "all fourteen stars";
    // The run stops at the step after the reply: the timer finds all fourteen stars, sends nothing
    // and puts the button's text back.
    pass(PetAwakePanel::AUTO_STEP_MS);
    EXPECT_TRUE(takePetRequests().empty()) << "the run ends at fourteen";
    EXPECT_FALSE(panel->isAutoAwake());
    EXPECT_EQ(panel->fields->txtAutoAwakeBtn->text(), "自动觉醒");

    // A breach run ends once the breach succeeds.
    give(CHARM, 5);
    tap("btnAutoBreach");
    EXPECT_EQ(textOf("btnAutoBreach/Label"), "取消自动");
    pass(PetAwakePanel::AUTO_STEP_MS);
    // One request from the tap and one from the step that has passed.
    EXPECT_EQ(takePetRequests(), (std::vector<std::string>{"8 900102 0", "8 900102 0"}));
    // Success means level 2 with no stars, and the panel goes back to the awakening side.
    receivePetReply(net, 8, static_cast<int64_t>(BAIZE_ID), 2, 0, 0);
    panel->OnBreach(BAIZE);
    EXPECT_TRUE(shows("rightAwakePanel"));
    pass(PetAwakePanel::AUTO_STEP_MS);
    EXPECT_TRUE(takePetRequests().empty());
    EXPECT_FALSE(panel->isAutoBreach());

    // Another pet stops a run.
    tap("btnAutoAwake");
    // Drops the request sent by the tap, so that the empty list below speaks for the time after
    // the other pet was chosen.
    takePetRequests();
    tap("normalScrollView/101");
    EXPECT_FALSE(panel->isAutoAwake());
    pass(PetAwakePanel::AUTO_STEP_MS);
    EXPECT_TRUE(takePetRequests().empty());
}

TEST_F(PetAwake, ARunWaitsForItsPurchaseBeforeItGoesOn) {
    const Ref<PetAwakePanel> panel = openAwake();
    tap("normalScrollView/102");
    // The bag holds no stone, so with this box ticked the run has to buy before it can send.
    tap("cbAwakeAutoBuy");
    tap("btnAutoAwake");
    settle();
    EXPECT_TRUE(shows("MessageBox")) << "the purchase asks first";
    // Three steps go by with the question open: the run neither sends nor ends, it waits for the
    // answer.
    pass(3 * PetAwakePanel::AUTO_STEP_MS);
    EXPECT_TRUE(takePetRequests().empty());
    EXPECT_TRUE(panel->isAutoAwake());
    tap("MessageBox/btnConfirm");
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"9 900102 0"}) << "bought, then sent";

    // The stones have not come: the next step asks again, and nothing more while it waits.
    pass(PetAwakePanel::AUTO_STEP_MS);
    settle();
    EXPECT_TRUE(shows("MessageBox"));
    pass(3 * PetAwakePanel::AUTO_STEP_MS);
    EXPECT_TRUE(takePetRequests().empty());
    tap("MessageBox/btnClose");
    EXPECT_FALSE(panel->isAutoAwake()) << "a purchase declined ends the run";
    EXPECT_EQ(textOf("btnAutoAwake/Label"), "自动觉醒");
    // One more step proves that the timer has stopped, since a living run would ask again.
    pass(PetAwakePanel::AUTO_STEP_MS);
    EXPECT_FALSE(shows("MessageBox"));

    EXPECT_TRUE(panel->fields->cbAwakeAutoBuy->value());
    // The tick lives in the open panel, yet the reset of the login state reaches it there.
    GameMain::logicMgr->ResetLoginState();
    EXPECT_FALSE(panel->fields->cbAwakeAutoBuy->value()) << "after a relogin nothing is bought unasked";
}

TEST_F(PetAwake, TheCostFollowsTheBagWhileThePanelIsOpen) {
    openAwake();
    tap("normalScrollView/102");
    EXPECT_EQ(textOf("awakeNotComplete/txtAmount"), "[f53914]0[-][d8d8d8]/1[-]");
    receiveBagStack(net, 1, STONE, 1);  // picked up by the fight that goes on behind the window
    // Nothing is tapped between the new stack and the check, so the panel must redraw the cost on
    // the bag's change: a red 0 becomes a green 1.
    settle();
    EXPECT_EQ(textOf("awakeNotComplete/txtAmount"), "[72f256]1[-][d8d8d8]/1[-]");
}

}  // namespace
}  // namespace jade::test
