/*
 * Puts reminders into the notice queue and answers them by tapping, then compares what the buttons
 * read and which callbacks ran. The fixture builds each RemindData so that confirming or declining
 * it adds a line to one shared list, which shows both the order and the choice. Time passes as a
 * test advances the frame loop, in milliseconds. Other tests cover what keeps the tip hidden, and
 * the separate picture and boss tips.
 */
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/lua/lua_mgr.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_utils.h"
#include "hud/notices/award_items_tip.h"
#include "hud/notices/notify_logic.h"
#include "hud/notices/remind_picture_tips.h"
#include "hud/previews/distribute_panel.h"
#include "items/model/item_info.h"
#include "modes/dungeons/dupover_success_panel.h"
#include "support/core.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/ui.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/toggle.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

constexpr int MEDICINE = 40001001;
constexpr int SABRE = 10123014;
/// Used by itself when its reminder's countdown ends.
constexpr int SELF_USED = 95020125;

class Reminders : public testing::Test {
protected:
    // Level 59 is one short of where bound equipment stops putting itself on, so the countdown
    // test crosses that line with one attribute change.
    Reminders() {
        startUIWithPictures();
        hero = createHero(59);
        queue = addLogic<NotifyLogic>();
    }

    /// Its button reads `name`; a larger amount replaces a smaller.
    Ref<RemindData> reminder(const std::string& name, int mainID, uint32_t amount = 1, int type = MEDICINE) {
        // The item doubles as the callback's parameter, so an answer shows the amount that was
        // handed over: "a" with 2 gives "a*2", and declining gives "not a". The replace rule wants
        // strictly more: true for 3 against 2, false for 2 against 2.
        const Ref<RemindData> remind = make<RemindData>();
        remind->mainID = mainID;
        remind->text = name;
        remind->item = ItemInfo::FromTypeID(type);
        remind->item->amount = amount;
        remind->callbackParams = {remind->item};
        remind->callback = unowned([this, name](const ValueList& params) {
            answers.push_back(name + "*" + std::to_string(params.at(0).objectIf<ItemInfo>()->amount));
        });
        remind->cancelCallback = unowned([this, name] { answers.push_back("not " + name); });
        remind->replaceFun = unowned([](const Ref<RemindData>& old, const Ref<RemindData>& incoming) {
            return incoming->item->amount > old->item->amount;
        });
        return remind;
    }

    void remind(const Ref<RemindData>& remind) {
        queue->showRemind(remind);
        settle();
        FrameLoop::advance(400);
    }

    // An empty string stands for a tip that is not shown, so one comparison covers visibility and
    // text.
    static std::string button() { return shows("remindItemTips") ? textOf("btnConfirm/Label") : ""; }

    Ref<PlayerInfo> hero;
    Ref<NotifyLogic> queue;
    Lines answers;
};

// While "a" is up and "b" waits, "top" pushes "a" aside. Confirming "top" brings "a" back ahead of
// "b", so the close button declines "a" and the last tap confirms "b".
TEST_F(Reminders, TheMostUrgentShowsFirstAndADisplacedOneKeepsItsPlace) {
    remind(reminder("a", 1));
    remind(reminder("b", 2));
    const Ref<RemindData> urgent = reminder("top", 3);
    urgent->priority = RemindData::PRIORITY_TOP;
    remind(urgent);

    tap("btnConfirm");
    tap("btnClose");
    tap("btnConfirm");
    EXPECT_EQ(answers, (Lines{"top*1", "not a", "b*1"}));
    EXPECT_EQ(button(), "");
}

TEST_F(Reminders, AnEqualOneReplacesOnlyByTheRule) {
    // All of these arrive before the tip's layout.
    for (const auto& each : {reminder("a", 1, 2), reminder("b", 2, 2), reminder("less", 1, 1), reminder("more", 1, 3),
                             reminder("same", 2, 2), reminder("most", 2, 9)}) {
        queue->showRemind(each);
    }
    settle();
    FrameLoop::advance(400);
    // Six requests share two mainIDs, so two taps empty the queue. For mainID 1 the rule refuses 1
    // against 2 and accepts 3; for mainID 2 it refuses an equal 2 and accepts 9.
    for (int i = 0; i < 2; ++i) tap("btnConfirm");
    EXPECT_EQ(answers, (Lines{"more*3", "b*9"}));
    EXPECT_EQ(button(), "");
}

