#pragma once

#include <set>

#include "core/logic/logic_base.h"
#include "hud/notices/remind_data.h"

namespace jade {

/// The queue of item reminders. It shows one at a time in `RemindItemTips`: the most urgent, and of those the oldest.
class NotifyLogic final : public LogicBase {
public:
    // Only items and equipment go through the queue; images and bosses have tips of their own.
    static constexpr int REMIND_TYPE_ITEM = 0;
    static constexpr int REMIND_TYPE_ITEM_BATCH = 1;
    static constexpr int REMOND_TYPE_TITLE = 2;
    static constexpr int REMIND_TYPE_ONE_CENTENCE = 3;
    static constexpr int REMIND_TYPE_EQUIP = 4;
    static constexpr int REMIND_TYPE_IMAGE = 5;
    static constexpr int REMIND_TYPE_MONSTER = 6;

    static inline Handle<NotifyLogic> instance;

    /// Set by scripts, until a relogin. The first holds back the first-charge and offline-award tips; the second lets
    /// the quest's stage-actor panel show.
    static inline bool IsShowGodBookAwardDialog = false;
    static inline bool IsShowGodTravelRemindTips = false;

    /// Queues a reminder, unless the player has declined it or an equal one stays in its place.
    void showRemind(const Ref<RemindData>& remind);
    /// Shows the next reminder if one is due, and says whether it did.
    bool checkRemindList();

    bool isAlreadyOpen() const;
    /// For the tip: the reminder on screen is over. The next comes with `checkRemindList`.
    void endRemind() { current_.reset(); }

    /// "Do not remind me", for this login.
    void addNotNeedRemindFunId(const RemindData& remind) { declined_.emplace(remind.extID, remind.mainID); }
    void removeNotNeedRemindFunid(const RemindData& remind) { declined_.erase({remind.extID, remind.mainID}); }
    /// True for a reminder that is declined.
    bool isNeedRemindNextFunId(const RemindData& remind) const {
        return declined_.contains({remind.extID, remind.mainID});
    }

private:
    void init() override { instance = this; }
    void onRelogin() override;

    void enqueue(const Ref<RemindData>& remind);
    void showRemindTips(const Ref<RemindData>& remind);

    std::vector<Ref<RemindData>> reminds_;
    Ref<RemindData> current_;
    std::set<std::pair<int, int>> declined_;
};

/// A reminder waits its turn, or a dialog covers it, and meanwhile its item may have been used, worn or dropped.
bool isStaleReminder(const RemindData& remind);

}  // namespace jade
