/*
 * Checks how RichUILabel turns the emoticon codes in a label's text into blanks, and where it puts
 * the sprites that cover them. Each case goes through show(), which sets the text, runs the
 * conversion and reads back the child positions, while the converted text stays in the label.
 */
#include "engine/render/texture.h"
#include "ui/controls/rich_ui_label.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <gtest/gtest.h>

namespace jade {
namespace {

/// Five characters to a line; a blank is 8 wide.
struct RichLabelTest : testing::Test {
    RichLabelTest() {
        label->setPivot(Pivot::TopLeft);
        label->setOverflow(Overflow::ResizeHeight);
        label->setWidth(140);
        rich->atlas = atlas;
    }

    // One rich label serves case after case, so ClearData runs before the new text; sprites left
    // from the last case would be read as places of this one.
    std::vector<Vec2> show(std::string_view text) {
        rich->ClearData();
        label->setText(text);
        rich->ShowEmotionLabel();
        std::vector<Vec2> places;
        for (const Ref<Node>& child : label->node()->children()) places.push_back(glm::round(child->localPosition()));
        return places;
    }

    Ref<Atlas> atlas = make<Atlas>(
        "faces", Texture::fromImage(Image::filled(1, 1, {})),
        Atlas::Sprites{
            {"emoji_1", {.size = {23, 28}}}, {"emoji_2", {.size = {23, 50}}}, {"emoji_3", {.size = {23, 80}}}});
    Ref<Label> label = Node::create("chat")->add<Label>();
    Ref<RichUILabel> rich = label->node()->add<RichUILabel>();
};

TEST_F(RichLabelTest, MakesRoomForEmoticons) {
    // A sprite 23 wide takes three blanks, 3 * 8 = 24, so two of them after one character sit at
    // 28 and 28 + 24 = 52. Each line is 28 high and y is the foot of the sprite's line: -112 is
    // the fourth.
    const std::tuple<const char*, const char*, std::vector<Vec2>> cases[] = {
        {"一/emoji_9$/emoji_", "一/emoji_9$/emoji_", {}},
        {"[ff0000]一/emoji_1$/emoji_1$[-]", "[ff0000]一      [-]", {{28, -28}, {52, -28}}},
        {"/emoji_\n/emoji_1$", "/emoji_\n   ", {{0, -56}}},
        // It does not fit on the line, and is not split.
        {"一二三四  /emoji_1$五", "一二三四  \n   五", {{0, -56}}},
        // The first line has one free line above it; later ones get what they lack.
        {"/emoji_2$", "   ", {{0, -28}}},
        {"/emoji_3$", "\n   ", {{0, -56}}},
        {"一二三四五六/emoji_2$", "一二三四五\n\n六   ", {{28, -84}}},
        {"一\n/emoji_2$/emoji_3$/emoji_2$", "一\n\n\n         ", {{0, -112}, {24, -112}, {48, -112}}},
    };
    for (const auto& [text, converted, places] : cases) {
        EXPECT_EQ(show(text), places) << text;
        EXPECT_EQ(label->text(), converted);
    }
}

TEST_F(RichLabelTest, FollowsALabelThatGrowsLeftwards) {
    label->setPivot(Pivot::TopRight);
    // The row is 24 + 28 = 52 wide and ends at the pivot, so its first sprite starts at -52.
    EXPECT_EQ(show("/emoji_1$一"), (std::vector<Vec2>{{-52, -28}}));
}

}  // namespace
}  // namespace jade
