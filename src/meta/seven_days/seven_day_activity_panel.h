/*
 * Declares a race's page together with the parts it is built from: the bound layout nodes, the
 * reward rows, and the two rank lists with their lines. The page owns the parts and pushes data
 * down to them: the race's type and the top names to the rows, and ready texts and records to the
 * lists. Two calls go the other way: a row sends its claim straight to the logic, and a list's
 * close button asks the opened page to hide the lists.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "hud/previews/preview_model.h"
#include "items/slot/item_render.h"
#include "meta/rankings/rank_info.h"
#include "meta/seven_days/activity_count_down.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

// A forward declaration is enough for the Ref member below; the source that works with the effect
// includes its full header.
class SpriteAnimation;

// Binds each widget by its path in the page's layout, so renaming a node there means changing the
// string here.
struct SevenDayActivityPanelField : Fields {
    Field<TextureWidget> imgTitle{this, "imgTitle"};
    Field<Label> txtRule1{this, "txtRule1"};
    Field<Label> txtRule2{this, "txtRule2"};
    Field<Label> txtRemainingTime{this, "txtRemainingTime"};
    Field<Label> txtMyRank{this, "txtMyRank"};
    Field<Button> btnRankingList{this, "btnRankingList"};
    Field<Label> txtbtnRankingList{this, "btnRankingList/txtbtnRankingList"};
    Field<Node> itemObjFirst{this, "itemObjFirst"};
    Field<Grid> itemGrid{this, "itemGrid"};
    Field<Node> itemTemplate{this, "itemTemplate"};
    Field<Node> modelPoint{this, "modelPoint"};
    Field<Node> fashionDressName{this, "fashionDressName"};
    Field<TextureWidget> textureName{this, "fashionDressName/textureName"};
    // The braces take the numbers 1 to 4, so list position 0 is btnGainWay1. The textures in the
    // next list sit under the same buttons, and one index serves both.
    FieldList<Button> btnGainWays{this, "btnGainWay{}", 1, 4};
    FieldList<TextureWidget> textureGainWays{this, "btnGainWay{}/textureGainWay", 1, 4};
    Field<Node> rankPanel1{this, "rankPanel1"};
    Field<Node> rankPanel2{this, "rankPanel2"};
};

/// One reward of a race: its title, its items, its claim button, and for the first three the player who holds the
/// place.
class SevenDayActivityRender final : public Object {
public:
    // A reward shows at most this many items; further ones in the table are not drawn.
    static constexpr int ITEM_SLOTS = 4;
    // With a step of 111 the four cells stand at x = 0, 111, 222 and 333.
    static constexpr float ITEM_SCALE = 0.758f, ITEM_STEP = 111;
    /// The rows from this position on name nobody.
    static constexpr int FIRST_NAMELESS = 3;

    // The index runs from 0 and is fixed for the row's life; the type may change with each
    // UpdateRenderStatus.
    SevenDayActivityRender(const Ref<Node>& go, int type, int index);

    int index() const { return index_; }
    const std::string& playerName() const { return playerName_; }
    uint64_t playerId() const { return playerId_; }

    void UpdateRenderStatus(int type);
    // Has no effect on a row that names nobody.
    void UpdateRenderName(uint64_t id, const std::string& name);
    void SetNoPlayerName();
    void Dispose();

private:
    void updateTitle(const Ref<Row>& reward);
    void updateReceiveStatus();
    void updateItem(const Ref<Row>& reward);
    void onClickReceive();
    void onClickPlayerName();

    Ref<Node> node_;
    Ref<Label> txtRankTitle_, labelPlayerName_, txtPlayerName_, txtBtnReceive_;
    Ref<Button> btnReceive_;
    Ref<Sprite> btnSprite_;
    Ref<Node> itemList_;
    int index_ = 0;
    // The type of the latest refresh; a claim is sent for this race.
    int type_ = 0;
    ItemSlots itemRenderList_;
    bool isShowPlayerName = true;
    std::string playerName_;
    // Zero stands for no player, and a tap on the name then opens no menu.
    uint64_t playerId_ = 0;
    Ref<SpriteAnimation> gainButtonEffect_;
};

/// A line of a rank list.
class SevenDayActivityRankRender final : public Object {
public:
    SevenDayActivityRankRender(const Ref<Node>& go, int position);
    // Takes finished texts. The rank text also chooses the colour of the whole line, so it must be
    // the bare number.
    void SetData(const std::string& rankOrder, const std::string& name, const std::string& power,
                 const std::string& level);

private:
    Ref<Label> txtRankOrder_, txtName_, txtPower_, txtLevel_;
};

/// The top ten of a race's list. Type 2 also shows each player's stage and stars.
class SevenDayActivityRankPanel final : public Object {
public:
    // This many lines are built once and refilled by each SetData; lines beyond the records show
    // placeholder texts.
    static constexpr int RANK_ITEM_MAX_COUNT = 10;
    static constexpr float SPRING_STRENGTH = 10;

    SevenDayActivityRankPanel(const Ref<Node>& go, int rankPanelType);

    void SetData(const std::vector<RankInfo>& rankList, const std::string& title, const std::string& myRank);
    void ScrollToTop();
    void onScrollEnd();
    void Dispose();

private:
    void onClose();

    Ref<Node> node_;
    Ref<Label> txtTitle_, txtMyRank_;
    Ref<Button> btnClose_;
    Ref<ScrollView> scrollView_;
    int rankPanelType_;
    std::vector<Ref<SevenDayActivityRankRender>> rankItemList;
    // Where the scroll view stood when the list was built, before any scrolling; ScrollToTop
    // brings it back here.
    Vec3 scrollViewInitLocalPos_;
};

/// One race's page of the seven-day dialog: rules, a preview of its prize, the time left, the five rewards, the top
/// three, the hero's place, its rank list and the ways to grow in it.
class SevenDayActivityPanel final : public PanelOf<SevenDayActivityPanelField> {
public:
    static constexpr auto TITLE_BG = "qr_tp";
    // Under the loose textures' folder.
    static constexpr auto TEXTURE_ROOT_PATH = "sevenDayActivity/{0}";
    static constexpr auto ICON_ROOT_PATH = "quvardenbang/{0}";
    static constexpr auto DRESS_NAME_ROOT_PATH = "fashiondress/dressName/{0}";
    static constexpr auto FASHION_NAME = "shengliujinsuiyue";
    // How long name redraws are gathered before they are drawn together.
    static constexpr int DELAY_UPDATE_RANK_RENDER = 400;
    // One row comes from its own node and four from the template; they read table rows 1 to 5.
    static constexpr int ITEM_MAX_COUNT = 5;
    static constexpr int GAIN_WAY_COUNT = 4;
    // Keep this equal to SevenDayActivityRender::FIRST_NAMELESS, since the places given a
    // placeholder are the ones whose rows show a name.
    static constexpr int TOP_PLACES = 3;
    /// Preview kinds of the header's `contentvalue`.
    static constexpr int PREVIEW_EFFECT = 1, PREVIEW_FASHION = 8;

    static Ref<SevenDayActivityPanel> opened();

    // Selects the table rows and the logic's data for the page. Assigning it redraws nothing;
    // UpdateType(int) sets it and refreshes.
    int activityType = 0;

    void UpdateInfo();
    void RefreshAllStatus();
    void UpdateType();
    void UpdateType(int type);
    void OnRankInfo(int rankType, const std::vector<RankInfo>& datas);
    void clearRankInfos();
    void OnClickCloseRankPanel();

    const std::vector<Ref<SevenDayActivityRender>>& rows() const { return renderList; }
    // Keyed by place from 1, whereas rows() counts from 0.
    const std::map<int, RankInfo>& topRecords() const { return rankInfos; }
    int64_t LeftTime() const { return countDown_->left(); }
    const PreviewModel& preview() const { return playerModel; }

private:
    void init() override {
        isNeedAtlas = true;
        // Each tab opens its page anew.
        disposesOnClose = true;
    }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;
    void onDisposed() override;

    void refreshTitleTips();
    void refreshModel();
    void refreshCountDown();
    void refreshRender();
    void refreshMyRank();
    void refreshDownRightIcon();
    void releaseGainWayIcons();
    std::string getMyRankText() const;
    void delayRankChoiceRenders();
    void delayUpdateRankChoiceRenders();
    void onClickRankingList();
    void onClickGainWay(int gainWayIndex);
    Ref<Row> header() const;

    std::vector<Ref<SevenDayActivityRender>> renderList;
    std::map<int, RankInfo> rankInfos;
    // Pending while a name redraw is due, which is how further requests know that they can be
    // dropped.
    Timer delayTimer;
    Ref<ActivityCountDown> countDown_ = make<ActivityCountDown>();
    PreviewModel playerModel;
    Ref<SevenDayActivityRankPanel> rankPane1, rankPane2;
    // Its length decides how many of the way buttons are shown.
    std::vector<std::string> gainWayIconStrs;
};

}  // namespace jade
