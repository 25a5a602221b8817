#pragma once

#include <array>
#include <map>

#include "items/gems/gem_renders.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"

namespace jade {

class ProfileImageNumRender;
class Tabbar;

struct GemPanelFields : Fields {
    Field<TextureWidget> leftBg{this, "leftBg"};
    Field<TextureWidget> rightBg{this, "rightBg"};
    Field<Node> slotsLeft{this, "left/slotsLeft"};
    Field<Node> slotsRight{this, "left/slotsRight"};
    Field<Node> slotsBottom{this, "left/slotsBottom"};
    Field<Node> centre{this, "left/centre"};
    Field<Node> centreSlot{this, "left/centre/GemEquipPosRender"};
    Field<Node> fightPower{this, "left/fightPower"};
    Field<Button> btnSuit{this, "left/btnSuit"};
    Field<Label> txtSuitLevel{this, "left/btnSuit/txtSuitLevel"};
    Field<Node> bagArea{this, "right/bagArea"};
    Field<ScrollView> scrollView{this, "right/bagArea/scrollView"};
    Field<Widget> gemPage{this, "right/bagArea/scrollView/gemPage"};
    Field<Node> pages{this, "right/bagArea/pages"};
    Field<Toggle> cbOnlyInlay{this, "right/bagArea/cbOnlyInlay"};
    Field<Node> notOpenArea{this, "right/notOpenArea"};
    Field<Label> txtNotOpen{this, "right/notOpenArea/txtNotOpen"};
};
JADE_FIELDS(GemPanelFields, "GemPanel");

/// The gem tab: the sixteen slots around the five holes of the chosen one on the left, the gem bag in five pages on
/// the right. Every rule is the gem logic's; the panel draws its model and hands on the taps.
class GemPanel final : public PanelOf<GemPanelFields> {
public:
    static constexpr int GEM_PAGE_COUNT = 5;
    static constexpr int GEM_EACH_PAGE_ITEM = 30;
    static constexpr int GEM_CELL_COUNT = GEM_PAGE_COUNT * GEM_EACH_PAGE_ITEM;

    int selectGemEquipPart() const { return mSelectGemEquipPart; }
    int page() const { return page_; }

    void UpdateGemPanel();
    void refreshRightPanel();
    void OnGemInlay(int key);
    void OnGemUpgrade(int key);
    void OnGemDrop() { refreshRightPanel(); }
    /// Chooses a slot as a tap on it does.
    void SelectSlot(int slot);

private:
    void init() override { isNeedAtlas = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void buildPages();
    void refreshLeft();
    void refreshGemPackage();
    void resetBagView();
    void centreFightPower();
    void onHoleClick(int hole);
    void onHoleInlay(int hole);
    void onHoleUpgrade(int hole);
    void onHoleReplace(int hole);
    void onDragStarted();
    void onDragFinished();
    void onPageToggle(const Ref<Toggle>& toggle);

    int mSelectGemEquipPart = 1;
    std::map<int, Ref<GemEquipPosRender>> slots_;
    std::array<Ref<GemInlayRender>, 5> holes_;
    Ref<GemEquipPosRender> centre_;
    Ref<ProfileImageNumRender> fightPower_;
    std::map<int, Ref<GemItemRender>> cells_;
    std::vector<Ref<Toggle>> pageToggles_;
    Ref<Tabbar> pageBar_;
    int page_ = 0;
    float lastViewValue = 0;
    /// The scroll value when the drag began; -1 when none did.
    float dragStartValue_ = -1;
    Timer recentre_;
};

}  // namespace jade
