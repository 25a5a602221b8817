/*
 * Keeps the list of mails in step with the server. The request methods only send a message; when
 * the matching event arrives, its handler finds the mail by id, edits it and calls announceChange,
 * which updates the unread hint and then fires listChanged. Mails are shared objects, so a holder
 * such as the panel sees the edit without a new lookup. An event for an id that is not in the list
 * is ignored.
 */
#include "social/mail/email_logic.h"

#include "core/constants/game_fun_id.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_logic.h"
#include "social/mail/email_dialog.h"
#include "social/mail/email_info.h"
#include "social/mail/msg_email.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

/// How long the server keeps a mail that has nothing more to give.
constexpr uint32_t KEPT_SECONDS = 3 * 24 * 60 * 60;

// The new deleteTime is worked out here, so the row can show it at once: read at second 1000, a
// mail lasts until 1000 + 259200 = 260200. One with attachments keeps its old value until
// onAwarded clears the flag and comes here again.
void markRead(EmailInfo& mail) {
    mail.readed = EmailInfo::READ;
    if (!mail.isHaveAttach)
        mail.deleteTime = static_cast<uint32_t>(GameMain::timerMgr->serverTime() / 1000) + KEPT_SECONDS;
}

// Takes the list by value, so the erasing happens in a copy and the mailbox keeps its mails.
EmailLogic::Mails those(EmailLogic::Mails mails, bool (*wanted)(const EmailInfo&)) {
    std::erase_if(mails, [&](const Ref<EmailInfo>& mail) { return !wanted(*mail); });
    return mails;
}

}  // namespace

void EmailLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgEmail>();
    evtMgr->listen(EmailEvent::EVT_EMAIL_ACCEPT, this, &EmailLogic::onAccepted);
    evtMgr->listen(EmailEvent::EVT_EMAIL_READED, this, &EmailLogic::onRead);
    evtMgr->listen(EmailEvent::EVT_EMAIL_DELETE, this, &EmailLogic::onDeleted);
    evtMgr->listen(EmailEvent::EVT_EMAIL_AWARD, this, &EmailLogic::onAwarded);
    DialogUtils::Register<EmailDialog>(GameFunID::SOCIALITY_BASE);
}

void EmailLogic::initLogin() {
    hintInfo_ = HintMiniLogic::Instance->RegisterHint(GameFunID::SOCIALITY_BASE);
    hintInfo_->ignoreViewLev = true;
    QueryEmail();
}

void EmailLogic::initReConnect() {
    emailInfos_.clear();
    // Announced while empty, so that the hint and an open panel drop the old mails before the
    // answer comes.
    announceChange();
    QueryEmail();
}

void EmailLogic::onRelogin() {
    emailInfos_.clear();
    hintInfo_ = nullptr;
}

void EmailLogic::QueryEmail() {
    MsgEmail::sendEmailAction(MsgEmail::MAILACT_QUERY);
}

void EmailLogic::ReadEmail(uint64_t id) {
    MsgEmail::sendEmailAction(MsgEmail::MAILACT_READ, id);
}

void EmailLogic::DeleteEmail(uint64_t id) {
    MsgEmail::sendEmailAction(MsgEmail::MAILACT_DELETE, id);
}

void EmailLogic::AwardEmailPrize(uint64_t id) {
    MsgEmail::sendEmailAction(MsgEmail::MAILACT_AWARD_ACCESS, id);
}

bool EmailLogic::awardEmailPrizeandCheck(uint64_t id) {
    const Ref<EmailInfo> mail = find(id);
    if (!mail || !hasRoomFor(*mail)) return false;
    AwardEmailPrize(id);
    return true;
}

bool EmailLogic::hasRoomFor(const EmailInfo& mail) {
    return ItemLogic::instance->CheckPackageCount(static_cast<int>(mail.knownItems().size()), true,
                                                  ItemLogic::TIPS_ALWAYS);
}

EmailLogic::Mails EmailLogic::EmailInfosUnReaded() const {
    return those(emailInfos_, [](const EmailInfo& mail) { return mail.readed == EmailInfo::UNREAD; });
}

EmailLogic::Mails EmailLogic::EmailInfosReaded() const {
    return those(emailInfos_, [](const EmailInfo& mail) { return mail.readed == EmailInfo::READ; });
}

EmailLogic::Mails EmailLogic::EmailInfosUnget() const {
    return those(emailInfos_, [](const EmailInfo& mail) { return mail.isHaveAttach; });
}

void EmailLogic::sortEmail() {
    const auto rank = [](const Ref<EmailInfo>& mail) {
        // Tuples compare from the left, and sorting by > puts true before false and later before
        // earlier. An unread mail thus precedes a read one however old it is. The digits of
        // sendTime run from year to minute, so the larger number is the later time.
        return std::tuple(mail->readed == EmailInfo::UNREAD, mail->isHaveAttach, mail->sendTime);
    };
    std::stable_sort(emailInfos_.begin(), emailInfos_.end(),
                     [&](const Ref<EmailInfo>& a, const Ref<EmailInfo>& b) { return rank(a) > rank(b); });
}

Ref<EmailInfo> EmailLogic::find(uint64_t id) const {
    const auto found = std::find_if(emailInfos_.begin(), emailInfos_.end(),
                                    [id](const Ref<EmailInfo>& mail) { return mail->id == id; });
    return found == emailInfos_.end() ? nullptr : *found;
}

void EmailLogic::onAccepted(const Ref<EmailInfo>& mail) {
    // A mail that arrives again is dropped and the object already held is kept, since the panel
    // may have it selected.
    if (find(mail->id)) return;
    emailInfos_.push_back(mail);
    sortEmail();
    announceChange();
}

void EmailLogic::onRead(uint64_t id) {
    const Ref<EmailInfo> mail = find(id);
    if (!mail) return;
    markRead(*mail);
    announceChange();
}

void EmailLogic::onDeleted(uint64_t id) {
    const Ref<EmailInfo> mail = find(id);
    if (!mail) return;
    // The mark is for those who still hold the mail after it leaves the list: the panel hides the
    // details of a selected mail when it sees DELETED.
    mail->readed = EmailInfo::DELETED;
    std::erase(emailInfos_, mail);
    sortEmail();
    announceChange();
}

void EmailLogic::onAwarded(uint64_t id) {
    const Ref<EmailInfo> mail = find(id);
    if (!mail) return;
    // The flag has to fall before markRead, which starts the remaining days only for a mail
    // without attachments.
    mail->isHaveAttach = false;
    markRead(*mail);
    announceChange();
    awarded(mail);
}

void EmailLogic::announceChange() {
    if (hintInfo_) hintInfo_->setCount(static_cast<int>(EmailInfosUnReaded().size()));
    listChanged();
}

}  // namespace jade
