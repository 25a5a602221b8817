/*
 * Controls are built from layout markup on the fixture's sheet, driven by taps, keys and frames,
 * and judged by their values, their placement and the trace of their reports. The sheet lies in
 * the middle of a 1920 x 1080 screen, so taps given as MIDDLE plus an offset can be checked
 * against the sizes in the markup. Listeners add words to the trace, which makes the order of
 * reports part of what is tested.
 */
#include "control_fixture.h"
#include "engine/base/log.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/popup_list.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/table.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade::test {
namespace {

// Toggles a and b share group 1, with a on from the start; c belongs to no group. Each change is
// traced as the name with "+" or "-".
class ToggleTest : public ControlFixture {
protected:
    ToggleTest() {
        show(R"(<toggle name="a" size="80 80" xy="-100 0" group="1" on="yes"><widget name="Checkmark"/></toggle>
                <toggle name="b" size="80 80" group="1" off-marks="dull"><widget name="dull"/></toggle>
                <toggle name="c" size="80 80" xy="100 0"/>)");
        for (const Ref<Toggle>& toggle : sheet->getAllInChildren<Toggle>()) {
            toggle->onChange.connect(unowned([this](const Ref<Toggle>& changed) {
                note(changed->node()->name() + (changed->value() ? "+" : "-")).function();
            }));
        }
    }

    Ref<Toggle> toggle(const char* name) const { return sheet->at<Toggle>(name); }
};

TEST_F(ToggleTest, AGroupReportsChangesOnlyAndAtOnce) {
    FrameLoop::advance(20);
    // The starting choice is reported too, at the first frame.
    EXPECT_EQ(takeTrace(), "a+");
    tap(sheet->at("b"));
    tap(sheet->at("b"));
    // The second tap on b adds nothing, as b is already chosen. The toggle that goes off reports
    // before the one that comes on.
    EXPECT_EQ(takeTrace(), "a- b+");
    EXPECT_EQ(sheet->at<Widget>("a/Checkmark")->alpha(), 0);
    // An off-mark works the other way round from the check mark: "dull" is hidden because b is on.
    EXPECT_EQ(sheet->at<Widget>("b/dull")->alpha(), 0);

    sheet->at("b")->setActive(false);
    toggle("a")->setValue(true);
    toggle("a")->setValue(true);
    // That b is inactive does not keep its "b-" out of the trace, and the repeated setValue(true)
    // is silent.
    EXPECT_EQ(takeTrace(), "b- a+");
    tap(sheet->at("c"));
    tap(sheet->at("c"));
    EXPECT_EQ(trace, "c+ c-");
}

TEST_F(ToggleTest, OnlyAToggleThatMayBeNoneIsClickedOffInItsGroup) {
    FrameLoop::advance(20);
    tap(sheet->at("a"));
    EXPECT_TRUE(toggle("a")->value());
    toggle("a")->optionCanBeNone = true;
    tap(sheet->at("a"));
    tap(sheet->at("a"));
    toggle("a")->setValue(false);
    // The first tap leaves no mark. After optionCanBeNone is set, two taps give "a- a+", and the
    // last "a-" comes from setValue(false).
    EXPECT_EQ(takeTrace(), "a+ a- a+ a-");
    EXPECT_FALSE(toggle("b")->value());
}

TEST_F(ToggleTest, AChoiceBeforeTheFirstFrameOverridesStartsActive) {
    toggle("b")->setValue(true);
    FrameLoop::advance(20);
    // Neither "a+" nor "a-" appears: a gives up its start before it was ever reported.
    EXPECT_EQ(trace, "b+");
    EXPECT_FALSE(toggle("a")->value());
}

TEST_F(ToggleTest, AListenerMayRefuseTheChoice) {
    FrameLoop::advance(20);
    // This listener also hears b's own "b-", and then asks for a once more. The trace ends with a
    // single "a+", so the nested request neither loops nor reports twice.
    toggle("b")->onChange.connect(unowned([this] { toggle("a")->setValue(true); }));
    tap(sheet->at("b"));
    EXPECT_EQ(trace, "a+ a- b+ b- a+");
}

TEST_F(ToggleTest, CopiesOfALayoutAreApartButCopiesOfACellAreNot) {
    const Ref<Node> other = sheet->clone(root);
    // The cell is cloned into the same sheet and so joins group 1 there, whereas `other` is a
    // whole sheet with a group of its own. Both the cell and a are marked as on, but just one of
    // them can remain so.
    const Ref<Toggle> cell = sheet->at("a")->clone(sheet)->get<Toggle>();
    FrameLoop::advance(20);
    EXPECT_NE(cell->value(), toggle("a")->value());
    toggle("b")->setValue(true);
    EXPECT_FALSE(cell->value() || toggle("a")->value());
    EXPECT_TRUE(other->at<Toggle>("a")->value());
}

class TextInputTest : public ControlFixture {
protected:
    TextInputTest() {
        input = show(R"(<input name="in" size="220 60"><label name="Label" size="200 40" font-size="40" align="left"/>
                          <label name="Placeholder" text="?"/><widget name="Caret" size="2 30"/></input>)")
                    ->at<TextInput>("in");
    }

