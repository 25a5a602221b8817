/*
 * Shows the mail list and the selected mail, and can take all attachments one mail after another
 * on a timer. listChanged refreshes the rows, and awarded selects the mail just emptied so that
 * its details follow. Everything passes through select, which stores the choice, redraws the list,
 * reports an unread mail as read and fills the text and the slots. For taking all, currentIdx_
 * walks the mailbox: takeCurrent requests one mail, then selectNextEmailwhichHasAnnex finds the
 * next and sets the timer again.
 */
#include "social/mail/email_panel.h"

#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "items/model/item_info.h"
#include "social/mail/email_info.h"
#include "social/mail/email_item_render.h"
#include "social/mail/email_logic.h"
#include "social/mail/email_strings.h"
#include "social/messages/message_logic.h"
#include "social/messages/message_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr size_t EMAIL_ITEM_RENDER_COUNT = 5;
constexpr Vec2 PAGE_POSITION{180, 0};
constexpr float ROW_PITCH = 161;
constexpr size_t FEWEST_ROWS_THAT_SCROLL = 5;
constexpr float SLOT_PITCH = 155, SLOT_Y = 3, SLOT_SCALE = 0.98f;
constexpr int FIRST_TAKE_DELAY_MS = 100;

const EmailLogic::Mails& mails() {
    return EmailLogic::instance->EmailInfos();
}

/// Tells the player when not.
bool canAfford(const EmailInfo& mail) {
    // Holding exactly the sum is enough: for a mail that needs 50, a hero with 50 passes and one
    // with 49 gets the message.
    if (int64_t{GameMain::playerInfo->emoney()} >= mail.needEMoney) return true;
    MessageLogic::ShowErrorMessage(formatText(EmailStrings::TOO_FEW_INGOTS, mail.needEMoney));
    return false;
}

std::vector<RenderData> attachmentsOf(const EmailInfo& mail) {
    std::vector<RenderData> shown;
    for (const EmailInfo::Attachment& attached : mail.knownItems()) {
        const Ref<ItemInfo> item = ItemInfo::FromTypeID(static_cast<int>(attached.itemID));
        item->amount = attached.itemCount;
        // One bit of the mail's flag decides for all its items, whatever the other bits are: flag
        // 3 binds them, flag 2 does not.
        item->flag = mail.flag & EmailInfo::EMAIL_FLAG ? ItemInfo::ITEMFLAG_BIND : ItemInfo::ITEMFLAG_NO_BIND;
        item->resolveOther(attached.addProperty);
        shown.push_back({.id = item->itemTypeId(), .info = item, .isOnlyTips = true});
    }
    for (const EmailInfo::Attachment& money : mail.currencies()) {
        shown.push_back({.id = static_cast<int>(money.itemID), .amount = money.itemCount, .isOnlyTips = true});
    }
    // Items were added first, so the cut falls on currencies before items: four items and three
    // currencies leave four items and one currency. This limits the display only, as the request
    // to take names just the mail.
    shown.resize(std::min(shown.size(), EMAIL_ITEM_RENDER_COUNT));
    return shown;
}

}  // namespace

void EmailPanel::onUIReady() {
    fields->btnOperateEmail->onClick.connect(this, &EmailPanel::onOperateEmail);
    fields->btnAutoDelete->onClick.connect(this, &EmailPanel::onAutoDelete);
    fields->btnAutoGain->onClick.connect(this, &EmailPanel::onAutoGain);
}

void EmailPanel::onOpened() {
    EmailLogic::instance->listChanged.connect(whileOpen(&EmailPanel::UpdateEmailPanel));
    EmailLogic::instance->awarded.connect(whileOpen(&EmailPanel::select));
    // Replies to reading and taking do not sort, so rows keep their places while the player works.
    // Opening the page restores the order, and this has to happen before the first mail is
    // selected.
    EmailLogic::instance->sortEmail();
    select(mails().empty() ? nullptr : mails().front());
    fields->emailScrollView->node()->setLocalPosition({fields->emailScrollView->home(), 0});
}

void EmailPanel::delaySetPosition() {
    setPosition(PAGE_POSITION.x, PAGE_POSITION.y);
}

void EmailPanel::UpdateEmailPanel() {
    const Ref<Node> list = fields->emailScrollView->node();
    // Rows are added but not removed; spare ones are hidden below and used again later. The offset
    // is computed before the clone joins the list and raises the count: with three rows present,
    // the fourth goes 3 * 161 = 483 below the template.
    while (list->children().size() < mails().size()) {
        const Vec3 below(0, -ROW_PITCH * static_cast<float>(list->childCount()), 0);
        const Ref<Node> row = fields->emailRender->clone(list);
        row->setLocalPosition(fields->emailRender->localPosition() + below);
        AddUISprites(row);
    }
    for (size_t i = 0; i < list->children().size(); ++i) {
        list->children()[i]->setActive(i < mails().size());
        if (i >= mails().size()) continue;
        const Ref<EmailInfo> mail = mails()[i];
        const Ref<EmailItemRender> row = bindFields<EmailItemRender>(list->children()[i]);
        row->SetData(*mail, mail == selectedEmailInfo_);
        // The handler is set anew at each refresh because a row may now stand for another mail. It
        // captures the mail and not the index, so it stays right when the list is reordered.
        row->btnClick->onClick.set(this, [this, mail] { select(mail); });
    }

    const bool scrolls = mails().size() >= FEWEST_ROWS_THAT_SCROLL;
    // A list that has become too short to scroll would otherwise keep its last offset with
    // scrolling switched off.
    if (!scrolls) list->setLocalPosition({fields->emailScrollView->home(), 0});
    fields->emailScrollView->setEnabled(scrolls);
    fields->emailScrollView->InvalidateBounds();
    // Rows deleted at the end of a scrolled list would leave the window over the room they took.
    if (scrolls && !fields->emailScrollView->isDragging()) fields->emailScrollView->restrictWithinBounds(true);
    fields->noEmail->setActive(mails().empty());
    fields->details->setActive(selectedEmailInfo_ && selectedEmailInfo_->readed != EmailInfo::DELETED);
}

