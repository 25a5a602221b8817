#pragma once

#include <array>
#include <vector>

#include "core/lua/lua_hook.h"
#include "hud/previews/preview_model.h"
#include "items/slot/item_render.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/tween/ease.h"

namespace jade {

struct LuckyListInfo;
class ItemInfo;
class Tween;
class MyGrid;

struct TurnTableDialogFields : Fields {
    Field<Button> btnLuckDraw{this, "btnLuckDraw"};
    Field<Node> pointer{this, "pointer"};
    Field<TextureWidget> imgTitle{this, "imgTitle"};
    Field<Label> txtLuckyNum{this, "txtLuckyNum"};
    Field<Toggle> toggleTen{this, "toggleTen"};
    Field<Node> awardList{this, "wheel/awardList"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Label> txtWasteItem{this, "txtWasteItem"};
    Field<Label> txtSurplusTime{this, "txtSurplusTime"};
    Field<Node> traAllInfo{this, "traAllInfo"};
    Field<Grid> gridAllInfo{this, "gridAllInfo"};
    Field<Node> itemParent{this, "itemParent"};
    Field<Label> txtGiftNum{this, "txtGiftNum"};
    Field<Label> txtPrize{this, "txtPrize"};
    Field<Button> btnBuyGift{this, "btnBuyGift"};
    Field<Sprite> imgMoneyType{this, "imgMoneyType"};
};

struct TurnTableNormalDialogFields : TurnTableDialogFields {
    Field<Node> tierView{this, "Panel/infoPanel/imgBg/awardBg/scrollView"};
    Field<MyGrid> tierGrid{this, "Panel/infoPanel/imgBg/awardBg/scrollView/grid"};
    Field<Node> tierTemplate{this, "Panel/infoPanel/imgBg/awardBg/scrollView/grid/awardList"};
};

struct TurnTableWithoutViewDialogFields : TurnTableDialogFields {
    Field<Node> traUserInfo{this, "traUserInfo"};
    Field<Grid> gridUserInfo{this, "gridUserInfo"};
    Field<Node> modelPos{this, "modelPos"};
    Field<Node> modelBox{this, "modelBox"};
    Field<Widget> giftBox{this, "giftBox"};
    Field<Widget> allBox{this, "allBox"};
    Field<Node> allView{this, "allView"};
};

class TurnTableDialogBase;

/// One exchange tier of a plain wheel: its rewards, its progress, and its claim button while it waits.
class TurnTableAwardRender final : public Object {
public:
    TurnTableAwardRender(TurnTableDialogBase& dialog, const Ref<Node>& row, int index);
    ~TurnTableAwardRender() override;

    int index() const { return index_; }
    const Ref<Node>& row() const { return row_; }
    /// The rewards, then the state; `tiers` are the wheel's, read once for the whole list.
    void UpdateBtnStatus(const std::vector<struct TurnTableAwardRow>& tiers);

private:
    void onReceive();

    TurnTableDialogBase& dialog_;
    Ref<Node> row_;
    int index_;
    Ref<Button> btnReceive;
    Ref<Label> txtBtnLabel, txtTimes, txtDesc;
    Ref<Node> imgAlreadyReceive, imgBg, btnEffect;
    ItemSlots awardList;
};

/// What the two wheel dialogs share: the prize cells, the spin and its pointer, the cost line, the time left, the
/// everyone's records and the coupon gift bag. One object serves every wheel of its family; `funID` is the one shown.
class TurnTableDialogBase : public DialogBase {
public:
    static constexpr int LUCKY_LINES = 20;

    bool IsTurnNow() const { return isTurnNow; }
    void setIsTurnNow(bool turning) { isTurnNow = turning; }
    int AwardIndex() const { return awardIndex; }
    const std::vector<int>& IndexList() const { return indexList; }

    /// Turns the pointer to the sector that the server drew.
    void TurnItemTo(int type, int sector);
    /// After a reply: with the prize popup first when `showPopup`.
    void UpdateDialog(bool showPopup);
    void CloseTurnTable();
    void Close() override;

protected:
    virtual TurnTableDialogFields* ui() const = 0;
    virtual const char* luaTable() const = 0;
    /// Stop angles by sector, from sector 1.
    virtual std::vector<float> stopAngles() const = 0;
    virtual float endAngle(int type, int sector) const = 0;
    virtual Ease ease() const = 0;
    virtual int prizeCells() const = 0;
    /// The prize shown by cell k.
    virtual int prizeOfCell(int cell) const = 0;
    virtual void buildExtra() {}
    virtual void openExtra() {}
    virtual void refreshExtra() {}
    virtual void disposeExtra() {}

    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onDisposed() override;

