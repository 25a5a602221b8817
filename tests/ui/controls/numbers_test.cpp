/*
 * Checks the controls that show numbers: countdown, number pad, page turner, rolling digits,
 * pooled displays and picture digits. Simulated time moves only when a case advances the frame
 * loop or settles, so texts and callbacks can be checked at exact moments. Callbacks are mostly
 * given as a pair of owner and function, and several cases rest on what becomes of the call when
 * the owner, the holder or the display goes away first. The digit displays are read by digitsOf,
 * which takes the sprite that fills most of each place.
 */
#include "support/logs.h"
#include "support/pointer.h"
#include "support/ui.h"
#include "ui/controls/control_sheet.h"
#include "ui/controls/count_down.h"
#include "ui/controls/input_num_panel_fields.h"
#include "ui/controls/page_turn_render.h"
#include "ui/controls/pools_ui.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/roll_number_panel.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

using NumbersTest = test::SheetTest;
using test::digitsOf;

/// Keeps a count, as a panel does.
struct CountHolder final : Object {
    // Held by value, the count is destroyed together with its holder, even when that happens
    // during the count's own action.
    CountDown countDown;
};

TEST_F(NumbersTest, ACountDownShowsEachSecondDownToZeroAndActsOnceOnTheLast) {
    const Ref<Label> label = Node::create("time", sheet)->add<Label>();
    const Ref<CountHolder> holder = make<CountHolder>();
    std::string ends;
    holder->countDown.start(label, "{0}s", 3, {holder, [&] { ends += "first "; }});
    // The first text is taken before any time passes, so start itself must write the full count.
    // An exclamation mark is added once the action has run: it appears along with 0s, and the
    // fourth second shows that nothing runs again.
    std::vector<std::string> shown{label->text()};
    for (int second = 0; second < 4; ++second) {
        FrameLoop::advance(1000);
        shown.push_back(label->text() + (ends.empty() ? "" : "!"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3s", "2s", "1s", "0s!", "0s!"}));
    EXPECT_FALSE(holder->countDown.running());

    // Started again, it forgets the count before; stopped, it never acts.
    holder->countDown.start(label, "{0}", 2, {holder, [&] { ends += "second "; }});
    FrameLoop::advance(1000);
    holder->countDown.start(label, "{0}", 2, {holder, [&] { ends += "third "; }});
    // This is 2.5 s after the second count began and 1.5 s after the third did. Had the second
    // survived, it would have acted by now; the third has ticked once and reads 1.
    FrameLoop::advance(1500);
    EXPECT_EQ(label->text(), "1");
    holder->countDown.stop();
    FrameLoop::advance(3000);
    EXPECT_EQ(label->text() + " " + ends, "1 first ");
}

TEST_F(NumbersTest, ACountDownEndsWithItsActionsOwnerAndItsActionMayDropItsHolder) {
    const Ref<Label> label = Node::create("time", sheet)->add<Label>();
    Ref<CountHolder> holder = make<CountHolder>();
    {
        // The owner dies at the end of this block while the holder and the label live on. At the
        // next tick the count must stop without acting, and leave the label at 2.
        const Ref<Object> closedPanel = make<Object>();
        holder->countDown.start(label, "{0}", 2, {closedPanel, [] { ADD_FAILURE() << "a dead owner's action ran"; }});
    }
    FrameLoop::advance(1000);
    EXPECT_EQ(label->text(), "2");
    EXPECT_FALSE(holder->countDown.running());

    // The handle does not keep the holder alive, so it turns empty when the action drops the last
    // reference. The count is thus destroyed from inside its own callback and must not touch its
    // members afterwards; the label still reads 0.
    const Handle<CountHolder> watched = holder;
    holder->countDown.start(label, "{0}", 1, {holder, [&holder] { holder.reset(); }});
    FrameLoop::advance(1000);
    EXPECT_FALSE(watched);
    EXPECT_EQ(label->text(), "0");
}

TEST_F(NumbersTest, ThePadTypesUpToItsLimitAndAnswersOnlyOnOK) {
    const Ref<InputNumPanelFields> pad = bindFields<InputNumPanelFields>(sheet->at("numberPad"));
    std::vector<int32_t> answers;
    const auto show = [&](int32_t amount) { pad->Show(amount, {pad, [&](int32_t n) { answers.push_back(n); }}); };
    show(12);
    // Starting from 12, the keys give 127, then 1270, back to 127, then 1279, which OK reports.
    for (const char* key : {"btn7", "btn0", "numberPad/btnBack", "btn9", "btnOK"}) test::tap(key);
    // An amount above the limit is cut to 10000000, and a further digit leaves it there instead of
    // overflowing.
    show(INT32_MAX);
    test::tap("btn9");
    EXPECT_EQ(test::textOf("txtNumber"), "10000000");
    // A tap outside the pad closes it without an answer, so 1279 remains the sole entry.
    test::tapAt({5, 5});
    EXPECT_FALSE(test::shows("numberPad"));
    EXPECT_EQ(answers, std::vector{1279});
}

TEST_F(NumbersTest, ThePageTurnerRedrawsOnlyWhenItsOwnerSetsAPage) {
    const Ref<PageTurnRender> pages = bindFields<PageTurnRender>(sheet->at("pageTurn"));
    std::vector<int> asked;
    // Both buttons share one handler, which notes the page that the turner holds at the moment of
    // the click.
    pages->onClickNextHandler = pages->onClickPrevHandler = {pages, [&] { asked.push_back(pages->currentPage()); }};
    pages->SetPageInfo(1, 2);
    EXPECT_FALSE(test::shows("btnPrev"));
    // The first tap moves the held page to 2 but leaves the text and buttons as drawn, so the
    // second tap still finds btnNext and records 2 again, not 3. Once the owner sets page 2, the
    // buttons are redrawn, and going back records 1.
    test::tap("btnNext");
    test::tap("btnNext");
    EXPECT_EQ(test::textOf("txtPageNumber"), "[bdd6ea]1/2[-]");
    pages->setCurrentPage(2);
    EXPECT_FALSE(test::shows("btnNext"));
    test::tap("btnPrev");
    EXPECT_EQ(asked, (std::vector{2, 2, 1}));
}

TEST_F(NumbersTest, OnlyChangedDigitsRollAndTheyCountFromZero) {
    const Ref<Node> display = sheet->at("fightPower/rollNums");
    const Ref<RollNumberPanel> number = RollNumberPanel::Request(display);
    number->Update(105, 0);
    EXPECT_EQ(digitsOf(display), "105");
    // Three digits of 28 each.
    EXPECT_EQ(number->panelWidth(), 84);

    // The middle digit has 2 s, in steps of 0.807 s and 1.1 s.
    number->Update(120, 3);
    // A place changes its reading when the next digit fills more than half. For the middle one
    // that is about 403 ms into the first step, and 807 + 550 = 1357 ms for the second. The checks
    // fall at 360, 460, 1300 and 1440 ms, on both sides of each change. The leading 1 never moves.
    for (const auto& [wait, digits] : {std::pair(360, "100"), {100, "110"}, {840, "110"}, {140, "120"}}) {
        FrameLoop::advance(wait);
        EXPECT_EQ(digitsOf(display), digits);
    }
}

TEST_F(NumbersTest, OddValuesAndInterruptedRollsStillReadRight) {
    const Ref<Node> display = sheet->at("fightPower/rollNums");
    const Ref<RollNumberPanel> number = RollNumberPanel::Request(display);
    number->Update(18, 2);
    FrameLoop::advance(200);
    // A negative value counts as 0, and it must show at once although the roll to 18 was cut short
    // after 200 ms.
    number->Update(-4, 2);
    EXPECT_EQ(digitsOf(display), "0");
    number->Update(28, 0);
    EXPECT_EQ(digitsOf(display), "28");
    // The display holds twelve places, so a larger value shows as twelve nines.
    number->Update(INT64_MAX, 0);
    EXPECT_EQ(digitsOf(display), "999999999999");

    RollNumberPanel::Release(number);
    // A released number ignores updates, so a stale reference cannot alter a display that is back
    // in the pool. Releasing it a second time is logged as an error.
    number->Update(1, 0);
    EXPECT_EQ(number->currentNumber(), 0);
    RollNumberPanel::Release(number);
    EXPECT_TRUE(test::logged("RollNumberPanel对象池归还错误！"));
}

TEST_F(NumbersTest, APooledDisplayComesBackCleanEvenAfterItsPanelWasDestroyed) {
    const Ref<PoolsUI> pools = test::showLayout("PoolsUI")->add<PoolsUI>();
    Ref<RollNumberAdvance> power = RollNumberAdvance::Request();
    power->SetParent(sheet);
    power->AddBaseLayers(5);
    power->Update(4321, 1, true);
    FrameLoop::advance(100);
    // Given back in the middle of a roll and with raised layers, the display must move under the
    // pool's node. The next request hands out the same one, number 0, with its depth back at 0.
    RollNumberAdvance::Release(power);
    EXPECT_EQ(power->displayObject()->parent(), pools->traRollNumberAdvancePool.get());

    power = RollNumberAdvance::Request();
    EXPECT_EQ(power->displayObject()->name(), "RollNumberAdvance0");
    EXPECT_EQ(power->displayObject()->at<Sprite>("label")->depth(), 0);
    power->SetParent(sheet);
    // The display is destroyed along with its parent before it is released. The pool must not hand
    // out that dead node again, so the next request makes a new one, number 1.
    sheet->destroyNow();
    RollNumberAdvance::Release(power);

    power = RollNumberAdvance::Request();
    power->SetParent(GameMain::GameDialogUI);
    power->Update(77, 0, false);
    EXPECT_EQ(power->displayObject()->name(), "RollNumberAdvance1");
    EXPECT_EQ(digitsOf(power->displayObject()), "77");
}

TEST_F(NumbersTest, AnImageNumberFillsItsSlotsFromTheLeftTakesTheirWidthAndReportsItLater) {
    const Ref<Node> display = sheet->at("fpNumber");
    // Lists the active slots as sprite name and x position, so that one string checks which
    // figures are shown, in what order and where.
    const auto shown = [&] {
        std::string names;
        for (const Ref<Node>& slot : display->at("values")->children()) {
            if (slot->activeSelf())
                names += slot->get<Sprite>()->spriteName() + "@" +
                         std::to_string(static_cast<int>(slot->localPosition().x)) + " ";
        }
        return names;
    };
    const Ref<ProfileImageNumRender> number = make<ProfileImageNumRender>(display, "fp_", nullptr);
    std::vector<int> widths;
    const Ref<Object> panel = make<Object>();
    number->Update(1234567, {panel, [&](const Ref<Node>& root, int width) {
                                 EXPECT_EQ(root, display);
                                 widths.push_back(width);
                             }});
    // Six slots: the last figure has none.
    EXPECT_EQ(shown(), "fp_1@0 fp_2@32 fp_3@64 fp_4@96 fp_5@128 fp_6@160 ");
    // Six figures of 32 make 192. The display gives up the 32 that its values node had before and
    // takes the new width: 240 - 32 + 192 = 400.
    EXPECT_EQ(number->FightPowerWidth(), 240 + 192 - 32);
    EXPECT_EQ(display->get<Widget>()->width(), 240 + 192 - 32) << "the display takes the figures' width";
    EXPECT_EQ(display->at<Widget>("values")->width(), 192);
    // The report must not come from within Update itself; it arrives as time passes.
    EXPECT_TRUE(widths.empty());

    // A second update before the first report: both report, each with the width of its moment.
    FrameLoop::advance(200);
    number->Update(0);
    EXPECT_EQ(shown(), "fp_0@0 ");
    // One figure is left, so the width shrinks by the same rule: 400 - 192 + 32 = 240. The first
    // update's report comes after this and therefore says 240, not 400.
    EXPECT_EQ(number->FightPowerWidth(), 400 + 32 - 192);
    FrameLoop::advance(200);
    EXPECT_EQ(widths, std::vector{240});
    number->Update(85, {panel, [&](const Ref<Node>&, int width) { widths.push_back(-width); }});
    // By that rule 85 would give 240 - 32 + 64 = 272. The width set by hand in the meantime is
    // what gets reported, which shows that it is read when the report is made. The minus sign
    // marks the second callback.
    display->get<Widget>()->setWidth(300);
    FrameLoop::advance(400);
    EXPECT_EQ(widths, (std::vector{240, -300}));
    EXPECT_EQ(shown(), "fp_8@0 fp_5@32 ");
}

}  // namespace
}  // namespace jade
