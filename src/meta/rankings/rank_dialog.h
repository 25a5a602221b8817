#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/lua/lua_hook.h"
#include "meta/rankings/rank_info.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

class RankDetailPanel;
class RankChoiceRender;
class Tabbar;

struct RankDialogFields : Fields {
    Field<Node> dialogHeader{this, "header"};
    Field<Toggle> togFightPower{this, "togFightPower"};
    Field<Toggle> togEquip{this, "togEquip"};
    Field<Toggle> togGodWeapon{this, "togGodWeapon"};
    Field<Toggle> togPet{this, "togPet"};
    Field<Toggle> togRide{this, "togRide"};
    Field<Toggle> togWing{this, "togWing"};
    Field<Toggle> togHallows{this, "togHallows"};
    Field<Toggle> togFashionDress{this, "togFashionDress"};
    Field<Toggle> togXianmeng{this, "togXianmeng"};
    Field<Toggle> togGem{this, "togGem"};
    Field<Toggle> togExpTreasureCave{this, "togExpTreasureCave"};
    Field<Toggle> togMoneyTreasure{this, "togMoneyTreasure"};
    Field<Node> frontPanel{this, "frontPanel"};
    Field<Label> txtMyRank{this, "txtMyRank"};
    Field<Label> txtMyFightPower{this, "txtMyFightPower"};
    Field<Label> txtMyFightPowerValue{this, "txtMyFightPowerValue"};
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<ScrollView> togScrollView{this, "togScrollView"};
};
JADE_FIELDS(RankDialogFields, "rankDialog");

/// A row of the list: a rank entry, or an empty place of the list.
class RankChoiceRender final : public Object {
public:
    using Handler = Callback<void(const Ref<RankChoiceRender>&, int idx, int rankID, uint64_t playerID)>;

    /// None on an empty row.
    std::optional<RankInfo> rankInfo;
    /// The rank number.
    int idx = 0;
    /// The list's rank id; on an empty row its rank number.
    int rankID = 0;
    /// 0 on an empty row.
    uint64_t playerID = 0;
    /// The selected row: a second tap asks nothing.
    bool isClick = false;

    void InitFields(const Ref<Node>& root);
    void SetData(const RankInfo& info, const Handler& handler, int listID);
    void SetNullData(int ranking, const Handler& handler, int listID);
    void refreshData();
    void updateIcon(int ranking);
    void setHighlight(bool on);
    void OnClickQueryPlayerInfo();
    void onbtnQuery();
    int getRankID() const { return rankID; }
    const Ref<Node>& root() const { return root_; }

private:
    Handler callBack_;
    Ref<Node> root_;
    Ref<Node> firstIcon_;
    Ref<Node> secondIcon_;
    Ref<Node> threeIcon_;
    Ref<Node> flagIcon_;
    Ref<Label> txtRanking_;
    Ref<Node> selectedImg_;
    Ref<Label> txtName_;
    Ref<Label> txtFightPower_;
    Ref<Button> btnQuery_;
};

/// The rank lists, full screen: twelve tabs, the list six rows a page with its medals and empty places, the hero's
/// own rank below, and the detail panel of the tab's kind for the selected row on the right.
class RankDialog final : public DialogOf<RankDialogFields> {
public:
    static constexpr int onePageDataNum = 6;
    static constexpr float pageHeight = 684;
    /// One tab of the tab column.
    static constexpr Vec3 unitPos{0, 110, 0};

    int rankID = -1;
    /// The key under which the list size is asked.
    int choiceType = 0;
    std::vector<RankInfo> rankInfos;
    int totalNums = 0;
    int currentPage = 0;
    int selectedRank = 0;

    int TotalPageNum() const { return totalPageNum_; }
    void setTotalPageNum(int value) {
        if (value >= 0) totalPageNum_ = value;
    }
    /// The last page of a list of n rows.
    static int lastPageOf(int rows) { return rows <= 0 ? 0 : (rows - 1) / onePageDataNum; }

    void UpdateRankData(int type, const std::vector<RankInfo>& data, int totalNum);
    void UpdateMyRank(int64_t type, int64_t rank, int64_t score);
    void OnOtherInfoReceived(int infoType);
    void updtaeMyTreasureCaveRank();
    void turnPageTo(int page);
    int getRankItemCount(int key);
    /// The detail panel that shows a list's selection; null while it is closed or not made.
    Ref<RankDetailPanel> openDetailPanel(int listID) const;

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void reopen() override { onOpened(); }
    void onClosed() override;
    void delaySetPosition() override;

    std::vector<Ref<Toggle>> togglesLeft() const;
    void onSelectTabLeft(const Ref<Toggle>& toggle);
    void resetFirstPage();
    void fillPages();
    void fillPage(const Ref<Node>& page, int p);
    void selectRender(const Ref<RankChoiceRender>& render, int rank);
    void onDragStarted();
    void onDragFinished();
    void springTo(int page, int step);
    void moveContainers(int step);
    void rankChoiceRenderCallBack(const Ref<RankChoiceRender>& render, int idx, int listID, uint64_t playerID);

    Ref<Tabbar> tabLeft_;
    Vec3 togScPos_;
    Vec3 pageHome_;
    std::array<Ref<Node>, 3> pages_;  // top, middle, bottom
    std::map<const Node*, std::vector<Ref<RankChoiceRender>>> renders_;
    Ref<RankChoiceRender> selectedRender_;
    std::map<int, int> rankItemCount_;
    int totalPageNum_ = 0;
    float dragStartPosY_ = 0;
    bool hasResetPosition_ = true;
    LuaHook rankChoiceCallBack_{"rankChoiceCallBack"};
    LuaHook getRankCount_{"getRankCount"};
    LuaHook getChoiceTypeByTab_{"getChoiceTypeByTab"};
};

}  // namespace jade
