#pragma once

#include <vector>

#include "core/logic/logic_base.h"

namespace jade {

class EmailInfo;
class HintMiniInfo;

/// The hero's mailbox. The server owns it: a mail changes here only when a reply says so.
class EmailLogic final : public LogicBase {
public:
    using Mails = std::vector<Ref<EmailInfo>>;

    static inline Handle<EmailLogic> instance;

    Signal<> listChanged;
    /// After `listChanged`, when a mail's attachments have been taken.
    Signal<Ref<EmailInfo>> awarded;

    void QueryEmail();
    void ReadEmail(uint64_t id);
    void DeleteEmail(uint64_t id);
    void AwardEmailPrize(uint64_t id);
    /// Asks only when the bag has room, and says whether it did.
    bool awardEmailPrizeandCheck(uint64_t id);
    /// Tells the player when not.
    static bool hasRoomFor(const EmailInfo& mail);

    /// Unread before read, then those with attachments, then the newest. Reading or taking moves no mail; `sortEmail`,
    /// and a mail that comes or goes, do.
    const Mails& EmailInfos() const { return emailInfos_; }
    Mails EmailInfosUnReaded() const;
    Mails EmailInfosReaded() const;
    Mails EmailInfosUnget() const;
    void sortEmail();

private:
    void init() override;
    void initLogin() override;
    /// What the server did to the mailbox while the line was down is known only from its answer: the list starts
    /// again from that.
    void initReConnect() override;
    void onRelogin() override;

    Ref<EmailInfo> find(uint64_t id) const;
    void onAccepted(const Ref<EmailInfo>& mail);
    void onRead(uint64_t id);
    void onDeleted(uint64_t id);
    void onAwarded(uint64_t id);
    void announceChange();

    Mails emailInfos_;
    Ref<HintMiniInfo> hintInfo_;
};

}  // namespace jade
