/*
 * Checks the windows that explain an item: the tips of plain items, those of equipment with their
 * comparison, gems and sets, and the list of places where something can be got. A test puts items
 * in the bag or on the hero, opens a tip through the fixture's helpers, which close the former one
 * and wait for the new one, and then reads texts and visible buttons. Taps are judged by the
 * requests, messages or hooks they lead to. The last test follows a tapped source out into the
 * world, to the run and the fight after it.
 */
#include "assets/loading/load_mgr.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/events/common_event.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "items/panels/item_guide_tips.h"
#include "items/tips/equip_tips.h"
#include "items/tips/item_tips.h"
#include "meta/shops/consumer_guide_logic.h"
#include "social/messages/message_floats.h"
#include "social/messages/message_logic.h"
#include "support/assets.h"
#include "support/combat.h"
#include "support/items.h"
#include "support/ui.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

// Settles once for each begun 100, so 250 gives three rounds. Windows that need several rounds to
// load and lay out are ready afterwards.
void pass(int milliseconds) {
    for (int passed = 0; passed < milliseconds; passed += 100) settle();
}

class TipsTest : public ItemsTest {
public:
    // The tip is one shared window. It is closed first so that nothing of the former item can be
    // read as the new one's.
    static void showItem(const RenderData& record) {
        ItemTips::Instance()->Close();
        ItemTips::Show(record);
        pass(400);
    }
    // The type chooses between ordinary use and giving to or taking from the guild depot, which
    // changes price and buttons; isOnlyTips leaves the facts and removes the buttons.
    static void showPiece(const Ref<ItemInfo>& piece, OPERATION_TYPE type = OPERATION_TYPE::NORMAL,
                          bool isOnlyTips = false) {
        EquipTips::instance()->Close();
        EquipTips::ShowEquipTips({.id = piece->itemTypeId(), .info = piece, .isOnlyTips = isOnlyTips}, type);
        pass(500);
    }
    // Lists the visible buttons in the order of this array, not in their order on the screen, so
    // expected lists must keep to it.
    static Lines buttons() {
        Lines shown;
        for (const char* name : {"btnDrop", "btnUse", "btnUseEquip", "btnUnEquip", "btnBuy", "btnSell"}) {
            if (shows(name)) shown.emplace_back(name);
        }
        return shown;
    }
};

TEST_F(TipsTest, AnItemsFactsAndButtonsFollowItsRow) {
    // No bag item stands behind this record, so the facts come from the type alone. The level is
    // red because the hero has not reached 60.
    showItem({.id = 40002004});
    EXPECT_EQ(textOf("head/txtName"), "[a524ff]玉露丸[-]");
    EXPECT_EQ(textOf("txtLevel"), "等级: [c][ff0000]60[-]");
    EXPECT_EQ(textOf("txtSell"), "[edc790]出售价格:         37[-]");
    EXPECT_EQ(buttons(), (Lines{"btnDrop", "btnUse"}));
    EXPECT_FALSE(shows("txtLimiteTime"));

    showItem({.id = TOKEN});
    EXPECT_EQ(textOf("txtSell"), "[ff3838]不可出售[-]");
    EXPECT_EQ(buttons(), Lines{"btnDrop"});
    showItem({.id = 5, .isOnlyTips = true});
    EXPECT_EQ(textOf("head/txtName"), "[ff8916]元宝[-]");
    EXPECT_EQ(buttons(), Lines{});
    // Another dialog opening must take the tip away, or it would lie over it.
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, 1);
    EXPECT_FALSE(shows("ItemTips"));
}

TEST_F(TipsTest, ACountdownRunsOutOnce) {
    const Ref<ItemInfo> key = receive(KEY);
    // The item's time is kept in UTC milliseconds, while serverTime includes the server's zone,
    // which is taken off here.
    const double utc = GameMain::timerMgr->serverTime() - GameMain::timerMgr->serverZone();
    // The extra 900 ms cover the time that showing the tip takes, so the seconds still read 07 and
    // have not dropped to 06.
    key->time = static_cast<uint64_t>(utc) + (30 * 3600 + 5 * 60 + 7) * 1000 + 900;
    showItem({.id = KEY, .info = key});
    EXPECT_EQ(textOf("txtLimiteTime"), "[ff0000]剩余时间：30:05:07[-]");
    // Jumps to the moment of expiry instead of waiting 30 hours; the open tip has to notice it by
    // itself and change both the time and the name.
    GameMain::timerMgr->setServerTime(static_cast<double>(key->time));
    pass(3000);
    EXPECT_EQ(textOf("txtLimiteTime"), "[979797]剩余时间：0[-]");
    EXPECT_EQ(textOf("head/txtName"), "[a524ff]万能钥匙[-][ff0000](已失效)[-]");
}

