/*
 * The tests put questions in the game's message boxes, tap their parts by name and compare the
 * answers that come back. The callbacks from note() and noteClose() append to one shared string,
 * so its text shows which of them ran and in what order. answerWith() does the tapping, then takes
 * that string and leaves it empty, so a case never sees the answers of the one before.
 */
#include "ui/boxes/message_box.h"

#include "engine/render/camera.h"
#include "support/logs.h"
#include "support/pointer.h"
#include "support/ui.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

using Texts = std::vector<std::string>;

class MessageBoxes : public UITest {
protected:
    /// An answer that notes its name, and "+" or "-".
    QuestionBox::Answer note(const char* name) {
        return unowned([this, name](bool yes) { answers += fmt::format("{}{}", name, yes ? '+' : '-'); });
    }
    Action noteClose() {
        return unowned([this] { answers += "x"; });
    }

    /// Taps these one after the other, and gives what was answered.
    std::string answerWith(const Texts& taps) {
        settle();
        // "maskbg" is not looked up as a node here: it stands for a tap at the screen point (10,
        // 10), in a corner away from the box.
        for (const std::string& path : taps) path == "maskbg" ? tapAt({10, 10}) : tap(path);
        return std::exchange(answers, {});
    }

    std::string answers;
};

// The expected strings hold the order of the callbacks too. With the tick box tapped, `three`
// gives "remind-ok+": the reminder is reported before the choice, while `five` reports the choice
// first, as in "ok-ticked-". An empty string means that the box closes without telling anyone, as
// `three` does on btnClose, where `five` counts the same button as a no.
TEST_F(MessageBoxes, EachWayOutGivesItsAnswerAndDisposesOfTheBox) {
    const auto one = [&] { MessageBox::Instance()->Show("?", note("remind"), noteClose()); };
    const auto three = [&] { MessageBox3::Instance()->Show3("?", note("remind"), note("ok")); };
    const auto four = [&] { MessageBox4::instance()->Show("?", note("left"), "甲", "乙"); };
    const auto five = [&] { MessageBox5::instance()->Show("题", {"?", "是", "否"}, note("ok"), note("ticked"), true); };
    const auto extraction = [&] {
        MessageBox5::instance()->ShowExtractionTips("题", {"?", "是", "否"}, note("ok"), false, noteClose());
    };
    const struct {
        std::function<void()> ask;
        Texts taps;
        const char* answered;
    } cases[] = {
        {one, {"btnConfirm"}, "remind+"},
        {one, {"cbNoNotice", "btnConfirm"}, "remind-"},
        {one, {"maskbg"}, "x"},
        {three, {"cbNoNotice", "btnConfirm"}, "remind-ok+"},
        {three, {"btnCancel"}, "ok-"},
        {three, {"btnClose"}, ""},
        {four, {"btnConfirm"}, "left+"},
        {four, {"btnCancel"}, "left-"},
        {four, {"maskbg"}, ""},
        {five, {"btnConfirm"}, "ok+ticked+"},
        {five, {"cbNoNotice", "btnCancel"}, "ok-ticked-"},
        {five, {"btnClose"}, "ok-"},
        {extraction, {"maskbg"}, "x"},
    };
    for (const auto& [ask, taps, answered] : cases) {
        ask();
        EXPECT_EQ(answerWith(taps), answered);
        // The count catches a box that answers but stays, and each next case needs an empty dialog
        // layer for its own taps.
        EXPECT_EQ(GameMain::GameDialogUI->childCount(), 0) << answered;
    }
}

