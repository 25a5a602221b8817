/*
 * Sends the wing logic packets of Commands::MSG_WING and checks the levels, wishes, skins and
 * attributes that follow, the requests it makes, and then the windows built on it. The first byte
 * of a packet is an action that decides the layout of the rest, so the fixture's builders have to
 * write the fields in the order in which they are read. Tests of the logic compare values as soon
 * as a packet is received; tests of windows mostly call settle() or let time pass before they look
 * at the nodes. DistributeLogic::otherFunIDs is static, so entries put there outlive the fixture
 * object.
 */
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/preferences.h"
#include "growth/mounts/ride_logic.h"
#include "growth/wings/wing_attributes.h"
#include "growth/wings/wing_command.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_logic.h"
#include "growth/wings/wing_records.h"
#include "growth/wings/wing_utils.h"
#include "hud/gate/distribute_logic.h"
#include "items/bag/package_dialog.h"
#include "items/logic/item_info_logic.h"
#include "net/commands.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "support/combat.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/node_paths.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/toggle.h"
#include "widgets/widget.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

/// The sample content's level rows: life 3000 + 600 a level.
constexpr int64_t lifeAt(int level) {
    // Level 8, used most below, gives 3000 + 4800 = 7800.
    return 3000 + 600 * level;
}

class Wings : public CombatTest {
protected:
    Wings() {
        addLogic<ItemInfoLogic>();
        logic = addLogic<WingLogic>();
        enterArmed(1, 60);
        net.takeSent();
    }

    // The chained write yields a reference to an lvalue; without std::move the returned body would
    // be a copy.
    ByteArray action(int what) { return std::move(bytes().writeByte(static_cast<uint8_t>(what))); }
    // After the action byte come level, skin, wish, the two pill counts, four more ints, one byte
    // and the 64-bit wish time. That time is a number of fourteen digits, from the year down to
    // the second, and 0 means none.
    void info(int32_t level, int32_t skin, int32_t wish, int64_t wishTime, int32_t gods = 0, int32_t demons = 0) {
        ByteArray body = action(WingCommand::QUERY_WING_INFO);
        body.writeInt(level).writeInt(skin).writeInt(wish).writeInt(gods).writeInt(demons);
        for (int i = 0; i < 4; ++i) body.writeInt(0);
        net.receive(Commands::MSG_WING, body.writeByte(0).writeInt64(wishTime));
    }
    // Writes one skin without an action byte, since a skin record and a refining reply share this
    // layout. The refined life is the fifth int. The body is handed back so that a caller can
    // append to it, as the refining reply does with its closing byte.
    static ByteArray& skinRecord(ByteArray& body, int32_t type, int32_t star, int32_t refinedLife = 0) {
        body.writeInt(type).writeInt(star).writeInt(0).writeInt(0).writeInt(refinedLife);
        for (int i = 0; i < 4; ++i) body.writeInt(0);
        return body;
    }
    void skin(int32_t type, int32_t star, int32_t refinedLife = 0) {
        ByteArray body = action(WingCommand::QUERY_WING_SKIN);
        net.receive(Commands::MSG_WING, skinRecord(body, type, star, refinedLife));
    }
    // Fits only the actions whose body is nothing but ints; the others need their own builder for
    // the closing byte and time.
    void ints(int what, std::initializer_list<int32_t> values) {
        ByteArray body = action(what);
        for (const int32_t value : values) body.writeInt(value);
        net.receive(Commands::MSG_WING, body);
    }
    /// The requests of command 1119, as "action target params1".
    std::vector<std::string> takeWings() {
        std::vector<std::string> sent;
        // This empties the whole queue: packets of other commands are skipped and lost, so they
        // cannot be checked after this call.
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd != Commands::MSG_WING) continue;
            // Each read moves the position, and the order in which a call's arguments are
            // evaluated is not fixed. The action and the target are therefore read in statements
            // of their own before the last value is read inside the call.
            const int what = packet.body.readByte();
            const int32_t target = packet.body.readInt();
            sent.push_back(fmt::format("{} {} {}", what, target, packet.body.readInt()));
        }
        return sent;
    }

    Ref<WingLogic> logic;
    Ref<Messages> messages = make<Messages>();
};

