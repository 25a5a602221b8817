#pragma once

#include <map>

#include "assets/textures/texture_slot.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class ItemRender;
class ScaleTween;

struct SynthesisPanelFields : Fields {
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<Node> content{this, "scrollView/content"};
    Field<Node> groupRender{this, "scrollView/content/groupRender"};
    Field<Node> listRender{this, "scrollView/content/listRender"};
    Field<Node> productCell{this, "productCell"};
    Field<TextureWidget> imgTopBg{this, "imgTopBg"};
    Field<TextureWidget> imgEffect{this, "imgEffect"};
    Field<Node> centerPart{this, "centerPart"};
    Field<Label> txtCopies{this, "txtCopies"};
    Field<Button> btnAdd{this, "btnAdd"};
    Field<Button> btnReduce{this, "btnReduce"};
    Field<Button> btnMax{this, "btnMax"};
    Field<Label> txtMoney{this, "txtMoney"};
    Field<Button> btnSynt{this, "btnSynt"};
    Field<Button> btnSyntGray{this, "btnSyntGray"};
    Field<Label> txtPercent{this, "txtPercent"};
    Field<Toggle> cbOnlyShowCanSynt{this, "cbOnlyShowCanSynt"};
};

/// One recipe group's header: the whole of it is the tap that opens or closes the group.
class SynthesisGroupRender final : public Object {
public:
    SynthesisGroupRender(const Ref<Node>& header, int group, float height, Callback<void(int, bool)> onClick);

    int group() const { return group_; }
    float height() const { return height_; }
    bool isActiveList = false;
    bool isNeedNotice = false;
    std::string name;

    void Update();
    void ReducePositionY(float y);
    void ResetPosition();

private:
    Ref<Node> node_, btnUp_, btnDown_, imgNotice_;
    Ref<Label> txtName_;
    Vec3 home_;
    int group_;
    float height_;
    Callback<void(int, bool)> onClick_;
};

/// One recipe of a group's list.
class SynthesisChildRender final : public Object {
public:
    SynthesisChildRender(const Ref<Node>& line, int itemType, int group, int index, Callback<void(int)> onClick);

    int index() const { return index_; }
    /// Allowed by the only-show-possible filter.
    bool isShow = true;
    bool isSelected = false;

    void Update();
    void UpdateSelected(bool selected);
    void SetActive(bool active);
    bool isCanSynthesis() const;
    /// The hero's level reaches the recipe's.
    bool isOfLevel() const;

private:
    Ref<Node> node_, imgSelected_;
    Ref<Label> txtName_;
    int itemType_, group_, index_;
};

/// The lines of one group, under its header while the group is open.
class SynthesisListRender final : public Object {
public:
    SynthesisListRender(const Ref<Node>& list, int group, const std::vector<int>& itemTypes,
                        Callback<void(int, int)> onClick);

    float height() const { return mHeight; }
    int count() const { return static_cast<int>(lines_.size()); }
    bool shown() const { return node_->activeSelf(); }
    /// Allowed by the filter, and of the hero's level.
    bool isVisible(int index) const;

    void Update(int selected);
    void SetActive(bool active);
    void ReducePositionY(float y);
    void ResetPosition();
    void ResetHeight(bool showAll);

private:
    void select(int index);

    Ref<Node> node_;
    Ref<Grid> grid_;
    Ref<Widget> widget_;
    Vec3 home_;
    int mGroup;
    float mChildRenderHeight;
    float mHeight = 0;
    std::vector<Ref<SynthesisChildRender>> lines_;
    int mCurSelect = 0;
    Callback<void(int, int)> onClick_;
};

/// The synthesis tab: the recipes by group on the left, the chosen one on the right, made up to ten at a time.
class SynthesisPanel final : public PanelOf<SynthesisPanelFields> {
public:
    static constexpr float GROUP_INTERVAL = 10;

    /// After every reply: the counts and the chosen recipe again.
    void onSynthesis();
    void UpdateSynthesisPanel();

    int selectedGroup() const { return mSelectGroup; }
    int selectedIndex() const { return mSelectIndex; }
    int copies() const { return mCopies; }

private:
    void init() override { isNeedAtlas = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void buildGroups();
    void makeCells();
    void refreshLeft();
    void refreshRight();
    void refreshCopies();
    void emptyRight();
    void showButton(bool canMake);
    int clampedCopies() const;
    void onGroupClicked(int group, bool open);
    void onLineClicked(int group, int index);
    void closeOtherGroups(int group, bool all);
    /// The list back at its top, where the scrolling has left it or an opened group has moved it.
    void resetDrag();
    void onToggle();
    void synthesise();
    void startFlow();
    void showFlow();

    int mSelectGroup = 0;
    int mSelectIndex = 0;
    int mCopies = 1;
    Vec3 contentHome_{0};
    /// The synthesise button answers, and grows under the pointer, only while it stands for a synthesis.
    bool canSynthesise_ = false;
    Handle<ScaleTween> syntTween_;
    std::map<int, Ref<SynthesisGroupRender>> headers_;
    std::map<int, Ref<SynthesisListRender>> lists_;
    Ref<ItemRender> mSyntItemRender;
    std::vector<Ref<ItemRender>> _ListItemRender;
    std::string flowTextureName_, flowMaskName_;
    TextureSlot flowTexture_, flowMask_;
};

}  // namespace jade
