/*
 * Binds a title bar's widgets to the dialog stack, the event bus and the hero's counts. Binding
 * fills the counters and connects the taps; between `Show` and `Hide`, attribute events refill
 * them through `changeLabelValue`. Whether the help button shows is worked out from two stored
 * flags and from the pieces open at that moment. The setters may be called before binding: they
 * keep their flags or type, but a count written directly is then dropped.
 */
#include "ui/framework/dialog_header.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/events/common_event.h"
#include "core/text/string_utils.h"
#include "net/messages/msg_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/hit_area.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {
namespace {

// The hero's attributes, and the same currencies as the guide to resources numbers them.
constexpr int ATTRIB_MONEY2 = 8, ATTRIB_EMONEY = 9, ATTRIB_EMONEY2 = 10;
constexpr int RESOURCE_MONEY2 = 1, RESOURCE_EMONEY2 = 4;

/// The ids above this are those of the main screen and of start-up.
constexpr int LAST_FUN_ID_WITH_HELP = 10000000;

constexpr Vec2 CURRENCY_BOX_CENTER{112, -22}, CURRENCY_BOX_SIZE{260, 43};

std::string shortForm(double count) {
    constexpr uint32_t HUNDRED_MILLION = 100000000;
    return StringsCommonUtils::DigitToReferedMeasurement(count, HUNDRED_MILLION, 1);
}

// Without a hero the label keeps its last text instead of falling to zero.
void showCount(Label& label, int type) {
    if (const auto count = DialogHeader::heroCount(type)) label.setText(shortForm(static_cast<double>(*count)));
}

/// The help of the first open piece that the help table explains; none when it explains none of them.
Ref<Row> helpOfOpenUI() {
    // Open panels come before dialogs in this list, so a panel's help wins over that of the dialog
    // it lies in.
    for (const int funID : UIMgr::openedFunIDs()) {
        if (funID > LAST_FUN_ID_WITH_HELP) continue;
        if (Ref<Row> help = HelpNoticeUtils::GetData(funID)) return help;
    }
    return nullptr;
}

// Looked up at the tap, not at binding, so the text is that of the pieces open by then.
void showHelpOfOpenUI() {
    if (const Ref<Row> help = helpOfOpenUI()) {
        DialogHeader::showHelp(MyJson::GetString(help, "title"), MyJson::GetString(help, "desc"));
    }
}

void leadToResourceGuide(DialogHeader* header, const Ref<Node>& box, int resource) {
    box->getOrAdd<HitArea>()->setBox(CURRENCY_BOX_CENTER, CURRENCY_BOX_SIZE);
    PointerListener::of(box)->onClick.set(
        header, [resource] { GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, resource); });
}

}  // namespace

DialogHeader::DialogHeader(const Ref<DialogBase>& dialog) : dialog_(dialog) {}

void DialogHeader::SetDisplayObject(const Ref<Node>& node) {
    SetViewData(bindFields<DialogHeaderField>(node));
}

void DialogHeader::SetViewData(const Ref<DialogHeaderField>& fields) {
    // Must precede `changeLabelValue`, which returns at once while `fields_` is null.
    fields_ = fields;
    changeLabelValue();
    // Close passes true and ends the stack, while back passes false and reopens the dialog below.
    PointerListener::of(fields->btnClose)->onClick.set(this, [this] { UIMgr::CloseDialog(dialog_, true); });
    PointerListener::of(fields->btnBack)->onClick.set(this, [this] { UIMgr::CloseDialog(dialog_, false); });
    if (fields->btnQuestion) PointerListener::of(fields->btnQuestion)->onClick.set(this, &showHelpOfOpenUI);
    leadToResourceGuide(this, fields->btnCopper, RESOURCE_MONEY2);
    leadToResourceGuide(this, fields->btnEmoney2, RESOURCE_EMONEY2);
}

void DialogHeader::Show() {
    // The old flag comes back from the exchange, so a second `Show` adds no second listener and a
    // `Hide` without a `Show` cancels nothing.
    if (std::exchange(isShow_, true)) return;
    GameMain::evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_CHANGE_FROM_SERVER, this, &DialogHeader::changeLabelValue);
    // Counts may have changed while nothing was listening.
    changeLabelValue();
}

void DialogHeader::Hide() {
    if (!std::exchange(isShow_, false)) return;
    GameMain::evtMgr->cancel(PlayerEvents::PLAYER_ATTRIBUTE_CHANGE_FROM_SERVER, this, &DialogHeader::changeLabelValue);
}

void DialogHeader::Dispose() {
    Hide();
    fields_.reset();
}

void DialogHeader::SetModuleIdealItemType(int type) {
    moduleMoneyType_ = type;
    if (!fields_) return;
    fields_->txtMoney->node()->setActive(type != NO_MODULE_MONEY);
    fields_->iconMoney->node()->setActive(type != NO_MODULE_MONEY);
}

// With a module type set, the next refresh replaces this number with the hero's count.
void DialogHeader::SetModuleIdealItemCount(int64_t count) {
    if (fields_) fields_->txtMoney->setText(shortForm(static_cast<double>(count)));
}

void DialogHeader::SetBtnQuestionActive(bool active) {
    questionWanted_ = active;
    RefreshBtnQuestion();
}

void DialogHeader::KeepOwnHelp() {
    ownHelp_ = true;
    RefreshBtnQuestion();
}

void DialogHeader::RefreshBtnQuestion() {
    // A button that found no help would answer the tap with nothing.
    if (fields_ && fields_->btnQuestion) {
        // Own help skips the table lookup. Wanted, without own help and with no explained piece
        // open, the button hides.
        fields_->btnQuestion->setActive(questionWanted_ && (ownHelp_ || helpOfOpenUI()));
    }
}

void DialogHeader::changeLabelValue() {
    if (!fields_) return;
    showCount(*fields_->txtEmoney, ATTRIB_EMONEY);
    showCount(*fields_->txtEmoney2, ATTRIB_EMONEY2);
    showCount(*fields_->txtMoney2, ATTRIB_MONEY2);
    if (moduleMoneyType_ != NO_MODULE_MONEY) showCount(*fields_->txtMoney, moduleMoneyType_);
}

}  // namespace jade
