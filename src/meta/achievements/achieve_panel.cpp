/*
 * Runs the achievement page, which switches between a preview, with the level, its attributes and
 * the points by group, and a list of the stages in one cell. onUIReady builds the progress rows,
 * group headers and cell lists once; the refresh methods then redraw them from AchieveLogic and
 * the data tables. A cell click sets sort and list, which the claim-all button and later redraws
 * read. Claims and upgrades go out through AchieveLogic, which calls back into the refresh methods
 * when replies arrive.
 */
#include "meta/achievements/achieve_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "assets/ui_resource.h"
#include "core/constants/property_utils.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/slot/item_render.h"
#include "meta/achievements/achieve_logic.h"
#include "meta/achievements/achieve_strings.h"
#include "meta/achievements/achieve_utils.h"
#include "scene/effects/effect_2d_utils.h"
#include "social/messages/message_logic.h"
#include "ui/controls/render_data.h"
#include "widgets/controls/grid.h"
#include "widgets/panel.h"
#include "widgets/sprite_animation.h"
#include "widgets/widget.h"

namespace jade {
namespace {

/// Below the bag's header, like its other pages.
constexpr Vec2 PAGE_POSITION{177, -112};
constexpr Vec3 LIST_POSITION{11, 0, 0};
constexpr int ROWS_THAT_FIT = 3;
constexpr int UPGRADE_GLOW_WIDTH = 288;
constexpr int UPGRADE_GLOW_HEIGHT = 122;
constexpr Vec2 UPGRADE_GLOW_POSITION{120, -44};
constexpr auto BACKGROUND = "cj_tp";
constexpr auto LEVEL_TEXT = AchieveStrings::ACHIEVE_STRING[3];

AchieveLogic& logic() {
    return *AchieveLogic::instance;
}

void show(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

/// "[bdd6ea]name:     [-][6bff1b]+value[-]" for each of a level row's attributes.
void showAttributes(const std::vector<Ref<Label>>& labels, const Ref<Row>& row) {
    // Labels count from 0 and columns from 1: labels[0] shows attribtype1 and param1.
    for (size_t i = 0; i < labels.size(); ++i) {
        const std::string n = toText(i + 1);
        const int type = MyJson::GetInt(row, "attribtype" + n);
        labels[i]->setText("[bdd6ea]" + PropertyUtils::property(type) + ":     [-][6bff1b]+" +
                           toText(MyJson::GetLong(row, "param" + n)) + "[-]");
    }
}

}  // namespace

void AchievePanel::init() {
    isNeedAtlas = true;
}

void AchievePanel::onUIReady() {
    for (size_t i = 0; i < AchieveConst::PROPERY_MAXCOUNT; ++i) {
        // Both containers need at least three children, since at() throws on a missing one.
        txtCurrentAttrib.push_back(fields->currentLevelAttri->children().at(i)->get<Label>());
        txtNextAttrib.push_back(fields->nextLevelAttri->children().at(i)->get<Label>());
    }
    oriItemScrollViewPos = fields->itemscrollView->node()->localPosition();
    fields->achieveItemPanel->setActive(false);
    fields->achieveBg->node()->setActive(false);
    btnUpgradeEffect = Effect2DUtils::CreateUIEffect(fields->btnUpgrade->node(), UIResource::frameAnimation(),
                                                     "fx_qiandao", UPGRADE_GLOW_WIDTH, UPGRADE_GLOW_HEIGHT,
                                                     UPGRADE_GLOW_POSITION.x, UPGRADE_GLOW_POSITION.y);
    btnUpgradeEffect->node()->setActive(false);
    const std::vector<Ref<Node>>& rows = fields->processRenders->children();
    for (size_t k = 0; k < rows.size(); ++k) {
        const std::string title =
            k < AchieveStrings::ACHIEVE_NAME_STRING.size() ? AchieveStrings::ACHIEVE_NAME_STRING[k] : "";
        achieveProgressRenders.push_back(make<AchieveProgressRender>(rows[k], static_cast<int>(k) + 1, title));
        achieveProgressRenders.back()->Update();
    }
    buildGroups();
    fields->achieveList->setActive(false);
    fields->scrollView->node()->setActive(false);
    imgPreviewSelect_ = fields->previewRender->node()->find("imgSelect");
    fields->previewRender->onClick.connect(this, &AchievePanel::onClickPreview);
    updateGroupNotices();
    // Comes after the attribute labels, the glow and the progress rows are made, because it uses
    // all of them.
    RefreshAchieveLevelPanel();
    fields->btnUpgrade->onClick.connect(this, &AchievePanel::onUpgrade);
    fields->btnAutoGet->onClick.connect(this, &AchievePanel::onAutoGet);
}

// Gives each group that has a button in the layout a header and a cell list. A missing button is
// logged and its group skipped, so a position in achieveGroupRenders need not be the group id less
// one; the cell lists are keyed by the id itself.
void AchievePanel::buildGroups() {
    for (int g = 1; g <= AchieveConst::SORT_AMOUNT; ++g) {
        const Ref<Node> item = fields->achieveSortPanel->find("groupItem" + toText(g));
        if (!item) {
            logError(AchieveStrings::ERROR_NO_GROUP_BUTTON);
            continue;
        }
        achieveGroupRenders.push_back(
            make<AchieveGroupRender>(item, g, AchieveGroupRender::GroupHandler{this, &AchievePanel::onBtnGroupClick}));
        // A group with 5 cells puts its list inside the scroll view; one with 4 hangs it straight
        // under the sort panel.
        const bool scrolls =
            static_cast<int>(AchieveUtils::GetAchieveListNameData(g).size()) >= AchieveConst::ACHIEVE_CELL_SCROLL_COUNT;
        const Ref<Node> copy =
            fields->achieveList->clone(scrolls ? fields->scrollView->node() : Ref<Node>(fields->achieveSortPanel));
        copy->setName("achieveListRender" + toText(g));
        copy->setLocalScale(Vec3(1));
        copy->setLocalPosition(LIST_POSITION);
        copy->setActive(true);
        AddUISprites(copy);
        dictListRenders[g] =
            make<AchieveListRender>(copy, g, Callback<void(int, int)>{this, &AchievePanel::onCellClick});
    }
}

void AchievePanel::onOpened() {
    showPreviewPage();
    updateGroupNotices();
    // The background node is shown from the load callback and not before, so no empty picture
    // stands there while the texture loads.
    showTexture(*fields->achieveBg, BACKGROUND, TEXTURE_TYPE::ACHIEVE_ICON,
                whileOpen([this] { fields->achieveBg->node()->setActive(true); }));
}

void AchievePanel::delaySetPosition() {
    setPosition(PAGE_POSITION.x, PAGE_POSITION.y);
}

void AchievePanel::onClosed() {
    clearTexture(*fields->achieveBg);
    // Hidden along with its texture, so that the next opening again waits for the load callback.
    fields->achieveBg->node()->setActive(false);
}

void AchievePanel::onClickPreview() {
    show(imgPreviewSelect_, true);
    showPreviewPage();
}

void AchievePanel::showPreviewPage() {
    // An open group is folded before the preview takes over. The flag is cleared before Update, so
    // that the header is redrawn from its new state.
    if (AchieveGroupRender* current = header(sort); current && current->isActiveList) {
        current->isActiveList = false;
        current->Update();
        closeGroup(sort);
    }
    // AchieveLogic reads this flag: while it is true, a level change redraws the level part and
    // the delayed refresh of the stage list is skipped.
    isPreviewPanelOpen = true;
    fields->previewPanel->setActive(true);
    fields->achieveItemPanel->setActive(false);
    RefreshPreviewPanel();
}

void AchievePanel::RefreshPreviewPanel() {
    for (const Ref<AchieveProgressRender>& row : achieveProgressRenders) row->Update();
    RefreshAchieveLevelPanel();
}

void AchievePanel::RefreshAchieveLevelPanel() {
    const int level = logic().AchieveLevel();
    // The next level's needpoint replaces the present level's. Without a next row the present one
    // stays, so at the highest level the slider measures against that level's own need.
    int needed = 0;
    if (const Ref<Row> row = AchieveUtils::GetAchieveAttribData(level)) {
        showAttributes(txtCurrentAttrib, row);
        needed = MyJson::GetInt(row, "needpoint");
    } else {
        for (size_t i = 0; i < txtCurrentAttrib.size(); ++i)
            txtCurrentAttrib[i]->setText(std::string(AchieveStrings::ACHIEVE_ATTRIB[i]) + "[6bff1b]0[-]");
    }
    const Ref<Row> next = AchieveUtils::GetAchieveAttribData(level + 1);
    if (next) {
        showAttributes(txtNextAttrib, next);
        needed = MyJson::GetInt(next, "needpoint");
    } else {
        for (const Ref<Label>& label : txtNextAttrib) label->setText("");
    }
    fields->txtCurrentLevel->setText(LEVEL_TEXT + toText(level));
    fields->txtNextLevel->setText(LEVEL_TEXT + toText(level + 1));
    int sum = 0;
    // Adds up the groups that have a progress row. getAchieveGroupPoint gives 0 for an id outside
    // 1 to 4, so a surplus row adds nothing.
    for (const Ref<AchieveProgressRender>& row : achieveProgressRenders)
        sum += logic().getAchieveGroupPoint(row->groupId);
    // Kept for onUpgrade, which judges a click by the numbers last shown here.
    curPoint = sum;
    nextPoint = needed;
    fields->txtLevelSliderValue->setText(toText(sum) + "/" + toText(needed));
    // At the highest level there is nothing to buy, whatever the points.
    const bool canUpgrade = next && sum >= needed;
    btnUpgradeEffect->node()->setActive(canUpgrade);
    fields->previewRedPoint->setActive(canUpgrade);
    // With 150 points of 200 the slider stands at 0.75, and 250 of 200 is capped at 1. A need of 0
    // counts as full instead of being divided by.
    fields->levelProgressSlider->setValue(needed == 0 ? 1.0f : std::min(static_cast<float>(sum) / needed, 1.0f));
}

void AchievePanel::UpdatePreviewRedPoint(bool shown) {
    fields->previewRedPoint->setActive(shown);
}

void AchievePanel::onUpgrade() {
    if (curPoint < nextPoint) return MessageLogic::ShowErrorMessage(AchieveStrings::ACHIEVE_STRING[0]);
    logic().AchieveUpgrade();
}

// Sends one request for each finished stage of the current cell, and each makes its own bag check
// in AchieveReward. The loop runs over copies, so it does not depend on the logic's map staying
// unchanged.
void AchievePanel::onAutoGet() {
    for (const AchieveInfo& stage : logic().GetCellAllFinished(sort, list))
        logic().AchieveReward(stage.type, stage.level);
}

void AchievePanel::onCellClick(int g, int cell) {
    RefreshAchieveItemPanel(g, cell);
}

// Rebuilds the rows for cell l of group s. Both are stored first, because RefreshAchieveItemData,
// onAutoGet and the logic's delayed refresh work on the cell they name.
void AchievePanel::RefreshAchieveItemPanel(int s, int l) {
    sort = s;
    list = l;
    achieveItemDatas.clear();
    const std::vector<Ref<Row>> rows = AchieveUtils::GetDataBySortAndList(s, l);
    if (rows.empty()) return;
    for (const Ref<Row>& row : rows) {
        const int type = MyJson::GetInt(row, "type");
        const int level = MyJson::GetInt(row, "level");
        // param1 carries the rank and param0, set below, the sort class; together they order the
        // list.
        AchieveItemData data{.id = MyJson::GetInt(row, "id"), .param1 = MyJson::GetInt(row, "rank")};
        const auto stored = logic().achieves.find(type);
        if (stored == logic().achieves.end()) {
            // A type that the server has not reported shows its first row as not begun.
            data.achieveInfo = {.type = type, .level = level};
            // The placeholder goes into the logic's own map, so the type's later rows find the
            // type but not their level and are skipped. Without it, each level of an unreported
            // type would get a row. A record from the server later replaces it.
            logic().achieves[type] = {{level, data.achieveInfo}};
            data.param0 = AchieveItemData::CLASS_PROGRESS;
        } else if (const auto stage = stored->second.find(level); stage != stored->second.end()) {
            data.achieveInfo = stage->second;
            data.param0 = stage->second.state == AchieveInfo::STATE_FINISHED ? AchieveItemData::CLASS_CLAIMABLE
                          : stage->second.state == AchieveInfo::STATE_TAKEN  ? AchieveItemData::CLASS_TAKEN
                                                                             : AchieveItemData::CLASS_PROGRESS;
        } else {
            // One stage is kept for a type, so the other levels get no row: with level 2 stored,
            // the rows for levels 1 and 3 end here.
            continue;
        }
        achieveItemDatas.push_back(data);
    }
    // Placeholders are in STATE_PROGRESS, so they do not bring up the claim-all button.
    fields->btnAutoGet->node()->setActive(!logic().GetCellAllFinished(s, l).empty());
    // The class decides before the rank: a claimable row of rank 9 stands above one in progress of
    // rank 1. Rows equal in both keep their table order.
    std::ranges::stable_sort(achieveItemDatas, [](const AchieveItemData& a, const AchieveItemData& b) {
        return a.param0 != b.param0 ? a.param0 < b.param0 : a.param1 < b.param1;
    });
    RefreshAchieveItemData();
}

// Fills the grid from achieveItemDatas, reusing its rows and cloning more when they run out. The
// row count m is taken before any cloning: with 2 stages and 5 old rows, rows 2 to 4 are hidden;
// with 5 stages and 2 old rows, three are cloned and none hidden.
void AchievePanel::RefreshAchieveItemData() {
    const size_t n = achieveItemDatas.size();
    const Ref<Node> grid = fields->itemGrid;
    const size_t m = grid->children().size();
    ScrollView& view = *fields->itemscrollView;
    view.ResetPosition();
    // Three rows fit, so scrolling starts with the fourth.
    view.setEnabled(n > ROWS_THAT_FIT);
    view.placeAt({oriItemScrollViewPos.x, oriItemScrollViewPos.y});
    // Reused rows are switched on one by one but clones are not, so the template is active while
    // it is copied and hidden again afterwards.
    fields->achieveItemRender->setActive(true);
    for (size_t i = 0; i < n; ++i) {
        Ref<Node> row;
        if (i < m) {
            row = grid->children()[i];
            row->setActive(true);
        } else {
            row = fields->achieveItemRender->clone(grid);
            row->setName("achieveItem" + toText(i));
            row->setLocalScale(Vec3(1));
            AddUISprites(row);
        }
        // Each index keeps its render and binds it to the row again, so the cache grows only when
        // a list is longer than those before it.
        if (i < cacheAchieveItemRenders.size()) {
            cacheAchieveItemRenders[i]->Bind(row);
        } else {
            cacheAchieveItemRenders.push_back(make<AchieveItemRender>(row));
        }
        cacheAchieveItemRenders[i]->SetData(achieveItemDatas[i]);
    }
    for (size_t i = n; i < m; ++i) grid->children()[i]->setActive(false);
    fields->achieveItemRender->setActive(false);
    // Runs once rows have been added and hidden, so that the arrangement starts from the final
    // set.
    if (const Ref<Grid> arranger = grid->get<Grid>()) arranger->Reposition();
    // The cells are updated first, because their result sets the header's notice. A group that
    // buildGroups skipped has neither a list nor a header, hence both checks.
    if (AchieveListRender* cells = listOf(sort)) {
        const bool any = cells->UpdateNotice();
        if (AchieveGroupRender* current = header(sort)) current->SetNotice(any);
    }
}

}  // namespace jade
