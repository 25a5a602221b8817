#pragma once

#include <array>
#include <vector>

#include "hud/previews/preview_model.h"
#include "items/slot/item_render.h"
#include "modes/bosses/boss_pages.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"

namespace jade {

class TrialsBossInfo;

struct TrialsBossRenderField : Fields {
    Field<Label> txtVipExclusive{this, "txtVipExclusive"};
    Field<Label> txtBtnName{this, "btnChallenge/txtBtnName"};
    Field<Label> txtBossLevel{this, "txtBossLevel"};
    Field<Node> objKilled{this, "objKilled"};
    Field<Node> modPos{this, "modPos"};
    Field<ItemRenderObject> item1{this, "items/item1"};
    Field<ItemRenderObject> item2{this, "items/item2"};
    Field<ItemRenderObject> item3{this, "items/item3"};
    Field<ItemRenderObject> item4{this, "items/item4"};
    Field<Button> btnChallenge{this, "btnChallenge"};
    Field<Node> redNotice{this, "btnChallenge/redPoint"};
};
JADE_FIELDS(TrialsBossRenderField, "TrialsPanel", "trialsRenderScrollView/onePage/trialsCell1");

struct TrialsPanelField : Fields {
    Field<Button> btnPrev{this, "btnPrev"};
    Field<Button> btnNext{this, "btnNext"};
    Field<Node> btnPrevMask{this, "btnPrevMask"};
    Field<Node> btnNextMask{this, "btnNextMask"};
    Field<ScrollView> trialsRenderScrollView{this, "trialsRenderScrollView"};
    Field<Node> onePage{this, "trialsRenderScrollView/onePage"};
    Field<Node> twoPage{this, "trialsRenderScrollView/twoPage"};
};
JADE_FIELDS(TrialsPanelField, "TrialsPanel");

/// One trials boss: the tier that the hero's level reaches with its awards, the VIP level it asks for, and its
/// challenge button, or the killed mark once it was fought today.
class TrialsBossRender final : public Object {
public:
    Ref<TrialsBossInfo> info;
    /// The difficulty that a challenge asks for.
    int diff = 1;

    void SetDisplayObject(const Ref<Node>& cell);
    void UpdateRender();
    void setAward(const std::vector<std::string>& entries);
    void onChallenge();

    const Ref<TrialsBossRenderField>& field() const { return field_; }
    const Ref<Node>& displayObject() const { return displayObject_; }

private:
    void setAllHide();

    Ref<Node> displayObject_;
    Ref<TrialsBossRenderField> field_;
    std::vector<Ref<ItemRender>> itemsRender_;
};

/// The VIP trials tab of the boss dialog: six bosses on two pages of three, each with its model above it.
class TrialsBossPanel final : public BossTabOf<TrialsPanelField> {
public:
    static constexpr int ONE_PAGE_COUNT = 3;

    /// Redraws the cells and asks for the bosses' used times again.
    void UpdateTrialsBossPanel();
    /// Redraws the cells from the logic's list.
    void RefreshCells();
    void HideVIPBossModel(bool isHide);
    void onClickNextPage();
    void onClickPrevPage();
    void onScrollEnd();

    int page() const { return _page; }
    const std::vector<Ref<TrialsBossRender>>& trialsBossRenders() const { return trialsBossRenders_; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;
    void onDisposed() override;

    void initModels();
    void hideModel();
    void onDynaChangeModelPos();
    void showPageMasks();
    void showPage(int page);

    std::vector<Ref<TrialsBossRender>> trialsBossRenders_;
    std::array<PreviewModel, 6> roleMonsters_;
    int _page = 0;
    int pageCount = 0;
    float lastViewValue = 0;
};

}  // namespace jade