TEST(WingLevels, LevelsMakeOrdersOfOneThenOfTenStars) {
    const std::vector<std::array<int, 3>> cases{{0, 0, 1},   {9, 9, 1},    {10, 10, 1}, {19, 10, 10},
                                                {20, 11, 1}, {29, 11, 10}, {30, 12, 1}, {39, 12, 10}};
    // Below level 10 the order is the level itself with one star. From 10 on every ten levels make
    // an order: level 29 is order 10 + 19 / 10 = 11 and star 19 % 10 + 1 = 10.
    for (const auto& [level, order, star] : cases) {
        EXPECT_EQ(WingLogic::GetTragetOrder(level), order) << level;
        EXPECT_EQ(WingLogic::GetTargetStar(level), star) << level;
    }
}

TEST_F(Wings, LevelRepliesClearTheWishAndTellOrdersFromStars) {
    int rebates = 0;
    GameMain::evtMgr->listen(WingEvents::REBATE_UP_LEVEL, unowned([&] { ++rebates; }));
    std::vector<std::string> told;
    logic->views.levelUp.connect(logic, [&](bool up, int wish) { told.push_back(fmt::format("up {} {}", up, wish)); });
    logic->views.upLevelStar.connect(logic, [&] { told.emplace_back("star"); });
    info(9, 1, 12, 20261229013000);
    EXPECT_EQ(logic->currentWishTime, 20261229013000);
    // From 9 to 10 is a new order without word of a star, from 10 to 11 a star within order 10,
    // and from 11 to 20 a new order that tells of the star as well.
    for (const int32_t level : {10, 11, 20}) ints(WingCommand::WING_UP_LEVEL, {level});
    // The wish was 12 before the first reply, yet each text ends in 0: the wish is cleared before
    // the views are told.
    EXPECT_EQ(told, (std::vector<std::string>{"up true 0", "up false 0", "star", "up true 0", "star"}));
    // Three replies but two new orders, 10 and 11, and the rebate event follows that number.
    EXPECT_EQ(rebates, 2);
    EXPECT_EQ(logic->currentWishValue, 0);
    EXPECT_EQ(logic->currentWishTime, 0);

    GameMain::DEBUG_DEV = true;
    ints(WingCommand::WING_UP_LEVEL, {40});
    EXPECT_EQ(logic->currentLevel, 39) << "a level beyond the last is held at it";
    // The number 123 is too short for a date and time, so the logic keeps 0 and writes the log
    // line checked below.
    info(5, 1, 0, 123);
    GameMain::DEBUG_DEV = false;
    EXPECT_EQ(logic->currentWishTime, 0) << "a wish time that is no date is dropped";
    EXPECT_TRUE(logged("Error：神翼祝福时间异常,wishtime = 123"));
}

TEST_F(Wings, AWishGainChoosesItsTextByItsSize) {
    info(3, 1, 0, 0);
    // The next row's "max" is 16.
    const std::vector<std::pair<int, std::string>> gains{
        {1, ""},
        {4, "[ffff66]祝福值[-][00ff00]+3[-]"},
        {16, "[ffff66]好运降临，本次神翼祝福值[-][0AE9FF]+12[-]"},
        {33, "[ff3838]昊天祝福！本次升阶获得额外祝福，祝福值[-][ff8916]+17[-]"}};
    // The packets carry the new total while the text shows the gain: 1, then 4 − 1 = 3, 16 − 4 =
    // 12 and 33 − 16 = 17. A gain of 1 is silent, and only 17 exceeds the row's 16. This variable
    // serves the failure message alone; the logic works from the wish it holds itself.
    int held = 0;
    for (const auto& [wish, text] : gains) {
        ByteArray body = action(WingCommand::UPDATE_WING_WISH);
        body.writeInt(wish);
        for (int i = 0; i < 8; ++i) body.writeInt(0);
        net.receive(Commands::MSG_WING, body.writeByte(0).writeInt64(20261229013000));
        EXPECT_EQ(messages->take(), text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text})
            << wish - held;
        held = wish;
    }
}

