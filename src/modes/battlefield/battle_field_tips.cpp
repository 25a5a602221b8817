/*
 * Runs two pop-ups of the battlefield: the question put before an entry, and the list of a boss's
 * killers. The question shows the free entries and tickets, reports through a callback whether to
 * ask again, and on confirmation closes itself and the boss dialog before it requests the entry.
 * The killer list binds a fixed set of rows once its nodes are ready and fills them from the
 * logic's killer list at each opening or refresh.
 */
#include "modes/battlefield/battle_field_tips.h"

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "items/logic/item_logic.h"
#include "modes/battlefield/battle_field_const.h"
#include "modes/battlefield/battle_field_logic.h"
#include "modes/battlefield/battle_field_panel.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

using BattleFieldStrings::BATTLE_FIELD_STRINGS;

constexpr auto FREE_TICKET_COUNT = "Panel/content/txtFreeTicketCount";
constexpr auto EXPEND_ITEM = "Panel/content/expendItem";
constexpr auto KILLER_ROWS = "Panel/content/playerInfo";
constexpr auto KILL_RECORD_CLOSE = "Panel/title/btnClose";
constexpr auto EMPTY_ROW_TIME = "00:00:00";

BattleFieldLogic* battleField() {
    return BattleFieldLogic::instance.get();
}

// Closes the boss dialog only if it exists and is open, so it can be called whatever the dialog's
// state.
void closeBossDialog() {
    const Ref<DialogBase> dialog = UIMgr::GetDialog(GameFunID::CHALLENGE_BOSS_BASE);
    if (dialog && dialog->isOpened) DialogUtils::CloseDialog(dialog, true);
}

}  // namespace

// The ticket notice

void BattleFieldNoticeTips::init() {
    CoreUI::init();
    // It stands over the boss dialog, whose boss would stand over it.
    disposesOnClose = coversModels = true;
}

// The callback is stored before the opening and replaces that of an earlier Show.
void BattleFieldNoticeTips::Show(Callback<void(bool)> callback) {
    noticeCallBack = std::move(callback);
    Open();
}

void BattleFieldNoticeTips::onUIReady() {
    if (GameMain::GameDialogUI) displayObject->setParent(GameMain::GameDialogUI);
    txtFreeTicketCount = displayObject->at<Label>(FREE_TICKET_COUNT);
    fields->btnClose->onClick.connect(this, &BattleFieldNoticeTips::Close);
    fields->btnCancel->onClick.connect(this, &BattleFieldNoticeTips::Close);
    fields->btnConfirm->onClick.connect(this, &BattleFieldNoticeTips::onClickComfirm);
}

void BattleFieldNoticeTips::onOpened() {
    fields->expendItemRender = make<BattleFieldExpendItemRender>();
    fields->expendItemRender->InitFields(displayObject->at(EXPEND_ITEM));
    fields->expendItemRender->SetItemRender();
    updateExpendCount();
    // Without a free entry the text names the price of 1 ticket; with 2 left, text 24 is shown
    // instead and text 23 gets the 2. A missing logic counts as no free entry.
    const int32_t free = battleField() ? battleField()->BossCardFreeTicket() : 0;
    fields->txtTicketCount->setText(free < 1 ? formatText(BATTLE_FIELD_STRINGS[12], 1) : BATTLE_FIELD_STRINGS[24]);
    txtFreeTicketCount->setText(formatText(BATTLE_FIELD_STRINGS[23], free));
}

void BattleFieldNoticeTips::updateExpendCount() {
    const uint32_t held =
        ItemLogic::instance ? ItemLogic::instance->CheckItemCountInPackage(BattleFieldConst::BATTLE_FIELD_TICKET) : 0;
    fields->expendItemRender->UpdateExpendCount(held);
}

void BattleFieldNoticeTips::delaySetPosition() {
    // Offsets the panel by half its size to the left and up: one 600 wide and 400 high is placed
    // at -300, 200.
    setPosition(static_cast<float>(-width / 2), static_cast<float>(height / 2));
}

