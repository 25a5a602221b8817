#include "meta/achievements/achieve_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "assets/ui_resource.h"
#include "core/constants/property_utils.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/model/item_const.h"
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
constexpr float HEADER_GAP = 10;
/// The scroll of the cell list when a group opens, and when the selection moves on, a cell each.
constexpr float OPEN_CELL_STEP = 97;
constexpr float NEXT_CELL_STEP = 75;
/// The cells that show at once in a scrolling list, with half a cell more.
constexpr float SHOWN_CELLS = 4.5f;
constexpr int CELLS_AFTER_TO_SCROLL = 4;
constexpr float CLIP_MARGIN = 10;
constexpr int ROWS_THAT_FIT = 3;
constexpr Vec2 REWARD_SLOT_POSITION{871, -22};  // from the row's middle on its left side
constexpr int UPGRADE_GLOW_WIDTH = 288;
constexpr int UPGRADE_GLOW_HEIGHT = 122;
constexpr Vec2 UPGRADE_GLOW_POSITION{120, -44};
constexpr auto BACKGROUND = "cj_tp";
constexpr auto LEVEL_TEXT = AchieveStrings::ACHIEVE_STRING[3];

AchieveLogic& logic() {
    return *AchieveLogic::instance;
}

Ref<Label> labelAt(const Ref<Node>& node, std::string_view path) {
    const Ref<Node> found = node->find(path);
    return found ? found->get<Label>() : nullptr;
}

void show(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

/// "[bdd6ea]name:     [-][6bff1b]+value[-]" for each of a level row's attributes.
void showAttributes(const std::vector<Ref<Label>>& labels, const Ref<Row>& row) {
    for (size_t i = 0; i < labels.size(); ++i) {
        const std::string n = toText(i + 1);
        const int type = MyJson::GetInt(row, "attribtype" + n);
        labels[i]->setText("[bdd6ea]" + PropertyUtils::property(type) + ":     [-][6bff1b]+" +
                           toText(MyJson::GetLong(row, "param" + n)) + "[-]");
    }
}

void scrollBy(ScrollView& view, float distance) {
    const Ref<Node> node = view.node();
    node->setLocalPosition(node->localPosition() + Vec3(0, distance, 0));
    const Ref<Panel> panel = view.panel();
    panel->setClipOffset(panel->clipOffset() + Vec2(0, -distance));
}

}  // namespace

AchieveGroupRender::AchieveGroupRender(const Ref<Node>& header, int sort, GroupHandler onClick)
    : displayObject(header), sort(sort), oriPosition_(header->localPosition()), onClick_(std::move(onClick)) {
    if (const Ref<Widget> ground = header->get<Widget>()) height = static_cast<float>(ground->height());
    if (const Ref<Button> button = header->get<Button>()) button->onClick.connect(this, &AchieveGroupRender::onClick);
    Update();
    SetNotice(false);
}

void AchieveGroupRender::onClick() {
    isActiveList = !isActiveList;
    Update();
    onClick_(sort, isActiveList);
}

void AchieveGroupRender::Update() {
    show(displayObject->find("markUp"), isActiveList);
    show(displayObject->find("markDown"), !isActiveList);
}

void AchieveGroupRender::SetNotice(bool shown) {
    isNotice = shown;
    show(displayObject->find("imgNotice"), shown);
}

void AchieveGroupRender::ReducePositionY(float distance) {
    displayObject->setLocalPosition(displayObject->localPosition() - Vec3(0, distance, 0));
}

void AchieveGroupRender::ResetPosition() {
    displayObject->setLocalPosition(oriPosition_);
}

AchieveCellRender::AchieveCellRender(const Ref<Node>& cell, int sort, int list, const std::string& title,
                                     Callback<void(int)> onClick)
    : displayObject(cell), mSort(sort), mList(list) {
    if (const Ref<Label> name = labelAt(cell, "txtName")) name->setText(title);
    if (const Ref<Button> button = cell->get<Button>())
        button->onClick.connect(this, [this, onClick] { onClick(mList); });
    SetNotice(false);
    SetSelected(false);
}

void AchieveCellRender::SetNotice(bool shown) {
    isNotice_ = shown;
    show(displayObject->find("imgNotice"), shown);
}

