/*
 * Shows the two prays side by side and sends the one the player clicks. Both sides run through
 * updateSide, which takes its widgets and counts as a Side and redraws yield, remaining prays,
 * price and buttons. A click goes to onClickPray, which stores kind, yield text and price in
 * members; confirmAction and ShowReceiveMessage read those later, so they must be set before the
 * message box opens. Free prays, paid prays and paid prays awaiting confirmation leave by three
 * different paths.
 */
#include "meta/welfare/pray_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "meta/welfare/pray_logic.h"
#include "meta/welfare/pray_strings.h"
#include "meta/welfare/pray_utils.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "world/hero/player_info.h"

namespace jade {

JADE_FIELDS(PrayPanelFields, "PrayPanel");

namespace {

constexpr uint32_t HUNDRED_MILLION = 100'000'000;
constexpr int YIELD_DECIMALS = 2;
/// From this VIP level on, no higher level brings more prays.
constexpr uint32_t TOP_VIP_LEVEL = 12;
// Hex colours without a leading sign, since they are put straight between the brackets of the
// label's colour markup, as in "[ff3838]0/5[-]".
constexpr auto USED_UP_COLOR = "ff3838", LEFT_COLOR = "6BFF1B";

std::string yieldText(int type) {
    const uint64_t yield = PrayLogic::instance->GetPrayByLevel(type);
    return StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(yield), HUNDRED_MILLION, YIELD_DECIMALS);
}

// Kinds count from 1 and the array from 0, so kind 2 reads element 1. Kind 0, the panel's value
// before any click, makes at() throw; callers must rule it out first.
std::string kindName(int type) {
    return PrayStrings::STRING_PRAY_NAME.at(type - 1);
}

}  // namespace

/// The widgets of one side, and where its counts come from.
struct PrayPanel::Side {
    int type;
    // A function rather than a row, so the privilege row is looked up anew at each refresh and one
    // that was missing earlier can turn up.
    Ref<Row> (*prays)();
    int used;
    // References into the panel's fields: a Side is built as a temporary for one updateSide call
    // and must not be kept beyond it.
    Label& txtRes;
    Label& txtTimes;
    Label& txtFree;
    Label& txtConsumeMoney;
    Sprite& imgMoney;
    Sprite& imgRedNotice;
    Button& btnPray;
    Button& btnPrayDisabled;
};

void PrayPanel::init() {
    disposesOnClose = true;
}

void PrayPanel::onUIReady() {
    fields->btnPrayLeft->onClick.connect(this, [this] { onClickPray(PrayLogic::PRAY_TYPE_MONEY); });
    fields->btnPrayRight->onClick.connect(this, [this] { onClickPray(PrayLogic::PRAY_TYPE_EXP); });
    fields->btnPrayDisabledLeft->onClick.connect(this, &PrayPanel::onClickGrayBtn);
    fields->btnPrayDisabledRight->onClick.connect(this, &PrayPanel::onClickGrayBtn);
}

void PrayPanel::onOpened() {
    showTexture(*fields->leftBg, formatText(TEXTURE_ROOT_PATH, "qf_tupian1"));
    showTexture(*fields->RightBg, formatText(TEXTURE_ROOT_PATH, "qf_tupian2"));
    showTexture(*fields->bigBg, formatText(TEXTURE_ROOT_PATH, "qf_dabg"));
    updatePrayPanel();
}

void PrayPanel::updatePrayPanel() {
    updateLeftPanel();
    updateRightPanel();
}

void PrayPanel::updateLeftPanel() {
    PrayPanelFields& f = *fields;
    // Side is filled by position, and its four labels share one type, as do its two sprites and
    // its two buttons. Swapping two of them still compiles but writes to the wrong widget, so keep
    // the order of the struct.
    updateSide({PrayLogic::PRAY_TYPE_MONEY, &PrayUtils::GetMoneyPrayNumber, PrayLogic::instance->MoneyTimes(),
                *f.txtMoneyRes, *f.txtMoneyTimes, *f.txtFreeLeft, *f.txtConsumeMoneyLeft, *f.imgMoneyLeft,
                *f.imgRedNoticeLeft, *f.btnPrayLeft, *f.btnPrayDisabledLeft});
}