TEST_F(TipsTest, APieceMeetsTheWornOneAndOffersWhatItsOpeningAllows) {
    // Both pieces belong to slot 1, which is why the worn one appears beside the spare for
    // comparison.
    const Ref<ItemInfo> worn = wear(piece(1, 1, 1)), spare = receive(piece(1, 2, 7));
    showPiece(spare);
    EXPECT_EQ(buttons(), (Lines{"btnDrop", "btnUseEquip"}));
    EXPECT_TRUE(shows("contrastEquipTips/imgEquipedTag"));
    EXPECT_EQ(find("equipTips")->localPosition().y, find("contrastEquipTips")->localPosition().y);
    takeRequests();
    tap("btnUseEquip");
    // The first tap only brings up the question about binding; the request goes out once that is
    // answered.
    EXPECT_EQ(takeRequests(), Lines{});
    tap("MessageBox5/btnMiddle");
    EXPECT_EQ(takeRequests().size(), 1u);

    // No answer has come to the request, so the old piece is still the worn one. It offers only
    // taking off and is not compared with itself.
    showPiece(worn);
    EXPECT_EQ(buttons(), Lines{"btnUnEquip"});
    EXPECT_FALSE(shows("contrastEquipTips"));
    showPiece(spare, OPERATION_TYPE::NORMAL, true);
    EXPECT_EQ(buttons(), Lines{});

    const Ref<ItemInfo> orange = receive(piece(2, 2, 4));
    showPiece(orange, OPERATION_TYPE::EXCHARGE_SELL_EQUIP);
    EXPECT_EQ(textOf("txtSell"), "[edc790]贡献可得：1600仙盟银票[-]");
    Ref<ItemInfo> given;
    // The tip sends nothing itself here: it hands the piece to whoever set the handler.
    EquipTips::instance()->onSellHandler = unowned([&](const Ref<ItemInfo>& item) { given = item; });
    tap("btnSell");
    EXPECT_EQ(given, orange);

    // The worn piece beside a piece given to the guild depot, or taken from it, is neither given nor taken.
    for (const OPERATION_TYPE type : {OPERATION_TYPE::EXCHARGE_SELL_EQUIP, OPERATION_TYPE::EXCHARGE_BUY_EQUIP}) {
        showPiece(spare, type);
        EXPECT_TRUE(shows("contrastEquipTips/imgEquipedTag"));
        EXPECT_EQ(textOf("contrastEquipTips/txtSell"), "");
    }
}

TEST_F(TipsTest, AStoredItemOrPieceIsDroppedButNotUsedFromTheStorage) {
    const Ref<ItemInfo> key = receive(KEY), spare = receive(piece(1, 2, 7));
    // Moving both into the storage takes away their use buttons; dropping stays possible.
    key->position = spare->position = ItemPositions::ITEMPOSITION_STORAGE;
    showItem({.id = KEY, .info = key});
    EXPECT_EQ(buttons(), Lines{"btnDrop"});
    showPiece(spare);
    EXPECT_EQ(buttons(), Lines{"btnDrop"});
}

TEST_F(TipsTest, APieceTheHeroCannotWearIsRefusedBeforeTheBindingQuestion) {
    // Adding 10 to a weapon's type gives the same weapon for another profession.
    const Ref<ItemInfo> bow = receive(piece(ItemLogic::ITEMPOSITION_WEAPON, 2, 4) + 10);  // of profession 2
    showPiece(bow);
    // Both queues are emptied so that what is read after the tap comes from the tap alone.
    takeRequests();
    messages->take();
    tap("btnUseEquip");
    EXPECT_FALSE(shows("MessageBox5/btnMiddle"));
    EXPECT_EQ(messages->take(), Lines{"职业不符合穿戴要求， 无法穿戴！"});
    EXPECT_EQ(takeRequests(), Lines{});
}

