#pragma once

#include "hud/notices/remind_tip.h"
#include "ui/controls/count_down.h"

namespace jade {

class ItemInfo;
class RemindData;
struct RemindItemTipsFields;

/// Shows the reminders of `NotifyLogic`, one after the other. Some count down and confirm themselves.
class RemindItemTips final : public RemindTip, public SingleUI<RemindItemTips> {
public:
    /// Whether the scripts let the tip open.
    static bool canShow();

    void RefreshData(const Ref<RemindData>& remind);
    /// Dismisses the reminder.
    void OnReloginClose() { onButtonClose(); }

private:
    std::string getUIResource() override { return "remindItemTips"; }
    void onUIReady() override;
    void onOpened() override;
    void onUncovered() override;

    Ref<RemindData> remindData() const;
    void showItem(const Ref<ItemInfo>& item);
    void showButton(const RemindData& remind);
    void onCheckisNeedBox();
    void onBtnConfirm() { finish(true); }
    void onButtonClose() { finish(false); }
    void finish(bool isConfirmed);

    Ref<RemindItemTipsFields> fields_;
    CountDown countDown_;
};

}  // namespace jade
