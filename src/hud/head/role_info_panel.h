/*
 * Declares the hero's corner panel and the theme widgets it binds. The private hooks follow the
 * panel's life: onUIReady prepares the widgets, onOpened fills them and onClosed lets the portrait
 * go. The public refreshes redraw one part each, so a caller can pick just the one whose data
 * changed, while refreshAll runs them all.
 */
#pragma once

#include "assets/textures/texture_slot.h"
#include "hud/panels/hud_panel.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

// These types are only held or passed through Ref here, so declarations are enough and their
// headers stay in the source file.
class BuffIconContainer;
class RoleInfoLinePopList;
class RollNumberPanel;
class StatusCellInfo;

struct RoleInfoPanelFields : Fields {
    Field<Widget> mapPart{this, "mapPart"};
    Field<Label> txtMapLocation{this, "txtMapLocation"};
    Field<Node> goLinePopList{this, "goLinePopList"};

    Field<Widget> infoPart{this, "infoPart"};
    Field<Node> btnHeadIcon{this, "btnHeadIcon"};
    Field<TextureWidget> headIcon{this, "headIcon"};
    Field<Label> txtLevel{this, "txtLevel"};
    Field<Node> goRollNums{this, "rollNums"};
    Field<ProgressBar> pbLife{this, "pbLife"};
    Field<Label> txtLifeValue{this, "txtLifeValue"};
    // The theme may leave this one out; SetVipButton checks for it.
    OptionalField<Node> vipObj{this, "vipObj"};
    Field<Node> btnVip{this, "btnVip"};
    Field<Label> txtVip{this, "txtVip"};
    Field<Node> vipRedPoint{this, "btnVip/redPoint"};
    Field<Node> goBuffContainer{this, "goBuffContainer"};
    // Binds buffIcon1 to buffIcon6.
    FieldList<Node> buffIcons{this, "buffIcon{}", 1, 6};

    Field<Widget> btnPKModelPart{this, "btnPKModelPart"};
    Field<Node> btnPKModel{this, "btnPKModel"};
    Field<Label> txtPKModel{this, "txtPKModel"};
};
JADE_FIELDS(RoleInfoPanelFields, "RoleInfoPanel");

/// The top-left corner: where the hero is, its portrait, level, life and fight power, its PK mode and its buffs.
class RoleInfoPanel final : public HudPanel<RoleInfoPanelFields> {
public:
    void refreshAll();
    void RefreshMapLocation();
    void RefreshLine();
    void RefreshPKModel();
    void RefreshLevel();
    void RefreshVip();
    void RefreshHeadPic();
    void RefreshLife();
    void RefreshFightPower();
    void UpdateBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell);
    void DeleteBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell);

    void setVIPRedPoint(bool isShow);
    void SetVipButton(bool isActive);

    /// Forgets the character.
    void Reset();

    static std::string formatCostStr(int64_t cost);
    /// The first VIP level of the band that shares a portrait frame with this one.
    static int GetVipHeadPicIndex(int vipLevel);

private:
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { placeAt(Pivot::TopLeft); }
    // The next opening loads the portrait again, since onOpened runs RefreshHeadPic through
    // refreshAll.
    void onClosed() override { headTexture_.clear(); }

    static void onBtnPKModelClick();
    void onOpenDebug();
    static void onBtnMapClick();
    static void onBtnVipClick();
    static void onOpenAttributePanelClick();

    // This and the next two are made in onUIReady and are null before it.
    Ref<RollNumberPanel> rollNumPanel_;
    Ref<RoleInfoLinePopList> linePopList_;
    Ref<BuffIconContainer> buffs_;
    TextureSlot headTexture_;
    /// The map whose name shows.
    int64_t mapID_ = 0;
    // Taps on the PK button so far; zeroed when the overlay switches or the timer fires.
    int clickIconCount_ = 0;
    Timer clickTimer_;
};

}  // namespace jade
