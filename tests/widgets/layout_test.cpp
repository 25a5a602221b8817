/*
 * Builds small layouts from markup and compares the rectangles, depths, clips and bound fields
 * with numbers worked out by hand. Markup goes through build, which wraps it in a 400 by 200 root,
 * and rectOf reads a widget back in that root's space. The later tests bind Fields structs to such
 * a tree, and errorOf turns a thrown Error into text that can be compared.
 */
#include "widgets/layout/layout.h"

#include <gtest/gtest.h>

#include "engine/loop/frame_loop.h"
#include "support/drawing.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

/// The root reaches from (0, 0) to (400, 200).
Ref<Node> build(std::string_view elements) {
    return buildLayout(fmt::format("<layout name='Test' size='400 200' pivot='bottom-left'>\n{}</layout>", elements),
                       "Test.layout")
        ->clone();
}

Rect rectOf(const Ref<Node>& root, std::string_view path) {
    return root->at<Widget>(path)->rectIn(root.get());
}

template <class F>
std::string errorOf(F function) {
    try {
        function();
    } catch (const Error& error) {
        return error.what();
    }
    // Matches no expected message, so a function that does not throw fails its test.
    return "no error";
}

TEST(Layout, PlacesAnElementInItsParent) {
    // The root's middle is (200, 100), so a centred 40 by 20 starts at (180, 90). At the top
    // right, x ends at 400 - 10 + 1 = 391 and y at 200 - 5 + 2 = 197. Four margins run left, top,
    // right, bottom. A plain node passes the root's area on, while one with its own place is a
    // point its child centres on. At 40 wide, three glyphs of 20 wrap into two lines.
    const std::pair<const char*, Rect> cases[] = {
        {"<widget name='a' size='40 20'/>", {{180, 90}, {220, 110}}},
        {"<widget name='a' size='40 20' at='top-right' margin='10 5' pos='1 2'/>", {{351, 177}, {391, 197}}},
        {"<widget name='a' size='fill fill' margin='1 2 3 4' pivot='top'/>", {{1, 4}, {397, 198}}},
        {"<widget name='a' size='40 20' xy='7 8' pivot='top-left'/>", {{7, -12}, {47, 8}}},
        {"<widget name='a' size='40 20' at='left' scale='2'/>", {{0, 80}, {80, 120}}},
        {"<node><widget name='a' size='40 20' at='bottom-left'/></node>", {{0, 0}, {40, 20}}},
        {"<node at='right'><widget name='a' size='40 20'/></node>", {{380, 90}, {420, 110}}},
        {"<label name='a' at='top-left' font-size='20' text='一二'/>", {{0, 180}, {40, 200}}},
        {"<label name='a' at='top' size='40 auto' font-size='20' text='一二三'/>", {{180, 160}, {220, 200}}},
    };
    for (const auto& [xml, rect] : cases) {
        const Ref<Node> root = build(xml);
        EXPECT_EQ(root->findDescendant("a")->get<Widget>()->rectIn(root.get()), rect) << xml;
    }
}

TEST(Layout, UnnamedRowsAndColumnsAddNoNode) {
    const Ref<Node> root = build(R"(
        <column at="top-left" gap="10" align="left">
          <row size="300 40" gap="10">
            <widget name="a" size="fill 20"/>
            <widget name="b" size="50 20" at="bottom" margin="5 0"/>
          </row>
          <row name="named"><widget name="c" size="20 20"/><node><widget name="d" size="30 10"/></node></row>
        </column>)");
    // Of the row's 300, b takes 50, its side margins 5 each and the gap 10, which leaves 230 to
    // fill.
    EXPECT_EQ(rectOf(root, "a"), (Rect{{0, 170}, {230, 190}}));
    EXPECT_EQ(rectOf(root, "b"), (Rect{{245, 160}, {295, 180}}));
    EXPECT_EQ(rectOf(root, "named/c"), (Rect{{0, 130}, {20, 150}}));
    EXPECT_EQ(rectOf(root, "named/node/d"), (Rect{{20, 135}, {50, 145}}));
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(0)->name(), "a");
}

