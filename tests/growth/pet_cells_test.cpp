/*
 * Checks the small pet views against sample rows: the skill cell and the tip it opens, the tip
 * that lists pills by pet, the row of pet heads, and the star line that follows points of a model.
 * The tests set a view's fields or send pet records, then call Update or tap, and read texts,
 * colours and visibility back from the node tree. Where a result comes a little later, settle
 * stands between the change and the check. The heads do not follow new records by themselves, so a
 * test calls Update again before it expects the change.
 */
#include "pets_fixture.h"

namespace jade::test {
namespace {

class PetTips : public Pets {
protected:
    PetTips() {
        addRow("client_zr_base_magictypeeffect", {{"type", SKILL}, {"name", "烈焰斩"}, {"rid", "3101"}});
        // Pairs of cooldown in milliseconds and distance, one for each level. The distances sit on
        // both sides of the borders between the range words: 6 reads 近, 7 and 15 read 中, 16 reads
        // 远. The cooldowns cover whole and half seconds, 2000 giving 2s and 2500 giving 2.5s.
        const std::array<std::pair<int, int>, 5> levels{{{1500, 6}, {2000, 7}, {2500, 15}, {3000, 16}, {3000, 16}}};
        for (int level = 1; level <= 5; ++level) {
            const auto [cooldown, distance] = levels[static_cast<size_t>(level - 1)];
            // The row id is type * 1000 + level, so level 2 of skill 3901 is 3901002, and its
            // description says 120%.
            addRow("client_zr_base_magictype", {{"id", SKILL * 1000 + level},
                                                {"type", SKILL},
                                                {"level", level},
                                                {"cooldownsecs", cooldown},
                                                {"distance", distance},
                                                {"desc", fmt::format("造成{}%伤害", 100 + level * 10)}});
        }
        // Talent type 9, which show gives the cell, at level 1. The name opens the tip's condition
        // line, as in 烈火天赋达到3级.
        addRow("client_zr_base_petsharemagic", {{"id", 9001}, {"name", "烈火"}});
        cell = bindFields<PetSkillIconRender>(showLayout("SharedControls")->at("skillCell"));
    }
    // Puts the cell into a known state and redraws it. The type goes back to SKILL on each call,
    // so a test that wants another type sets it after show.
    void show(bool active, int level, int maxLevel = 5) {
        cell->magicType = SKILL;
        cell->isActive = active;
        cell->curLevel = level;
        cell->maxLevel = maxLevel;
        cell->talentType = 9;
        cell->Update();
    }

