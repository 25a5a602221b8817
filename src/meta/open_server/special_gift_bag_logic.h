#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "assets/data/db_helper.h"
#include "core/logic/logic_base.h"

namespace jade {

/// The gift bags of the open-server week as game data: a block of five rows of client_zr_base_openactivity a bag,
/// its head (the days on sale) and its four gifts.
namespace SpecialGiftBagUtils {

/// The block of each day slot, from day 1; the eighth is no day's.
inline constexpr std::array GIFT_TYPE_PRIORITY{3800, 3900, 4000, 4100, 4200, 4300, 4400, 4800};
inline constexpr auto SQL_GIFT_BLOCK = "select * from client_zr_base_openactivity where id between ? and ? order by id";

/// The block of day slot `day` (1 to 8); empty for 0 or without rows.
RowList GetGiftDayInfos(int day);
RowList GetGiftIdInfos(int id);

}  // namespace SpecialGiftBagUtils

/// Today's discounted gift bags of a new server's first week: four gifts a bag, each bought once with ingots.
class SpecialGiftBagLogic final : public LogicBase {
public:
    static constexpr int64_t dayTimeMs = 86400000;
    static constexpr int activityDays = 7;
    static constexpr int GIFTS_A_BAG = 4;
    /// The bags asked for after login, by the server's activity number.
    static constexpr std::array ACTIVITY_ID{38, 39, 40, 41, 42, 43, 44, 48, 50};

    static inline Handle<SpecialGiftBagLogic> instance;

    /// Server activity -> bought mask, bit k - 1 for gift k. Made anew at each login.
    std::map<int, int> giftMaskDic;
    /// Whether the dialog has shown today's k-th bag since login.
    std::array<bool, activityDays> specialGiftIsOpen{};

    /// 1 to 7; 0 until the server has said when it opened.
    int OpenServerDays() const;
    const std::map<int, int>& GiftMaskDic() const { return giftMaskDic; }
    bool IsSpecialGiftOpen(int position) const;
    void SetSpecialGiftOpen(int position, bool seen);

    void QueryAllInfo();
    void QueryOpeningInfo(int activityId);
    /// Buys gift `index` (1 to 4) of the bag that starts at `type`.
    void QueryReceiveOpeningReward(int type, int index);
    void OnQueryInfo(const std::string& text);

    bool CheckCanBuy(int type, int index) const;
    /// Whether the bag has a gift left for sale; a bag without a reply has none.
    bool CheckHaveBuy(int type) const;
    /// The first gift not bought, from 0; the last when all are.
    int GetCurrentIndex(int type) const;
    /// The blocks of the bags on sale today, in day-slot order.
    std::vector<int> GetTodayGift() const;
    /// Whether the bag that starts at `type` sells at this moment, also when the day has turned since the list.
    bool IsOnSaleNow(int type) const;

private:
    void init() override;
    void LoginOK() override;
    void MidNight() override;

    const int* maskOf(int type) const;
};

}  // namespace jade
