/*
 * Binds the panel's layout nodes and declares the panel that works on them. The panel holds a
 * selected level and step, counted from 1, and a strip page, counted from 0; paging and opening
 * change these and then repaint from the god-travel logic. Pages are kept by level and may be null
 * for a short time after the panel is set up, as all but the most needed are built by a timer. The
 * On... methods for new data only repaint, so the logic must hold the new figures before they are
 * called.
 */
#pragma once

#include <array>
#include <map>

#include "core/lua/lua_hook.h"
#include "core/time/timer_mgr.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class DuplicateBoxRender;
class DuplicateTStarRender;
class GodTravelActivePanel;
class ProfileImageNumRender;
class SigleUIAnimation;

// Each field is tied to a node by its path from the panel's root, so renaming or moving a node in
// the layout means changing its path here as well.
struct GodTravelPanelFields : Fields {
    Field<TextureWidget> texBG{this, "texBG"};
    Field<Node> dialogHeaderPart{this, "dialogHeaderPart"};
    Field<Button> btnBack{this, "dialogHeaderPart/btnBack"};
    Field<Button> btnClose{this, "dialogHeaderPart/btnClose"};
    Field<Button> btnQuestion{this, "dialogHeaderPart/btnQuestion"};
    // Despite its name this is the button to the previous page, as its node and its click handler
    // show.
    Field<Button> btnPro{this, "frontPanel/leftPanel/PreNextPanel/btnPre"};
    Field<Button> btnNext{this, "frontPanel/leftPanel/PreNextPanel/btnNext"};
    Field<ScrollView> scrollView{this, "frontPanel/leftPanel/scrollView"};
    Field<Grid> gridSC{this, "frontPanel/leftPanel/scrollView/gridSC"};
    // The pattern for the pages: it is cloned once for each open level and itself stays hidden.
    // Its width is taken as the width of a page.
    Field<Widget> activePart{this, "frontPanel/leftPanel/scrollView/gridSC/activePart"};
    // The single locked page. It is not cloned, and is put last in the grid again whenever pages
    // are added.
    Field<Node> notActivePart{this, "frontPanel/leftPanel/scrollView/gridSC/notActivePart"};
    Field<TextureWidget> texNotActivePartLock{this, "frontPanel/leftPanel/scrollView/gridSC/notActivePart/texLock"};
    Field<Node> awardBoxPart{this, "awardBoxPart"};
    Field<Node> boxPanel{this, "awardBoxPart/boxPanel"};
    Field<ProgressBar> starProgress{this, "awardBoxPart/starProgress"};
    Field<Label> txtTotalStar{this, "awardBoxPart/txtTotalStar"};
    Field<Node> rightPanelPart{this, "rightPanelPart"};
    Field<Node> rightActivePart{this, "rightPanelPart/rightActivePart"};
    Field<Label> txtStepTitle{this, "rightPanelPart/rightActivePart/txtStepTitle"};
    Field<Node> threeStar{this, "rightPanelPart/rightActivePart/threeStar"};
    Field<Label> txtFightPower{this, "rightPanelPart/rightActivePart/txtFightPower"};
    Field<Node> objFightPower{this, "rightPanelPart/rightActivePart/objFightPower"};
    Field<Label> txtPassDesc{this, "rightPanelPart/rightActivePart/txtPassDesc"};
    Field<Node> awardItems{this, "rightPanelPart/rightActivePart/awardItems"};
    Field<Label> txtPassCount{this, "rightPanelPart/rightActivePart/txtPassCount"};
    Field<Label> txtTotalCount{this, "rightPanelPart/rightActivePart/txtTotalCount"};
    Field<Node> btnAdd{this, "rightPanelPart/rightActivePart/btnAdd"};
    Field<Button> btnChallenge{this, "rightPanelPart/rightActivePart/btnChallenge"};
    // Shares its node with btnChallenge: one field gives the click, the other the picture. The
    // sweep button below is bound twice in the same way.
    Field<Sprite> imgBtnChallenge{this, "rightPanelPart/rightActivePart/btnChallenge"};
    Field<Button> btnSweep{this, "rightPanelPart/rightActivePart/btnSweep"};
    Field<Sprite> imgBtnSweep{this, "rightPanelPart/rightActivePart/btnSweep"};
    Field<Node> goBtnGraySweep{this, "rightPanelPart/rightActivePart/goBtnGraySweep"};
    Field<Node> rightNotActivePart{this, "rightPanelPart/rightNotActivePart"};
    Field<Label> txtNeedPassLevel{this, "rightPanelPart/rightNotActivePart/txtNeedPassLevel"};
    Field<Label> txtNeedPlayerLevel{this, "rightPanelPart/rightNotActivePart/txtNeedPlayerLevel"};
};
JADE_FIELDS(GodTravelPanelFields, "GodTravelPanel");