TEST_F(TipsTest, TheColourOpensRandomPropertiesAndWornPiecesLightTheSet) {
    const Ref<ItemInfo> purple = receive(piece(2, 0, 3));
    // Each number gives one property with its level: 1003 shows as level 3 and 2001 as level 1.
    // The purple piece lights the first, greys the second and says that an orange one opens a
    // third.
    purple->resolveOther({1003, 2001});
    showPiece(purple);
    EXPECT_EQ(textsIn("randomPropertyRenderList"),
              (Lines{"[0099ff]锋锐Lv.3[-]", "[0099ff]攻击+30[-]", "[5C5C5C]坚壁Lv.1[-]", "[5C5C5C]防御+20[-]",
                     "[c][8f8f8f]橙装开启第3条属性[-]"}));
    EXPECT_FALSE(shows("suitPanel"));

    wear(piece(4, 0, 7));
    // With the piece in slot 4 this makes two of the set worn, so the bonus for two is lit and the
    // one for three stays grey.
    showPiece(wear(piece(1, 0, 7)));
    EXPECT_EQ(textsIn("suitProperty1"), (Lines{"[6bff1b]2件套装：", "[6bff1b]生命   +2000"}));
    EXPECT_EQ(textsIn("suitProperty2"), (Lines{"[8f8f8f]3件套装：", "[8f8f8f]防御   +300"}));
}

TEST_F(TipsTest, AGemRowsGemLockAndTapFollowOneHole) {
    // Holes 1 to 3 are open and only hole 2 holds a gem. That gives the three cases: open and
    // empty, filled, and locked.
    EquipTips::gemHole = unowned([](uint32_t, int hole) {
        return EquipTips::GemHole{hole <= 3, hole == 2 ? Row::of({{"level", 7}}) : nullptr};
    });
    int opened = 0;
    EquipTips::openGemTip = unowned([&](uint32_t, int hole) { opened = hole; });
    showPiece(wear(piece(1, 0, 1)));
    EXPECT_EQ(textsIn("gem2"), Lines{"7"});
    EXPECT_FALSE(shows("gem3/iconLock"));
    EXPECT_TRUE(shows("gem4/iconLock"));
    tap("gem1");
    // An empty hole has no gem to explain, so the tap must not reach the hook.
    EXPECT_EQ(opened, 0);
    tap("gem2");
    EXPECT_EQ(opened, 2);
}

TEST_F(TipsTest, AnotherPlayersWornPieceShowsTheGemsThatHisRecordSetInIt) {
    // His tips showed empty holes, on the 宝石 rank tab too: the rows came only from the hero's own holes.
    constexpr uint64_t STRANGER = 77;
    constexpr int FIFTH = 4105, FOURTH = 4104;
    addRow("client_zr_base_gem", {{"id", FIFTH}, {"level", 5}, {"rid", "9101"}});
    addRow("client_zr_base_gem", {{"id", FOURTH}, {"level", 4}, {"rid", "9101"}});
    // The hero's own holes all claim a gem of level 9. A 9 in the stranger's tip would show that
    // the wrong holes were read.
    EquipTips::gemHole = unowned([](uint32_t, int) { return EquipTips::GemHole{true, Row::of({{"level", 9}})}; });
    int opened = 0;
    EquipTips::openGemTip = unowned([&](uint32_t, int hole) { opened = hole; });
    items().AddOtherPlayerEquips({.ownerId = STRANGER, .type = piece(1, 0, 1), .position = 1});
    const Ref<ItemInfo> his = items().wornAt(1, STRANGER);
    ASSERT_TRUE(his);
    // The order in the record is the order of the holes: the first gem sits in hole 1, the second
    // in hole 2, and hole 3 is open but empty.
    his->gems = {FIFTH, FOURTH};
    showPiece(his, OPERATION_TYPE::NORMAL, true);
    EXPECT_EQ(textsIn("gem1"), Lines{"5"});
    EXPECT_EQ(textsIn("gem2"), Lines{"4"});
    EXPECT_FALSE(shows("gem3/iconLock"));
    EXPECT_FALSE(shows("gem3/icon")) << "not the hero's own gem of that hole";
    tap("gem1");
    EXPECT_EQ(opened, 0) << "the hero's gem tips know nothing of his holes";
}