    Ref<TextInput> input;
};

TEST_F(TextInputTest, EditsByCharactersWhileFocused) {
    PointerListener::of(input->node())->onSelect.connect(note("select"));
    input->onSubmit.connect(note("submit"));
    typeText("lost");
    tap(input->node());
    EXPECT_FALSE(sheet->at("in/Placeholder")->activeSelf());
    EXPECT_TRUE(Input::textInputCaret());
    typeText("云中君");
    typeKey(Key::Left);
    typeKey(Key::Backspace);
    typeText("[-]");
    typeKey(Key::Home);
    typeKey(Key::Delete);
    typeKey(Key::Enter);
    typeText("lost");
    // Left puts the caret before 君, Backspace removes 中, and "[-]" goes in as three plain
    // characters, although labels read it as markup: 云[-]君. Home and Delete then take 云 away. The
    // text typed before the tap and after Enter is lost, as the input has no focus then.
    EXPECT_EQ(input->value(), "[-]君");
    EXPECT_EQ(trace, "select select submit");
    EXPECT_FALSE(Input::textInputCaret());
}

TEST_F(TextInputTest, KeepsOnlyWhatItMayHold) {
    input->onChange.connect(note("change"));
    input->characterLimit = 3;
    input->setValue("仙\n\xff\xe4侠传说");
    // The line break and the two stray bytes are dropped and do not use up the limit, which counts
    // characters, not bytes.
    EXPECT_EQ(input->value(), "仙侠传");
    input->setFocused(true);
    typeText("x");
    // The single "change" is from setValue(); the refused "x" reports nothing.
    EXPECT_EQ(trace, "change");
    input->digitsOnly = true;
    input->setValue("-4a4");
    EXPECT_EQ(input->value(), "44");
}

TEST_F(TextInputTest, ShowsACompositionWithoutTakingIt) {
    input->setValue("我");
    input->setFocused(true);
    Input::postComposition("ni");
    FrameLoop::advance(20);
    // During a composition Backspace must not reach the value, or 我 would be deleted here.
    typeKey(Key::Backspace);
    EXPECT_EQ(input->label()->text(), "我ni");
    EXPECT_EQ(input->value(), "我");
    typeText("你");
    EXPECT_EQ(input->label()->text(), "我你");
}

TEST_F(TextInputTest, ALongLineFollowsTheCaret) {
    tap(input->node());
    typeText("一二三四五六七八");
    // The line scrolls so that its end, where the caret stands, is in view.
    EXPECT_EQ(input->label()->text(), "五六七八");
    // The label spans 200 units about the middle and a character is 40 wide, so 60 to the left is
    // the border between the first and second visible ones. The caret lands behind 五, and Delete
    // removes 六.
    tapAt(MIDDLE - Vec2(60, 0));
    typeKey(Key::Delete);
    EXPECT_EQ(input->value(), "一二三四五七八");
    // A tap elsewhere takes the focus away and the line returns to its beginning. The same tap
    // point now lies behind 一, which Backspace removes.
    tapAt({0, 0});
    EXPECT_EQ(input->label()->text(), "一二三四");
    tapAt(MIDDLE - Vec2(60, 0));
    typeKey(Key::Backspace);
    EXPECT_EQ(input->value(), "二三四五七八");
}

using ControlsTest = ControlFixture;

TEST_F(ControlsTest, OnlyASliderFollowsThePointer) {
    const Ref<ProgressBar> bar = show(R"(<progress name="p" size="400 20" value="0.25" hit="yes">
        <sprite name="Foreground" size="fill fill"/><widget name="Thumb" size="30 30"/></progress>)")
                                     ->at<ProgressBar>("p");
    tapAt(MIDDLE);
    // Without `draggable` the tap in the middle is ignored. The thumb stands at a quarter of the
    // 400 units: -200 + 100 = -100.
    EXPECT_EQ(bar->foreground()->fillAmount(), 0.25f);
    EXPECT_EQ(sheet->at("p/Thumb")->localPosition().x, -100);

    bar->draggable = true;
    pressAt(MIDDLE + Vec2(100, 0));
    // 100 to the right of the middle is (200 + 100) / 400 = 0.75. The drag then runs past the end
    // and stops at 1.
    EXPECT_NEAR(bar->value(), 0.75, 1e-3);
    dragBy({500, 200});
    EXPECT_EQ(bar->value(), 1);
    // A NaN would pass through ordinary range comparisons, so it has to end up as 0.
    bar->setValue(std::nanf(""));
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(ControlsTest, APopupListPicksOrCloses) {
    // The cover lies in a later panel over the place where the list opens, from 30 to 330 below
    // the middle. The tap on Item1 picks 乙 only if the open list is above it.
    const Ref<PopupList> popup = show(R"(<popup name="p" size="200 50" items="甲|乙|丙"><label name="Label"/>
        <panel name="List"><widget name="Background" size="fill 50"/>
          <widget name="Item" size="fill 50"><label name="Label"/></widget></panel></popup>
        <panel><widget name="cover" size="400 300" xy="0 -180" hit="yes"/></panel>)")
                                     ->at<PopupList>("p");
    popup->onChange.connect(note("change"));
    tap(popup->node());
    tap(sheet->at("p/List/Item1"));
    EXPECT_EQ(sheet->at<Label>("p/Label")->text(), "乙");
    EXPECT_FALSE(popup->isOpen());

    sheet->setLocalPosition({0, -450, 0});
    tap(popup->node());
    // With the sheet 450 lower the popup's middle is at 540 - 450 = 90 and its top edge at 115, so
    // an item above that shows that the list opened upwards.
    EXPECT_GT(screenPointOf(sheet->at("p/List/Item2")).y, 115) << "opens upwards at the foot of the screen";
    tapAt({0, 0});
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(trace, "change");
}

TEST_F(ControlsTest, AControlWithoutItsPartsNamesTheLine) {
    EXPECT_FALSE(guarded("layout", [&] { show("\n<input name='in' size='10 10'/>"); }));
    EXPECT_TRUE(faulted("Sheet:2: <input> needs a child \"Label\""));
}

// Lists the active children as "name(x y) ", in the order of the node's children rather than by
// place, with rounded positions.
std::string placesOf(const Ref<Node>& parent) {
    std::string places;
    for (const Ref<Node>& child : parent->children()) {
        const glm::ivec2 place = glm::round(child->localPosition());
        if (child->activeSelf()) places += fmt::format("{}({} {}) ", child->name(), place.x, place.y);
    }
    return places;
}

// A grid steps by its cell whatever the children measure, while a table adds up their real
// extents, scale and pivot included. In the one-column table, c takes 0 to -20, a hangs by its
// top-left corner from -26 down to -86, and b, 20 high when scaled, has its middle at -92 - 10 =
// -102. The unnamed inactive child takes a cell only with hide-inactive="no", which moves a from
// -20 to -40.
TEST_F(ControlsTest, GridsStepAndTablesPack) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"grid", R"(cell="10 20")", "c(0 0) a(10 0) b(20 0) "},
        {"grid", R"(cell="10 20" columns="2" sort="alphabetic")", "c(0 -20) a(0 0) b(10 0) "},
        {"grid", R"(cell="10 20" rows="2" align="center")", "c(-5 10) a(-5 -10) b(5 10) "},
        {"grid", R"(cell="10 20" columns="1" hide-inactive="no")", "c(0 0) a(0 -40) b(0 -60) "},
        {"table", R"(columns="1" gap="0 6")", "c(20 -10) a(0 -26) b(10 -102) "},
        {"table", R"(columns="2" align="bottom-right" cell-align="center")", "c(-80 50) a(-60 80) b(-80 10) "},
    };
    for (const auto& [tag, attributes, expected] : cases) {
        show(fmt::format(R"(<{0} name="g" {1}><widget name="c" size="40 20"/><widget active="no" size="9 9"/>
            <widget name="a" size="60 60" pivot="top-left"/><widget name="b" size="10 10" scale="2"/></{0}>)",
                         tag, attributes));
        EXPECT_EQ(placesOf(sheet->at("g")), expected) << tag << ' ' << attributes;
    }
}

TEST_F(ControlsTest, ACustomOrderAppliesAtTheNextFrameWhenAskedFor) {
    struct Reversed : Grid {
        void Sort(std::vector<Ref<Node>>& children) override { std::reverse(children.begin(), children.end()); }
    };
    const Ref<Grid> grid = Node::create("grid")->add<Reversed>();
    grid->sorting = Arranger::Sorting::Custom;
    // The grid's first frame passes while it is empty, so the children created afterwards depend
    // on the request below.
    FrameLoop::advance(20);
    for (const char* name : {"a", "b"}) Node::create(name, grid->node());
    // Despite its name the call takes effect with the next frame, when Sort() puts b first.
    grid->repositionNow();
    FrameLoop::advance(20);
    EXPECT_EQ(placesOf(grid->node()), "a(100 0) b(0 0) ");
}

}  // namespace
}  // namespace jade::test