void AchieveCellRender::SetSelected(bool selected) {
    show(displayObject->find("imgSelect"), selected);
}

AchieveListRender::AchieveListRender(const Ref<Node>& list, int sort, Callback<void(int, int)> onClick)
    : FoldListRender(list), mSort(sort), onClick_(std::move(onClick)) {
    const std::vector<Ref<Row>> titles = AchieveUtils::GetAchieveListNameData(sort);
    const std::vector<Ref<Node>> cells = makeCells("achieveCellRender", titles.size());
    for (size_t k = 0; k < cells.size(); ++k) {
        achieveCellRenders.push_back(
            make<AchieveCellRender>(cells[k], sort, static_cast<int>(k) + 1, MyJson::GetString(titles[k], "listname"),
                                    Callback<void(int)>{this, &AchieveListRender::onCellClick}));
    }
    SetActive(false);
}

AchieveCellRender* AchieveListRender::cell(int list) const {
    return list >= 1 && list <= cellCount() ? achieveCellRenders[list - 1].get() : nullptr;
}

void AchieveListRender::Select(int list) {
    for (const Ref<AchieveCellRender>& one : achieveCellRenders) one->SetSelected(one->mList == list);
}

bool AchieveListRender::UpdateNotice() {
    bool any = false;
    for (const Ref<AchieveCellRender>& one : achieveCellRenders) {
        one->SetNotice(logic().IsCellFinished(mSort, one->mList));
        any = any || one->IsNotice();
    }
    return any;
}

void AchieveListRender::onCellClick(int list) {
    Select(list);
    onClick_(mSort, list);
}

AchieveItemRender::AchieveItemRender(const Ref<Node>& row) {
    Bind(row);
}

AchieveItemRender::~AchieveItemRender() {
    if (itemRender) ItemRender::Release(itemRender);
}

void AchieveItemRender::Bind(const Ref<Node>& row) {
    if (row_ == row) return;
    row_ = row;
    if (const Ref<Node> get = row->find("btnGet")) get->get<Button>()->onClick.connect(this, &AchieveItemRender::onGet);
}

void AchieveItemRender::SetData(const AchieveItemData& data) {
    achieveItemData = data;
    const Ref<Row> row = AchieveUtils::GetAchieveData(data.id);
    if (!row) return;
    const AchieveInfo& stage = data.achieveInfo;
    labelAt(row_, "txtAchieveName")->setText(MyJson::GetString(row, "name"));
    labelAt(row_, "labelCondition/txtCondition")->setText(MyJson::GetString(row, "condition"));
    labelAt(row_, "labelPoint/txtPoint")->setText("[5aff00]" + toText(MyJson::GetInt(row, "achieve")) + "[-]");
    std::string progress;
    if (MyJson::GetInt(row, "achievemode") == 1) {
        progress = "【 [5aff00]" + toText(stage.value) + "/" + toText(MyJson::GetLong(row, "value")) + "[-] 】";
    } else {
        progress = stage.state >= AchieveInfo::STATE_FINISHED ? AchieveStrings::ACHIEVE_STRING[4]
                                                              : AchieveStrings::ACHIEVE_STRING[5];
    }
    labelAt(row_, "labelProgressValue/txtProgressValue")->setText(progress);
    const int emoney2 = MyJson::GetInt(row, "emoney2");
    if (emoney2 > 0) {
        if (!itemRender) itemRender = ItemRender::Request();
        itemRender->SetParent(row_);
        itemRender->SetScale(1);
        itemRender->SetPosition(REWARD_SLOT_POSITION.x, REWARD_SLOT_POSITION.y);
        itemRender->setData({.id = ItemConst::SPECIAL_EMONEY2, .amount = emoney2, .isOnlyTips = true});
    } else if (itemRender) {
        // A stage without a reward shows no slot rather than the last row's.
        ItemRender::Release(std::exchange(itemRender, nullptr));
    }
    show(row_->find("btnGet"), stage.state == AchieveInfo::STATE_FINISHED);
    show(row_->find("imgGet"),
         stage.state != AchieveInfo::STATE_FINISHED && stage.state != AchieveInfo::STATE_PROGRESS);
}

void AchieveItemRender::onGet() {
    const Ref<Row> row = AchieveUtils::GetAchieveData(achieveItemData.id);
    if (row) logic().AchieveReward(MyJson::GetInt(row, "type"), MyJson::GetInt(row, "level"));
}