void PrayPanel::updateRightPanel() {
    PrayPanelFields& f = *fields;
    updateSide({PrayLogic::PRAY_TYPE_EXP, &PrayUtils::GetExpPrayNumber, PrayLogic::instance->ExpTimes(), *f.txtExpRes,
                *f.txtExpTimes, *f.txtFreeRight, *f.txtConsumeMoneyRight, *f.imgMoneyRight, *f.imgRedNoticeRight,
                *f.btnPrayRight, *f.btnPrayDisabledRight});
}

// Redraws one side in steps that can stop early: the yield is written first, so it shows even
// while the privilege row is missing, and the rest then keeps its previous state.
void PrayPanel::updateSide(const Side& side) {
    side.txtRes.setText(yieldText(side.type) + kindName(side.type));
    const Ref<Row> row = side.prays();
    if (!row) return;
    const int total = MyJson::GetInt(row, PrayUtils::vipColumn(GameMain::playerInfo->vipLevel()));
    // A count beyond the day's total is no state that the side can show.
    if (total < side.used) return;
    // With a total of 5 and 2 used the label reads "3/5" in the left colour; with 5 used it reads
    // "0/5" in the used-up colour. A total of 0 with none used also counts as used up.
    const bool usedUp = side.used == total;
    side.txtTimes.setText(usedUp ? formatText("[{0}]{1}[-]", USED_UP_COLOR, "0/" + toText(total))
                                 : formatText("[{0}]{1}/{2}[-]", LEFT_COLOR, total - side.used, total));
    // The price alone chooses between the free label with its red notice and the money icon with
    // its number. At 0 the number is not rewritten, because its label is hidden.
    const int price = PrayLogic::instance->priceOf(side.type);
    side.txtFree.node()->setActive(price == 0);
    side.imgRedNotice.node()->setActive(price == 0);
    side.imgMoney.node()->setActive(price > 0);
    side.txtConsumeMoney.node()->setActive(price > 0);
    if (price > 0) side.txtConsumeMoney.setText(toText(price));
    // Both buttons are set from the same flag, so exactly one of the pair is active.
    side.btnPray.node()->setActive(!usedUp);
    side.btnPrayDisabled.node()->setActive(usedUp);
}

void PrayPanel::onClickPray(int kind) {
    // The box's callback brings back only the reminder choice, so kind, yield and price are kept
    // here for confirmAction. They also keep what was offered at the click, even if the price
    // changes meanwhile.
    type = kind;
    prayRes = yieldText(kind);
    spendMoney = PrayLogic::instance->priceOf(kind);
    // A free pray passes this test, since no unsigned balance is below 0.
    if (GameMain::playerInfo->GetIdealItemCountBy(PlayerInfo::ATTRIB_EMONEY) < static_cast<uint64_t>(spendMoney)) {
        EmoneyShortageDialog::Instance()->Open();
        return;
    }
    if (spendMoney == 0) return PrayLogic::instance->QueryPray(kind);
    if (!isNeedShowMsgBox) return PrayLogic::instance->SendPrayQuery(kind, prayRes, spendMoney);
    MessageBox::instance()->Show(formatText(PrayStrings::STRING_TO_BUY_NOTICE, spendMoney, prayRes + kindName(kind)),
                                 {this, &PrayPanel::confirmAction});
}

// The box hands back whether it should appear again; false makes later paid prays skip it for as
// long as this panel lives.
void PrayPanel::confirmAction(bool isShow) {
    isNeedShowMsgBox = isShow;
    PrayLogic::instance->SendPrayQuery(type, prayRes, spendMoney);
}

void PrayPanel::onClickGrayBtn() {
    // At level 12 or above more VIP cannot help, so the text says to come back tomorrow; at 11 or
    // below it says the VIP level is too low.
    const bool isTop = GameMain::playerInfo->vipLevel() >= TOP_VIP_LEVEL;
    MessageLogic::ShowErrorMessage(isTop ? PrayStrings::STRING_BY_ERR_NOTICE : PrayStrings::STRING_BY_VIP_NOTICE);
}

void PrayPanel::ShowReceiveMessage() {
    // Nothing was asked for while type is still 0, and kindName would throw on it.
    if (type != PrayLogic::PRAY_TYPE_MONEY && type != PrayLogic::PRAY_TYPE_EXP) return;
    MessageLogic::ShowUserInfoMessage(
        formatText(PrayStrings::STRING_GET_RESOURCCE, spendMoney, prayRes + kindName(type)));
}

}  // namespace jade