    static constexpr int SKILL = 3901, LONG_SKILL = 3903;
    Ref<PetSkillIconRender> cell;
};

TEST_F(PetTips, ASkillCellIsGreyWithoutANumberUntilActive) {
    show(false, 3);
    EXPECT_TRUE(find("skillCell/icon")->at<TextureWidget>("")->isGray());
    EXPECT_FALSE(shows("skillCell/txtLevel")) << "whatever its level";
    show(true, 0);
    EXPECT_FALSE(find("skillCell/icon")->at<TextureWidget>("")->isGray());
    EXPECT_EQ(textOf("skillCell/txtLevel"), "");
    show(true, 3);
    EXPECT_EQ(textOf("skillCell/txtLevel"), "3");
    // Type 0 hides the whole cell and not just its icon, and an Update with a real type has to
    // switch it on again.
    cell->magicType = 0;
    cell->Update();
    EXPECT_FALSE(shows("skillCell"));
    show(true, 2);
    EXPECT_TRUE(shows("skillCell")) << "the next pet's skill shows again";
}

TEST_F(PetTips, TheSkillTipsLinesStandApartUnderADescriptionOfSeveralLines) {
    // Two levels are enough: the tip of a skill at level 1 reads its own row and that of the next
    // level.
    for (int level = 1; level <= 2; ++level) {
        addRow("client_zr_base_magictype",
               {{"id", LONG_SKILL * 1000 + level},
                {"type", LONG_SKILL},
                {"level", level},
                {"cooldownsecs", 15000},
                {"distance", 6},
                {"desc", "神将绝技：对周围敌人造成150%攻击的伤害，并使其灼烧五秒，每秒损失生命"}});
    }
    addRow("client_zr_base_magictypeeffect", {{"type", LONG_SKILL}, {"name", "青鸾天火"}, {"rid", "3301"}});
    show(true, 1);
    // show has just set the type to SKILL, so the long skill is put in afterwards and drawn with a
    // second Update.
    cell->magicType = LONG_SKILL;
    cell->Update();
    tap("skillCell");
    settle();
    ASSERT_TRUE(PetSkillTip::opened());
    const auto rectOf = [](std::string_view path) { return find(path)->get<Widget>()->rectIn(nullptr); };
    const std::array<std::string_view, 5> lines{"txtSkillDis", "txtSkillDesc", "txtNextSkillLevel", "txtNextSkillDesc",
                                                "txtUpTitle"};
    // Without a wrapped description the overlap check below would prove little, so the text must
    // first be clearly taller than the one-line range text.
    ASSERT_GT(rectOf("txtSkillDesc").size().y, 1.5F * rectOf("txtSkillDis").size().y) << "the description wraps";
    for (size_t k = 1; k < lines.size(); ++k) {
        const Rect above = rectOf(lines[k - 1]), below = rectOf(lines[k]);
        // Either order passes, so the check does not depend on which way y grows; two neighbouring
        // lines fail when their heights overlap.
        EXPECT_TRUE(above.max.y <= below.min.y || below.max.y <= above.min.y) << lines[k - 1] << " over " << lines[k];
    }
}

TEST_F(PetTips, TheSkillTipTellsTheLevelRangeAndWhatTheNextLevelNeeds) {
    struct Case {
        bool active;
        int level;
        std::string levelLine, cooldown, range, next, condition;
    };
    // An inactive skill is told as level 1 and marked 未激活, with nothing about a next level. The
    // top level has no next part either. In between, the condition asks for the talent at the
    // level to be reached: a skill at level 2 needs the talent at 3.
    const std::vector<Case> cases{
        {false, 0, "[edc790]技能效果[FF0000](Lv.1/5未激活)[-][-]", "1.5s", "近", "", ""},
        {true, 2, "[edc790]技能效果[-][6bff1b](Lv.2/5)[-]", "2s", "中", "[edc790]下级效果[-][6bff1b](Lv.3/5)[-]",
         "[bdd6ea]烈火天赋达到3级[-]"},
        {true, 3, "[edc790]技能效果[-][6bff1b](Lv.3/5)[-]", "2.5s", "中", "[edc790]下级效果[-][6bff1b](Lv.4/5)[-]",
         "[bdd6ea]烈火天赋达到4级[-]"},
        {true, 4, "[edc790]技能效果[-][6bff1b](Lv.4/5)[-]", "3s", "远", "[edc790]下级效果[-][6bff1b](Lv.5/5)[-]",
         "[bdd6ea]烈火天赋达到5级[-]"},
        {true, 5, "[edc790]技能效果[-][6bff1b](Lv.5/5)[-]", "3s", "远", "", ""},
    };
    for (const Case& c : cases) {
        show(c.active, c.level);
        tap("skillCell");
        settle();
        ASSERT_TRUE(PetSkillTip::opened()) << c.level;
        EXPECT_EQ(textOf("PetSkillTip/txtSkillName"), "烈焰斩");
        EXPECT_EQ(textOf("txtSkillLevel"), c.levelLine);
        EXPECT_EQ(textOf("txtSkillCD"), "[bdd6ea]技能冷却：" + c.cooldown + "[-]");
        EXPECT_EQ(textOf("txtSkillDis"), "[bdd6ea]释放距离：" + c.range + "[-]");
        // Level 0 has no row of its own, so the tip describes level 1, with 110%. The tip also
        // wraps the percentage in a colour tag, which the row's description does not have.
        const int shownLevel = std::max(c.level, 1);
        EXPECT_EQ(textOf("txtSkillDesc"), fmt::format("[bdd6ea]造成[00ff00ff]{}%[-]伤害[-]", 100 + shownLevel * 10));
        EXPECT_EQ(shows("txtNextSkillLevel"), !c.next.empty()) << c.level;
        EXPECT_EQ(shows("txtUpTitle"), !c.next.empty()) << c.level;
        if (!c.next.empty()) {
            EXPECT_EQ(textOf("txtNextSkillLevel"), c.next);
            EXPECT_EQ(textOf("txtUpCondition"), c.condition);
            // The next level's number: at level 2 it is 110 + 20, the 130% in the row of level 3.
            EXPECT_EQ(textOf("txtNextSkillDesc"),
                      fmt::format("[bdd6ea]造成[00ff00ff]{}%[-]伤害[-]", 110 + shownLevel * 10));
        }
        tap("PetSkillTip/btnClose");
        EXPECT_FALSE(PetSkillTip::opened());
    }
    // A type without its effect row leaves the last texts.
    show(true, 2);
    cell->magicType = 3902;
    tap("skillCell");
    settle();
    EXPECT_TRUE(logged("magictype = 3902"));
    // show asked for level 2, but the line is still the one of the last case, level 5 of 5,
    // because nothing was written for type 3902.
    EXPECT_EQ(textOf("txtSkillLevel"), "[edc790]技能效果[-][6bff1b](Lv.5/5)[-]");
}

TEST_F(PetTips, ThePillTipListsEachPetByTypeWithWhatItsPillsAdd) {
    // Baize is received before Nezha, so the order checked below can come from the sorting by type
    // and not from the order of arrival. Each pill adds 5%, three of them 15%.
    receive({.id = BAIZE_ID, .type = BAIZE, .pills = 3});
    receive({.id = NEZHA_ID, .type = NEZHA});
    PetAllPelletTip::Instance()->Open(false, std::nullopt);
    settle();
    EXPECT_EQ(textOf("RankGodWeaponPelletTips/txtTitleName"),
              MyJson::GetString(ItemUtils::GetItemData(PetConst::PILL_ITEM_ID), "name"));
    const Ref<Node> content = find("RankGodWeaponPelletTips/Panel/content");
    // Collects the texts of the rows on show. The tip keeps rows from an earlier opening and hides
    // those it does not need, so inactive children are passed over, as is the align line.
    const auto rowTexts = [&] {
        std::vector<std::string> texts;
        for (const Ref<Node>& row : content->children()) {
            if (row->name() == "alignLine" || !row->activeSelf()) continue;
            texts.push_back(row->at<Label>("txtAddAttri")->text());
        }
        return texts;
    };
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"0颗", "3颗(+15%属性)"})) << "Nezha first, by type";

    // Another player's, with a pet that has no pill entry.
    OtherPet other;
    // The list is again out of order, and two of its three pets have no pill count; they show 0颗
    // instead of being left out.
    other.petList = {BAIZE, NEZHA, 103};
    other.petPillList = {{NEZHA, 2}};
    PetAllPelletTip::Instance()->Close();
    PetAllPelletTip::Instance()->Open(true, other);
    settle();
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"2颗(+10%属性)", "0颗", "0颗"}));
    PetAllPelletTip::Instance()->Close();
    PetAllPelletTip::Instance()->Open(false, std::nullopt);
    settle();
    EXPECT_EQ(rowTexts().size(), 2u) << "the third row hides";
    tap("RankGodWeaponPelletTips/btnClose");
    EXPECT_FALSE(PetAllPelletTip::opened());
}