TEST_F(Wings, SkinsAreCorrectedRaisedAndRefinedByTheirOwnType) {
    info(5, 1, 0, 0);
    std::vector<int> added;
    logic->views.skinAdded.connect(logic, [&](int type) { added.push_back(type); });
    skin(1, 2);
    skin(101, 0);
    skin(1, 3, 50);
    EXPECT_EQ(added, (std::vector<int>{1, 101})) << "a second record corrects the skin without adding it";
    // Skin 102 is listed though no record of it came, so the array holds the special skins that
    // exist and not the owned ones.
    EXPECT_EQ(WingUtils::GET_WING_ARRAY(WingConst::WING_ARRAY_SPECIAL), (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(logic->GetSkin(1)->star, 3);
    // A base of 600, 400 for each of three stars and the refined 50 make 1850.
    EXPECT_EQ(logic->GetSkin(1)->life, 600 + 400 * 3 + 50);

    // The reply that follows is a bare action byte, so the logic has to remember the type of this
    // request. Skin 1 was the last one received, and taking that instead would raise the wrong
    // star.
    logic->WingSkinUpStar(101);
    net.receive(Commands::MSG_WING, action(WingCommand::WING_SKIN_UPSTAR));
    EXPECT_EQ(logic->GetSkin(101)->star, 1) << "the skin asked for, though the reply names none";
    EXPECT_EQ(logic->GetSkin(1)->star, 3);

    ByteArray refined = action(WingCommand::WING_SUCCINCT);
    skinRecord(refined, 101, 1, 300).writeByte(0);
    // The star request for skin 101 is still queued; it is dropped so that the next take holds
    // only the confirmation.
    takeWings();
    net.receive(Commands::MSG_WING, refined);
    EXPECT_EQ(takeWings(), std::vector<std::string>{"16 101 0"}) << "confirmed with its own skin, no panel open";
    EXPECT_EQ(logic->GetSkin(101)->succinctlife, 300);
    EXPECT_TRUE(logic->GetSkin(101)->CanSuccinct());
}

TEST_F(Wings, TheTreeAddsLevelsSkinsAndPillsToTheHero) {
    // The hero's life without wings; later checks add the whole of wingAttribute to it.
    const int64_t heroLife = GameMain::playerInfo->life();
    info(8, 1, 0, 0);
    EXPECT_EQ(logic->wingAttribute->life(), lifeAt(8));
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + lifeAt(8));

    // Two full-star regular skins, a full-star special one and three demon pills: 7 % of the level's values.
    skin(1, 5);
    skin(2, 5);
    skin(101, 5);
    ints(WingCommand::WING_PELLET, {0, 3});
    // A skin at star 5 gives 600 + 400 × 5 = 2600. The two regular ones bring 5200 and the special
    // one as much again, 10400 together.
    const int64_t skins = 2 * (600 + 2000) + 2 * (600 + 2000);
    // The percentage is taken of the level's life alone, not of the skins': 7800 + 10400 + 546 =
    // 18746.
    EXPECT_EQ(logic->wingAttribute->life(), lifeAt(8) + skins + lifeAt(8) * 7 / 100);

    // Pill counts never fall; god pills add flat values.
    ints(WingCommand::WING_PELLET, {2, 1});
    // Key 1 holds the god pills and key 2 the demon pills. The demon count stays at 3 although the
    // reply said 1, so the 7 % above still holds.
    EXPECT_EQ(logic->pellets, (std::map<int32_t, int32_t>{{1, 2}, {2, 3}}));
    // Two god pills bring 4000, outside the percentage: 18746 + 4000 = 22746.
    EXPECT_EQ(logic->wingAttribute->life(), lifeAt(8) + skins + 4000 + lifeAt(8) * 7 / 100);
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + logic->wingAttribute->life());

    // A learned skill adds its flat fight power; a 0 leaves a held one as it is.
    const int64_t before = logic->wingAttribute->fightPower();
    // One int for each of six skills, in order; the first is skill 5000, here at level 2.
    ints(WingCommand::QUERY_WING_SKILL, {2, 0, 0, 0, 0, 0});
    ints(WingCommand::QUERY_WING_SKILL, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(SkillLogic::instance->GetSkill(5000)->level, 2);
    // The rise is exactly 80 after both packets, so the second one neither removed the skill nor
    // counted it twice.
    EXPECT_EQ(logic->wingAttribute->fightPower(), before + 80);

    // Skins, pills and the skill are still held here, yet without a level row none of them counts.
    info(0, 0, 0, 0);
    EXPECT_EQ(logic->wingAttribute->fightPower(), 0) << "no level row, nothing at all";
}

TEST_F(Wings, ASkinsPageOnItsWayGoesWithTheWindow) {
    addLogic<RideLogic>();  // the window's
    info(5, 0, 0, 0);
    openDialog(GameFunID::WING_PANEL);
    // No settle() follows, because it would let the page finish opening and the assertion below
    // would fail.
    find("WingPanel/togUnreal")->get<Toggle>()->setValue(true);
    const Ref<CoreUI> skins = UIMgr::GetPanel(GameFunID::WING_UNREAL_PANEL);
    ASSERT_TRUE(skins && !skins->isOpened) << "the page is on its way";
    DialogUtils::CloseAllDialog();
    // Gives the page's loading the time to end, so that a page opening after its window has closed
    // would be caught.
    settle();
    EXPECT_FALSE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::WING_UNREAL_PANEL)) << "it went with the window";
}