/// The map of god travel in the challenge hall: a strip with a page for each open level and a locked page for the
/// next, the four star boxes of the level shown, and the selected step's details with challenge, sweep and the
/// purchase of a challenge. All that it shows is the god-travel logic's.
class GodTravelPanel final : public PanelOf<GodTravelPanelFields> {
public:
    // How long the pages that are not needed at once wait to be built; until then the strip and
    // the previous button are disabled.
    static constexpr int DELAY_BUILD = 400;
    static constexpr int DELAY_SELECT_EFFECT = 100;
    static constexpr int DELAY_SHOW_OTHER_PART = 100;
    static constexpr int REWARD_SLOTS = 4;
    static constexpr float REWARD_PITCH = 124;
    static constexpr float REWARD_SCALE = 0.8f;
    /// Less than this of the strip's way is no move at all.
    static constexpr float STILL = 0.01f;
    static constexpr auto SPRITE_NORMAL = "btn_01";
    static constexpr auto SPRITE_GRAY = "btn_gray";

    // Counted from 1, so normally _curPage + 1. When no level is open yet, locateSCPosition(-1)
    // makes it 0, and page() then returns null.
    int mSelectLevel = 1;
    // Counted from 1 within the level. It comes from the opening data or from setSelectStep.
    int mSelectStep = 1;
    int curPage() const { return _curPage; }
    bool isNeedShowMsgBox = true;

    void UpdateGodTravelPanel();
    void refreshBoxs();
    void refreshRightActivePanel();
    // New progress can change the pages, boxes and details alike, so everything is redrawn; an
    // opened box redraws only the box row, and a finished sweep only the selected step's details.
    void OnGodTravelInfo() { UpdateGodTravelPanel(); }
    void OnOpenBoxInfo() { refreshBoxs(); }
    void OnSweepFinished() { refreshRightActivePanel(); }
    static bool IsLevelOpen(int level);
    void RefreshLeftTime(int leftTime);
    void isActiveBtnSweep(bool active);
    static float getStarProgressValue(int total);

    void onGodManIconClick(int step);
    void onBossStepClick(int level);
    void onGodManIconEnterClick(bool flag);
    void onCanOpenBoxClick(int index, int virtualID);
    void onBtnPreClick();
    void onBtnNextClick();
    void onBtnFightClick();
    void onBtnSweepClick();
    void onBtnAddClick();
    void onScrollEnd();
    /// The built page of a level, or null.
    GodTravelActivePanel* page(int level) const;
    // Also counts the levels whose page is still waiting to be built.
    size_t pageCount() const { return _DictActivePanels.size(); }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void Close() override;
    void onDisposed() override;

    int maxPage() const;
    void initGodTraActivePanels();
    Ref<GodTravelActivePanel> buildPage(const Ref<Node>& clone, int level);
    void onDelayTimer();
    void addNewActivePart(int addCount);
    void initBoxs();
    void requestItemRenders();
    void locateSCPosition(int level);
    void setSelectStep();
    void refreshLeftPanel();
    void refreshPreNext();
    void refreshRightPanel();
    void refreshRightNotActivePanel();
    void hideNotInPanelModel();
    void onDynaChangeModelPos();
    void playMoveIns(bool header);
    // Takes a page counted from 0, not a level, and does not check it: the caller keeps it within
    // 0 and maxPage().
    void turnTo(int page);
    void onDialogCloseAll();
    void buy();

    // Level to its page, with a key for each level put on the strip. A null value means that the
    // clone still waits in _DictTemp, so loops over the map must skip nulls.
    std::map<int, Ref<GodTravelActivePanel>> _DictActivePanels;
    // Clones already lying on the strip whose page is not built yet; onDelayTimer uses them up and
    // empties the map.
    std::map<int, Ref<Node>> _DictTemp;
    // Must have room for BOX_MAXCOUNT boxes, as initBoxs and refreshBoxs index it up to that
    // count.
    std::array<Ref<DuplicateBoxRender>, 4> boxRenders;
    Ref<DuplicateTStarRender> mTStarRender;
    ItemSlots _ListAwardItem;
    Ref<ProfileImageNumRender> mFightPowerRender;
    // Made in onUIReady, while the parts still stand at their laid-out places, and null again
    // after onDisposed.
    Ref<SigleUIAnimation> dialogHeaderAnim, awardBoxPartAnim, rightPanelPartAnim;
    Ref<Node> btnNextRedPoint, btnPreRedPoint;
    int mScrollCellWidth = 0;
    // The strip's value after the panel last positioned it. onScrollEnd compares against it to
    // tell a real drag from a stop that the panel caused itself.
    float _lastSCValueX = 0;
    // Counted from 0 up to maxPage(), where the last page may be the locked one.
    int _curPage = 0;
    // True until the first scroll that moves the strip has ended; that one keeps the selected
    // step, later ones choose it anew.
    bool isFirstOpen = true;
    // The callbacks of this timer and the two below use the panel's pages and animations, so
    // onDisposed clears all three.
    Timer _delayTimer;
    Timer updatePosTimer;
    Timer delayShowOtherPartTimer;
    LuaHook luaRefreshRightActivePart{"GodTravelDialog.RefreshRightActivePart"};
    LuaHook refreshBubbleTips{"GodTravelDialog.refreshBubbleTips"};
};

}  // namespace jade
