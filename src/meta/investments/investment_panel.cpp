/*
 * Builds its tier rows once and refills them for the plan that the hall's selected tab stands for.
 * Opening turns the tab into a plan number; UpdatePanel hands that number to the rows and the buy
 * button and keeps it in investType, which the buy clicks read later. A row looks up its own table
 * entry and asks InvestmentLogic whether the plan is bought and the tier claimed, so no server
 * state is kept here. A claim or a purchase only sends a request; the display changes when
 * UpdatePanel runs again.
 */
#include "meta/investments/investment_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "meta/investments/investment_logic.h"
#include "meta/investments/investment_strings.h"
#include "meta/investments/investment_utils.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/welfare_support.h"
#include "scene/effects/effect_2d_utils.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/tabbar.h"
#include "world/hero/player_info.h"

namespace jade {

JADE_FIELDS(InvestmentPanelFields, "InvestmentPanel");

namespace {

using namespace InvestmentStrings;

/// Rewards 1 to 3, from the right.
constexpr std::array<Vec3, InvestmentClaimRow::REWARD_CELLS> REWARD_PLACES{Vec3{256, 0, 0}, Vec3{130, 0, 0},
                                                                           Vec3{4, 0, 0}};

InvestmentLogic& logic() {
    return *InvestmentLogic::instance;
}

// Zero for plan 0 as well as for a plan without rows, so UpdatePanel(0) hides the whole list.
size_t rowCount(int type) {
    const RowList* rows = InvestmentUtils::GetInvestInfos(type);
    return rows ? rows->size() : 0;
}

}  // namespace

// The index is the tier, counted from 1, and stays with the row; the plan comes later through
// setType.
InvestmentRender::InvestmentRender(const Ref<Node>& displayObject, int index)
    : displayObject_(displayObject),
      index(index),
      txtNeedLevel(displayObject->at<Label>("txtNeedLevel")),
      txtLevel(displayObject->at<Label>("txtLevel")),
      imgReceiveAlready(displayObject->at("imgAlreadyReceive")),
      claim_(displayObject, index, REWARD_PLACES, Effect2DName::fx_lingqu_lan, imgReceiveAlready) {
    claim_.button->onClick.connect(this, &InvestmentRender::onClickReceive);
}

// The click leads into this row, so it is cut before the row goes; a button that outlived it would
// otherwise call a destroyed object.
InvestmentRender::~InvestmentRender() {
    if (claim_.button) claim_.button->onClick.disconnectAll(this);
    claim_.rewards.clear();
}

int InvestmentRender::sortKey() const {
    return claim_.sortKey();
}

void InvestmentRender::UpdateRenderStatus() {
    if (type == 0) return;
    const RowList* rows = InvestmentUtils::GetInvestInfos(type);
    // Tiers count from 1 and the list from 0, so tier 3 reads entry 2. An index past the plan's
    // last tier leaves the row as it was.
    if (!rows || index < 1 || index > static_cast<int>(rows->size())) return;
    const Ref<Row>& row = rows->at(index - 1);
    const std::string level = MyJson::GetString(row, "level");
    txtLevel->setText(level);
    txtNeedLevel->setText(formatText(STRING_NEED_LEVEL, level));
    updateItem(row);
    updateReceiveStatus(row, static_cast<int>(rows->size()));
}

void InvestmentRender::updateItem(const Ref<Row>& row) {
    itemArr = split(MyJson::GetString(row, "reward"), '|');
    WelfareSupport::showRewards(claim_.rewards, itemArr);
}

// The first reason that applies wins. For a tier of level 50, a plan not bought refuses even a
// hero of level 60; once it is bought, level 49 is refused as too low, while 50 passes and the
// claimed mask decides.
void InvestmentRender::updateReceiveStatus(const Ref<Row>& row, int rowCount) {
    // A refilled row may still show a refusal or the claimed mark, so it is reset before the state
    // is worked out.
    claim_.reset(STRING_BTN_LABEL[0]);
    if (!logic().IsBought(type)) return claim_.refuse(STRING_BTN_LABEL[2]);
    if (!GameMain::playerInfo || GameMain::playerInfo->level() < MyJson::GetInt(row, "level")) {
        return claim_.refuse(STRING_BTN_LABEL[1]);
    }
    if (logic().IsGetByDay(type, index)) return claim_.claimed(rowCount);
    claim_.claimable();
}

void InvestmentRender::onClickReceive() {
    logic().QueryInvestmentReceive(type, index);
}

void InvestmentPanel::init() {
    isNeedAtlas = true;
    disposesOnClose = true;
}

void InvestmentPanel::onUIReady() {
    prayDialog = data.objectIf<PrayDialog>();
    fields->btnInvestment->onClick.connect(this, &InvestmentPanel::onClickInvest);
    // Enough rows for the longer plan: with 8 and 6 tiers, 8 are made and the shorter plan leaves
    // the last two hidden.
    const size_t count = std::max(rowCount(InvestmentLogic::InvestFund), rowCount(InvestmentLogic::InvestFinancing));
    const Ref<Node>& grid = fields->grid->node();
    for (size_t tier = 1; tier <= count; ++tier) {
        const Ref<Node> clone = fields->investRender->clone(grid);
        clone->setName("investRender" + toText(tier));
        clone->setLocalScale({1, 1, 1});
        clone->setActive(true);
        renderList.push_back(make<InvestmentRender>(clone, static_cast<int>(tier)));
    }
    fields->investRender->setActive(false);
}

void InvestmentPanel::onOpened() {
    fields->scrollView->ResetPosition();
    for (const Ref<InvestmentRender>& render : renderList) render->displayObject()->setActive(true);
    const Ref<PrayDialog> hall = PrayDialog::opened();
    prayDialog = hall;
    // Stays 0 without an open hall or a selected tab, or when the tab is neither of the two.
    // UpdatePanel then hides the rows and leaves the buy button untouched.
    int plan = 0;
    const char* banner = nullptr;
    if (hall && hall->tabLeft && hall->tabLeft->selectedItem) {
        const Ref<Toggle>& selected = hall->tabLeft->selectedItem;
        const std::vector<Ref<Toggle>>& toggles = hall->GetToggles();
        if (selected == toggles.at(InvestmentLogic::FUND_TAB)) {
            // The visit is noted before the notice is refreshed, because the red point of a plan
            // not yet bought depends on it.
            logic().setAlreadyFundOpen(true);
            hall->UpdateFundNotice();
            plan = InvestmentLogic::InvestFund;
            banner = FUND_BANNER;
        } else if (selected == toggles.at(InvestmentLogic::FINANCING_TAB)) {
            logic().setAlreadyFinancingOpen(true);
            hall->UpdateFinancingNotice();
            plan = InvestmentLogic::InvestFinancing;
            banner = FINANCING_BANNER;
        }
    }
    if (banner) showTexture(*fields->imgHeadBg, formatText(TEXTURE_ROOT_PATH, banner));
    UpdatePanel(plan);
}

void InvestmentPanel::UpdatePanel(int type) {
    const size_t rows = rowCount(type);
    for (size_t position = 0; position < renderList.size(); ++position) {
        const Ref<InvestmentRender>& render = renderList[position];
        // With 8 rows and 6 tiers, positions 6 and 7 get type 0, at which UpdateRenderStatus
        // returns at once.
        const bool shown = position < rows;
        render->setType(shown ? type : 0);
        render->displayObject()->setActive(shown);
        render->UpdateRenderStatus();
    }
    investType = type;
    updateBtnStatus(type);
    // Comes last, because the arrangement depends on which rows are shown and which are claimed,
    // and the loop has only just settled both.
    fields->grid->Reposition();
}

void InvestmentPanel::updateBtnStatus(int type) {
    // Plan 0 has no label; type - 1 would fall outside the array.
    if (type == 0) return;
    Button& button = *fields->btnInvestment;
    // Both plans use this one button, so the lock left by a bought plan is lifted first.
    button.setInteractable(true);
    if (!logic().IsBought(type)) {
        fields->txtBtnLabel->setText(STRING_PANEL_BTN_LABEL.at(type - 1));
        return;
    }
    // The labels of bought plans follow the two others: the fund moves from entry 0 to 2, the
    // financing from 1 to 3.
    fields->txtBtnLabel->setText(STRING_PANEL_BTN_LABEL.at(type + 1));
    button.setInteractable(false);
}

void InvestmentPanel::onClickInvest() {
    if (investType != InvestmentLogic::InvestFund && investType != InvestmentLogic::InvestFinancing) return;
    const uint32_t price = InvestmentLogic::INVESTMENT_TYPE_MONEY.at(investType - 1);
    // The exact price is enough: 500 ingots buy the fund, 499 open the shortage dialog.
    if (!GameMain::playerInfo || GameMain::playerInfo->emoney() < price) {
        EmoneyShortageDialog::Instance()->Open();
        return;
    }
    if (!isNeedShowMsgBox) {
        logic().QueryInvestmentBuy(investType);
        return;
    }
    MessageBox3::instance()->Show2(formatText(STRING_BUY_NOTICE, price, STRING_BUY_CONFIRM_CONTENT.at(investType - 1)),
                                   {this, &InvestmentPanel::onClickConfirm});
}

void InvestmentPanel::onClickConfirm(bool keepAsking) {
    // Once false, later clicks in onClickInvest send the purchase without asking.
    isNeedShowMsgBox = keepAsking;
    logic().QueryInvestmentBuy(investType);
}

void InvestmentPanel::onDisposed() {
    clearTexture(*fields->imgHeadBg);
    // The rows' destructors disconnect their claim buttons as the list lets go of them.
    renderList.clear();
    prayDialog = nullptr;
    fields->btnInvestment->onClick.disconnectAll(this);
}

}  // namespace jade
