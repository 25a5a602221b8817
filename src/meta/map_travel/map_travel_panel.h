/*
 * Declares the map travel page and the two helpers that draw its middle. The page writes plain
 * values into the helpers' public fields and then calls Update, which copies them to the widgets;
 * a change to a field shows only after that call. Slot arrays count from 0, while config columns
 * and widget names count from 1. A slot reports its click to the page through a callback with its
 * index, and the page decides between a hand-in and the tip.
 */
#pragma once

#include <array>
#include <map>

#include "meta/map_travel/map_travel_const.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "world/walk/auto_transfer_button.h"

namespace jade {

class AutoTransferInfo;
class Effect;
class MyTexture;
class ProfileImageNumRender;
class Tabbar;
class Toggle;

// The strings are node paths in the page's layout and must match it. The five slots lie under
// centerProp, the node that also serves as the disc.
struct MapTravelPanelFields : Fields {
    Field<TextureWidget> texLeftBg{this, "texLeftBg"};
    Field<TextureWidget> texRightBg{this, "texRightBg"};
    Field<TextureWidget> texYuanCenter{this, "texYuanCenter"};
    Field<Node> scrollView{this, "listPanel/scrollView"};
    Field<Grid> grid{this, "listPanel/scrollView/grid"};
    Field<Node> centerProp{this, "centerProp"};
    Field<Node> propRender1{this, "centerProp/propRender1"};
    Field<Node> propRender2{this, "centerProp/propRender2"};
    Field<Node> propRender3{this, "centerProp/propRender3"};
    Field<Node> propRender4{this, "centerProp/propRender4"};
    Field<Node> propRender5{this, "centerProp/propRender5"};
    Field<Label> txtAwardPath{this, "txtAwardPath"};
    Field<AutoTransferButton> btnFly{this, "btnFly"};
    Field<Button> btnAllProperty{this, "btnAllProperty"};
    Field<Node> objFightPower{this, "right/fightPower/objFightPower"};
    Field<Label> txtAttrDesc{this, "right/txtAttrDesc"};
    Field<Label> txtNeedLevel{this, "right/txtNeedLevel"};
    Field<Button> btnAuto{this, "right/btnAuto"};
    Field<Node> imgWaring{this, "right/btnAuto/imgWaring"};
    Field<Node> fullActive{this, "right/fullActive"};
};

/// The centre disc: a lit mark for each full slot, a glow when all are full, and the completion bonus.
class MapTravelCenterRender final : public Object {
public:
    // `disc` must hold the numbered marks and pipes for every slot.
    explicit MapTravelCenterRender(const Ref<Node>& disc);

    // Written by the page before Update; element 0 stands for slot 1.
    std::array<bool, MapTravelConst::ITEM_MAXCOUNT> isFullTypes{};
    std::string propName;
    int32_t propValue = 0;

    void Update();

private:
    Ref<Node> displayObject, imgLighting;
    Ref<Label> txtPropName, txtPropValue;
    std::array<Ref<Sprite>, MapTravelConst::ITEM_MAXCOUNT> imgs;
    std::array<Ref<Node>, MapTravelConst::ITEM_MAXCOUNT> goImgFrame;
};

/// One fragment slot: its attribute, the ring of its progress, and a fill that rises under a round mask.
class MapTravelPropRender final : public Object {
public:
    MapTravelPropRender(const Ref<Node>& slot, int index, Callback<void(int)> onClick);

    std::string propName;
    int32_t curProgress = 0;
    // Stands until the first refresh brings the config's maximum.
    int32_t maxProgress = 100;

    const Ref<Node>& node() const { return displayObject; }
    // Also requests the round mask, so a Reset has to follow before the slot is dropped.
    void Update();
    void PlaySubmitEffect();
    /// Lets the held mask go.
    void Reset();

private:
    // Takes over the reference that comes with a loaded mask.
    void onMaskLoaded(const Ref<MyTexture>& texture);

    Ref<Node> displayObject;
    Ref<Label> txtPropName;
    Ref<Node> collectProgress;
    Ref<ProgressBar> pbLeftHalf, pbRightHalf;
    Ref<Label> txtProgress;
    Ref<Panel> panelMask;
    Ref<Node> goImgFrame;
    Callback<void(int)> callBackMTPropRenderClick;
    // The height of the fill, and so the distance it travels from empty to full.
    float _frameHeight = 0;
    int index = 0;
    // At most one reference is held, however often the slot is redrawn.
    Ref<MyTexture> _mtClipTex;
    Handle<Effect> _submitEffect;
};

/// The gem window's map travel tab: the collections on the left, the chosen one's disc and five fragment slots in the
/// middle, with the way to its map, and its attributes and state on the right.
class MapTravelPanel final : public PanelOf<MapTravelPanelFields> {
public:
    // Rows taken as visible when scrolling: index 11 is the first that moves the list.
    static constexpr int MAX_SHOW_COUNT = 11;
    // Has to end in mSplitChar, where the id is cut off again.
    static constexpr const char* mMTBtnTypeName = "btnMapTravelType_";
    static constexpr char mSplitChar = '_';

    int32_t selected() const { return mSelectMapTraType; }
    const std::array<Ref<MapTravelPropRender>, MapTravelConst::ITEM_MAXCOUNT>& slots() const { return mMTPropRenders; }

    void UpdateMapTravelPanel();
    void onSelectBtnType(const Ref<Toggle>& toggle);
    // Both arguments count list rows, not collection ids.
    void DynaScrollToPos(int index, int maxShowCount);

    void onBtnAutoSubmitClick();
    // `index` counts from 0.
    void onMTPropRenderClick(int index);
    void onBtnAllPropertyClick();
    void onTxtAwardPathClick();
    void onBtnFlyClick(bool isTransfer);

private:
    void init() override;
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override;

    void initScrollViewBtns();
    void onSelectChanged();
    void initCenterYuanPan();
    void refreshLeftPanel();
    void refreshCenterPanel(int32_t type);
    void refreshRightPanel(int32_t type);
    void refreshProperty(int32_t type);
    void onResetFightPosition();
    void releaseSlots();

    Ref<Tabbar> mTabBtnType;
    // A collection id. The initial value holds until the first selection, and stays if the list is
    // empty.
    int32_t mSelectMapTraType = 2;
    Ref<MapTravelCenterRender> mMTCenterRender;
    // Null until onUIReady.
    std::array<Ref<MapTravelPropRender>, MapTravelConst::ITEM_MAXCOUNT> mMTPropRenders;
    std::map<int32_t, Ref<Node>> _DictSCBtnNotify;
    // Replaced at each redraw of the middle and shared with the fly button.
    Ref<AutoTransferInfo> _autoTransferInfo;
    // In list order and without the hidden entries, so a position here is also the row to scroll
    // to.
    std::vector<Ref<Toggle>> btnToggles;
    float _cellHeight = 0;
    Ref<ProfileImageNumRender> mFightPower;
    // NO_TIMER while no centring is pending.
    TimerId setpostionTimer = NO_TIMER;
};

}  // namespace jade