TEST(Layout, NumbersPanelsAndHandsDepthsDown) {
    const Ref<Node> root = build(R"(
        <panel name="list" size="100 50" clip="yes" clip-offset="30 -40" depth="5"><widget name="row"/></panel>
        <panel name="cover"><node depth="3"><widget name="raised"/></node></panel>)");
    EXPECT_EQ(root->get<Panel>()->originDepth, 1);
    // Without a depth of its own, the panel comes one after the panel before it: 5 + 1.
    EXPECT_EQ(root->at<Panel>("cover")->depth(), 6);
    // A panel's depth stays with the panel, whereas a plain node's is handed to the widget below
    // it.
    EXPECT_EQ(root->at<Widget>("list/row")->depth(), 0);
    EXPECT_EQ(root->at<Widget>("cover/node/raised")->depth(), 3);
    EXPECT_EQ(root->at<Panel>("list")->clipOffset(), Vec2(30, -40));
    EXPECT_EQ(root->at<Panel>("list")->worldClip(), (Rect{{150, 75}, {250, 125}}));
}

TEST(Layout, AnchorsOfACloneFollowItsOwnLabelWithinOneFrame) {
    // Both anchors lead to something declared later, so working through them in tree order would
    // use stale positions.
    const Ref<Node> root = build(R"(
        <widget name="tail" size="10 10"><anchor to="bubble" left="right 5" top="top"/></widget>
        <widget name="bubble"><anchor to="text" around="8 4"/></widget>
        <label name="text" at="bottom-left" font-size="20" text="一"/>)");
    root->at<Label>("text")->setText("一二三");
    FrameLoop::advance(20);
    // Three glyphs of 20 make the text 60 by 20, and 8 and 4 around it reach from (-8, -4) to (68,
    // 24). The tail then starts at 68 + 5 = 73.
    EXPECT_EQ(rectOf(root, "bubble"), (Rect{{-8, -4}, {68, 24}}));
    EXPECT_EQ(rectOf(root, "tail"), (Rect{{73, 14}, {83, 24}}));
}

TEST(Layout, ErrorsNameFileAndLine) {
    for (const char* xml : {"<dial/>", "<widget size='9 big'/>", "<widget at='middle'/>", "<label outline='red'/>",
                            "<widget><anchor to='nobody'/></widget>", "<widget>"}) {
        EXPECT_TRUE(errorOf([&] { build(xml); }).starts_with("Test.layout:2: ")) << errorOf([&] { build(xml); });
    }
}

struct CellFields : Fields {
    Field<Label> text{this, "text"};
    int timesBound = 0;

    void onBound() override { ++timesBound; }
};

struct SheetFields : Fields {
    Field<Widget> root{this, ""};
    Field<Label> text{this, "text"};
    Field<Label> second{this, "cell2/text"};
    OptionalField<Sprite> mark{this, "mark"};
    FieldList<CellFields> cells{this, "cells"};
    // Gives cell1 and cell2, so at(1) is cell2.
    FieldList<Node> numbered{this, "cell{}", 1, 2};
};

TEST(Fields, BindTheNearestNodesAndCells) {
    const Ref<Node> root = build(R"(
        <node name="cells">
          <node name="cell1"><label name="text" text="1"/></node>
          <node name="cell2"><label name="text" text="2"/></node>
        </node>
        <node><label name="text" text="0"/></node>)");
    const Ref<SheetFields> fields = bindFields<SheetFields>(root);
    EXPECT_EQ(fields->root->width(), 400);
    // cells/cell1/text comes earlier in the tree but lies one level deeper than node/text, and the
    // nearer one wins.
    EXPECT_EQ(fields->text->text(), "0");
    EXPECT_FALSE(fields->mark);
    EXPECT_EQ(fields->cells.at(1)->text, fields->second);
    // Binding the node again returns the CellFields it already has, so onBound has run just once.
    EXPECT_EQ(bindFields<CellFields>(fields->numbered.at(1)), fields->cells.at(1));
    EXPECT_EQ(fields->cells.at(1)->timesBound, 1);

    const Ref<Node> copy = fields->numbered.at(1)->clone(root);
    // The copy's field must point at the copy's own label, not at the one it was cloned from.
    EXPECT_EQ(copy->add<CellFields>()->text->node()->parent(), copy.get());
}

TEST(Fields, OneErrorNamesTheLayoutAndEveryMisfit) {
    const Ref<Node> root = build("<sprite name='text'/><node name='cells'/><node name='cell1'/>");
    // Misfits are gathered before the throw. The missing mark is not among them, because that
    // field is optional.
    EXPECT_EQ(errorOf([&] { bindFields<SheetFields>(root); }),
              "SheetFields does not fit Test: Test/text has no Label; no node \"cell2/text\"; no node \"cell2\"");
}

}  // namespace
}  // namespace jade
