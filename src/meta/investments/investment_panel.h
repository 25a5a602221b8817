#pragma once

#include <vector>

#include "meta/investments/investment_claim_row.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class PrayDialog;

struct InvestmentPanelFields : Fields {
    Field<Button> btnInvestment{this, "btnInvestment"};
    Field<Label> txtBtnLabel{this, "btnInvestment/txtBtnLabel"};
    Field<TextureWidget> imgHeadBg{this, "imgHeadBg"};
    Field<Node> investRender{this, "scrollView/grid/investRender"};
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<MyGrid> grid{this, "scrollView/grid"};
};

/// One tier of a plan: its level, its three rewards, and its claim button or the claimed mark.
class InvestmentRender final : public Object {
public:
    InvestmentRender(const Ref<Node>& displayObject, int index);
    ~InvestmentRender() override;

    int Type() const { return type; }
    void setType(int plan) { type = plan; }
    const Ref<Node>& displayObject() const { return displayObject_; }
    int sortKey() const;

    void UpdateRenderStatus();

private:
    void updateItem(const Ref<Row>& row);
    void updateReceiveStatus(const Ref<Row>& row, int rowCount);
    void onClickReceive();

    Ref<Node> displayObject_;
    int index;
    int type = 0;
    Ref<Label> txtNeedLevel, txtLevel;
    /// The "claimed" mark; declared before the claim row, which shows it.
    Ref<Node> imgReceiveAlready;
    InvestmentClaimRow claim_;
    std::vector<std::string> itemArr;
};

/// The fund's and the financing's tab of the welfare hall, one panel for both: the plan's banner, its tiers in a
/// grid that puts the claimed ones last, and the buy button.
class InvestmentPanel final : public PanelOf<InvestmentPanelFields> {
public:
    static constexpr auto FUND_BANNER = "cz_banner";
    static constexpr auto FINANCING_BANNER = "sh_banner";
    static constexpr auto TEXTURE_ROOT_PATH = "welfare/{0}";

    /// The plan shown: 0 none, or the plan type.
    int investType = 0;
    /// Ask before buying; the confirm box's do-not-remind option clears it for this panel.
    bool isNeedShowMsgBox = true;

    void UpdatePanel(int type);
    const std::vector<Ref<InvestmentRender>>& renders() const { return renderList; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onDisposed() override;

    void updateBtnStatus(int type);
    void onClickInvest();
    void onClickConfirm(bool keepAsking);

    Handle<PrayDialog> prayDialog;
    std::vector<Ref<InvestmentRender>> renderList;
};

}  // namespace jade
