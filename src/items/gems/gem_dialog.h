#pragma once

#include <array>

#include "ui/framework/dialog_base.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class Tabbar;

struct GemDialogFields : Fields {
    Field<TextureWidget> bg{this, "bg"};
    Field<Node> dialogHeader{this, "header"};
    Field<Node> btnQuestion{this, "header/btnQuestion"};
    Field<Toggle> tabSynthesis{this, "tabs/tabSynthesis"};
    Field<Toggle> tabMapTravel{this, "tabs/tabMapTravel"};
    Field<Toggle> tabGem{this, "tabs/tabGem"};
    Field<Toggle> tabCombine{this, "tabs/tabCombine"};
    Field<Label> gemName{this, "tabs/tabGem/txtName"};
    Field<Label> mapTravelName{this, "tabs/tabMapTravel/txtName"};
    Field<Label> synthesisName{this, "tabs/tabSynthesis/txtName"};
    Field<Label> combineName{this, "tabs/tabCombine/txtName"};
    Field<Node> gemRedPoint{this, "tabs/tabGem/redPoint"};
    Field<Node> mapTravelRedPoint{this, "tabs/tabMapTravel/redPoint"};
    Field<Node> synthesisRedPoint{this, "tabs/tabSynthesis/redPoint"};
    /// The hosted pages place themselves from here.
    Field<Node> frontpanel{this, "frontpanel"};
};
JADE_FIELDS(GemDialogFields, "gemdialog");

/// The gem window: four tabs, each a page of its own (gems, map travel, synthesis, the dress combine). It hosts them,
/// colours the tab names and shows the tab red points; what a page shows is the page's.
class GemDialog final : public DialogOf<GemDialogFields> {
public:
    /// The tab pages, in the order of the bar.
    enum class Tab { GEM, MAP_TRAVEL, SYNTHESIS, DRESS_COMBINE };
    static constexpr int TAB_COUNT = 4;
    /// Where the dress combine tab stands with the gem tab above it, and without.
    // Where a tab's page stands in the window's front area.
    static constexpr float PAGE_X = 180, PAGE_Y = -112;
    static constexpr float COMBINE_TAB_Y = -379;
    static constexpr float COMBINE_TAB_Y_WITHOUT_GEM = -267;

    /// Null unless it is open.
    static Ref<GemDialog> opened();
    /// Opens the window on one of its tabs, by the tab's function id.
    static void OpenOnTab(int tabFunID);

    // Each as it was last opened.
    Handle<CoreUI> gemPanel, mapTravelPanel, synthesisPanel, dressCombinePanel;

    /// Shows the tab's red point, and redraws its page when that is open. Only the gem and map travel tabs have one.
    void SetTabNotify(Tab tab, bool flag);
    Tab selectedTab() const { return selected_; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void reopen() override;
    void onClosed() override;

    void chooseFirstTab();
    void onSelectTab(const Ref<Toggle>& toggle);
    void colourLabels(int selected);
    void onHelp();
    Handle<CoreUI>& hosted(Tab tab);
    int indexOf(const Ref<Toggle>& toggle) const;

    std::array<Ref<Toggle>, TAB_COUNT> toggles_;
    std::array<Ref<Label>, TAB_COUNT> labels_;
    Ref<Tabbar> tabLeft_;
    Ref<Toggle> prevSelectTab_;
    Tab selected_ = Tab::SYNTHESIS;
};

}  // namespace jade