/// The pet heads of the controls sheet, a row of 600 with cells 120 wide.
class PetHeads : public Pets {
protected:
    PetHeads() { sheet = showLayout("SharedControls"); }

    // Builds a row over the sheet's petHeads node and records the type of each clicked head.
    // Earlier clicks are cleared, so a test can make several rows. A null list is allowed and
    // gives a hidden row without cells.
    Ref<HeadScrollView> makeRow(const std::vector<int32_t>* types) {
        clicked.clear();
        return make<HeadScrollView>(sheet->findDescendant("petHeads"), types,
                                    unowned([this](int32_t type) { clicked.push_back(type); }), nullptr);
    }

    Ref<Node> sheet;
    std::vector<int32_t> clicked;
};

TEST_F(PetHeads, ARowMakesAHeadATypeAndScrollsOnlyBeyondFive) {
    // Eight types, three more than fit, and not in rising order: the cells keep the order of the
    // list, which is why the third is 103.
    const std::vector<int32_t> types{NEZHA, BAIZE, 103, 111, 104, 105, 106, 107};
    const Ref<HeadScrollView> row = makeRow(&types);
    EXPECT_EQ(row->cellWidth(), 120);
    EXPECT_EQ(row->maxShowCell(), 5);
    ASSERT_EQ(row->cells().size(), types.size());
    EXPECT_EQ(row->cells()[2].second->displayObject()->name(), "103");
    EXPECT_FALSE(row->displayObject()->findDescendant("HeadScrollCell")->activeSelf()) << "the template hides";
    EXPECT_EQ(row->GetHeadScrollCell(BAIZE)->name, "白泽");
    EXPECT_EQ(row->GetHeadScrollCell(104)->name, "") << "no row";
    EXPECT_FALSE(row->GetHeadScrollCell(99));

    struct Case {
        int32_t type;
        int x;
    };
    // The row rests at x 60, half a cell, at its left end, and at 120 * (5 - 8) + 60 = -300 at its
    // right end. 103 is among the first five, so nothing moves; 107 is the last. 99 has no head,
    // and the row is still at the right end after it.
    for (const Case c : {Case{103, 60}, Case{107, 120 * (5 - 8) + 60}, Case{99, 120 * (5 - 8) + 60}}) {
        row->DynaScrollToPos(c.type);
        // Several settles give the scrolling time to come to rest before the position is read.
        for (int i = 0; i < 10; ++i) settle();
        EXPECT_NEAR(sheet->findDescendant("petHeads")->getInChildren<Grid>()->node()->localPosition().x, c.x, 1)
            << c.type;
    }
    const Ref<ScrollView> scroll = sheet->findDescendant("petHeads")->get<ScrollView>();
    // The count passed in decides, not the eight cells this row has: five fit, six do not.
    row->EnableScrollView(5);
    EXPECT_FALSE(scroll->enabled());
    row->EnableScrollView(6);
    EXPECT_TRUE(scroll->enabled());

    const Ref<HeadScrollView> none = makeRow(nullptr);
    EXPECT_FALSE(none->displayObject()->activeSelf());
    none->Update();
    none->EnableScrollView(8);
    EXPECT_TRUE(none->cells().empty());
}