TEST_F(Reminders, DecliningHoldsForThatReminderUntilARelogin) {
    const auto declinable = [&](const char* name, int mainID) {
        const Ref<RemindData> each = reminder(name, mainID);
        each->isNeedCheckBox = true;
        return each;
    };
    remind(declinable("a", 1));
    remind(declinable("b", 2));
    tap("cbNoNotice");
    tap("btnClose");
    EXPECT_FALSE(find("cbNoNotice")->get<Toggle>()->value());
    tap("btnClose");

    remind(declinable("a", 1));
    remind(declinable("b", 2));
    EXPECT_EQ(button(), "b");
    // The reset cancels the "b" that is still up, hence the second "not b". The muted "a" added no
    // answer, and is asked again afterwards.
    GameMain::logicMgr->ResetLoginState();
    EXPECT_EQ(answers, (Lines{"not a", "not b", "not b"}));
    remind(declinable("a", 1));
    EXPECT_EQ(button(), "a");
}

TEST_F(Reminders, BoundEquipmentPutsItselfOnBelowLevelSixtyEvenUnderADialog) {
    const auto bound = [&] {
        const Ref<RemindData> each = reminder("立即装备", 1, 1, SABRE);
        each->item->flag = ItemInfo::ITEMFLAG_BIND;
        return each;
    };
    remind(bound());
    EXPECT_EQ(button(), "立即装备(5s)");
    FrameLoop::advance(1000);
    EXPECT_EQ(button(), "立即装备(4s)");
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, 1);
    EXPECT_EQ(button(), "");
    // The countdown runs on behind the dialog: 400 + 1000 + 4000 ms is past the 5 s, so the item
    // is used although its tip is hidden.
    FrameLoop::advance(4000);
    EXPECT_EQ(answers, Lines{"立即装备*1"});

    // The tip of what it uses by itself goes with it.
    remind(reminder("立即使用", 2, 1, SELF_USED));
    // The item tip is opened from the reminder's own slot, and 6000 ms outlasts the countdown, so
    // the reminder ends while that tip is still up.
    tap("remindItemTips/slot");
    ASSERT_TRUE(shows("ItemTips"));
    FrameLoop::advance(6000);
    settle();
    EXPECT_EQ(answers, (Lines{"立即装备*1", "立即使用*1"}));
    EXPECT_FALSE(shows("ItemTips")) << "the tip stayed after the reminder had used the item";

    hero->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 60);
    remind(bound());
    FrameLoop::advance(6000);
    EXPECT_EQ(button(), "立即装备");
}

TEST_F(Reminders, TheTipStepsAsideWhileAResultIsUp) {
    constexpr int TIMED_ACTIVITY = 6890000;
    struct Cover {
        const char* name;
        std::function<void()> open, close;
    };
    const Cover covers[] = {
        {"a dungeon's result", [] { DupoverSuccessPanel::instance()->ShowSuccessPanel("蓬莱仙岛", 3, 75, {}, {}); },
         [] { DupoverSuccessPanel::opened()->Close(); }},
        {"the goods just gained", [] { AwardItemsTip::Instance()->Open("40001001*5|10123014*1|3*1000"); },
         [] { AwardItemsTip::opened()->Close(); }},
        // Its card stands in the middle of the screen, whose right part the tip slides over.
        {"a new function's banner",
         [] {
             UIMgr::OpenPanel<DistributePanel>(GameFunID::DISTRIBUTE_PANEL, nullptr, nullptr,
                                               DistributeUtils::GetDistributeData(TIMED_ACTIVITY));
         },
         [] { DialogUtils::ClosePanel(GameFunID::DISTRIBUTE_PANEL); }},
    };
    for (const Cover& cover : covers) {
        SCOPED_TRACE(cover.name);
        remind(reminder("a", 1));
        cover.open();
        settle();
        EXPECT_FALSE(shows("remindItemTips")) << "its awards and buttons would lie under the tip";
        // A dialog that comes and goes over it leaves the tip hidden.
        GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, 1);
        GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ALL_CLOSED, 1);
        EXPECT_FALSE(shows("remindItemTips"));
        cover.close();
        settle();
        EXPECT_EQ(button(), "a");

        // One that comes while it is up waits for it too.
        tap("btnClose");
        cover.open();
        settle();
        remind(reminder("b", 2));
        EXPECT_FALSE(shows("remindItemTips"));
        cover.close();
        settle();
        EXPECT_EQ(button(), "b");
        tap("btnClose");
    }
}

