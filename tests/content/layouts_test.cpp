#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "engine/data/bundle.h"
#include "hud/gate/distribute_utils.h"
#include "support/layout_bundles.h"
#include "support/paths.h"
#include "support/ui.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

#include <array>
#include <filesystem>
#include <utility>

namespace jade {
namespace {

// Covers every panel: a layout that does not build, or lacks a widget that code asks for, fails here.
TEST(Layouts, AllBuildAndHaveWhatTheirFieldsAskFor) {
    test::startUI();
    std::map<std::string, Ref<Node>> layouts;
    for (const auto& file : std::filesystem::recursive_directory_iterator(test::sourceDir() + "/content/layouts")) {
        if (file.path().extension() != ".xml") continue;
        const std::string name = file.path().stem();
        guarded(name, [&] { layouts[name] = Bundle::fromFile(test::layoutBundle(name))->require<Node>(name); });
    }
    ASSERT_FALSE(FieldsUse::all().empty());
    for (const FieldsUse& use : FieldsUse::all()) {
        const auto layout = layouts.find(use.layout);
        if (layout == layouts.end()) {
            ADD_FAILURE() << use.type << " is meant for the layout " << use.layout << ", which is missing";
        } else {
            const Ref<Node> copy = layout->second->cloneDetached();
            guarded(use.type, [&] { use.check(copy); });
            copy->destroyNow();
        }
    }
}

/// The title bar of a dialog, as the header component builds it.
bool isHeader(const Node& node) {
    return node.get<Widget>() && node.find("band") && node.find("btnClose") && node.find("emoneyBg");
}

void headersIn(const Ref<Node>& node, std::vector<Ref<Node>>& found) {
    if (isHeader(*node)) found.push_back(node);
    for (const Ref<Node>& child : node->children()) headersIn(child, found);
}

/// A vertical scroll over a grid, and that grid.
struct GridScroll {
    Ref<Node> scroll;
    Ref<Grid> grid;
};

void gridScrollsIn(const Ref<Node>& node, std::vector<GridScroll>& found) {
    const Ref<ScrollView> view = node->get<ScrollView>();
    const Ref<Panel> panel = node->get<Panel>();
    if (view && view->movement == ScrollView::Movement::Vertical && panel && panel->clipRegion()) {
        for (const Ref<Node>& child : node->children()) {
            const Ref<Grid> grid = child->get<Grid>();
            if (grid && grid->pivot == Vec2(0, 1) && grid->maxPerLine != 0) found.push_back({node, grid});
        }
    }
    for (const Ref<Node>& child : node->children()) gridScrollsIn(child, found);
}

// A header placed in a piece narrower than the screen lays its currencies out from that piece's edge, so that they
// run under the help and close buttons, which keep to the window's corners; and a list must start at its top.
TEST(Layouts, HeadersSpanTheirDialogAndListsStartAtTheirTop) {
    test::startUI();
    test::forEachLayout([](const std::string& name, const Ref<Node>& layout) {
        const Ref<Widget> whole = layout->get<Widget>();
        if (!whole) return;
        std::vector<Ref<Node>> headers;
        headersIn(layout, headers);
        for (const Ref<Node>& header : headers) {
            EXPECT_EQ(header->get<Widget>()->size().x, whole->size().x) << name << ": " << header->path();
        }
        // A grid puts its first cell on its origin, which belongs within a cell of the view's top; pivoted at its
        // centre, the view would show its list from halfway down.
        std::vector<GridScroll> scrolls;
        gridScrollsIn(layout, scrolls);
        for (const GridScroll& list : scrolls) {
            const float top = list.scroll->get<Panel>()->clipRegion()->max.y;
            EXPECT_LE(top - list.grid->node()->localPosition().y, list.grid->cellHeight)
                << name << ": " << list.scroll->path();
        }
    });
}

/// The item cells that a layout places itself, one beside another under one parent.
void placedCellsIn(const Ref<Node>& node, const std::string& layout) {
    std::vector<Ref<Widget>> cells;
    for (const Ref<Node>& child : node->children()) {
        if (const Ref<Widget> cell = child->get<Widget>(); cell && child->name().starts_with("ItemRender")) {
            cells.push_back(cell);
        }
    }
    for (size_t one = 0; one < cells.size(); ++one) {
        const Rect rect = cells[one]->rectIn(node.get());
        for (size_t other = one + 1; other < cells.size(); ++other) {
            const Rect next = cells[other]->rectIn(node.get());
            const Vec2 overlap = glm::min(rect.max, next.max) - glm::max(rect.min, next.min);
            EXPECT_FALSE(overlap.x > 0 && overlap.y > 0)
                << layout << ": " << cells[one]->node()->path() << " lies over " << cells[other]->node()->path();
        }
    }
    for (const Ref<Node>& child : node->children()) placedCellsIn(child, layout);
}

// A cell that lies over its neighbour hides the neighbour's picture and takes its taps.
TEST(Layouts, ItemCellsLieSideBySide) {
    test::startUI();
    test::forEachLayout([](const std::string& name, const Ref<Node>& layout) { placedCellsIn(layout, name); });
}

/// The pictures that a layout names but lays out with no width or height, which draw nothing.
void flatPicturesIn(const Ref<Node>& node, const std::string& layout) {
    if (const Ref<Sprite> sprite = node->get<Sprite>(); sprite && !sprite->spriteName().empty()) {
        const glm::ivec2 size = sprite->size();
        EXPECT_TRUE(size.x > 0 && size.y > 0) << layout << ": " << node->path() << " is " << size.x << " by " << size.y;
    }
    for (const Ref<Node>& child : node->children()) flatPicturesIn(child, layout);
}

// A picture that fills its width in a row or column of no given width comes out with none: a section heading's band
// is gone, and its caption stands wherever the column's alignment puts a point.
TEST(Layouts, PicturesHaveAnArea) {
    test::startUI();
    test::forEachLayout([](const std::string& name, const Ref<Node>& layout) { flatPicturesIn(layout, name); });
}

/// The bands that result and award popups stand on, and the labels with a text, in the space of the layout.
void bandsAndLabelsIn(const Ref<Node>& node, const Ref<Node>& root, std::vector<std::pair<Ref<Node>, Rect>>& bands,
                      std::vector<Ref<Label>>& labels) {
    if (const Ref<Sprite> sprite = node->get<Sprite>(); sprite && sprite->spriteName() == "popup_band") {
        // The band opens with a scale tween: its own extent, placed where its node stands, is what it settles to.
        const Vec2 origin = Vec2(root->toLocal(node->toWorld({0, 0, 0})));
        const Rect own = sprite->localRect();
        bands.emplace_back(node, Rect{origin + own.min, origin + own.max});
    }
    if (const Ref<Label> label = node->get<Label>(); label && !label->text().empty()) labels.push_back(label);
    for (const Ref<Node>& child : node->children()) bandsAndLabelsIn(child, root, bands, labels);
}

// A line on the top or bottom edge of a popup's band is cut in two by the band's border, as 点击空白处关闭 of the
// unlock result was: a text belongs on the band or off it.
TEST(Layouts, TextsKeepOffTheEdgesOfPopupBands) {
    test::startUI();
    test::forEachLayout([](const std::string& name, const Ref<Node>& layout) {
        std::vector<std::pair<Ref<Node>, Rect>> bands;
        std::vector<Ref<Label>> labels;
        bandsAndLabelsIn(layout, layout, bands, labels);
        for (const auto& [band, edges] : bands) {
            for (const Ref<Label>& label : labels) {
                const Rect text = label->rectIn(layout.get());
                for (const float edge : {edges.min.y, edges.max.y}) {
                    EXPECT_FALSE(text.min.y < edge && edge < text.max.y)
                        << name << ": " << label->node()->path() << " lies on an edge of " << band->path();
                }
            }
        }
    });
}

/// Where along its line a label puts its text: 0 from the left edge, 0.5 about the middle, 1 up to the right edge.
float lineStartOf(const Label& label) {
    switch (label.alignment()) {
        case TextAlign::Left: return 0;
        case TextAlign::Center: return 0.5f;
        case TextAlign::Right: return 1;
        case TextAlign::Automatic: break;
    }
    return pivotOffset(label.pivot()).x;
}

/// The labels laid over a bar, the bar's figure: its children and its siblings whose rectangle holds its middle.
void barFiguresIn(const Ref<Node>& node, const std::string& layout) {
    const Ref<Widget> bar = node->get<Widget>();
    if (node->get<ProgressBar>() && bar && node->parent()) {
        const Vec2 middle = pointOf(bar->rectIn(node->parent()), Pivot::Center);
        std::vector<Ref<Node>> near = node->children();
        for (const Ref<Node>& sibling : node->parent()->children()) near.push_back(sibling);
        for (const Ref<Node>& other : near) {
            const Ref<Label> label = other->get<Label>();
            if (!label) continue;
            const Rect rect = label->rectIn(node->parent());
            if (rect.min.x > middle.x || middle.x > rect.max.x || rect.min.y > middle.y || middle.y > rect.max.y)
                continue;
            EXPECT_EQ(lineStartOf(*label), 0.5f) << layout << ": " << other->path() << " is not centred on its bar";
        }
    }
    for (const Ref<Node>& child : node->children()) barFiguresIn(child, layout);
}

// A figure that starts at the bar's edge loses its first digit under the bar's rounded end, as the profile's
// experience did: a bar's figure stands in its middle.
TEST(Layouts, BarFiguresStandInTheMiddle) {
    test::startUI();
    test::forEachLayout([](const std::string& name, const Ref<Node>& layout) { barFiguresIn(layout, name); });
}

// The count under the demon pill stood on the arrow to the next order's model, in the mount's tab and the wings': the
// pills and the two arrows share the model's right, and a count belongs clear of what the player taps beside it.
TEST(Layouts, PillCountsKeepOffTheModelArrows) {
    test::startUI();
    const std::array<std::pair<std::string, std::string>, 2> panels{
        {{"RidePanel", "BtnNextModel"}, {"WingPanel", "btnNextModel"}}};
    for (const auto& [name, arrowName] : panels) {
        const Ref<Node> layout = Bundle::fromFile(test::layoutBundle(name))->require<Node>(name);
        const Ref<Node> arrowNode = layout->findDescendant(arrowName);
        ASSERT_NE(arrowNode, nullptr) << name << " has no " << arrowName;
        const Rect arrow = arrowNode->get<Widget>()->rectIn(layout.get());
        for (const std::string pill : {"btnGodPill", "btnDemonPill"}) {
            const Ref<Node> pillNode = layout->findDescendant(pill);
            ASSERT_NE(pillNode, nullptr) << name << " has no " << pill;
            const Ref<Label> count = pillNode->find("txtUseCount")->get<Label>();
            count->setText("200");  // the most pills an order allows
            const Rect text = count->rectIn(layout.get());
            const Vec2 overlap = glm::min(text.max, arrow.max) - glm::max(text.min, arrow.min);
            EXPECT_FALSE(overlap.x > 0 && overlap.y > 0)
                << name << ": the count of " << pill << " lies on " << arrowName;
        }
    }
}

// The arrow that marks a god weapon's next star stood on its fight power, over the third and fourth digits.
TEST(Layouts, TheGodWeaponsNextStarArrowKeepsOffItsFightPower) {
    test::startUI();
    const Ref<Node> layout = Bundle::fromFile(test::layoutBundle("GodWeaponPanel"))->require<Node>("GodWeaponPanel");
    const Ref<Node> digits = layout->findDescendant("rollNums");
    ASSERT_NE(digits, nullptr);
    const Ref<Node> digit = digits->findDescendant("num1");
    ASSERT_NE(digit, nullptr);
    // The digits run to the right from the figure's left end; a weapon's own power keeps within seven of them.
    const Vec2 start = Vec2(layout->toLocal(digits->toWorld({0, 0, 0})));
    const glm::ivec2 each = digit->get<Widget>()->size();
    const Rect figure{start - Vec2(0, each.y / 2.0f), start + Vec2(7.0f * each.x, each.y / 2.0f)};
    const Rect arrow = layout->findDescendant("imgNext")->get<Widget>()->rectIn(layout.get());
    const Vec2 overlap = glm::min(figure.max, arrow.max) - glm::max(figure.min, arrow.min);
    EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << "imgNext lies on the fight power's digits";
}

// A guild leader's name under his portrait grew with the name: eighteen wide letters, as many as a role name holds,
// ran into the vice-leader's beside it and past the window's edge. A name keeps within its portrait's cell.
TEST(Layouts, GuildLeaderNamesKeepWithinTheirPortraits) {
    test::startUI();
    const Ref<Node> layout =
        Bundle::fromFile(test::layoutBundle("xianmengInformationPanel"))->require<Node>("xianmengInformationPanel");
    const Ref<Node> head = layout->findDescendant("leaderList")->find("head");
    ASSERT_NE(head, nullptr);
    const Ref<Label> name = head->find("txtName")->get<Label>();
    name->setText(std::string(18, 'W'));
    const Rect text = name->rectIn(head.get());
    const Rect cell = head->get<Widget>()->rectIn(head.get());
    EXPECT_GE(text.min.x, cell.min.x);
    EXPECT_LE(text.max.x, cell.max.x);
}

// A locked room's leader stood under its padlock: the name ran on to the lock's place, so a six-character name with
// the room's count ("[1/4]") lay beneath it. The name ends before the lock.
TEST(Layouts, ARoomsLeaderKeepsOffItsLock) {
    test::startUI();
    const Ref<Node> layout =
        Bundle::fromFile(test::layoutBundle("TeamDuplicatePanel"))->require<Node>("TeamDuplicatePanel");
    const Ref<Node> room = layout->findDescendant("room1");
    ASSERT_NE(room, nullptr);
    const Rect name = room->find("txtPlayerName")->get<Widget>()->rectIn(room.get());
    const Rect lock = room->find("iconLock")->get<Widget>()->rectIn(room.get());
    const Vec2 overlap = glm::min(name.max, lock.max) - glm::max(name.min, lock.min);
    EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << "the leader's name lies on the lock";
}

// A team dungeon locked below its level wrote its level over its name, the level's line crossing the name's picture.
// The line keeps off the name, the icon and the lock.
TEST(Layouts, ALockedTeamDungeonsLevelKeepsOffItsNameAndIcon) {
    test::startUI();
    const Ref<Node> layout =
        Bundle::fromFile(test::layoutBundle("TeamDuplicateListPanel"))->require<Node>("TeamDuplicateListPanel");
    const Ref<Node> icon = layout->findDescendant("duplicateIcon");
    ASSERT_NE(icon, nullptr);
    const Ref<Label> level = icon->find("openNeedLevel")->find("txtNeedLevel")->get<Label>();
    level->setText("30级开放");
    const Rect text = level->rectIn(icon.get());
    for (const char* other : {"imgName", "imgIcon", "imgLock"}) {
        const Rect rect = icon->find(other)->get<Widget>()->rectIn(icon.get());
        const Vec2 overlap = glm::min(text.max, rect.max) - glm::max(text.min, rect.min);
        EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << "the level lies on " << other;
    }
}

// A role of eighteen wide letters, as many as a role name holds, ran under its VIP level in the login's role list.
// The name ends before the VIP level.
TEST(Layouts, ARoleNameInTheRoleListKeepsOffItsVipLevel) {
    test::startUI();
    const Ref<Node> layout = Bundle::fromFile(test::layoutBundle("loginDialog"))->require<Node>("loginDialog");
    const Ref<Node> role = layout->findDescendant("roleRender");
    ASSERT_NE(role, nullptr);
    const Ref<Label> name = role->find("txtPlayerName")->get<Label>();
    const Ref<Label> vip = role->find("txtVip")->get<Label>();
    name->setText(std::string(18, 'W'));
    vip->setText("VIP 15");
    const Rect text = name->rectIn(role.get());
    const Rect level = vip->rectIn(role.get());
    EXPECT_LT(text.max.x, level.min.x) << "the role's name runs under its VIP level";
}

/// The rim of a tab and its round corners (the pictures tab_off and tab_on).
constexpr float TAB_RIM = 8;

// The awakening's tab of the normal pets wrote "Quvarden榜" from end to end of its tab, its first and last letters on
// the tab's rim. Both pages' list tabs hold their names within the rims, and the tabs stand on the list's ground.
TEST(Layouts, ThePetListTabsHoldTheirNames) {
    test::startUI();
    for (const std::string name : {"PetAwakePanel", "PetInfomationPanel"}) {
        const Ref<Node> layout = Bundle::fromFile(test::layoutBundle(name))->require<Node>(name);
        const Ref<Node> groundNode = layout->findDescendant(name == "PetAwakePanel" ? "headGround" : "headsGround");
        ASSERT_NE(groundNode, nullptr) << name;
        const Rect ground = groundNode->get<Widget>()->rectIn(layout.get());
        for (const auto& [tab, caption] : {std::pair{"togNormal", "Quvarden榜"}, std::pair{"togSpec", "上古神将"}}) {
            const Ref<Node> toggle = layout->findDescendant(tab);
            ASSERT_NE(toggle, nullptr) << name << " has no " << tab;
            const Ref<Label> label = toggle->findDescendant("Label")->get<Label>();
            label->setText(caption);
            const Rect text = label->rectIn(toggle.get());
            const Rect frame = toggle->get<Widget>()->rectIn(toggle.get());
            EXPECT_GE(text.min.x, frame.min.x + TAB_RIM) << name << ": " << caption << " reaches its tab's rim";
            EXPECT_LE(text.max.x, frame.max.x - TAB_RIM) << name << ": " << caption << " reaches its tab's rim";
            const Rect place = toggle->get<Widget>()->rectIn(layout.get());
            EXPECT_GE(place.min.x, ground.min.x) << name << ": " << tab << " stands off the list's ground";
            EXPECT_LE(place.max.x, ground.max.x) << name << ": " << tab << " stands off the list's ground";
        }
    }
}

// The dungeon hall's cards named the god travel 群仙试炼, while its page, its lock and the sources that lead to it say
// Quvarden试炼. Each card names its feature as the feature gate does.
TEST(Layouts, TheDungeonHallsCardsNameTheirFeaturesAsTheirPagesDo) {
    test::startUI();
    const Ref<Node> layout =
        Bundle::fromFile(test::layoutBundle("SelfChallengePanel"))->require<Node>("SelfChallengePanel");
    const std::array cards{std::pair{"dailyIconRender", GameFunID::DUPLICATE_SELF_DAILY},
                           std::pair{"godTravelIconRender", GameFunID::DUPLICATE_SELF_GOD_TRAVEL},
                           std::pair{"treasureIconRender", GameFunID::DUPLICATE_SELF_TREASURE},
                           std::pair{"expeditionIconRender", GameFunID::DUPLICATE_EXPEDITION},
                           std::pair{"limitChallengeIconRender", GameFunID::DUPLICATE_SELF_LIMITCHALLENGE}};
    for (const auto& [cell, funID] : cards) {
        const Ref<Node> card = layout->findDescendant(cell);
        ASSERT_NE(card, nullptr) << cell;
        const Ref<Row> feature = DistributeUtils::GetDistributeData(funID);
        ASSERT_NE(feature, nullptr) << funID;
        EXPECT_EQ(card->findDescendant("txtName")->get<Label>()->text(), MyJson::GetString(feature, "name")) << cell;
    }
}

// The heading of a god weapon's talents lay on the pedestal under its constellation: the pedestal's gold rim ran
// through "兵" of "神兵天赋". The heading keeps off the pedestal.
TEST(Layouts, TheGodWeaponsTalentHeadingKeepsOffThePedestal) {
    test::startUI();
    const Ref<Node> layout =
        Bundle::fromFile(test::layoutBundle("godWeaponWakePanel"))->require<Node>("godWeaponWakePanel");
    const Rect heading = layout->findDescendant("talentTitle")->get<Label>()->rectIn(layout.get());
    const Rect pedestal = layout->findDescendant("imgWakeDz")->get<Widget>()->rectIn(layout.get());
    const Vec2 overlap = glm::min(heading.max, pedestal.max) - glm::max(heading.min, pedestal.min);
    EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << "the heading lies on the pedestal";
}

}  // namespace
}  // namespace jade