TEST_F(PetHeads, AHeadShowsItsFlagsAndAClickMovesOnlyTheColours) {
    // Nezha alone is owned. The picture's grey comes from that and not from the flags set on the
    // cells below.
    receive({.id = NEZHA_ID, .type = NEZHA});
    const std::vector<int32_t> types{NEZHA, BAIZE};
    const Ref<HeadScrollView> row = makeRow(&types);
    for (const auto& [type, cell] : row->cells()) {
        // The two heads get opposite flags, so each mark is checked both shown and hidden.
        cell->isSelected = type == NEZHA;
        cell->isFight = cell->isFullStar = cell->isNotify = type == BAIZE;
        cell->resID = type == NEZHA ? "pet/nezha" : "pet/baize";
        cell->Update();
    }
    settle();
    const auto at = [&](int32_t type, std::string_view part) {
        return row->GetHeadScrollCell(type)->displayObject()->findDescendant(part);
    };
    EXPECT_TRUE(at(NEZHA, "imgSelected")->activeInHierarchy());
    EXPECT_EQ(at(NEZHA, "txtName")->get<Label>()->text(), "[00eaff]哪吒[-]");
    EXPECT_EQ(at(BAIZE, "txtName")->get<Label>()->text(), "[bdd6ea]白泽[-]");
    for (const char* mark : {"fightTag", "fullStar", "redPoint"}) {
        EXPECT_FALSE(at(NEZHA, mark)->activeSelf()) << mark;
        EXPECT_TRUE(at(BAIZE, mark)->activeSelf()) << mark;
    }
    EXPECT_FALSE(at(NEZHA, "icon")->get<TextureWidget>()->isGray()) << "owned";
    EXPECT_TRUE(at(BAIZE, "icon")->get<TextureWidget>()->isGray());
    ASSERT_TRUE(at(BAIZE, "icon")->get<TextureWidget>()->mainTexture());

    // The tap calls the handler and moves the highlight and the name colour, but leaves isSelected
    // alone. The owner of the row must therefore set the flags itself before it calls Update
    // again.
    tap(fmt::format("petHeads/cells/{}", BAIZE));
    EXPECT_EQ(clicked, std::vector<int32_t>{BAIZE});
    EXPECT_EQ(at(BAIZE, "txtName")->get<Label>()->text(), "[00eaff]白泽[-]");
    EXPECT_FALSE(at(NEZHA, "imgSelected")->activeSelf());
    EXPECT_TRUE(row->GetHeadScrollCell(NEZHA)->isSelected) << "the panel sets the flags";

    // A head turns to colour only when its picture is applied again.
    receive({.id = BAIZE_ID, .type = BAIZE});
    EXPECT_TRUE(at(BAIZE, "icon")->get<TextureWidget>()->isGray());
    row->GetHeadScrollCell(BAIZE)->Update();
    settle();
    EXPECT_FALSE(at(BAIZE, "icon")->get<TextureWidget>()->isGray());

    // A head whose type is 0 hides its name, and Reset then takes the picture off the heads.
    row->GetHeadScrollCell(BAIZE)->typeID = 0;
    row->GetHeadScrollCell(BAIZE)->Update();
    EXPECT_FALSE(at(BAIZE, "txtName")->activeInHierarchy());
    row->Reset();
    EXPECT_FALSE(at(NEZHA, "icon")->get<TextureWidget>()->mainTexture());
}

