/*
 * Exercises the small shared controls on the packed SharedControls layout: sorted grid, skill
 * rows, property row, star, and the same kind of controls driven from Lua. The fixture clones the
 * layout anew for each case as sheet; a case binds a control to one of its nodes, changes it, and
 * reads the outcome back through the path helpers. Changes that load icons or effects are followed
 * by a settle before anything is checked. The last case fills the whole sheet at once and writes
 * it out as pictures.
 */
#include "assets/textures/texture_mgr.h"
#include "core/lua/lua_mgr.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "ui/controls/attribute_cell.h"
#include "ui/controls/control_sheet.h"
#include "ui/controls/input_num_panel_fields.h"
#include "ui/controls/page_turn_render.h"
#include "ui/controls/pools_ui.h"
#include "ui/controls/property_render.h"
#include "ui/controls/render_fields.h"
#include "ui/controls/rich_ui_label.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/controls/skills/extra_skill_panel.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/controls/star_cell.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/toggle.h"
#include "widgets/texture_widget.h"

namespace jade {
namespace {

using CellsTest = test::SheetTest;

/// The types from 1 up, each with an icon.
std::vector<int32_t> addSkills(int count) {
    const std::string picture = Image::filled(8, 8, {73, 163, 140, 255}).encodePng();
    // The bundle's name ends in the same word as the rid of the rows below; that is how all the
    // types come to share one icon.
    test::addBundle(std::string(TextureMgr::getTextureFolderBy(TEXTURE_TYPE::MAIN_UI_SKILL_ICON)) + "plain",
                    {{"plain.png", picture}});
    // A case may call this twice, first with 15 and then with 6. Without clearing, the second call
    // would add types 1 to 6 again and leave 7 to 15 behind.
    test::clearTable("client_zr_base_magictypeeffect");
    std::vector<int32_t> types;
    for (int type = 1; type <= count; ++type) {
        test::addRow("client_zr_base_magictypeeffect", {{"id", type}, {"type", type}, {"rid", "plain"}});
        types.push_back(type);
    }
    return types;
}

// The ids run against the order of the children: cell1 has id 3 and lands in the third place, at x
// 140, while cell2 with id 1 moves to x 0. With sorting off, the children's own order counts again
// and cell1 returns to 0.
TEST_F(CellsTest, ASortedGridGoesByItsChildrensIds) {
    const Ref<MyGrid> grid = sheet->at<MyGrid>("sorted");
    for (const auto& [cell, id] : {std::pair("cell1", 3), {"cell2", 1}, {"cell3", 2}}) {
        grid->node()->at(cell)->add<MyGridSortFields>()->id = id;
    }
    grid->Reposition();
    EXPECT_EQ(sheet->at("sorted/cell1")->localPosition().x, 140);
    EXPECT_EQ(sheet->at("sorted/cell2")->localPosition().x, 0);
    grid->sorting = Arranger::Sorting::None;
    grid->Reposition();
    EXPECT_EQ(sheet->at("sorted/cell1")->localPosition().x, 0);
}

TEST_F(CellsTest, ExtraSkillsFillRowsOfSevenAndReportTheirType) {
    int clicked = 0;
    const auto skills = make<ExtraSkillPanel>(sheet->at("extraSkills"), unowned([&](int32_t type) { clicked = type; }));
    // Fifteen skills make rows of 7, 7 and 1. The expected widths fit 120 per icon plus 20: one
    // icon gives 140, and the six further down give 740.
    skills->Update(addSkills(15));
    test::settle();
    const Ref<Node> last = test::find("ExtraRowPart[2]");
    EXPECT_EQ(last->get<Widget>()->width(), 140);
    EXPECT_EQ(last->localPosition().x, 0);
    // Indexes in paths start at 0, so this is the third icon of the second row: 7 + 3 = type 10.
    test::tap("ExtraRowPart[1]/SimpleSkillRender[2]");
    EXPECT_EQ(clicked, 10);

    // Shrinking from three rows to one must hide the rows that are left over.
    skills->Update(addSkills(6));
    test::settle();
    EXPECT_FALSE(test::shows("ExtraRowPart[1]"));
    EXPECT_EQ(test::find("ExtraRowPart")->get<Widget>()->width(), 740);
    // The icon is kept in a variable because find fails on a node that is no longer shown. Hiding
    // the panel has to let go of the texture, not just stop drawing it.
    const Ref<TextureWidget> icon = test::find("SimpleSkillRender")->get<TextureWidget>();
    EXPECT_TRUE(icon->mainTexture());
    skills->SetActive(false);
    EXPECT_FALSE(icon->mainTexture());
}

TEST_F(CellsTest, APropertyShowsItsGainAndHighlightUntilItIsRenamed) {
    const Ref<PropertyRender> row = bindFields<PropertyRender>(sheet->at("property"));
    // Hiding concerns the tag picture alone; the gain's text is still filled in and shown.
    row->HideAddAttr(true);
    row->SetAddAttrValue(12, "+{0}");
    EXPECT_EQ(test::textOf("property/txtAddValue"), "+12");
    EXPECT_FALSE(test::shows("imgAddTag"));
    row->ShowEffect();
    EXPECT_TRUE(test::shows("txtName/task"));
    // The highlight belongs to the attribute that was named before, so a new name must switch it
    // off.
    row->SetAttrName("暴击");
    EXPECT_FALSE(test::shows("txtName/task"));
}

TEST_F(CellsTest, AStarHasOneGlowWhileItIsLitAndOnTheScreen) {
    // Settling first gives the effect time to load and start. Systems that exist but do not run
    // are left out, so a hidden glow counts as none.
    const auto glows = [] {
        test::settle();
        std::vector<Ref<ParticleSystem>> running = GameMain::RootUIActor->getAllInChildren<ParticleSystem>();
        std::erase_if(running, [](const auto& particles) { return !particles->running(); });
        return running;
    };
    const Ref<StarCell> star = make<StarCell>(sheet->at("stars/star2"));
    star->SetActive(true);
    EXPECT_TRUE(test::shows("star2/ImgStar"));
    EXPECT_TRUE(glows().empty());
    star->SetActive(true, true);
    const auto one = glows();
    // Lighting a star that is already lit must keep the very same particle system, not stack a
    // second one on it.
    star->SetActive(true, true);
    EXPECT_EQ(glows(), one);

    // The glow is seen by ui3DCamera and the star by uiCamera, so moving the sheet does not by
    // itself line them up. After the reset, both must project to within one pixel of each other.
    // The at(0) also fails the case if no glow ever started.
    sheet->setLocalPosition({50, 0, 0});
    star->ResetRegularEffectPos();
    const Vec2 onScreen = GameMain::ui3DCamera->worldToScreen(one.at(0)->node()->position());
    EXPECT_LT(glm::distance(onScreen, Vec2(GameMain::uiCamera->worldToScreen(star->position()))), 1);
    // With the sheet hidden, the star is off the screen, so even an explicit request to light it
    // must not start a glow.
    sheet->setActive(false);
    star->ResetRegularEffectTime();
    star->SetActive(true, true);
    EXPECT_TRUE(glows().empty());
}

TEST_F(CellsTest, ScriptsDriveTheControls) {
    // Tapping the second tab runs selectHandler, which rolls the number from 0 to 42 and, when the
    // tween line is done, passes the number reached to the page turner. The value is floored
    // because a tween also yields fractions. bar is a global, so it is still there when the tap
    // comes after the script has ended.
    LuaMgr::DoString(R"(
        local sheet = jade.GameMain.GameDialogUI:at("SharedControls")
        local number = jade.RollNumberPanel.Request(sheet:at("fightPower/rollNums"))
        local pages = jade.PageTurnRender.of(sheet:at("pageTurn"))
        bar = jade.Tabbar({sheet:at("tabs/tab1"):get("Toggle"), sheet:at("tabs/tab2"):get("Toggle")}, 0)
        bar.selectHandler = function()
            local line = jade.TweenLine.Request(function() pages:SetPageInfo(number.currentNumber, 50) end, bar)
            line:AddValueTween(function() return 0 end, function(value) number:Update(math.floor(value)) end, 42, 0.05)
            line:start()
        end
        assert(jade.RenderData(7).id == 7 and jade.RenderData().isCheckProMask)
    )");
    // The tween lasts 0.05 s, well inside the 100 ms that a round of settle lets pass, so the page
    // text is final here.
    test::tap("tab2");
    EXPECT_EQ(test::textOf("txtPageNumber"), "[bdd6ea]42/50[-]");
}

// This is a plain TEST because the fixture would bring up the UI through showLayout before
// rendering had been started.
TEST(ControlSheet, Picture) {
    test::startUIWithPictures();
    const Ref<Node> sheet = test::showLayout("SharedControls");
    const Ref<Tabbar> bar = make<Tabbar>(sheet->at("tabs")->getAllInChildren<Toggle>(), 1);
    const Ref<RollNumberPanel> rolling = RollNumberPanel::Request(sheet->at("fightPower/rollNums"));
    rolling->Update(1284567, 1);
    test::showLayout("PoolsUI")->add<PoolsUI>();
    const Ref<RollNumberAdvance> power = RollNumberAdvance::Request();
    power->SetParent(sheet->at("rankPower"));
    power->Update(90210, 0, true);

    const Ref<PropertyRender> property = bindFields<PropertyRender>(sheet->at("property"));
    property->SetAttrValue("1280");
    property->SetAddAttrValue("+12");
    property->ShowEffect();
    make<AttributeCell>(sheet->at("attribute"))->SetAttrValue("640");
    bindFields<PageTurnRender>(sheet->at("pageTurn"))->SetPageInfo(2, 9);
    const Ref<RenderFields> goods = bindFields<RenderFields>(sheet->at("shopCell"));
    goods->txtItemName->setText("九转还魂丹");
    goods->txtPrize->setText("120");
    goods->txtVipPrize->setText("96");
    goods->imgLabelBg->node()->setActive(true);
    goods->imgLabelHotSale->node()->setActive(true);

    const Ref<RichUILabel> chat = sheet->at("chatGround/chat")->add<RichUILabel>();
    chat->atlas = UIResource::dialogCommon1();
    // Emotion codes, colour, link and underline are mixed with a plain 3/4 and a bracketed [3/4],
    // which resemble codes and markup but have to stay readable as text.
    chat->txtMsg->setText(
        "今天/emoji_1$打到了[ff8916][url=1][u]青锋剑[/u][/url][-]，有人要吗？Only 3/4 price! "
        "/emoji_12$/emoji_34$先到先得[3/4]");
    chat->ShowEmotionLabel();
    const auto skills = make<ExtraSkillPanel>(sheet->at("extraSkills"), nullptr);
    // Nine skills give one full row and a second one with two icons.
    skills->Update(addSkills(9));
    const std::array stars{make<StarCell>(sheet->at("stars/star1")), make<StarCell>(sheet->at("stars/star2"))};
    for (const Ref<StarCell>& star : stars) star->SetActive(true, true);
    stars[1]->PlayUpStarSuccessEffect();
    test::settle();
    // A further 100 ms lets the star effects run on before the capture.
    FrameLoop::advance(100);
    test::savePicture("shared_controls");
    bindFields<InputNumPanelFields>(sheet->at("numberPad"))->Show(250, {});
    test::savePicture("number_pad");
}

}  // namespace
}  // namespace jade