// The links are source ids parted by bars. An open list is closed first, so each call shows its
// own.
void showSources(const char* links) {
    ItemGuideTips::TryClose();
    ConsumerGuideLogic::showSources(Row::of({{"note", "铜币"}, {"linktype", links}}));
    settle();
}

TEST_F(TipsTest, SourcesComeAndGoWithTheServersDayAndTheBuild) {
    addRow("client_consumerguideresource", {{"id", 56}, {"txt", "庆典"}, {"time", "3-10"}});
    GameMain::OpenServerTime = 2506010000;
    constexpr double NOON_OF_DAY_ONE = 1748779200000;
    // For "3-10" the first number is left out and the last included: day 3 shows nothing, days 4
    // and 10 do, day 11 no longer.
    for (const auto& [day, shown] : {std::pair{3, false}, {4, true}, {10, true}, {11, false}}) {
        // Day 4 is three times 86400000 ms after day one's noon. The zone is taken off so that it
        // is noon on the server's clock, far from a change of day.
        GameMain::timerMgr->setServerTime(NOON_OF_DAY_ONE + (day - 1) * 86400000.0 - GameMain::timerMgr->serverZone());
        showSources("1|56|2|3|4");
        EXPECT_EQ(shows("=庆典"), shown) << day;
        EXPECT_EQ(shows("=限时"), shown) << day;
    }
    showSources("2");
    EXPECT_EQ(textsIn("rows"), (Lines{"日常任务", "前往"}));

    WebParam::isAppleReviewVersion = true;
    // The same source that was listed just above opens no window at all once the flag is set.
    showSources("2");
    EXPECT_FALSE(shows("ItemGuideTips"));
}

// A refusal for want of copper opens where copper comes from, and rests above that tall box's title.
TEST_F(TipsTest, TheRefusalThatOpensTheSourcesLeavesTheirTitleFree) {
    // The message window must be loaded before the refusal is shown, since its text is looked for
    // inside it.
    LoadMgr::instance->LoadResource("ui/MessageUI", LoadType::PREFAB,
                                    unowned([](LoadTask& task) { createMessageUI(task.getResource<Node>()); }));
    settle();
    MessageLogic::ShowErrorMessage("角色铜币不够");
    showSources("1|2");
    // Gives the floating refusal time to reach its resting place before it is measured.
    FrameLoop::advance(400);
    const Rect title = find("ItemGuideTips/txtItemName")->get<Widget>()->rectIn(nullptr);
    const Rect refusal = find("MessageErrorAndUserInfo/=角色铜币不够")->get<Widget>()->rectIn(nullptr);
    // Heights grow upwards, so the lower edge of the refusal has to lie above the upper edge of
    // the title.
    EXPECT_GT(refusal.min.y, title.max.y);
}

class GrindingTest : public CombatTest, public testing::WithParamInterface<bool> {};

TEST_P(GrindingTest, OnlyTheRunToTheMonsterEndsInAFight) {
    const bool isRedirected = GetParam();
    addRow("client_zr_base_monstertype", {{"id", 19001}, {"mapid", FIELD}, {"posx", 45}, {"posy", 30}});
    // With the table emptied, the row added next is the only monster that the source can lead to.
    clearTable("client_hangmonster");
    addRow("client_hangmonster", {{"id", 50}, {"monster", 19001}});
    addLogic<AutoFightLogic>();
    enterArmed();
    showSources("1");
    tap("itemResorceRenderObj");
    EXPECT_FALSE(shows("ItemGuideTips"));
    // The redirected case gives up the run to the monster at (45, 30) and starts another to (30,
    // 40), where no fight was asked for.
    if (isRedirected) {
        map().StopAutoRun();
        map().AutoRunToMpos(FIELD, 30, 40);
    }
    // Long enough for either run to end. Both heroes stand still then, so only the goal of the run
    // can explain the difference.
    pass(8000);
    EXPECT_FALSE(map().isAutoRuning());
    EXPECT_EQ(AutoFightLogic::isAutoFighting(), !isRedirected);
}
// Bool runs the test twice, with false for the undisturbed run and true for the redirected one.
INSTANTIATE_TEST_SUITE_P(Redirected, GrindingTest, testing::Bool());

}  // namespace
}  // namespace jade::test