// Binds no controls: the tests need a dialog's presence and nothing in it, so one type serves both
// ids.
struct CoverFields : Fields {};
JADE_FIELDS(CoverFields, "Cover");
using CoverDialog = DialogOf<CoverFields>;

TEST_F(Reminders, TheTipKeepsAwayWhileAClosedDialogIsStillStacked) {
    // A dialog that another closed stays stacked, to come back later: the main screen is still away, and a dialog
    // that opens now comes without news of a first one. A tip that comes meanwhile keeps away with the screen.
    constexpr int BAG = 990000, TALK = 980000;
    addBundle("ui/Cover", {{"Cover.layout", R"(<layout name="Cover" size="1920 1080"/>)"}});
    DialogUtils::Register<CoverDialog>(BAG);
    DialogUtils::Register<CoverDialog>(TALK);
    openDialog(BAG);
    openDialog(TALK);
    DialogUtils::OpenDialog(TALK, {}, true);
    settle();
    // These asserts pin the state under test: no dialog is open, yet the stack is not empty.
    // Otherwise the tip could be hidden for another reason.
    ASSERT_FALSE(UIMgr::HasDialogOpened());
    ASSERT_FALSE(UIMgr::linkedDialog().empty());

    remind(reminder("a", 1));
    EXPECT_FALSE(shows("remindItemTips"));
    openDialog(TALK);
    FrameLoop::advance(400);
    EXPECT_FALSE(shows("remindItemTips")) << "it stands over the dialog";
    // Emptying the stack lets the tip out; the reminder was kept meanwhile and is not sent again.
    UIMgr::CloseAllDialog();
    settle();
    FrameLoop::advance(400);
    EXPECT_EQ(button(), "a");
}

TEST_F(Reminders, TheQueueNeverSticks) {
    // `allowed` is still unset, which Lua reads as nil, so the hook refuses. A refused reminder is
    // dropped, not kept: it does not turn up once `allowed` is true.
    LuaMgr::DoString("function remindItemTipCanShow() return allowed end");
    remind(reminder("refused", 1));
    LuaMgr::DoString("allowed = true");
    const Ref<RemindData> empty = reminder("without an item", 2);
    empty->item = nullptr;
    remind(empty);
    EXPECT_EQ(button(), "");

    const Ref<RemindData> failing = reminder("failing", 3);
    failing->callback = unowned([this] {
        // The follow-up has the same mainID and amount, which the replace rule would refuse
        // against a reminder still queued. So the failing one must be out of the queue before its
        // callback runs, and the throw must not stop the next tip.
        queue->showRemind(reminder("follow-up", 3));
        throw Error("no such item");
    });
    remind(failing);
    tap("btnConfirm");
    EXPECT_EQ(takeFaults().size(), 1u);
    EXPECT_EQ(button(), "follow-up");
}

TEST_F(Reminders, PictureTipsKeepTheFirstRequestAndLeadOnOnce) {
    // Lua gives each round of the loop a fresh `name`, so `went` tells which request was kept.
    // After one tap the tip is gone: the second request does not follow it.
    LuaMgr::DoString(R"(
        for _, name in ipairs{"赤狐", "白狐"} do
            jade.RemindImageTip.instance():LuaOpen("神兵可激活", "monsterIcon/monster_icon_bg", name, function() went = name end)
        end)");
    remind(reminder("立即装备", 1, 1, SABRE));
    savePicture("reminders");
    tap("RemindImageTip/btnGo");
    EXPECT_EQ(LuaMgr::DoString("return went").at(0), "赤狐");
    EXPECT_FALSE(shows("RemindImageTip"));
}

TEST_F(Reminders, TheBossTipLeadsNowhereFromACrossServer) {
    std::vector<int> visited;
    const auto announce = [&] {
        RemindMonsterTip::Instance()->Open("首领现身", 12001, unowned([&](int type) { visited.push_back(type); }));
        settle();
        FrameLoop::advance(400);
    };
    announce();
    savePicture("boss_tip");
    tap("btnGo");

    Messages messages;
    announce();
    // The server changes while the tip is already up, so the tap itself has to check it: a
    // message, no visit. The third announcement shows no tip and adds no message.
    WebParam::setRemote(WebParam::CROSSSERVER_TAG);
    tap("btnGo");
    announce();
    EXPECT_FALSE(shows("RemindMonsterTip"));
    EXPECT_EQ(visited, std::vector{12001});
    EXPECT_EQ(messages.take(), Lines{"此场景无法进行传送!"});
}

}  // namespace
}  // namespace jade::test