TEST_F(Wings, TheSkillsRaiseMarksFollowTheMaterialThatTheUpStageSpends) {
    addLogic<RideLogic>();  // the window's
    DistributeLogic::otherFunIDs[GameFunID::WING_PANEL] = DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    info(8, 0, 0, 0);
    receiveBagStack(net, 1, WingConst::UP_LEVEL_NEEDITEM, 1);
    openDialog(GameFunID::WING_PANEL);
    settle();
    EXPECT_EQ(findAll("WingPanel/skills/btnUpSkill").size(), 6u) << "one of them raises any skill";

    // The up-stage spends it: the wish grows and the bag empties, with no word of the skills.
    receiveItem(net, {.id = ItemInfoActionInfo::ITEMINFO_UPDATE,
                      .itemId = 1,
                      .ownerId = HERO_ID,
                      .type = WingConst::UP_LEVEL_NEEDITEM,
                      .position = ItemLogic::ITEMPOSITION_NORMALPACK});
    pass(1100);  // the bag's checks wait for a burst of changes to end
    EXPECT_TRUE(findAll("WingPanel/skills/btnUpSkill").empty()) << "none can be raised now";
}

TEST_F(Wings, ASkinsStarIsRaisedWithMaterialThatCameWhileItsPageStood) {
    addLogic<RideLogic>();  // the window's
    DistributeLogic::otherFunIDs[GameFunID::WING_SUCCINCT_PANEL] = DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    info(8, 1, 0, 0);
    skin(1, 1);
    openDialog(GameFunID::WING_PANEL);
    find("WingPanel/togUnreal")->get<Toggle>()->setValue(true);
    settle();
    EXPECT_EQ(textOf("WingUnrealPanel/progressSlider/txtValue"), "0/6");
    receiveBagStack(net, 1, WingConst::UP_LEVEL_NEEDITEM, 6);  // picked up by the fight behind the window
    // Nothing settles in between, so the text has to follow the bag's change at once while the
    // page stays open.
    EXPECT_EQ(textOf("WingUnrealPanel/progressSlider/txtValue"), "6/6");
    // Drops what opening the window and the page may have sent, leaving the tap's request alone in
    // the queue.
    takeWings();
    tap("WingUnrealPanel/unrealPanel/btnUpLevel");
    EXPECT_EQ(takeWings(), std::vector<std::string>{"13 1 0"}) << "not the material's sources";

    // The same on the refining page, with its stone.
    find("WingPanel/togSuccinct")->get<Toggle>()->setValue(true);
    settle();
    // Item id 1 belongs to the star's material, so the stone comes under an id of its own.
    receiveBagStack(net, 2, WingConst::SUCCINCT_NEEDITEM, 1);
    tap("WingSuccinctPanel/succinctPanel/btnUpLevel");
    EXPECT_EQ(takeWings(), std::vector<std::string>{"14 1 0"});
}

// The refining stone's slot stands under the rule that parts it from the hint, not across it.
TEST_F(Wings, TheRefiningStoneStandsUnderTheRuleAboveIt) {
    addLogic<RideLogic>();  // the window's
    DistributeLogic::otherFunIDs[GameFunID::WING_SUCCINCT_PANEL] = DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    info(8, 1, 0, 0);
    skin(1, 1);
    openDialog(GameFunID::WING_PANEL);
    find("WingPanel/togSuccinct")->get<Toggle>()->setValue(true);
    settle();
    const Ref<Node> part = find("WingSuccinctPanel/succinctPanel");
    // A plain pointer is enough, as the parent node keeps its children alive. It stays null when
    // no active child has the name, which the assertion catches before the bounds are asked for.
    Node* slot = nullptr;
    for (const Ref<Node>& child : part->children())
        if (child->activeSelf() && child->name().starts_with("ItemRender")) slot = child.get();
    ASSERT_TRUE(slot);
    const std::optional<Rect> stone = widgetBounds(slot, nullptr);
    const std::optional<Rect> rule = widgetBounds(find("WingSuccinctPanel/succinctPanel/line").get(), nullptr);
    const std::optional<Rect> hint = widgetBounds(find("WingSuccinctPanel/succinctPanel/txtDesc").get(), nullptr);
    // The bounds are optional, so they are checked before the comparisons dereference them.
    ASSERT_TRUE(stone && rule && hint);
    // Heights grow upwards: the stone's top edge lies below the rule's bottom edge, and the rule's
    // top edge below the hint's bottom edge.
    EXPECT_LT(stone->max.y, rule->min.y);
    EXPECT_LT(rule->max.y, hint->min.y);
}

