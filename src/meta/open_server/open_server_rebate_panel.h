/*
 * Binds the ladder panel's nodes to typed fields and declares the panel that drives them. The
 * panel keeps one activity type and one chosen index, and the private refresh methods that take an
 * index each redraw one aspect of that target: rewards, claim state, description, name or model.
 * Positions in the strip are expressed in three units, index, rank and page, and the public
 * getters convert between them. The previous and next buttons, the scroll callbacks and the
 * delayed scroll all work on that same strip.
 */
#pragma once

#include <map>

#include "assets/textures/texture_slot.h"
#include "core/time/timer_mgr.h"
#include "hud/previews/preview_model.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

// Forward declarations are enough here because the panel only holds these three types through Ref;
// code that calls into them needs their full headers.
class HallowsDresser;
class SpriteAnimation;
class Tabbar;

struct OpenServerRebatePanelField : Fields {
    Field<TextureWidget> bg{this, "bg"};
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<ProgressBar> scrollBar{this, "scrollBar"};
    Field<Grid> grid{this, "scrollView/grid"};
    /// A target of the ladder: a toggle with its picture "imgAward".
    Field<Toggle> rankItem{this, "scrollView/rankItem"};
    Field<Node> modelPos{this, "modelPos"};
    Field<Grid> gridItem{this, "gridItem"};
    // Same path as gridItem, so both fields reach one node: one as its Grid control, this one as
    // the plain Node. Hiding or moving it through either affects both.
    Field<Node> awardList{this, "gridItem"};
    Field<Node> imgStepTransform{this, "imgStepTransform"};
    Field<Button> btnGain{this, "btnGain"};
    Field<Label> txtBtnGain{this, "btnGain/txtBtnGain"};
    Field<Button> btnToPromote{this, "btnToPromote"};
    Field<Label> txtBtnToPromote{this, "btnToPromote/txtBtnToPromote"};
    Field<Button> btnPrev{this, "btnPrev"};
    Field<Button> btnNext{this, "btnNext"};
    Field<Sprite> imgRequireDesc{this, "imgRequireDesc"};
    Field<Sprite> imgRequireDescNum1{this, "imgRequireDescNum1"};
    Field<Sprite> imgRequireDescNum2{this, "imgRequireDescNum2"};
    Field<Node> objName{this, "objName"};
    Field<TextureWidget> texName{this, "objName/texName"};
    Field<TextureWidget> texStep{this, "texStep"};
};

/// A growth race as a ladder: a paged strip of its targets; the chosen one's threshold, rewards, model with its name
/// and stage, and one claim button.
class OpenServerRebatePanel final : public PanelOf<OpenServerRebatePanelField> {
public:
    static constexpr auto BG = "bg";
    static constexpr auto TEXTURE_ROOT_PATH2 = "openServerRebate/{0}";
    static constexpr auto AWARD = "rankItemIcon_";
    static constexpr int AWARD_ITEM_MAX_COUNT = 5;
    // Also the divisor that turns a rank into a page, so changing it moves the page borders.
    static constexpr int TOGGLE_SHOW_MAX_COUNT = 5;
    static constexpr int TOGGLE_PAGE_MIN = 1, TOGGLE_PAGE_MAX = 2;
    static constexpr float RANK_ITEM_UI_WIDTH = 285;

    static Ref<OpenServerRebatePanel> opened();

    int curActivityType = 0;
    // Starts at -1, before any target is chosen; it is not a valid position in a vector, so test
    // it before using it as one.
    int selectIndex = -1;
    /// The leftmost target in sight at the last look, from 1.
    int curLocateRank = 1;

    /// Chooses the first target not claimed, and scrolls to it a moment later.
    void RefreshToCanGainIndex();
    // Distinct from the private refreshGainStatus(int): the names differ only in the first
    // letter's case, and this one takes no index.
    void RefreshGainStatus();
    // Integer division, with pages counted from 1: ranks 0 to 4 give page 1, and rank 5 gives 5 /
    // 5 + 1 = 2. The result is not clamped to TOGGLE_PAGE_MAX.
    int getPageByCurProgressValue() const { return getRankByCurProgressValue() / TOGGLE_SHOW_MAX_COUNT + 1; }
    Ref<TextureWidget> getImgRankItemAt(int index) const;
    int getRankByCurProgressValue() const;
    int getCanScrollRankByIndex(int index) const;
    int getCanScrollRankByPage(int page) const;
    // Hands out the panel's own vector by reference, so it must not be kept beyond the panel's
    // life.
    const std::vector<Ref<Toggle>>& rankItems() const { return toggles; }
    Ref<Entity> model() const { return model_.entity(); }

private:
    // These overrides can be private because the framework calls them through the base class.
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;
    void onDisposed() override;

    void onSelectTabbar(const Ref<Toggle>& toggle);
    void refreshToggleImg();
    void RankItemLoadResource(int rank);
    void refreshAwardItem(int index);
    void refreshGainStatus(int index);
    void refreshDesc(int index);
    void refreshModelNameAndRank(int index);
    void refreshModel(int index);
    void showMount(int skinID, PreviewModel::Pose pose);
    void showWing(int skinID, PreviewModel::Pose pose);
    void showHallows(int id, PreviewModel::Pose pose);
    void HideAllModel();
    void ScrollTo(int rank);
    void initPrevNextButton();
    void refreshPrevNextButton();
    void onClickGain();
    void onClickToPromote();
    void onClickPrev();
    void onClickNext();
    void onScrollStart();
    void onScrollEnd();
    int targetCount() const;

    std::vector<Ref<Toggle>> toggles;
    Ref<Tabbar> tabbar;
    ItemSlots itemRenderList;
    std::vector<Ref<TextureWidget>> imgRankItemList;
    float _progressBarValue = 1;
    bool _canLocationOnScrollStoped = false;
    float _scrollViewInitLocalPosX = 0, _scrollViewInitLocalPosY = 0;
    Ref<SpriteAnimation> gainButtonEffect;
    Timer delayScrollToTimer;
    PreviewModel model_;
    Ref<HallowsDresser> hallowsDresser_;
};

}  // namespace jade
