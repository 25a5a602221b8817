#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/lua/lua_hook.h"
#include "core/ordered_map.h"
#include "engine/base/object.h"

namespace jade {

/// One of the six difficulties of a hall dungeon, from the columns of its hall row with the suffix 0 to 5.
class DuplicateDifficultyData final : public Object {
public:
    DuplicateDifficultyData(int64_t configID, int difficulty, int needLevel, int needTicket, int needAmount,
                            int specialType, std::vector<std::string> items, std::vector<std::string> unLockItems);

    /// Of its step 1.
    int64_t configID() const { return configID_; }
    int difficulty() const { return difficulty_; }
    int needLevel() const { return needLevel_; }
    /// The item that an entry costs, 0 for none.
    int needTicket() const { return needTicket_; }
    int needAmount() const { return needAmount_; }
    int specialType() const { return specialType_; }
    /// Entries of an item id, "*" and an amount: what the dungeon gives, and what clearing its unlock dungeon gives.
    const std::vector<std::string>& items() const { return items_; }
    const std::vector<std::string>& unLockItems() const { return unLockItems_; }

    /// Of the hero's best clearing: 0 to 3.
    int star = 0;
    /// The hero's best clearing time of the unlock dungeon in milliseconds; 0 while not cleared.
    double unLockTime = 0;

private:
    int64_t configID_;
    int difficulty_, needLevel_, needTicket_, needAmount_, specialType_;
    std::vector<std::string> items_, unLockItems_;
};

/// One dungeon of the hall, built from its row of `client_duplicateshall`, with what the server reports of it.
class DuplicateData final : public Object {
public:
    static constexpr auto CONFIG_DIFF_PREFIX = "diff";
    static constexpr auto CONFIG_DIFFNEED_PREFIX = "diffneed";
    static constexpr auto CONFIG_TICKET_PREFIX = "ticket";
    static constexpr auto CONFIG_TICKETAMOUNT_PREFIX = "ticketamount";
    static constexpr auto CONFIG_ITEM_PREFIX = "item";
    static constexpr auto CONFIG_UNLOCKITEM_PREFIX = "unlockingitem";

    explicit DuplicateData(const Ref<Row>& row);

    int duplicateID() const { return duplicateID_; }
    const std::string& duplicateName() const { return duplicateName_; }
    int viewLevel() const { return viewLevel_; }
    int openLevel() const { return openLevel_; }
    /// 0 a daily dungeon, 1 a team dungeon.
    int sort() const { return sort_; }
    /// Entries a day: the table's, and those that the welfare scripts grant on top.
    int enterTimes() const;
    /// The dungeon whose clearing at a difficulty unlocks it here; 0 for none.
    int lockDuplicateID() const { return lockDuplicateID_; }
    double startTime() const { return startTime_; }
    double endTime() const { return endTime_; }

    int usedTimes() const { return usedTimes_; }
    void setUsedTimes(int value) { usedTimes_ = value; }
    bool isActive() const { return isActive_; }
    void setIsActive(bool value) { isActive_ = value; }
    bool canQuickFight() const { return canQuickFight_; }
    void setCanQuickFight(bool value) { canQuickFight_ = value; }

    /// By difficulty number.
    const OrderedMap<int, Ref<DuplicateDifficultyData>>& difficultyDatas() const { return difficultyDatas_; }
    Ref<DuplicateDifficultyData> difficultyData(int difficulty) const;

    /// Both do nothing for a difficulty that the dungeon lacks.
    void SetStarByDifficulty(int difficulty, int star);
    /// Difficulty 1 needs no unlocking: any report for it stores 1.
    void SetUnLockTimeByDifficulty(int difficulty, double unLockTime);
    /// -1 for a difficulty that the dungeon lacks.
    int GetNeedbyDifficulty(int nDifficulty) const;

private:
    int duplicateID_, viewLevel_, openLevel_, sort_, times_, lockDuplicateID_;
    std::string duplicateName_;
    double startTime_ = 0, endTime_ = 0;
    int usedTimes_ = 0;
    bool isActive_ = false;
    bool canQuickFight_ = false;
    OrderedMap<int, Ref<DuplicateDifficultyData>> difficultyDatas_;
    LuaHook luaAddTimes_{"WelfareLogic_GetDailyDuplicateAddTimes"};
};

}  // namespace jade
