#pragma once

#include <vector>

#include "core/time/timer_mgr.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class DivinationPreviewPanel;
class DivinationStoragePanel;
class Effect;
class ItemInfo;
class ItemRender;
class Tabbar;
class Tween;

struct DivinationPanelField : Fields {
    Field<Button> btnOneTimes{this, "btnOneTimes"};
    Field<Button> btnTenTimes{this, "btnTenTimes"};
    Field<Button> btnOneTimesGray{this, "btnOneTimesGray"};
    Field<Button> btnTenTimesGray{this, "btnTenTimesGray"};
    Field<Button> btnPreview{this, "btnPreview"};
    Field<Button> btnStorage{this, "btnStorage"};
    Field<Button> btnShop{this, "btnShop"};
    Field<Label> txtDivinationMoney{this, "txtDivinationMoney"};
    Field<Label> txtDivinationScore{this, "txtDivinationScore"};
    Field<TextureWidget> imgBg{this, "imgBg"};
    Field<Grid> msgBoxContainer{this, "luckyBox/scrollView/msgBoxContainer"};
    Field<Label> msgBoxItemRender{this, "luckyBox/scrollView/msgBoxContainer/msgBoxItemRender"};
    /// The cell that flies with a single prize; its parent holds every flying clone.
    Field<Node> itemTemplate{this, "flyLayer/itemTemplate"};
    Field<Node> effectPoint{this, "effectPoint"};
    Field<Node> effectPoint2{this, "effectPoint2"};
    Field<Node> fullColliderGo{this, "fullColliderGo"};
    Field<Node> itemRenderPos{this, "itemRenderPos"};
    Field<Toggle> togWorld{this, "luckyBox/togWorld"};
    Field<Toggle> togSelf{this, "luckyBox/togSelf"};
};

/// The welfare hall's divination tab: the single and the ten draw, the box count and the score, the draw's effect and
/// its prizes flying to the storage, the lucky box of the world's or the hero's recent draws, and the way to the
/// storage, the preview and the score shop. It keeps no game state of its own.
class DivinationPanel final : public PanelOf<DivinationPanelField> {
public:
    static constexpr const char* TEXTURE_ROOT_PATH = "welfare/{0}";
    static constexpr const char* CENTER_BG = "zb_bg";
    static constexpr int MAX_LACKY_ITEM_COUNT = 20;
    static constexpr Vec3 STORAGE_ICON_POSITION{1400, -880, 0};
    /// The lucky-list tab shown.
    static constexpr int LUCKY_NONE = 0, LUCKY_WORLD = 1, LUCKY_SELF = 2;

    int luckyType = LUCKY_NONE;
    /// Play the effect and wait before the award popup of a ten draw.
    bool isShowAwardItemTip = true;

    void ResetButton();
    void DisableButton();
    void RefreshMoney();
    void RefreshScore();
    /// Newest line on top; a list of the other tab's kind is ignored.
    void RefreshLuckyBox(const std::vector<std::string>& luckyWorldInfos, int type);
    void DivinationPackNotic();
    void onDivinationOne();
    void onDivinationTen();
    void OnDropItem(uint64_t itemid);
    void OnUpdateOrAddItem(const Ref<ItemInfo>& item);
    void onSelectTabbar(const Ref<Toggle>& tab);

    void onClickOneTimes();
    void onClickTenTimes();
    void onClickPreview();
    void onClickStorage();
    void onClickShop();

    /// The lines of the lucky box, top first.
    const std::vector<Ref<Label>>& luckyLines() const { return luckyItemLabels; }
    Ref<DivinationStoragePanel> storagePanel() const;

private:
    void init() override;
    void onUIReady() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override;

    /// Pending: the grey buttons and the input blocker while a draw is under way.
    void showPending(bool pending);
    void initLuckyBox();
    void showOneResult();
    void doneDivination();
    void showAwardTip();
    void onAwardTipClosed(bool showAgain);
    void showTenResult();
    void showFinishTaskEffect();
    void clearEffect();
    /// A copy of `cell` that flies to the storage button and is gone a second after it was made.
    void fly(const Ref<Node>& clone, float delay, const Ref<ItemRender>& slot);
    void setTimer(TimerId& id, void (DivinationPanel::*callback)(), int ms);

    Handle<DivinationStoragePanel> _storagePanel;
    Handle<DivinationPreviewPanel> _previewPanel;
    std::vector<Ref<Label>> luckyItemLabels;
    std::vector<Ref<Node>> luckyItemObjs;
    bool hasInitLuckyBox = false;
    Handle<Effect> effect;
    TimerId effectTimer = NO_TIMER;
    TimerId showTimerId = NO_TIMER;
    TimerId doneDivinationTimerId = NO_TIMER;
    TimerId showAwardTipTimerId = NO_TIMER;
    Ref<Tween> tweenerOne;
    std::vector<Ref<Tween>> tweenerList;
    Ref<Node> divinationnPackRedPoint;
    Ref<Tabbar> tabbar;
};

}  // namespace jade