void BattleFieldNoticeTips::onClickComfirm() {
    // The toggle means "do not ask again", hence the negation: switched on, it reports false.
    const bool askAgain = !fields->togNotice->value();
    // Told before the close, because onDisposed empties the callback.
    if (noticeCallBack) noticeCallBack(askAgain);
    // The close disposes the tip: what follows reads nothing of it.
    Close();
    closeBossDialog();
    if (battleField()) battleField()->QueryBattleField(BattleFieldLogic::QUERY_ENTER);
}

void BattleFieldNoticeTips::Close() {
    if (closing_) return;  // the buttons' handlers end here too
    // Not set back anywhere: an object closes once, which fits a tip that each close disposes.
    closing_ = true;
    // Read before the base close, since the disposal may take the toggle with it.
    const bool askAgain = !fields->togNotice->value();
    CoreUI::Close();
    if (noticeCallBack) noticeCallBack(askAgain);
}

void BattleFieldNoticeTips::onDisposed() {
    noticeCallBack = {};
    // The fields may be missing, and the ticket slot exists only after onOpened, so both are
    // tested before the pooled slot is given back.
    if (fields && fields->expendItemRender) {
        fields->expendItemRender->Release();
        fields->expendItemRender = nullptr;
    }
}

// The kill record

void BattleFieldKillRecordTips::init() {
    // It draws with the boss dialog's atlases.
    if (const Ref<DialogBase> dialog = UIMgr::GetDialog(GameFunID::CHALLENGE_BOSS_BASE)) {
        // Copied before CoreUI::init runs; if the boss dialog is not there, nothing is added.
        for (const auto& [name, atlas] : dialog->atlasDictionary) atlasDictionary[name] = atlas;
    }
    CoreUI::init();
    coversModels = true;
    _ListSingleInfos.clear();
}

void BattleFieldKillRecordTips::onUIReady() {
    PointerListener::of(displayObject->at(KILL_RECORD_CLOSE))->onClick.connect(this, [this] { CoreUI::Close(); });
    const Ref<Node> rows = displayObject->at(KILLER_ROWS);
    // The nodes are numbered from 1 and the rows from 0, so singleInfo1 becomes row 0 and shows
    // the first killer.
    for (int i = 1; i <= SHOW_KILLER_COUNT; ++i) {
        _ListSingleInfos.push_back(
            bindFields<ChallengeBossKillRecordTip_SingleInfo>(rows->at(fmt::format("singleInfo{}", i))));
    }
}

void BattleFieldKillRecordTips::refreshData() {
    // No rows exist until onUIReady has bound them, so an earlier refresh does nothing.
    if (_ListSingleInfos.empty() || !battleField()) return;
    const std::vector<BossKillerInfo>& killers = battleField()->KillerInfo();
    for (size_t k = 0; k < _ListSingleInfos.size(); ++k) {
        // Rows beyond the list are reset and not skipped, or they would keep the killers of
        // another boss. With 2 killers, rows 2 to 4 get the placeholder time, name and power.
        if (k >= killers.size()) {
            _ListSingleInfos[k]->Update(EMPTY_ROW_TIME, ChallengeBossStrings::DEFAULT_KILLER_NAME, "0");
            continue;
        }
        const BossKillerInfo& killer = killers[k];
        // The kill time is a number whose digits run from the year to the seconds; it is parsed as
        // text, and only its time of day is shown.
        const auto moment = static_cast<int64_t>(
            TimeUtils::MillSecondByTimeString(toText(killer.killTime), TimeUtils::FORMAT_YYYYMMDDHHmmSS));
        _ListSingleInfos[k]->Update(TimeUtils::TimestampToString(moment, TimeUtils::FORMAT_HHmmSS), killer.userName,
                                    toText(killer.userFightPower));
    }
}

}  // namespace jade
