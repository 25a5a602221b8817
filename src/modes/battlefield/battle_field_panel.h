#pragma once

#include <map>
#include <vector>

#include "modes/bosses/boss_pages.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

class BattleFieldBossList;
class ChallengeBossDialog;
class ChallengeBossSelectRender;
class ItemRender;

/// The ticket slot with "held/needed": a ticket is needed only once the free entries are used.
class BattleFieldExpendItemRender final : public Object {
public:
    Ref<Node> transform;
    Ref<Label> txtExpendCount;
    Ref<ItemRender> itemRender;

    void InitFields(const Ref<Node>& rootTransform);
    /// Takes a pooled slot, showing the ticket.
    void SetItemRender();
    void UpdateExpendCount(uint32_t countLeft);
    /// Gives the pooled slot back.
    void Release();
};

struct BattleFieldPanelFields : Fields {
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<Grid> grid{this, "scrollView/grid"};
    Field<Node> selectedBossRenderObj{this, "scrollView/selectedBossRenderObj"};
    Field<Node> expendItem{this, "rightPanel/bg/expendItem"};
    Field<Node> dropItems{this, "rightPanel/bg/dropItems"};
    Field<Toggle> togRefreshNotice{this, "togRefreshNotice"};
    Field<Button> btnRecord{this, "btnRecord"};
    Field<Button> btnChallenge{this, "rightPanel/bg/btnChallenge"};
    Field<Label> txtBossName{this, "rightPanel/bg/txtBossName"};
    Field<Label> txtTicketCount{this, "rightPanel/bg/txtTicketCount"};
    Field<Node> btnCheckVIP{this, "rightPanel/bg/btnCheckVIP"};
    Ref<BattleFieldExpendItemRender> expendItemRender;
};
JADE_FIELDS(BattleFieldPanelFields, "BattleFieldPanel");

/// The battlefield tab of the boss dialog: its bosses with their countdowns, the chosen one's model and drops, the
/// follow of its refresh, the free entries and tickets, and the ways in and to its killers.
class BattleFieldPanel final : public BossTabOf<BattleFieldPanelFields> {
public:
    static constexpr int MONTH_CARD_FUNID = 71200;
    static constexpr int MONTH_CARD_PAGE = 2;
    /// Cells that fit in the view.
    static constexpr int VISIBLE_CELLS = 6;
    static constexpr float ITEM_HEIGHT = 156;

    void RefreshTicketCount(int32_t bossFreeTicket);
    void RefrshBossRenders();
    void RefreshBossTimes();

    void OnBossSelectRenderClick(int index);
    void ScrollTo(int index);
    int32_t selectedMonsterType() const { return mMonsterType; }
    const std::map<int, Ref<ChallengeBossSelectRender>>& bossCells() const { return bossCells_.cells(); }
    void onClickFreeTicket() { onCheckVIP4(); }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    static Ref<ChallengeBossDialog> mChallengeBossDialog();
    void Refresh();
    void initBossSelectRenders();
    int getIdxByMonsterType() const;
    void refreshBossNotice();
    void onRefreshTimeStateChanged(const Ref<Toggle>& toggle);
    void refreshDropItems(int32_t monsterType);
    void redrawCells(bool timesOnly);
    void onClickChallenge();
    void onClickRecord();
    void onCheckVIP4();

    ItemSlots itemRenders;
    Ref<BattleFieldBossList> bossInfo;
    BossCellList bossCells_;
    int32_t mMonsterType = -1;
    bool isNeedShowMsgBox = true;
    float _scrollViewInitStartPosY = 0;
    uint32_t expendCount = 0;
    Ref<Node> btnFreeTicketLeft;
    Ref<Label> txtFreeTicketLeft;
};

}  // namespace jade
