/*
 * Declares the daily page, its bound widgets and the state it keeps between redraws. The public
 * refresh methods copy rank values and records from the logic into the members, and the private
 * ones draw from those copies. The dress range counts from 1 and is shared by the browsing, title,
 * model and preview code. Widget references and the number panel are set up in onUIReady, so the
 * refresh methods need the page's widgets to be ready.
 */
#pragma once

#include <array>

#include "hud/previews/preview_model.h"
#include "meta/rank_gods/quvardenbang_data.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class QuvardenActivityItemRender;
class RollNumberPanel;
class SpriteAnimation;
class Tabbar;

// Binds each member to a node by the path in its string, which has to match the layout. A member
// name may differ from its node: goRollValues is bound to "rollNums".
struct QuvardenbangDailyPanelFields : Fields {
    Field<Label> txtChongtian{this, "txtChongtian"};
    Field<Label> txtSliderValue{this, "txtSliderValue"};
    Field<Button> btnUpgrade{this, "btnUpgrade"};
    Field<Button> btnAttribibute{this, "btnAttribibute"};
    Field<Button> btnLeft{this, "btnLeft"};
    Field<Button> btnRight{this, "btnRight"};
    Field<Button> btnPreview{this, "btnPreview"};
    Field<ProgressBar> progressSlider{this, "progressSlider"};
    Field<Node> rolePos{this, "rolePos"};
    Field<Toggle> tabDaliyActivity{this, "tabDaliyActivity"};
    Field<Toggle> tabLimitActivity{this, "tabLimitActivity"};
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<Grid> grid{this, "scrollView/grid"};
    Field<Node> quvardenActivityItemObj{this, "quvardenActivityItemObj"};
    Field<Node> goRollValues{this, "rollNums"};
    Field<Node> slidingModelPart{this, "slidingModelPart"};
    Field<Node> limitActivityRedPoint{this, "tabLimitActivity/limitActivityRedPoint"};
    Field<TextureWidget> imgTitle{this, "imgTitle"};
    Field<TextureWidget> imgTitle2{this, "imgTitle2"};
    Field<TextureWidget> imgActivated{this, "imgActivated"};
    Field<TextureWidget> imgfullLevelBg{this, "imgfullLevelBg"};
    Field<TextureWidget> imgJingjie{this, "imgJingjie"};
};
JADE_FIELDS(QuvardenbangDailyPanelFields, "QuvardenbangDailyPanel");

/// The rank of gods' daily page. Left, the hero's rank: realm and step, experience against the next level, the rank's
/// fight power, the upgrade, and a model in the dress of a range of rank levels, which the player browses, turns and
/// previews. Right, the everyday and the time-limited experience sources, what can be done now first. The script
/// redraws it after the server's replies.
class QuvardenbangDailyPanel final : public PanelOf<QuvardenbangDailyPanelFields> {
public:
    // Bounds the table, the right arrow and the title lookup; a further range also needs a row in
    // initQuvardenDressData and a title texture.
    static constexpr int DRESS_RANGES = 5;
    /// An open argument: the tab to start on.
    static constexpr int OPEN_DAILY = 1;
    static constexpr int OPEN_LIMIT = 2;

    // The values from here to totalExp are copies of the logic's, as fresh as the last refresh.
    int jingJie = 0;
    int chongTian = 0;
    int level = 0;
    // Experience that the next level costs. It keeps its last value when there is no next level.
    int progressMaxValue = -1;
    int totalExp = -1;
    // Empty until onUIReady fills it; the range with id n is at index n - 1.
    std::array<QuvardenDressData, DRESS_RANGES> QuvardenDressDatas{};

    int fashionShowIndex() const { return fashionShowIndex_; }
    const std::vector<Ref<QuvardenexpDailyData>>& dailyActivityDatas() const { return dailyActivityDatas_; }
    const std::vector<Ref<QuvardenexpDailyData>>& limitActivityDatas() const { return limitActivityDatas_; }

    // Replaces both lists and redraws the selected tab; it also runs when the hero's level changes
    // while the page is open.
    void OnTodayProgressUpdate();
    void RefreshAttributePanel();
    // Also returns a player who was browsing to the range of the hero's own level.
    void TitleChanged() { setFashionShow(0); }
    void checkDailyDuplicateGuide() {}
    void setJingjieTexture() {}

    void setFashionShow(int atLevel);
    void onButtonLeft();
    void onButtonRight();
    void onClickUpgrade();
    void onClickPreview();
    void onClickAttribute();

private:
    void init() override { isNeedAtlas = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void initQuvardenDressData();
    void setDressTitleImg(int range);
    void changeModel(const std::string& rid);
    void onDragModel(Vec2 delta);
    void showFullLevelPart(bool show);
    void rollFightPower();
    void sortdailyActivity();
    void sortlimitActivity();
    void onSelectTabQuvarden(const Ref<Toggle>& toggle);
    void RefreshQuvardenActivityPanel(const std::vector<Ref<QuvardenexpDailyData>>& list);
    void setLimitActivityNotify();

    Ref<Tabbar> tabQuvarden_;
    PreviewModel playerModel_;

    // The resting place from which every centring shift is computed.
    Vec3 originalFightPowerPos_;
    // Null after closing, and requested again before use.
    Ref<RollNumberPanel> mRollNumPanel_;
    // Id of the range on show, 1 to 5, or 0 before the first dress is shown.
    int fashionShowIndex_ = 0;
    int linkDressId_ = -1;
    // Both lists share their records with the logic, so changing a record here changes it there.
    std::vector<Ref<QuvardenexpDailyData>> dailyActivityDatas_;
    std::vector<Ref<QuvardenexpDailyData>> limitActivityDatas_;
    // Entries of the rows in use, in list order; the first one carries the glow.
    std::vector<Ref<QuvardenActivityItemRender>> activityItemRenders_;
    Ref<SpriteAnimation> btnUpgradeEffect_;
    // Null until a limited activity is first seen running on its tab, then kept and only shown or
    // hidden.
    Ref<SpriteAnimation> limitActivityEffect_;
    Ref<Label> txtToggleDaily_;
    Ref<Label> txtToggleLimit_;
    // True from opening until the red dot has been shown or the limited tab has been drawn.
    bool limitNotifyFlag_ = false;
};

}  // namespace jade
