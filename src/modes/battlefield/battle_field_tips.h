#pragma once

#include <vector>

#include "modes/bosses/challenge_boss_tips.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

class BattleFieldExpendItemRender;

struct BattleFieldNoticeTipsFields : Fields {
    Field<Label> txtEnterCount{this, "Panel/content/txtEnterCount"};
    Field<Label> txtTicketCount{this, "Panel/content/txtTicketCount"};
    Field<Button> btnClose{this, "Panel/btnClose"};
    Field<Button> btnConfirm{this, "Panel/btnConfirm"};
    Field<Button> btnCancel{this, "Panel/btnCancel"};
    Field<Toggle> togNotice{this, "Panel/togNotice"};
    Ref<BattleFieldExpendItemRender> expendItemRender;
};
JADE_FIELDS(BattleFieldNoticeTipsFields, "BattleFieldNoticeTips");

/// Asks before an entry uses a ticket; its toggle stops the asking until the next login. Every close disposes it.
class BattleFieldNoticeTips final : public PanelOf<BattleFieldNoticeTipsFields>,
                                    public SingleUI<BattleFieldNoticeTips> {
public:
    /// Gets whether to ask again.
    Callback<void(bool)> noticeCallBack;

    void Show(Callback<void(bool)> callback);
    void Close() override;

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onDisposed() override;

    void updateExpendCount();
    void onClickComfirm();

    Ref<Label> txtFreeTicketCount;
    bool closing_ = false;
};

/// The chosen battlefield boss's last five killers, newest first, in the boss hub's kill record.
class BattleFieldKillRecordTips final : public CoreUI, public SingleUI<BattleFieldKillRecordTips> {
public:
    static constexpr int SHOW_KILLER_COUNT = 5;

    void refreshData();
    const std::vector<Ref<ChallengeBossKillRecordTip_SingleInfo>>& rows() const { return _ListSingleInfos; }

private:
    std::string getUIResource() override { return "ChallengeBossKillRecordTip"; }
    void init() override;
    void onUIReady() override;
    void onOpened() override { refreshData(); }

    std::vector<Ref<ChallengeBossKillRecordTip_SingleInfo>> _ListSingleInfos;
};

}  // namespace jade