AchieveProgressRender::AchieveProgressRender(const Ref<Node>& row, int groupId, const std::string& title)
    : groupId(groupId),
      txtSliderValue_(labelAt(row, "achieveProgress/txtSliderValue")),
      achieveProgress_(row->find("achieveProgress")->get<ProgressBar>()) {
    labelAt(row, "titleBg/txtName")->setText(title);
}

void AchieveProgressRender::Update() {
    const int points = logic().getAchieveGroupPoint(groupId);
    const int max = logic().getAchieveGroupMaxPoint(groupId);
    txtSliderValue_->setText(toText(points) + "/" + toText(max));
    achieveProgress_->setValue(max == 0 ? 1.0f : std::min(static_cast<float>(points) / max, 1.0f));
}

void AchievePanel::init() {
    isNeedAtlas = true;
}

void AchievePanel::onUIReady() {
    for (size_t i = 0; i < AchieveConst::PROPERY_MAXCOUNT; ++i) {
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
    RefreshAchieveLevelPanel();
    fields->btnUpgrade->onClick.connect(this, &AchievePanel::onUpgrade);
    fields->btnAutoGet->onClick.connect(this, &AchievePanel::onAutoGet);
}

void AchievePanel::buildGroups() {
    for (int g = 1; g <= AchieveConst::SORT_AMOUNT; ++g) {
        const Ref<Node> item = fields->achieveSortPanel->find("groupItem" + toText(g));
        if (!item) {
            logError(AchieveStrings::ERROR_NO_GROUP_BUTTON);
            continue;
        }
        achieveGroupRenders.push_back(
            make<AchieveGroupRender>(item, g, AchieveGroupRender::GroupHandler{this, &AchievePanel::onBtnGroupClick}));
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
    showTexture(*fields->achieveBg, BACKGROUND, TEXTURE_TYPE::ACHIEVE_ICON,
                whileOpen([this] { fields->achieveBg->node()->setActive(true); }));
}

void AchievePanel::delaySetPosition() {
    setPosition(PAGE_POSITION.x, PAGE_POSITION.y);
}

void AchievePanel::onClosed() {
    clearTexture(*fields->achieveBg);
    fields->achieveBg->node()->setActive(false);
}

void AchievePanel::onClickPreview() {
    show(imgPreviewSelect_, true);
    showPreviewPage();
}

void AchievePanel::showPreviewPage() {
    if (AchieveGroupRender* current = header(sort); current && current->isActiveList) {
        current->isActiveList = false;
        current->Update();
        closeGroup(sort);
    }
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
    for (const Ref<AchieveProgressRender>& row : achieveProgressRenders)
        sum += logic().getAchieveGroupPoint(row->groupId);
    curPoint = sum;
    nextPoint = needed;
    fields->txtLevelSliderValue->setText(toText(sum) + "/" + toText(needed));
    // At the highest level there is nothing to buy, whatever the points.
    const bool canUpgrade = next && sum >= needed;
    btnUpgradeEffect->node()->setActive(canUpgrade);
    fields->previewRedPoint->setActive(canUpgrade);
    fields->levelProgressSlider->setValue(needed == 0 ? 1.0f : std::min(static_cast<float>(sum) / needed, 1.0f));
}

void AchievePanel::UpdatePreviewRedPoint(bool shown) {
    fields->previewRedPoint->setActive(shown);
}

void AchievePanel::onUpgrade() {
    if (curPoint < nextPoint) return MessageLogic::ShowErrorMessage(AchieveStrings::ACHIEVE_STRING[0]);
    logic().AchieveUpgrade();
}

void AchievePanel::onAutoGet() {
    for (const AchieveInfo& stage : logic().GetCellAllFinished(sort, list))
        logic().AchieveReward(stage.type, stage.level);
}

AchieveGroupRender* AchievePanel::header(int g) const {
    for (const Ref<AchieveGroupRender>& one : achieveGroupRenders)
        if (one->sort == g) return one.get();
    return nullptr;
}

AchieveListRender* AchievePanel::listOf(int g) const {
    const auto found = dictListRenders.find(g);
    return found == dictListRenders.end() ? nullptr : found->second.get();
}

void AchievePanel::updateGroupNotices() {
    for (const Ref<AchieveGroupRender>& one : achieveGroupRenders) {
        AchieveListRender* cells = listOf(one->sort);
        one->SetNotice(cells && cells->UpdateNotice());
    }
}

void AchievePanel::onBtnGroupClick(int g, bool open) {
    open ? openGroup(g) : closeGroup(g);
}

/// The cell scroll view shows only while a long list is open, so that it takes no taps meant for the headers.
void AchievePanel::resetCellScroll() {
    ScrollView& view = *fields->scrollView;
    view.ResetPosition();
    view.setEnabled(false);
    view.panel()->setClipOffset({0, 0});
    view.node()->setActive(false);
}

void AchievePanel::CloseHasOpenGroupRender(int g) {
    for (const Ref<AchieveGroupRender>& one : achieveGroupRenders) {
        if (one->sort == g || !one->isActiveList) continue;
        resetCellScroll();
        if (AchieveListRender* cells = listOf(one->sort)) {
            cells->ResetPosition();
            cells->SetActive(false);
        }
        for (const Ref<AchieveGroupRender>& each : achieveGroupRenders) each->ResetPosition();
        one->isActiveList = false;
        one->Update();
    }
}

void AchievePanel::openGroup(int g) {
    sort = g;
    CloseHasOpenGroupRender(g);
    show(imgPreviewSelect_, false);
    AchieveListRender* cells = listOf(g);
    if (!cells || cells->cellCount() == 0) return;
    const int count = cells->cellCount();
    const bool scrolls = count >= AchieveConst::ACHIEVE_CELL_SCROLL_COUNT;
    float offset = 0;
    for (const Ref<AchieveGroupRender>& one : achieveGroupRenders) {
        if (one->sort <= g) {
            offset += one->height + HEADER_GAP;
        } else {
            one->ReducePositionY(scrolls ? static_cast<float>(AchieveConst::SCROLL_VIEW_HEIGHT) : cells->height());
        }
    }
    if (scrolls) {
        ScrollView& view = *fields->scrollView;
        view.node()->setActive(true);
        view.setEnabled(true);
        view.placeAt({0, -offset});
        cellScrollViewPos = view.node()->localPosition();
        view.panel()->setClipOffset({0, -CLIP_MARGIN});
        cells->SetActive(true);
    } else {
        cells->SetActive(true);
        cells->ReducePositionY(offset);
    }
    int selected = 0;
    for (const Ref<AchieveCellRender>& one : cells->achieveCellRenders) {
        one->SetNotice(logic().IsCellFinished(g, one->mList));
        one->SetSelected(false);
        if (selected == 0 && one->IsNotice()) selected = one->mList;
    }
    list = selected == 0 ? 1 : selected;
    cells->Select(list);
    RefreshAchieveItemPanel(g, list);
    if (selected != 0 && scrolls) scrollCellsTo(selected, count, OPEN_CELL_STEP, true);
    isPreviewPanelOpen = false;
    fields->previewPanel->setActive(false);
    fields->achieveItemPanel->setActive(true);
}

/// Cell k comes to the top while enough cells follow it; otherwise the list shows its end.
void AchievePanel::scrollCellsTo(int k, int count, float step, bool keepMargin) {
    const float margin = keepMargin ? CLIP_MARGIN : 0;
    const float distance = count - k >= CELLS_AFTER_TO_SCROLL ? step * (k - 1) : (count - SHOWN_CELLS) * step - margin;
    scrollBy(*fields->scrollView, distance);
}

void AchievePanel::closeGroup(int g) {
    sort = g;
    if (AchieveListRender* cells = listOf(g)) {
        cells->SetActive(false);
        cells->ResetPosition();
    }
    for (const Ref<AchieveGroupRender>& one : achieveGroupRenders) one->ResetPosition();
    resetCellScroll();
    fields->scrollView->placeAt({0, 0});
    fields->scrollView->panel()->setClipOffset({0, 0});
    isPreviewPanelOpen = false;
    fields->previewPanel->setActive(false);
    fields->achieveItemPanel->setActive(true);
}

void AchievePanel::onCellClick(int g, int cell) {
    RefreshAchieveItemPanel(g, cell);
}

void AchievePanel::RefreshAchieveItemPanel(int s, int l) {
    sort = s;
    list = l;
    achieveItemDatas.clear();
    const std::vector<Ref<Row>> rows = AchieveUtils::GetDataBySortAndList(s, l);
    if (rows.empty()) return;
    for (const Ref<Row>& row : rows) {
        const int type = MyJson::GetInt(row, "type");
        const int level = MyJson::GetInt(row, "level");
        AchieveItemData data{.id = MyJson::GetInt(row, "id"), .param1 = MyJson::GetInt(row, "rank")};
        const auto stored = logic().achieves.find(type);
        if (stored == logic().achieves.end()) {
            // A type that the server has not reported shows its first row as not begun.
            data.achieveInfo = {.type = type, .level = level};
            logic().achieves[type] = {{level, data.achieveInfo}};
            data.param0 = AchieveItemData::CLASS_PROGRESS;
        } else if (const auto stage = stored->second.find(level); stage != stored->second.end()) {
            data.achieveInfo = stage->second;
            data.param0 = stage->second.state == AchieveInfo::STATE_FINISHED ? AchieveItemData::CLASS_CLAIMABLE
                          : stage->second.state == AchieveInfo::STATE_TAKEN  ? AchieveItemData::CLASS_TAKEN
                                                                             : AchieveItemData::CLASS_PROGRESS;
        } else {
            continue;
        }
        achieveItemDatas.push_back(data);
    }
    fields->btnAutoGet->node()->setActive(!logic().GetCellAllFinished(s, l).empty());
    std::ranges::stable_sort(achieveItemDatas, [](const AchieveItemData& a, const AchieveItemData& b) {
        return a.param0 != b.param0 ? a.param0 < b.param0 : a.param1 < b.param1;
    });
    RefreshAchieveItemData();
}

void AchievePanel::RefreshAchieveItemData() {
    const size_t n = achieveItemDatas.size();
    const Ref<Node> grid = fields->itemGrid;
    const size_t m = grid->children().size();
    ScrollView& view = *fields->itemscrollView;
    view.ResetPosition();
    view.setEnabled(n > ROWS_THAT_FIT);
    view.placeAt({oriItemScrollViewPos.x, oriItemScrollViewPos.y});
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
        if (i < cacheAchieveItemRenders.size()) {
            cacheAchieveItemRenders[i]->Bind(row);
        } else {
            cacheAchieveItemRenders.push_back(make<AchieveItemRender>(row));
        }
        cacheAchieveItemRenders[i]->SetData(achieveItemDatas[i]);
    }
    for (size_t i = n; i < m; ++i) grid->children()[i]->setActive(false);
    fields->achieveItemRender->setActive(false);
    if (const Ref<Grid> arranger = grid->get<Grid>()) arranger->Reposition();
    if (AchieveListRender* cells = listOf(sort)) {
        const bool any = cells->UpdateNotice();
        if (AchieveGroupRender* current = header(sort)) current->SetNotice(any);
    }
}

void AchievePanel::SelectNextCell() {
    AchieveListRender* cells = listOf(sort);
    if (!cells) return;
    if (const AchieveCellRender* current = cells->cell(list); current && current->IsNotice()) return;
    for (const Ref<AchieveCellRender>& one : cells->achieveCellRenders) {
        if (!one->IsNotice()) continue;
        const int count = cells->cellCount();
        if (count >= AchieveConst::ACHIEVE_CELL_SCROLL_COUNT) {
            ScrollView& view = *fields->scrollView;
            view.node()->setLocalPosition(cellScrollViewPos);
            view.panel()->setClipOffset({0, -CLIP_MARGIN});
        }
        list = one->mList;
        cells->Select(list);
        RefreshAchieveItemPanel(sort, list);
        if (count >= AchieveConst::ACHIEVE_CELL_SCROLL_COUNT) scrollCellsTo(list, count, NEXT_CELL_STEP, false);
        return;
    }
    if (const AchieveGroupRender* current = header(sort); current && current->isNotice) return;
    for (const Ref<AchieveGroupRender>& one : achieveGroupRenders) {
        if (!one->isNotice) continue;
        one->isActiveList = true;
        one->Update();
        openGroup(one->sort);
        return;
    }
}

}  // namespace jade
