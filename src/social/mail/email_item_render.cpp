/*
 * Fills one row of the mail list with the title, the remaining life and the icons for the mail's
 * state. A mail with attachments shows the "kept" text whatever its deleteTime.
 */
#include "social/mail/email_item_render.h"

#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/timer_mgr.h"
#include "social/mail/email_info.h"
#include "social/mail/email_strings.h"

namespace jade {
namespace {

constexpr float SECONDS_A_DAY = 24 * 60 * 60;

std::string lifeText(const EmailInfo& mail) {
    if (mail.isHaveAttach) return EmailStrings::KEPT;
    const auto secondsLeft = static_cast<float>(mail.deleteTime - GameMain::timerMgr->serverTime() / 1000);
    // Rounding up counts a started day as whole: 90000 seconds left show as 2 days, while 86400 or
    // fewer give the last-day text.
    const float days = std::ceil(secondsLeft / SECONDS_A_DAY);
    return days > 1 ? formatText(EmailStrings::DAYS_LEFT, days) : EmailStrings::LAST_DAY;
}

}  // namespace

void EmailItemRender::SetData(const EmailInfo& mail, bool selected) {
    txtTitle->setText(mail.title);
    txtDescTime->setText(lifeText(mail));
    unopenIcon->setActive(mail.readed == EmailInfo::UNREAD);
    openIcon->setActive(mail.readed != EmailInfo::UNREAD);
    attachIcon->setActive(mail.isHaveAttach);
    selectImg->setActive(selected);
}

}  // namespace jade
