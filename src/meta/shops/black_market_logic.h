#pragma once

#include <array>

#include "assets/data/db_helper.h"
#include "core/logic/logic_base.h"
#include "core/time/date_time.h"
#include "core/time/timer_mgr.h"

namespace jade {

class Button;

/// The black market: goods, prices and stock that the server draws anew four times a day. It keeps the goods last
/// listed, asks again after each refresh hour, counts down to the next, and lights the mall's reminders while a
/// refresh has gone unseen.
class BlackMarketLogic final : public LogicBase {
public:
    /// The hours of the day at which the goods change.
    static constexpr std::array TIME_POINT{0, 12, 18, 21};
    static constexpr int QUERY_ITEM_INFO = 1, QUERY_BUY_ITEM = 2;
    /// Goods 7 and 8 are for VIP levels 1 and 3 and up.
    static constexpr int VIP_SLOT_1 = 7, VIP_SLOT_2 = 8, VIP_SLOT_1_LEVEL = 1, VIP_SLOT_2_LEVEL = 3;
    /// The books of the god weapons' talent skills.
    static constexpr std::array<int, 8> specialItemsID{95020460, 95020460, 95000803, 95000804,
                                                       95000805, 95000806, 95000807, 95000808};

    static inline Handle<BlackMarketLogic> instance;

    /// One row per good, in the server's order: "id" (the item type), "count", "status" (0 sold out), "type" (1 bound
    /// ingots, else ingots), "price" and "discount" (in tenths; 10 or more is none).
    const RowList& BlackMarketInfo() const { return blackMarketInfo_; }
    /// Milliseconds to the next refresh, and five more for the server to have drawn.
    double NextTimeNum() const { return nextTimeNum_; }
    void setNextTimeNum(double value) { nextTimeNum_ = value; }
    /// A refresh that the player has not looked at.
    bool IsNeedNotice() const { return isNeedNotice_; }
    void setIsNeedNotice(bool value) { isNeedNotice_ = value; }
    /// The refresh moments of today, or of the day they were moved to.
    const std::vector<DateTime>& refreshTimes() const { return time_; }

    void OnBlackMarketInfo(const std::string& info);
    void QueryItemInfo();
    void QueryBuyItem(int position, int itemId);
    /// Buys one lot of the good at `position`, from 1, when the hero can pay and has room; the button waits for the
    /// next list.
    void BuyItem(int position, int itemId, int price, int type, const Ref<Button>& button);
    void onConfirmMessageBox5(bool confirmed);
    void UpdateIconNotice();
    bool needWaring() const;
    double checkNextRefreshTime();

private:
    void init() override;
    void LoginOK() override;
    void initReConnect() override { QueryItemInfo(); }
    void onRelogin() override;
    void UpdateTime(TimerTask& task);
    void askAgain();

    RowList blackMarketInfo_;
    std::vector<DateTime> time_;
    int timeChange_ = 0;
    double nextTimeNum_ = 0;
    bool isNeedNotice_ = true;
    Timer refreshItemTimer_;
    int selectedPos_ = 0, selectItemID_ = 0;
    Handle<Button> selectBtn_;
};

}  // namespace jade
