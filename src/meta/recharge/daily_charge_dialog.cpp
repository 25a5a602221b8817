/*
 * Runs the dialog that sells the daily gifts, one gift a tab. onUIReady builds the tab bar, the
 * markers and the pooled reward cells, and onOpened then fills them and asks RechargeLogic for
 * today's state. Selecting a tab refills the cells and redraws the buy button, whose click starts
 * the payment for that tab's goods. The tab index ties it all together: it picks the gift arrays,
 * the goods id, the buy status and the marker. What was bought and recharged is read from
 * RechargeLogic, not kept here.
 */
#include "meta/recharge/daily_charge_dialog.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "items/slot/item_render.h"
#include "meta/recharge/award_cells.h"
#include "meta/recharge/recharge_logic.h"
#include "ui/controls/render_data.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/button.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// Indexed by tab, so the order must follow the toggles: tab 2 pays for goods 17.
constexpr std::array GIFT_GOODS{DailyChargeDialog::FIRST_GIFT_ID, DailyChargeDialog::SECOND_GIFT_ID,
                                DailyChargeDialog::THIRD_GIFT_ID, DailyChargeDialog::FOURTH_GIFT_ID};
/// The cell whose virtual amount counts in units of the hero's level.
constexpr int UNIT_VALUE_CELL = 3;
/// A gift tab's marker stands for a status that the buy state never takes.
constexpr int MARKED_STATUS = 2;

/// The default tab of today's amount `money` and the gifts `bought` (bit n for gift n).
int defaultTab(int64_t money, int64_t bought) {
    // Below the first threshold nothing is earned yet, so the first tab opens whatever `bought`
    // holds.
    if (money < RechargeLogic::ONE_MONEY) return 0;
    if (money < RechargeLogic::TWO_MONEY) return bought == 0 ? 0 : 1;
    // Two gifts are earned here. With `bought` 2 only gift 1 is taken, so tab 0 opens; 1 leads to
    // tab 1, and 3, both taken, moves on to tab 2.
    if (money < RechargeLogic::THREE_MONEY) {
        if (bought == 0 || bought == 2) return 0;
        return bought == 1 ? 1 : 2;
    }
    // The even values listed have bit 0 clear, so gift 0 is still open. In 1 and 5 bit 0 is set
    // and bit 1 clear, which leads to tab 1; 3 and 7 have both bits set and lead to tab 2.
    if (bought == 0 || bought == 2 || bought == 4 || bought == 6) return 0;
    return bought == 1 || bought == 5 ? 1 : 2;
}

}  // namespace

void DailyChargeDialog::init() {
    DialogBase::init();
    isNeedAtlas = true;
    disposesOnClose = true;
}

void DailyChargeDialog::onUIReady() {
    dailyChargeTab = make<Tabbar>(fields->toggles, 0);
    dailyChargeTab->selectHandler = {this, [this](const Ref<Toggle>&) { onSelectChargeTab(); }};
    for (const Ref<Toggle>& tab : fields->toggles) {
        const Ref<Node> marker = tab->node()->findDescendant("imgredPoint");
        if (marker) marker->setActive(false);
        // Pushed even when null, so that a marker's index stays equal to its tab's index.
        imgRedPoints.push_back(marker);
    }
    dailyAwardItems = AwardCells::replace(fields->dailyChargeItem, 1);
    fields->btnClose->onClick.connect(this, &DailyChargeDialog::onClickClose);
    fields->btnGainAward->onClick.connect(this, &DailyChargeDialog::onClickGainAward);
}

void DailyChargeDialog::onOpened() {
    // Fills the cells directly, because RefreshTab only sets the index and leaves the filling to
    // the select handler.
    onSelectChargeTab();
    RefreshTab();
    showTexture(*fields->imgUP, formatText(TEXTURE_ROOT_PATH, UP));
    RechargeLogic::instance->QueryDailyChargeType();
    RechargeLogic::instance->TryRomoveDailyChargeMainIconRemind();
}

void DailyChargeDialog::onSelectChargeTab() {
    switch (dailyChargeTab->selectedIndex) {
        case CHARGETOGGLE_SELECTINDEX_ONE: updateAwardItemIcon(AWARD_ITEM_ID_ONE, AWARD_ITEM_AMOUNT_ONE); break;
        case CHARGETOGGLE_SELECTINDEX_TWO: updateAwardItemIcon(AWARD_ITEM_ID_TWO, AWARD_ITEM_AMOUNT_TWO); break;
        case CHARGETOGGLE_SELECTINDEX_THREE: updateAwardItemIcon(AWARD_ITEM_ID_THREE, AWARD_ITEM_AMOUNT_THREE); break;
        default: updateAwardItemIcon(AWARD_ITEM_ID_FOUR, AWARD_ITEM_AMOUNT_FOUR);
    }
    ChangeLabelText();
}

void DailyChargeDialog::updateAwardItemIcon(const Gift& ids, const Gift& amounts) {
    const Ref<Row> unit = UnitValueUtils::GetUnitValeData(static_cast<int>(GameMain::playerInfo->level()));
    for (size_t i = 0; i < AWARD_AMONT && i < dailyAwardItems.size(); ++i) {
        int amount = amounts[i];
        // The table amount is multiplied by the "money" value of the row for the hero's level. If
        // that were 500, an amount of 10 would show as 5000.
        if (i == UNIT_VALUE_CELL && VirtualitemUtils::IsSpecialID(ids[i])) amount *= MyJson::GetInt(unit, "money");
        dailyAwardItems[i]->setData(ItemRender::awardOf(ids[i], amount));
    }
}

void DailyChargeDialog::ChangeLabelText() {
    // This method is public and the tab bar exists only between onUIReady and onClosed, so a call
    // outside that span does nothing.
    if (!dailyChargeTab) return;
    const bool bought = RechargeLogic::instance->GetGainStatus(dailyChargeTab->selectedIndex) == 1;
    fields->GainAwardLabelText->setText(bought ? dailyChargeStrings::DAILYCHARGE_HADGAIN_LABEL
                                               : dailyChargeStrings::DAILYCHARGE_WAITGAIN_LABEL);
    fields->btnGainAward->setInteractable(!bought);
    for (size_t i = 0; i < imgRedPoints.size(); ++i) {
        if (imgRedPoints[i])
            imgRedPoints[i]->setActive(RechargeLogic::instance->GetGainStatus(static_cast<int>(i)) == MARKED_STATUS);
    }
}

void DailyChargeDialog::RefreshTab() {
    const RechargeLogic& logic = *RechargeLogic::instance;
    dailyChargeTab->SetSelectedIndex(defaultTab(logic.hasgetmoney, logic.dailychargetype));
}

void DailyChargeDialog::onClickGainAward() {
    // A negative index turns into a huge unsigned value in this cast, so the one comparison below
    // rejects both ends of the range.
    const auto index = static_cast<size_t>(dailyChargeTab->selectedIndex);
    if (index < GIFT_GOODS.size()) RechargeLogic::instance->GotoPay(GIFT_GOODS[index]);
}

void DailyChargeDialog::onClickClose() {
    closeAll();
}

void DailyChargeDialog::onClosed() {
    // Gives back what onUIReady built. The cells are not requested again in onOpened, so this
    // relies on disposesOnClose.
    AwardCells::release(dailyAwardItems);
    if (dailyChargeTab) dailyChargeTab->Dispose();
    dailyChargeTab = nullptr;
    imgRedPoints.clear();
}

}  // namespace jade
