#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"

namespace jade {

struct ActionInfo;
struct QuvardenbangData;
class MsgQuvardenbang;
class QuvardenbangAttribute;
class QuvardenexpDailyData;

/// The hero's rank of gods: level, realm, step and experience, today's counts of the experience sources, the daily
/// score and its four boxes. The server owns all of it. Most of the screen follows the replies through the script
/// "luaQuvardenbangDialog".
class QuvardenbangLogic final : public LogicBase {
public:
    using DailyDatas = std::vector<Ref<QuvardenexpDailyData>>;

    static constexpr int QUVARDENBANG_JINGJIE_BASE = 10;
    static constexpr int QUVARDENG_JINGJIE_MAX = 10;
    static constexpr int QUVARDENG_CHONGTIAN_MAX = 10;
    static constexpr int QUVARDENGBANG_MAX_LEVEL = 100;
    static constexpr int BOX_COUNT = 4;

    static inline Handle<QuvardenbangLogic> instance;

    /// A new one at each first login; none before the first. The hero's attributes read the current one.
    Ref<QuvardenbangAttribute> quvardengbangAtrribute;
    int quvardenbangLevel = 0;
    int quvardenbangChongtian = 0;
    int quvardenbangJingjie = 0;
    int quvardenbangTotalExp = 0;
    /// The title levels whose reaching sets `isJingjieChanged`.
    std::vector<int> dressJinejie{1, 2, 3, 4, 5};
    int activeValue = 0;
    /// Box k + 1 is taken today.
    std::array<bool, BOX_COUNT> boxAwardStates{};
    std::map<int, Ref<QuvardenexpDailyData>> DictDailyDatas;
    /// A box can be taken.
    bool notifyOne = false;
    /// A level-up is possible.
    bool notifyTwo = false;
    bool isInitLoginComplete = false;
    bool isJingjieChanged = false;
    /// For the scripts.
    int backExp = 0;

    /// In the table's order; the same records as `DictDailyDatas`.
    const DailyDatas& getDailyDatas() const { return dailyDatas_; }
    bool DailyNotify() const { return notifyTwo; }

    void Query();
    void Uplevel();
    void QueryDailyBox();
    /// `index` is the box number, 1 to 4.
    void AwardDailyBox(int index);
    void QueryTodayProgress();
    void QureyYesExp();
    void BackExp();

    // The replies
    void onQuery(const QuvardenbangData& data);
    void onUpLevel(const QuvardenbangData& /*data*/) {}
    void onGetTargetAward(const QuvardenbangData& /*data*/) {}
    void onSkillUp(const QuvardenbangData& data);
    void onExpAdd(const QuvardenbangData& data);
    void onQueryTargetInfo(const QuvardenbangData& /*data*/) {}
    void onUpdateTarget(const QuvardenbangData& /*data*/) {}
    void OnQuvardenbangAction(const QuvardenbangData& data);
    void OnQueryDailyBox(int64_t awardRecord, int64_t activeScore);
    void OnQuvardenbangDailyAction(const ActionInfo& action);

    void updataDailyDatas();
    static int getTitleLevel(int level);
    void checkBoxNotify();
    void checkLevelUpNotify();
    void checkBoxAwardNotify() {}
    void checkQuvardenDailyNotify() {}

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void MidNight() override;
    void onRelogin() override;

    void buildDailyDatas();
    void askAll();
    /// "|"-separated counts: position k is that of source k + 1.
    void onQueryTodayProgress(const std::string& text);

    Ref<MsgQuvardenbang> msgQuvardenbang_;
    DailyDatas dailyDatas_;
    std::map<int, int> dailyActivityRecord_;
    LuaHook luaAction_{"luaQuvardenbangDialog.OnAction"};
    LuaHook luaUpdateActivity_{"luaQuvardenbangDialog.UpdateDailyActivity"};
    LuaHook luaDailyAction_{"luaQuvardenbangDialog.OnDailyAction"};
};

}  // namespace jade