TEST_F(MessageBoxes, TheGeneralBoxShowsWhatItsLatestQuestionNeeds) {
    const Ref<MessageBox5> box = MessageBox5::instance();
    // One text is too few and five are too many: both calls must leave the box in its initial
    // state, not half shown.
    box->Show("题", {"太少"}, {});
    box->Show("题", {"1", "2", "3", "4", "太多"}, {});
    EXPECT_EQ(box->state, UIState::INIT);

    box->ShowReloginConfirm("已在别处登录", "重新登录", note("old"), true);
    // A tap beside this question neither answers nor closes it, so the checks below still find it
    // on the screen.
    EXPECT_EQ(answerWith({"maskbg"}), "");
    EXPECT_EQ(textsIn("MessageBox5"), (Texts{"提醒", "已在别处登录", "重新登录"}));
    EXPECT_FALSE(shows("btnClose") || GameMain::ui3DCamera->enabled());
    EXPECT_EQ(find("bg")->get<Widget>()->height(), 477);

    // The new question replaces the open one in the same box. The final "new-" also proves that
    // "old" was not answered when it was displaced.
    box->ShowConsumeConfirm("花费元宝？", note("new"), {}, false);
    EXPECT_EQ(textsIn("MessageBox5"), (Texts{"提示", "花费元宝？", "确  认", "适当娱乐理性消费"}));
    // The consumption question brings a line of advice as its fourth text, and its background is
    // 51 units taller than that of the relogin question.
    EXPECT_EQ(find("bg")->get<Widget>()->height(), 528);
    EXPECT_EQ(answerWith({"maskbg"}), "new-");
    EXPECT_TRUE(GameMain::ui3DCamera->enabled());
}

TEST_F(MessageBoxes, AQuestionWhoseAskerGoesIsWithdrawnUnanswered) {
    // As a shop's tab asks before a purchase, and a reconnect then closes the shop under the box.
    using Ask = std::function<void(const Ref<Object>& asker)>;
    const struct {
        const char* name;
        Ask ask;
    } cases[] = {
        {"MessageBox",
         [&](const Ref<Object>& asker) {
             // The first member of the pair is the owner of the answer, and its life decides
             // whether the question stays. noteClose() has no owner and would add "x", so the
             // empty string expected below also shows that a withdrawal does not count as closing.
             MessageBox::Instance()->Show("?", {asker, [this] { answers += "confirm"; }}, noteClose());
         }},
        {"MessageBox3",
         [&](const Ref<Object>& asker) {
             MessageBox3::Instance()->Show("?", {asker, [this](bool yes) { answers += yes ? "+" : "-"; }});
         }},
        {"MessageBox4",
         [&](const Ref<Object>& asker) {
             MessageBox4::instance()->Show("?", {asker, [this] { answers += "left"; }}, "甲", "乙");
         }},
        {"MessageBox5",
         [&](const Ref<Object>& asker) {
             MessageBox5::instance()->ShowConsumeConfirm("花费10元宝购买强化石?", {asker, [this] { answers += "buy"; }},
                                                         {asker, [this] { answers += "ticked"; }}, false);
         }},
    };
    for (const auto& [name, ask] : cases) {
        // Each case needs its own asker, because retire() ends it for good.
        const Ref<Object> asker = make<Object>();
        ask(asker);
        settle();
        EXPECT_TRUE(shows(name)) << "a living asker keeps its question";
        asker->retire();
        settle();
        EXPECT_FALSE(shows(name)) << name;
        EXPECT_EQ(GameMain::GameDialogUI->childCount(), 0) << name;
        EXPECT_EQ(answers, "") << name;
    }

    // An answer that had no living owner to begin with is not watched: the box shows as it did.
    const Ref<Object> gone = make<Object>();
    gone->retire();
    // The tap on btnMiddle closes the box as usual, but "late" is not added, since the owner of
    // that answer has retired.
    MessageBox5::instance()->ShowInfoConfirm("已售出", {gone, [this] { answers += "late"; }});
    EXPECT_EQ(answerWith({"btnMiddle"}), "");
    EXPECT_FALSE(MessageBox5::existing());
}

TEST_F(MessageBoxes, AnAnswerMayPutTheNextQuestionOrFail) {
    const auto askAgain = [] {
        MessageBox3::Instance()->Show("真的？", unowned([] { throw Error("broken answer"); }));
    };
    // The reminder answer runs first and asks the next question while "first" is still due. The
    // box must therefore keep the rest of the old answers apart from the new question: "first+"
    // still arrives, and the box stays open with the new text.
    MessageBox3::Instance()->Show3("丢弃？", unowned(askAgain), note("first"));
    EXPECT_EQ(answerWith({"btnConfirm"}), "first+");
    EXPECT_EQ(textOf("txtContent"), "真的？");
    tap("btnConfirm");
    // The exception of an answer ends in the log, and the box is disposed of all the same.
    EXPECT_TRUE(faulted("broken answer"));
    EXPECT_FALSE(MessageBox3::existing());
}

}  // namespace
}  // namespace jade::test