    std::vector<Ref<Label>> cloneLines(const Ref<Node>& container, const Ref<Grid>& grid);
    void showLines(const std::vector<Ref<Label>>& lines, const Ref<Grid>& grid, const std::vector<LuckyListInfo>& list,
                   bool own);
    void hideLines(const std::vector<Ref<Label>>& lines);

    std::vector<Ref<Label>> allInfoLabel;
    ItemSlots itemRenderList;
    bool isTurnNow = false;

private:
    friend class TurnTableAwardRender;

    void onStart();
    void onBuyGift();
    void onItemCountChange(const Ref<ItemInfo>& item);
    void showCost();
    void showSurplusTime();
    void spin(bool ten);
    void confirmSpin(bool remind);
    void confirmBuyCoupons(bool remind);
    void confirmGift(bool remind);
    void requestSpin(int type);
    void onTurnDone();
    void onPopupClosed(bool again);
    void endSeries();
    void clearTimer();

    int numType = 0;
    int awardIndex = 0;
    int tweenCount = 0;
    int tweenIndex = 0;
    std::vector<int> indexList;
    /// A spin was paid for and its prize not yet asked for.
    bool awaitingAward = false;
    Ref<Tween> tweener;
    TimerId timerTask = NO_TIMER;
    bool isNeedShowMsgBox = true;
    bool isNeedShowNoticeBox = true;
    bool isNeedShowMsgBoxBuyGift = true;
    LuaHook onUIReadyUpdate, onOpenedUpdate, updateDialog, onCloseUpdate, onDisposeUpdate;
};

/// A wheel without a model: eight prizes, the exchange tiers and everyone's last twenty prizes.
class TurnTableNormalDialog final : public PanelOf<TurnTableNormalDialogFields, TurnTableDialogBase> {
public:
    static constexpr int PRIZE_CELLS = 8, TIER_ROWS = 10;
    static constexpr std::array<float, 8> STOP_ANGLES{0, -46, -92, -136, 180, 136, 92, 46};

    void UpdateLuckyList(const std::vector<LuckyListInfo>& list);

private:
    TurnTableDialogFields* ui() const override { return fields ? &*fields : nullptr; }
    const char* luaTable() const override { return "TurnTableNormalDialog"; }
    std::vector<float> stopAngles() const override { return {STOP_ANGLES.begin(), STOP_ANGLES.end()}; }
    float endAngle(int type, int sector) const override;
    Ease ease() const override;
    int prizeCells() const override { return PRIZE_CELLS; }
    int prizeOfCell(int cell) const override { return cell; }
    void buildExtra() override;
    void openExtra() override;
    void refreshExtra() override;
    void disposeExtra() override;

    std::vector<Ref<TurnTableAwardRender>> renderList;
};

/// A wheel with a model for its first prize, six more prizes, and the hero's and everyone's last twenty prizes.
class TurnTableWithoutViewDialog final : public PanelOf<TurnTableWithoutViewDialogFields, TurnTableDialogBase> {
public:
    static constexpr int PRIZE_CELLS = 6;
    static constexpr std::array<float, 7> STOP_ANGLES{0, -80, -120, -160, -200, -240, -280};

    void UpdateLuckyList(const std::vector<LuckyListInfo>& list, bool own);

private:
    TurnTableDialogFields* ui() const override { return fields ? &*fields : nullptr; }
    const char* luaTable() const override { return "TurnTableWithoutViewDialog"; }
    std::vector<float> stopAngles() const override { return {STOP_ANGLES.begin(), STOP_ANGLES.end()}; }
    float endAngle(int type, int sector) const override;
    Ease ease() const override;
    int prizeCells() const override { return PRIZE_CELLS; }
    int prizeOfCell(int cell) const override { return cell + 1; }
    void buildExtra() override;
    void openExtra() override;
    void disposeExtra() override;
    void delaySetPosition() override { model.place(); }

    void onModelClick();
    void releaseModel();
    void fitAllRecords(bool sellsGift);

    std::vector<Ref<Label>> userInfoLabel;
    PreviewModel model;
    int modelType = 0;
    float recordsStretch = 0;  // how much higher everyone's records reach while no gift bag stands above them
    LuaHook initModel, releaseModelHook;
};

}  // namespace jade
