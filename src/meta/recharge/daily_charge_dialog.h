/*
 * Declares the daily gift dialog with its widgets, its gift tables and the goods ids behind its
 * tabs. The tables are parallel: an id array and an amount array of the same gift are read at the
 * same position, one position a cell. Tabs, goods ids and gift tables all follow the order of the
 * toggles, so a change to one order has to be made in the others too.
 */
#pragma once

#include <array>

#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class ItemRender;
class Tabbar;

struct DailyChargeDialogField : Fields {
    // Names start at item1. The eight placeholders match AWARD_AMONT, so each position of a gift
    // table gets a cell.
    FieldList<Node> dailyChargeItem{this, "item{}", 1, 8};
    Field<Button> btnClose{this, "btnClose"};
    Field<Button> btnGainAward{this, "btnGainAward"};
    Field<Label> GainAwardLabelText{this, "GainAwardLabelText"};
    // The order here defines the tab index: togSmall is 0 and togLarge1 is 3.
    FieldList<Toggle> toggles{this, {"togSmall", "togMiddle", "togLarge", "togLarge1"}};
    Field<TextureWidget> imgUP{this, "bgPanel/bgUp"};
};
JADE_FIELDS(DailyChargeDialogField, "dailyChargeDialog");

namespace dailyChargeStrings {
inline constexpr auto DAILYCHARGE_WAITGAIN_LABEL = "立即购买";
inline constexpr auto DAILYCHARGE_HADGAIN_LABEL = "已购买";
}  // namespace dailyChargeStrings

/// The four gifts that can each be bought once a day, one a tab. The first tab that today's recharge has earned and
/// that is not bought yet comes first.
class DailyChargeDialog final : public DialogOf<DailyChargeDialogField> {
public:
    // Length of every gift table, and the upper bound of the loop that fills the cells.
    static constexpr int AWARD_AMONT = 8;
    static constexpr int CHARGETOGGLE_SELECTINDEX_ONE = 0, CHARGETOGGLE_SELECTINDEX_TWO = 1,
                         CHARGETOGGLE_SELECTINDEX_THREE = 2, CHARGETOGGLE_SELECTINDEX_FOUR = 3;
    static constexpr int FIRST_GIFT_ID = 15, SECOND_GIFT_ID = 16, THIRD_GIFT_ID = 17, FOURTH_GIFT_ID = 18;
    // Put into TEXTURE_ROOT_PATH in place of {0}, which gives "dailyCharge/lc_bg1".
    static constexpr auto UP = "lc_bg1";
    static constexpr auto TEXTURE_ROOT_PATH = "dailyCharge/{0}";

    using Gift = std::array<int, AWARD_AMONT>;
    // Position 3 holds 95000004 and pairs with amount 10 in AWARD_ITEM_AMOUNT_ONE. That position
    // is the one whose amount may be scaled by the hero's level.
    static constexpr Gift AWARD_ITEM_ID_ONE{95001690, 95001682, 95020032, 95000004, 95000155, 95000039, 95001683, 5023};
    static constexpr Gift AWARD_ITEM_ID_TWO{95001690, 95001682, 95020128, 95000005, 95000157, 95001153, 95001683, 5023};
    static constexpr Gift AWARD_ITEM_ID_THREE{95001690, 95001682, 95020115, 95000004,
                                              95000155, 95000039, 95001683, 5023};
    static constexpr Gift AWARD_ITEM_ID_FOUR{95001690, 95001682, 95020033, 95000005,
                                             95000157, 95001153, 95001683, 5023};
    static constexpr Gift AWARD_ITEM_AMOUNT_ONE{1, 1, 1, 10, 10, 10, 1, 60};
    static constexpr Gift AWARD_ITEM_AMOUNT_TWO{1, 1, 1, 10, 10, 10, 1, 300};
    static constexpr Gift AWARD_ITEM_AMOUNT_THREE{2, 1, 1, 20, 20, 20, 1, 600};
    static constexpr Gift AWARD_ITEM_AMOUNT_FOUR{2, 1, 1, 20, 20, 20, 1, 980};

    /// Selects the tab that today's state suggests.
    void RefreshTab();
    /// The buy button and the tabs' markers, by what was bought today.
    void ChangeLabelText();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void onSelectChargeTab();
    void updateAwardItemIcon(const Gift& ids, const Gift& amounts);
    void onClickGainAward();
    void onClickClose();

    // Null before onUIReady and again after onClosed.
    Ref<Tabbar> dailyChargeTab;
    // One entry a toggle, null where the toggle has no marker.
    std::vector<Ref<Node>> imgRedPoints;
    // Pooled cells, held from onUIReady until onClosed releases them.
    std::vector<Ref<ItemRender>> dailyAwardItems;
};

}  // namespace jade