TEST_F(Wings, AWindowOpenedOverTheSkinsPageComesBackToIt) {
    addLogic<RideLogic>();  // the window's
    DistributeLogic::otherFunIDs[GameFunID::WING_PANEL] = DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    info(8, 1, 0, 0);
    openDialog(GameFunID::RIDE_BASE);  // from the function menu, on the mount's tab
    // The window was opened on the mount's tab, so merely opening it anew would show the mount.
    // Coming back has to restore both this tab and the page chosen under it.
    find("ridedialog/togWing")->get<Toggle>()->setValue(true);
    settle();
    find("WingPanel/togUnreal")->get<Toggle>()->setValue(true);
    settle();
    // A source of the star's material leads to another window; its back button closes it.
    const Ref<DialogBase> over = openDialog(GameFunID::PACAKGE_BASE);
    UIMgr::CloseDialog(over, false);
    settle();
    EXPECT_TRUE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::WING_UNREAL_PANEL)) << "the page it was left on";
    EXPECT_FALSE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::RIDE_PANEL)) << "not the mount's";

    // The same with the mount's skins.
    find("ridedialog/togRide")->get<Toggle>()->setValue(true);
    settle();
    find("RidePanel/togUnreal")->get<Toggle>()->setValue(true);
    settle();
    UIMgr::CloseDialog(openDialog(GameFunID::PACAKGE_BASE), false);
    settle();
    EXPECT_TRUE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::RIDE_UNREAL_PANEL));
}

TEST_F(Wings, TheBagsModelPutsOnTheWingThatComesWhileItStands) {
    openDialog(GameFunID::PACAKGE_BASE);
    settle();
    // The reference is held across the packet, so the check at the end needs this very model to
    // change and would not accept a new one in its place.
    const Ref<RolePlayer> model = PackageDialog::opened()->playerModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->wingTypeID(), 0u);
    // An experience pill used from the bag has raised the hero to the wing's level: it comes in its first skin.
    info(1, 1, 0, 0);
    settle();
    EXPECT_EQ(model->wingTypeID(), static_cast<uint32_t>(WingConst::WING_TYPE_BASE));
}

TEST_F(Wings, TheWingsTabChosenBeforeTheMountsButtonEndsTheMountsGuide) {
    addLogic<RideLogic>();
    addLogic<GuideLogic>();
    // With the table emptied and a single row added, no other guide can be chosen. Its needlev of
    // 29 lies below the hero's level of 60.
    clearTable("client_guide");
    addRow("client_guide", {{"id", GuideConst::GUIDE_TYPE_RIDE_AUTO_UPGRAND},
                            {"type", GuideConst::GUIDE_TYPE_RIDE_AUTO_UPGRAND},
                            {"needlev", 29},
                            {"priority", 30},
                            {"funid", GameFunID::RIDE_BASE}});
    Preferences::setInt(formatText("GuideMount{0}", GameMain::heroId()), 1);  // the mount's preview was seen
    DistributeLogic::otherFunIDs[GameFunID::WING_PANEL] = DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    info(8, 1, 0, 0);
    openDialog(GameFunID::RIDE_BASE);
    GuideLogic::CheckAllGuide();
    // Carries the guide past the wait before its hint appears.
    FrameLoop::advance(900);
    settle();
    // Asserted first, since the hint's absence at the end would prove nothing if it had never been
    // shown.
    ASSERT_EQ(textOf("GuideHotspotNewPanel/txtContent"), "点击这里自动进阶");

    find("ridedialog/togWing")->get<Toggle>()->setValue(true);
    FrameLoop::advance(900);
    settle();
    ASSERT_TRUE(shows("WingPanel"));
    EXPECT_FALSE(shows("GuideHotspotNewPanel")) << "the finger on the wings' own button";
    // A hidden hint alone could belong to a guide that is still waiting, so the guide itself must
    // have ended too.
    EXPECT_FALSE(GuideLogic::isRunning(GuideConst::GUIDE_TYPE_RIDE_AUTO_UPGRAND));
    // The map is static; a leftover entry would keep the page open for later tests.
    DistributeLogic::otherFunIDs.erase(GameFunID::WING_PANEL);
}

}  // namespace
}  // namespace jade::test
