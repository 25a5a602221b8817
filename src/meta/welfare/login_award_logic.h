#pragma once

#include "core/logic/logic_base.h"
#include "net/messages/action_info.h"

namespace jade {

/// One reward a login day for the first seven days: the server counts the days and which were claimed, and the
/// login-award icon shows a red point while a day that has come is unclaimed.
class LoginAwardLogic final : public LogicBase {
public:
    static constexpr int LOGINAWARD_QUERY = 1;
    static constexpr int LOGINAWARD_RECEIVE = 2;
    static constexpr int MAXDYAS = 7;

    static inline Handle<LoginAwardLogic> instance;

    int LoginDays() const { return loginDays_; }
    uint32_t stateMask() const { return stateMask_; }

    void QueryLoginAwardData();
    void QueryLoginAwardReceive(int days);
    /// Claims a day when the bag has a free slot.
    void ReceiveAwards(int day);
    void OnLoginAwardInfo(const ActionInfo& info);

    bool GetReceiveAwardStatus(int day) const;
    bool hasAwardDay(int day) const;
    bool hasAward() const;
    bool isOver() const;
    /// The day that the dialog shows first.
    int GetMinAwardDay() const;

private:
    void init() override;
    void LoginOK() override;
    void initReConnect() override { QueryLoginAwardData(); }
    void MidNight() override { QueryLoginAwardData(); }
    void updateIconNotice();

    int loginDays_ = 0;
    uint32_t stateMask_ = 0;
};

}  // namespace jade