void EmailPanel::select(const Ref<EmailInfo>& mail) {
    selectedEmailInfo_ = mail;
    // Comes before the null test, so that clearing the selection also removes the highlight and
    // hides the details.
    UpdateEmailPanel();
    if (!mail) return;
    // The row's icon does not change here but when the reply arrives and listChanged refreshes the
    // rows.
    if (mail->readed == EmailInfo::UNREAD) EmailLogic::instance->ReadEmail(mail->id);
    showDetails(*mail);
    setItemPrize(*mail);
}

void EmailPanel::showDetails(const EmailInfo& mail) {
    fields->txtTitle->setText(MessageUtils::FormatString(mail.title));
    fields->txtContent->setText(MessageUtils::FormatString(mail.content));
    fields->contentScrollView->ResetPosition();
    fields->txtFrom->setText(mail.sendName);
    const std::vector<std::string> sent = split(TimeUtils::TimeToString(mail.sendTime, "yyMMddHHmm"), ' ');
    fields->txtData->setText(sent.front());
    fields->txtTime->setText(sent.back());
    fields->txtOperateEmail->setText(mail.isHaveAttach ? EmailStrings::TAKE : EmailStrings::DELETE);
}

void EmailPanel::setItemPrize(const EmailInfo& mail) {
    itemsRender_.show(fields->emailRendersContainer, attachmentsOf(mail), SLOT_SCALE);
    for (size_t i = 0; i < EMAIL_ITEM_RENDER_COUNT; ++i) {
        const bool filled = i < itemsRender_.size();
        if (filled) itemsRender_.at(i)->SetPosition(SLOT_PITCH * static_cast<float>(i), SLOT_Y);
        // Taking clears isHaveAttach but leaves the items and amounts in the mail, so a mail
        // already emptied still shows what it held, with the mask over each filled slot.
        fields->emailAttachMask.at(i)->setActive(filled && !mail.isHaveAttach);
    }
    fields->attachIcon->setActive(itemsRender_.size() > 0);
}

void EmailPanel::onOperateEmail() {
    const Ref<EmailInfo> mail = selectedEmailInfo_;
    if (!mail->isHaveAttach) {
        EmailLogic::instance->DeleteEmail(mail->id);
        // The details go at once, while the row stays until the server confirms the deletion.
        select(nullptr);
    } else if (EmailLogic::hasRoomFor(*mail) && canAfford(*mail)) {
        // Nothing is redrawn here: the button's text and the masks change when awarded selects the
        // mail again.
        EmailLogic::instance->AwardEmailPrize(mail->id);
    }
}

void EmailPanel::onAutoDelete() {
    // The loop runs over a copy, so it does not depend on the mailbox staying as it is. Unread
    // mails are not in it, and those with attachments are passed over.
    for (const Ref<EmailInfo>& mail : EmailLogic::instance->EmailInfosReaded()) {
        if (!mail->isHaveAttach) EmailLogic::instance->DeleteEmail(mail->id);
    }
    select(nullptr);
}

void EmailPanel::onAutoGain() {
    // A second press during a run stops it.
    if (isAutoGaining_) return stopTakingAll();
    isAutoGaining_ = true;
    currentIdx_ = 0;
    autoGainTimer_.setTimeout({this, &EmailPanel::takeCurrent}, FIRST_TAKE_DELAY_MS);
}

void EmailPanel::takeCurrent() {
    if (currentIdx_ >= mails().size()) return;
    const Ref<EmailInfo> mail = mails()[currentIdx_];
    if (!canAfford(*mail)) return;
    // Without attachments nothing is sent and the walk goes on. A bag without room ends the run,
    // and hasRoomFor has then told the player why.
    if (mail->isHaveAttach && !EmailLogic::instance->awardEmailPrizeandCheck(mail->id)) return stopTakingAll();
    selectNextEmailwhichHasAnnex();
}

void EmailPanel::selectNextEmailwhichHasAnnex() {
    // The increment comes first, since the mail at currentIdx_ has been dealt with; takeCurrent
    // itself handles index 0. Mails passed on the way are selected too, and so reported as read.
    while (++currentIdx_ < mails().size()) {
        const Ref<EmailInfo> mail = mails()[currentIdx_];
        select(mail);
        // itemsRender_ describes this mail only because select has just filled it, so the test has
        // to follow that call. A mail with nothing to show in the slots is skipped.
        if (mail->isHaveAttach && itemsRender_.size() > 0) {
            return autoGainTimer_.setTimeout({this, &EmailPanel::takeCurrent}, 1);
        }
    }
    stopTakingAll();
}

void EmailPanel::stopTakingAll() {
    isAutoGaining_ = false;
    // Cancels the take still waiting on the timer; requests already sent are answered as usual.
    autoGainTimer_.clear();
}

}  // namespace jade
