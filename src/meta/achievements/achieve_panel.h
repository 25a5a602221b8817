#pragma once

#include <map>
#include <vector>

#include "meta/achievements/achieve_info.h"
#include "ui/controls/fold_group_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class ItemRender;
class SpriteAnimation;

/// A group's header: "markUp" while open, "markDown" while shut, and a red point.
class AchieveGroupRender final : public Object {
public:
    using GroupHandler = Callback<void(int sort, bool open)>;

    AchieveGroupRender(const Ref<Node>& header, int sort, GroupHandler onClick);

    void Update();
    void SetNotice(bool shown);
    void ReducePositionY(float distance);
    void ResetPosition();

    Ref<Node> displayObject;
    int sort;
    float height = 0;
    bool isActiveList = false;
    bool isNotice = false;

private:
    void onClick();

    Vec3 oriPosition_;
    GroupHandler onClick_;
};

/// One cell of a group's list: a title, a red point and a selected mark.
class AchieveCellRender final : public Object {
public:
    AchieveCellRender(const Ref<Node>& cell, int sort, int list, const std::string& title,
                      Callback<void(int list)> onClick);

    bool IsNotice() const { return isNotice_; }
    void SetNotice(bool shown);
    void SetSelected(bool selected);

    Ref<Node> displayObject;
    int mSort;
    int mList;

private:
    bool isNotice_ = false;
};

/// The cells of one group, one for each of its titles; cell k stands for the table's `list` k.
class AchieveListRender final : public FoldListRender {
public:
    AchieveListRender(const Ref<Node>& list, int sort, Callback<void(int sort, int list)> onClick);

    int cellCount() const { return static_cast<int>(achieveCellRenders.size()); }
    /// The cell of number `list`, from 1; null beyond the list.
    AchieveCellRender* cell(int list) const;
    void Select(int list);
    /// Redraws every cell's red point; whether any is on.
    bool UpdateNotice();

    int mSort;
    std::vector<Ref<AchieveCellRender>> achieveCellRenders;

private:
    void onCellClick(int list);

    Callback<void(int sort, int list)> onClick_;
};

/// One stage of the chosen cell: texts, progress, reward and the claim button.
class AchieveItemRender final : public Object {
public:
    explicit AchieveItemRender(const Ref<Node>& row);
    ~AchieveItemRender() override;

    void Bind(const Ref<Node>& row);
    void SetData(const AchieveItemData& data);

    AchieveItemData achieveItemData;
    Ref<ItemRender> itemRender;

private:
    void onGet();

    Ref<Node> row_;
};

/// A group's points over what all its stages grant, on the level page.
class AchieveProgressRender final : public Object {
public:
    AchieveProgressRender(const Ref<Node>& row, int groupId, const std::string& title);

    void Update();

    int groupId = -1;

private:
    Ref<Label> txtSliderValue_;
    Ref<ProgressBar> achieveProgress_;
};

struct AchievePanelFields : Fields {
    Field<Node> processRenders{this, "processRenders"};
    Field<Node> currentLevelAttri{this, "currentLevelAttri"};
    Field<Node> nextLevelAttri{this, "nextLevelAttri"};
    Field<Node> achieveSortPanel{this, "achieveSortPanel"};
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<ScrollView> itemscrollView{this, "itemscrollView"};
    Field<Label> txtCurrentLevel{this, "txtCurrentLevel"};
    Field<Label> txtNextLevel{this, "txtNextLevel"};
    Field<Label> txtLevelSliderValue{this, "txtLevelSliderValue"};
    Field<Button> btnUpgrade{this, "btnUpgrade"};
    Field<Button> btnAutoGet{this, "btnAutoGet"};
    Field<ProgressBar> levelProgressSlider{this, "levelProgressSlider"};
    Field<Button> previewRender{this, "previewRender"};
    Field<Node> achieveItemRender{this, "achieveItemRender"};
    Field<Node> achieveList{this, "achieveList"};
    Field<Node> previewPanel{this, "previewPanel"};
    Field<Node> achieveItemPanel{this, "achieveItemPanel"};
    Field<Node> previewRedPoint{this, "previewRedPoint"};
    Field<Node> itemGrid{this, "itemGrid"};
    Field<TextureWidget> achieveBg{this, "achieveBg"};
};
JADE_FIELDS(AchievePanelFields, "AchievePanel");

/// The bag's achievement tab: the level entry and four folding groups on the left; the level page or the chosen
/// cell's stages on the right.
class AchievePanel final : public PanelOf<AchievePanelFields> {
public:
    int Sort() const { return sort; }
    int List() const { return list; }
    bool IsPreviewPanelOpen() const { return isPreviewPanelOpen; }

    void RefreshAchieveLevelPanel();
    void RefreshAchieveItemPanel(int sort, int list);
    void SelectNextCell();
    /// Whether the chosen cell showed its red point when last drawn.
    bool CurrentCellNotice() const;
    void UpdatePreviewRedPoint(bool shown);
    void RefreshPreviewPanel();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void buildGroups();
    void onClickPreview();
    void showPreviewPage();
    void onBtnGroupClick(int sort, bool open);
    void openGroup(int sort);
    void closeGroup(int sort);
    void CloseHasOpenGroupRender(int sort);
    void resetCellScroll();
    /// Scrolls the cell list so that cell `k` of `count` shows, at `step` a cell.
    void scrollCellsTo(int k, int count, float step, bool keepMargin);
    void onCellClick(int sort, int list);
    void RefreshAchieveItemData();
    void updateGroupNotices();
    void onUpgrade();
    void onAutoGet();
    AchieveGroupRender* header(int sort) const;
    AchieveListRender* listOf(int sort) const;

    int sort = -1;
    int list = -1;
    bool isPreviewPanelOpen = true;
    int curPoint = 0;
    int nextPoint = 0;
    std::vector<Ref<AchieveGroupRender>> achieveGroupRenders;
    std::map<int, Ref<AchieveListRender>> dictListRenders;
    std::vector<Ref<AchieveProgressRender>> achieveProgressRenders;
    std::vector<AchieveItemData> achieveItemDatas;
    std::vector<Ref<AchieveItemRender>> cacheAchieveItemRenders;
    std::vector<Ref<Label>> txtCurrentAttrib;
    std::vector<Ref<Label>> txtNextAttrib;
    Ref<Node> imgPreviewSelect_;
    Vec3 oriItemScrollViewPos;
    Vec3 cellScrollViewPos;
    Ref<SpriteAnimation> btnUpgradeEffect;
};

}  // namespace jade
