#pragma once

#include <map>

#include "ui/controls/fold_group_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class ProfileImageNumRender;

using TitleGroupRender = FoldGroupRender;

/// One title of a list: its picture, grey while it is not held.
class TitleCellRender final : public Object {
public:
    TitleCellRender(const Ref<Node>& cell, Callback<void(int32_t)> onClick);

    void Update();
    void Reset();

    Ref<Node> displayObject;
    Ref<Node> imgSelected;
    Ref<TextureWidget> imgTitle;
    Callback<void(int32_t)> callBackBtnTitleClick;
    int32_t titleID = 0;
    bool isSelected = false;
};

/// The titles of one group, a cell each; the number of cells is fixed when it is made.
class TitleListRender final : public FoldListRender {
public:
    using TitleHandler = Callback<void(int sort, int32_t titleID)>;

    TitleListRender(const Ref<Node>& list, int sort, const std::vector<int32_t>* titleIDs, TitleHandler onClick);

    size_t count() const { return mTitleIDs.size(); }
    /// Keeps the cells; more or fewer titles than cells are refused with a log line.
    bool Update(const std::vector<int32_t>& titleIDs);
    void onBtnTitleClick(int32_t titleID);
    void Reset();

    int mSort;
    std::vector<int32_t> mTitleIDs;
    std::vector<Ref<TitleCellRender>> _ListCellRenders;
    TitleHandler callBackBtnTitleClick;
};

struct ProfileTitlePanelFields : Fields {
    Field<TextureWidget> texLeftBg{this, "texLeftBg"};
    Field<TextureWidget> texRightBg{this, "texRightBg"};
    Field<Button> btnTitleTip{this, "btnTitleTip"};
    Field<Button> btnEquipTitle{this, "btnEquipTitle"};
    Field<Button> btnUnequipTitle{this, "btnUnequipTitle"};
    Field<Node> titleNotActive{this, "titleNotActive"};
    Field<TextureWidget> imgSelectTitle{this, "imgSelectTitle"};
    Field<TextureWidget> imgTitle{this, "imgTitle"};
    Field<Node> objFightPower{this, "objFightPower"};
    Field<Label> txtAttrDesc{this, "txtAttrDesc"};
    Field<Label> txtAwardPathDesc{this, "txtAwardPathDesc"};
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<Node> titles{this, "titles"};
    Field<Node> traModelPos{this, "traModelPos"};
    Field<Label> txtLeftTime{this, "leftPanel/leftTimeBG/txtLeftTime"};
};
JADE_FIELDS(ProfileTitlePanelFields, "ProfileTitlePanel");

/// The bag's title tab: the groups of titles on the right, the chosen one on the left with its time and buttons.
class ProfileTitlePanel final : public PanelOf<ProfileTitlePanelFields> {
public:
    /// Where the bag's model shows its name, given by the bag at the first opening.
    Vec3 roleHeadTitlePos{};

    void UpdateTitlePanel();
    void refreshLeftPanel();
    void refreshRightPanel();
    void refreshTitleSelect();
    void OnTitleEquiped(int32_t titleID);
    void OnTitleUnequiped(int32_t titleID);
    int32_t selectedTitle() const { return mSelectTitleID; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void resolveSelection();
    void refreshLeftTime();
    void leftTimeTimer();
    void refreshTitleAttrDesc();
    void refreshProperty(const Ref<Row>& row);
    void onBtnSortClick(int sort, bool open);
    void onBtnTitleClick(int sort, int32_t titleID);
    std::map<int, FoldListRender*> lists() const;

    std::vector<Ref<TitleGroupRender>> _ListGroupRenders;
    std::map<int, Ref<TitleListRender>> _DictListRenders;
    int32_t mSelectTitleID = 0;
    Timer leftTimer_;
    Ref<ProfileImageNumRender> mFightPowerRender;
};

}  // namespace jade