TEST_F(PetHeads, TheStarLineFollowsItsPointsUntilOneIsGone) {
    const Ref<Node> holder = Node::create("stars", GameMain::GameDialogUI);
    const Ref<DrawStarsLine> line = holder->add<DrawStarsLine>();
    ASSERT_TRUE(line->lineRender());
    EXPECT_EQ(line->lineRender()->startWidth, DrawStarsLine::LINE_WIDTH);
    std::vector<Ref<Node>> points, stars;
    for (int i = 0; i < 3; ++i) {
        points.push_back(Node::create(fmt::format("star_{}", i + 1), GameMain::RootUIActor));
        points.back()->setPosition({0.2f * static_cast<float>(i), 0.1f, 0});
        stars.push_back(Node::create(fmt::format("cell{}", i), holder));
    }
    // Each point needs its star: with unequal counts the data is not drawn, and a later call with
    // matching lists starts the line.
    line->SetModelNodeData({points[0], points[1]}, stars);
    EXPECT_FALSE(line->isDraw) << "two points, three stars";
    line->SetModelNodeData(points, stars);
    EXPECT_TRUE(line->isDraw);
    EXPECT_EQ(line->nodeCount(), 3);
    settle();
    // Widgets keep to the UI plane, so only the line has the depth.
    const auto expected = [&](int i) {
        // A point is seen by the model camera and a star by the UI camera, so the place goes from
        // the model's world to the screen and from there into the UI's world.
        return GameMain::uiCamera->screenToWorld(GameMain::ui3DCamera->worldToScreen(points[i]->position()));
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(glm::distance(Vec2(stars[i]->position()), Vec2(expected(i))), 0, 1e-3) << i;
        EXPECT_NEAR(glm::distance(line->lineRender()->points[i], expected(i)), 0, 1e-3) << i;
    }
    const Vec3 lastAt = stars[2]->position();
    points[1]->destroy();
    // Both remaining points move, so that following and staying can be told apart. The walk over
    // the points ends at the destroyed middle one: the first star moves along, the third keeps the
    // place saved above.
    points[0]->setPosition({-0.3f, 0, 0});
    points[2]->setPosition({0.5f, -0.2f, 0});
    settle();
    EXPECT_NEAR(glm::distance(Vec2(stars[0]->position()), Vec2(expected(0))), 0, 1e-3) << "the first still follows";
    EXPECT_EQ(stars[2]->position(), lastAt) << "the points after a lost one stay";
}

TEST_F(PetHeads, TheStarLineHidesWithTheModelsUnderAWindowThatCoversThem) {
    const Ref<Node> holder = Node::create("stars", GameMain::GameDialogUI);
    const Ref<DrawStarsLine> line = holder->add<DrawStarsLine>();
    std::vector<Ref<Node>> points, stars;
    for (int i = 0; i < 2; ++i) {
        points.push_back(Node::create(fmt::format("star_{}", i + 1), GameMain::RootUIActor));
        stars.push_back(Node::create(fmt::format("cell{}", i), holder));
    }
    line->SetModelNodeData(points, stars);
    settle();
    ASSERT_TRUE(line->lineRender());
    EXPECT_TRUE(line->lineRender()->enabled());
    // What a confirmation over the awakening does: the model camera stops, and the line, drawn after the widgets,
    // would otherwise cross the window.
    GameMain::ui3DCamera->setEnabled(false);
    // Nothing on the line itself was touched; it has to find the stopped camera on its next
    // update, and the running one again further down.
    settle();
    EXPECT_FALSE(line->lineRender()->enabled());
    GameMain::ui3DCamera->setEnabled(true);
    settle();
    EXPECT_TRUE(line->lineRender()->enabled()) << "back with the model";
}

/// The pet tab of the god weapon dialog, with its up-star panel, for a hero below the talents' level.

}  // namespace
}  // namespace jade::test
