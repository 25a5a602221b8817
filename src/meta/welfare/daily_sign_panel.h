#pragma once

#include "core/lua/lua_hook.h"
#include "core/time/date_time.h"
#include "hud/previews/preview_model.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/table.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

class SpriteAnimation;
class Tabbar;

struct DailySignPanelFields : Fields {
    Field<Table> calendarTable{this, "calendarTable"};
    Field<Node> signItem{this, "signItem"};
    Field<Node> receiveItem{this, "receiveItem"};
    Field<Button> btnSign{this, "btnSign"};
    Field<Button> btnReceive{this, "btnReceive"};
    Field<Node> underPanel{this, "underPanel"};
    Field<Label> txtSign{this, "txtSign"};
    Field<Label> txtMonth{this, "txtMonth"};
    Field<Label> txtSignCount{this, "txtSignCount"};
    Field<Node> imgAlreadyReceive{this, "imgAlreadyReceive"};
    Field<Node> modelPos{this, "modelPos"};
    Field<Node> oriDailySignRender{this, "Panel/signPanel/oriDailySignRender"};
};

/// One cell of the sign-in calendar.
class DailySignRender final : public Object {
public:
    static constexpr int SIGNED = 2, LATER = 1, OPEN = 0;

    DailySignRender(const Ref<Node>& cell, int index);

    int index() const { return index_; }
    /// The day of its month that it shows; −1 before the first refresh.
    int position = -1;
    /// 1 for a day of the month shown, 0 for one of the months around it.
    int monthStatus = 0;
    bool isToday = false;
    int signStatus = OPEN;

    void UpdateRenderStatus();
    void setCalendarNums();

private:
    Ref<Node> imgSelectBg_, imgDefaultBg_, imgSelectMark_, addSign_, todaySign_;
    Ref<Label> txtNumber_;
    int index_;
};

/// The sign-in tab of the welfare hall: this month's calendar, the chosen day's reward and its sign button, and the
/// six awards for the signs of the month.
class DailySignPanel final : public PanelOf<DailySignPanelFields> {
public:
    static constexpr int CELLS = 42;

    /// Draws a reply of the sign-in logic.
    void UpdatePanelInfo(int nextIndex, int start, int end, const DateTime& monthNow, uint32_t signDaysInfo,
                         int dateOfMonth, int signTimes);

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;
    void onDisposed() override;

    void onClickSign();
    void onClickReceive();
    void onClickConfirmCard(bool isSelect);
    void onClickConfirmVip(bool isSelect);
    void onSelectTabCalendar(const Ref<Toggle>& toggle);
    void onSelectTabUnder(const Ref<Toggle>& toggle);
    void updateSignTimesAndMonth(int times);
    void updateBtnSignStatus(int index);
    void updateSignAward(int day);
    void updateReceiveAward(int index);
    void updateBtnReceiveStatus(int index);
    void updateReceiveNotice();
    void goToVipCard();
    void openVipDialog();
    void showModel();

    std::vector<Ref<DailySignRender>> renderList;
    std::vector<Ref<Toggle>> toggleCalendar;
    std::vector<Ref<Toggle>> toggleList;
    Ref<Tabbar> tabCalendar, tabUnder;
    ItemSlots signItemRender;
    ItemSlots receiveItemList;
    int signTimes = 0;
    /// The calendar cell that was today when the panel last drew: a reply for another day moves the choice to it.
    int shownTodayIndex = -1;
    bool isNeedShowMsgBoxCard = true;
    bool isNeedShowMsgBoxVip = true;
    int awardItemId = 0;
    Ref<SpriteAnimation> signBtnEffect;
    PreviewModel awardModel;
    LuaHook luaOnClickSign;
};

}  // namespace jade
