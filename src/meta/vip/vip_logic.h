#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/logic_base.h"

namespace jade {

struct ActionInfo;
class Row;

/// One level of the VIP table: what its reward holds, what it shows as its featured reward, and its privileges.
struct VipPrizeData {
    int32_t vipLevel = 0;
    /// The growth value shown as the target while this level is the next one.
    int32_t vipProgressMax = 0;
    std::vector<int32_t> prizeIdList;
    std::vector<int32_t> prizeAmountList;
    /// A virtual item whose "ridtype" and "rid" name the model of the featured reward.
    int32_t sp_prizeId = 0;
    float sp_prizeScale = 0;
    float sp_prizeHeight = 0;
    std::vector<std::string> desc;
    std::string title;

    static VipPrizeData fromRow(const Ref<Row>& row);
    /// "1001" is one of item 1001, "1001*5" five; anything else adds nothing, nor does an id the row has already.
    void addPrize(std::string_view text);
};

/// The player's VIP rank. The server raises it as ingots are spent and reports level and growth value; the client
/// keeps them with the table of levels and the mask of level rewards taken, and feeds the head panel.
///
/// This level drives the VIP dialog and the head panel. Privileges are looked up by the hero's VIP status
/// (`PlayerInfo::vipLevel`), which the server reports separately; the two are not merged.
class VipLogic final : public LogicBase {
public:
    static inline Handle<VipLogic> instance;

    static constexpr auto SQL_VIP = "select * from client_vipprize";
    /// The number of rows of the VIP table; 0 until it is loaded.
    static inline int32_t VIP_LEVEL_MAX = 0;
    static inline int32_t VIP_LEVEL_MIN = 1;

    int32_t VipLevel() const { return vipLevel_; }
    int32_t VipProgress() const { return vipProgress_; }
    /// The entry at L - 1 is level L. Empty from a relogin until the next login loads the table.
    const std::vector<VipPrizeData>& VipPrizeList() const;
    /// The row of a level, or null outside the table.
    const VipPrizeData* prizeOf(int32_t vipLevel) const;
    bool isVipActive() const { return isVipActive_; }

    /// True while the table is not loaded.
    static bool IsCurrentVipLevelMax();
    bool hasGainVipReward(int32_t vipLevel) const;
    /// Some level of the range, clamped to the table, is reached and its reward not taken.
    bool hasRewardInLevels(int32_t minLv, int32_t maxLv) const;

    void QueryVipInfo();
    void QueryVipRewardsStatus();
    /// The server decides: nothing is checked here, and the mask changes only with its next report.
    void QueryGainVipReward(int32_t index);

    void OnVipInfo(const ActionInfo& info);
    void onQueryVipRewardsStatus(int64_t nVipRewardsStatus);

private:
    void init() override;
    void MidNight() override;
    void onRelogin() override;
    void initLogin() override;
    void LoginOK() override;
    /// A reward taken or a level reached while the line was down is known only by asking again.
    void initReConnect() override {
        QueryVipInfo();
        QueryVipRewardsStatus();
    }
    void OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) override;

    void loadVipTable();
    void onVipAction(const ActionInfo& info);
    void setRoleInfoPanelRedPoint();
    void onDistributeChangeOpenAll(const std::optional<int>& funID);

    std::optional<std::vector<VipPrizeData>> vipPrizeList_;
    int32_t vipLevel_ = 0;
    int32_t vipProgress_ = 0;
    int64_t _vipRewardsStatus = 0;
    bool isVipActive_ = false;
};

}  // namespace jade
