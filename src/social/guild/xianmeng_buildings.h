/*
 * Binds the layouts of four guild buildings (hall, exchange storage, fight palace and guild boss)
 * to typed members and declares the panels that fill them. Each building has Fields structs whose
 * members find their widgets by name, and panel classes that take a Ref to such a struct and keep
 * it as viewData. An outer panel has a Tabbar and answers a choice in onSelectTab; its inner
 * panels work on the Fields structs nested in its own. Open and Close show and hide a panel, and
 * the Update methods repaint it. The two panels with a model pass Dispose on to it.
 */
#pragma once

#include <vector>

#include "assets/textures/texture_slot.h"
#include "items/slot/item_render.h"
#include "ui/controls/property_render.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/popup_list.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/table.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

// The buildings of the territory: plain views over parts of its layout, made on first use and kept with it.

namespace jade {

// These types appear here only inside Ref, so a declaration is enough. A source file that makes
// one or calls its members must include its header, as xianmeng_devil.cpp does with tabbar.h.
class ItemInfo;
class MagicInfo;
class RoleNPC;
class Tabbar;

namespace XianmengViews {
/// The label "TxtName" of each tab in the colour of being chosen or not.
void colourTabs(const Ref<Toggle>& selected, const std::vector<Ref<Toggle>>& tabs);
/// One entry of an award text, "type*amount", with the amount times `factor`; a malformed one changes nothing.
void fillAwardSlot(ItemRender& slot, std::string_view entry, int64_t factor = 1);
}  // namespace XianmengViews

/// A figure that stands over a widget, in the camera of the models of the UI.
class XianmengModel {
public:
    XianmengModel() = default;
    // With the copy constructor deleted there is no move constructor either, so a figure cannot be
    // passed on by value: a panel has it as a plain member and both live equally long.
    XianmengModel(const XianmengModel&) = delete;
    ~XianmengModel();

    // The boss panel loads its figure once, in its constructor, and places it straight after. Its
    // Open and Close then only show, place and hide it.
    void load(int typeID, const std::string& resourceID, float scale);
    // Hiding the anchor's panel is not relied on to hide the figure: the boss panel's Close calls
    // setShown(false) as well as hiding its node.
    void place(const Ref<Node>& anchor);
    void setShown(bool shown);
    void Dispose();

private:
    Ref<RoleNPC> actor_;
};

// The hall

struct XianmengDonateBuildRender : Fields {
    // The names in quotes are looked up in the layout and their spelling counts, so one such as
    // txtCostlMoney can be changed only together with the layout.
    Field<Label> txtCostlMoney{this, "txtCostlMoney"};
    Field<Label> txtGainCon{this, "txtGainCon"};
    Field<Button> btnDonate{this, "btnDonate"};
};

struct XianmengDonateBuildPanelFields : Fields {
    // The slash steps down into a child: donateBuild1 is sought below buildList. One struct serves
    // all three offers, since the names inside it are looked up below each one's own node.
    Field<XianmengDonateBuildRender> elementaryBuildRender{this, "buildList/donateBuild1"};
    Field<XianmengDonateBuildRender> intermediateBuildRender{this, "buildList/donateBuild2"};
    Field<XianmengDonateBuildRender> advancedBuildRender{this, "buildList/donateBuild3"};
};

struct XianmengHallPanelFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Widget> lockScreen{this, "lockScreen"};
    Field<Toggle> tabWelfare{this, "tabWelfare"};
    Field<Toggle> tabBuild{this, "tabBuild"};
    Field<Node> tabWelfareRedPoint{this, "tabWelfareRedPoint"};
    Field<Node> tabBuildRedPoint{this, "tabBuildRedPoint"};
    Field<Node> welfarePanel{this, "welfarePanel"};
    Field<XianmengDonateBuildPanelFields> buildPanel{this, "buildPanel"};
    Field<Label> txtTodayCon{this, "txtTodayCon"};
    Field<ProgressBar> boxProgressSlider{this, "boxProgressSlider"};
    // The {} stands for a number from 1 to 4, giving box1 to box4. The three lists count the same
    // boxes, so one index must mean the same box in each of them, and their length must fit the
    // four entries of XianmengConst::fuliConditions.
    FieldList<Sprite> boxes{this, "box{}", 1, 4};
    FieldList<Label> boxConNums{this, "txtBox{}ConNum", 1, 4};
    FieldList<TextureWidget> boxEffects{this, "box{}Effect", 1, 4};
    Field<Node> claimEffect{this, "claimEffect"};
    Field<Label> txtClaimBoxCount{this, "txtClaimBoxCount"};
    Field<Widget> calimBox{this, "calimBox"};
    Field<Button> btnClaimBox{this, "btnClaimBox"};
    Field<Node> objBoxItemTip{this, "objBoxItemTip"};
    Field<Node> objBoxItems{this, "objBoxItems"};
    Field<Widget> tipsLockScreen{this, "tipsLockScreen"};
};

class XianmengDonateBuildPanel final : public Object {
public:
    explicit XianmengDonateBuildPanel(const Ref<XianmengDonateBuildPanelFields>& fields);
    void Open();
    void Close();
    bool isOpen() const;
    void UpdateState();

private:
    Ref<XianmengDonateBuildPanelFields> viewData;
};

class XianmengHallPanel final : public Object {
public:
    explicit XianmengHallPanel(const Ref<XianmengHallPanelFields>& fields);
    void Open();
    void Close();
    bool isOpened() const;
    void UpdateWelfarePanel(int32_t todayCon, int32_t packs);
    void UpdateRedPoint();
    void UpdateDonateBuildPanel();

    /// The bar's value for today's contribution: four segments, one a box.
    static float progressOf(uint32_t contribution);

private:
    void onSelectTab(const Ref<Toggle>& toggle);
    // The contribution is unsigned here, as in fuliConditions and progressOf, while
    // UpdateWelfarePanel receives it signed. A negative figure must not be converted as it is: -1
    // would become 4294967295, far above the last condition of 200000.
    void setBoxState(size_t box, uint32_t contribution, size_t reached, int32_t packs);
    void onClickClaimWelfare();

    Ref<XianmengHallPanelFields> viewData;
    Ref<Tabbar> tabLeft;
    std::vector<Ref<ItemRender>> boxItemRenders;
    Ref<XianmengDonateBuildPanel> donateBuildPanel;
    TextureSlot glow_;
};

// The storage

struct XianmengExchargePanelFields : Fields {
    Field<Grid> exchargeList{this, "exchargeList"};
    Field<Grid> packageEquipList{this, "packageEquipList"};
    Field<PopupList> popupListProfession{this, "popupListProfession"};
    Field<PopupList> popupListLevel{this, "popupListLevel"};
    Field<PopupList> popupListColor{this, "popupListColor"};
    Field<PopupList> popupListSortTime{this, "popupListSortTime"};
};

struct XianmengStoragePanelFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Widget> lockScreen{this, "lockScreen"};
    Field<Toggle> tabExcharge{this, "tabExcharge"};
    Field<Toggle> tabGift{this, "tabGift"};
    Field<Toggle> tabEquip{this, "tabEquip"};
    Field<XianmengExchargePanelFields> exchargePanel{this, "exchargePanel"};
    Field<Node> giftPanel{this, "giftPanel"};
    Field<Node> equipPanel{this, "equipPanel"};
};

class XianmengExchargePanel final : public Object {
public:
    // A page is four rows in both grids, 12 / 3 and 16 / 4. By the rule given at cellCount, 13
    // pieces in the bag's grid take five whole rows, 15 cells, and 17 in the depot's take 20.
    static constexpr int COUNT_PACKAGE_ONE_ROW = 3, COUNT_PACKAGE_ONE_PAGE = 12;
    static constexpr int COUNT_EXCHARGE_ONE_ROW = 4, COUNT_EXCHARGE_ONE_PAGE = 16;
    // Keys under which a filter's choice is kept. They must stay distinct, and a choice stored
    // under one is no longer found once its text changes.
    static constexpr auto SAVE_KEY_FILTER_PROFESSION = "xianmengExchargeFilterProfession";
    static constexpr auto SAVE_KEY_FILTER_LEVEL = "xianmengExchargeFilterLevel";
    static constexpr auto SAVE_KEY_FILTER_COLOR = "xianmengExchargeFilterColor";
    static constexpr auto SAVE_KEY_FILTER_SORT_TIME = "xianmengExchargeFilterSortTime";

    explicit XianmengExchargePanel(const Ref<XianmengExchargePanelFields>& fields);
    void Open();
    void Close();
    bool isOpen() const;
    void UpdateExcahgeList();
    // result, count and itemID come in the order in which the dialog's ReciveExchargebuyResult
    // passes them on. All three are int64_t, so the compiler would not notice two of them swapped.
    void BuyResponse(int64_t result, int64_t count, int64_t itemID);
    void SellResponse(int64_t result, int64_t count, int64_t itemID);

    /// The cells of a table for so many items: a page, or as many whole rows as hold them; never fewer than there are.
    static size_t cellCount(size_t items, size_t rowSize, size_t pageSize, size_t existing);
    std::vector<Ref<ItemInfo>> getExchangeList() const;
    std::vector<Ref<ItemInfo>> getPackageEquipList() const;

    std::string currentFilterProfession, currentFilterLevel, currentFilterColor, currentFilterSortTime;

private:
    void setExchargeFilterInfo();
    // Serves all four lists: the caller gives the list, the string that takes its choice and the
    // matching SAVE_KEY_ constant. The three must belong together, or one filter's choice would be
    // saved under another's key.
    void onFilterChanged(const Ref<PopupList>& list, std::string& field, const char* key);
    void updatePackageEquipList();
    // Shared by both grids. The renders must be the vector that belongs to the grid, and rowSize
    // and pageSize its own pair of constants: 3 and 12 for packageEquipList, 4 and 16 for
    // exchargeList.
    void updateItemRenderList(Grid& grid, std::vector<Ref<ItemRender>>& renders, size_t count, size_t rowSize,
                              size_t pageSize);
    void onSelectPackageEquip(const Ref<ItemRender>& render);
    void onSelectExchargeEquip(const Ref<ItemRender>& render);
    void onSellEquip(const Ref<ItemInfo>& item);
    void onExchargeEquip(const Ref<ItemInfo>& item);
    void onDropPackageItem(const Ref<ItemInfo>& item);

    Ref<XianmengExchargePanelFields> viewData;
    std::vector<Ref<ItemRender>> exchargeEquipRenders, packageEquipRenders;
    /// The piece given to the depot, until the bag lets it go.
    uint64_t selling = 0;
};

/// The gift and equipment tabs have their places but nothing to list yet.
class XianmengStoragePanel final : public Object {
public:
    explicit XianmengStoragePanel(const Ref<XianmengStoragePanelFields>& fields);
    void Open();
    void Close();
    bool isOpen() const;
    Ref<XianmengExchargePanel> exchargePanel;
    // Returns a reference to the stored Ref, not a new one; whoever needs the fields longer than
    // the panel lives has to copy it.
    const Ref<XianmengStoragePanelFields>& fields() const { return viewData; }

private:
    void onSelectTab(const Ref<Toggle>& toggle);

    Ref<XianmengStoragePanelFields> viewData;
    Ref<Tabbar> tabLeft;
};

// The fight palace

struct XianmengSkillRender : Fields {
    Field<Toggle> toggle{this, ""};
    Field<TextureWidget> skillIcon{this, "skillIcon"};
    Field<Label> txtSkillLevel{this, "txtSkillLevel"};
    Field<Node> canLevelUp{this, "canLevelUp"};
    Field<PropertyRender> propertyRender{this, "propertyRender"};
    int32_t skillId = 0;

    void SetData(int32_t id);
};

struct XianmengSkillPanelFields : Fields {
    Field<Grid> skillList{this, "skillList"};
    Field<TextureWidget> iconSkill{this, "iconSkill"};
    Field<Label> txtAttriName{this, "txtAttriName"};
    Field<Label> txtSkillLevel{this, "txtSkillLevel"};
    Field<PropertyRender> currentProperty{this, "currentProperty"};
    Field<PropertyRender> nextProperty{this, "nextProperty"};
    Field<PropertyRender> requestProperty{this, "requestProperty"};
    Field<Node> txtXinFaManji{this, "txtXinFaManji"};
    Field<Node> costItemPanel{this, "costItemPanel"};
    Field<ItemRenderObject> costItem{this, "costItem"};
    Field<Button> btnUpgrade{this, "btnUpgrade"};
    Field<Node> btnUpgradeDisable{this, "btnUpgradeDisable"};
};

struct XianmengGodAnimalPanelFields : Fields {
    Field<Label> txtLevel{this, "txtLevel"};
    Field<Label> txtAtkAttri{this, "txtAtkAttri"};
    Field<Label> txtDefAttri{this, "txtDefAttri"};
    Field<Label> txtLifeAttri{this, "txtLifeAttri"};
    Field<Label> txtExpAttri{this, "txtExpAttri"};
    Field<Label> txtMoneyAttri{this, "txtMoneyAttri"};
    Field<Node> roleRoot{this, "roleRoot"};
};

struct XianmengFightPalacePanelFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Widget> lockScreen{this, "lockScreen"};
    Field<Toggle> tabSkill{this, "tabSkill"};
    Field<Toggle> tabGodAnimal{this, "tabGodAnimal"};
    Field<XianmengSkillPanelFields> skillPanel{this, "skillPanel"};
    Field<XianmengGodAnimalPanelFields> godAnimalPanel{this, "godAnimalPanel"};
    Field<Node> btnSkillRedPoint{this, "btnSkillRedPoint"};
};

class XianmengSkillPanel final : public Object {
public:
    explicit XianmengSkillPanel(const Ref<XianmengSkillPanelFields>& fields);
    void Open();
    void Close();
    bool isOpen() const;
    void Update();

private:
    void updateSkillList();
    void refreshMarks();
    void selectFirst();
    void onSelectSkill(const Ref<Toggle>& toggle);
    void onUpgradeLevel();
    void onUpdateMagicInfo(const Ref<MagicInfo>& skill);
    void onItemCountChange(const Ref<ItemInfo>& item);

    Ref<XianmengSkillPanelFields> viewData;
    Ref<Tabbar> skillListTabbar;
    std::vector<Ref<XianmengSkillRender>> renders;
    int costItemCount = 0;
    /// The skill whose upgrade was asked from here, until its answer; 0 for none.
    int32_t upgrading_ = 0;
    Timer selectTimer_;
};

class XianmengGodAnimalPanel final : public Object {
public:
    explicit XianmengGodAnimalPanel(const Ref<XianmengGodAnimalPanelFields>& fields);
    void Open();
    void Close();
    bool isOpen() const;
    void Update();
    // Only the model is disposed of; viewData stays, as a Ref to fields that others may hold too.
    void Dispose() { godAnimalModel.Dispose(); }

private:
    Ref<XianmengGodAnimalPanelFields> viewData;
    XianmengModel godAnimalModel;
};

class XianmengFightPalacePanel final : public Object {
public:
    explicit XianmengFightPalacePanel(const Ref<XianmengFightPalacePanelFields>& fields);
    void Open();
    void Close();
    bool isOpen() const;
    void UpdateRedPoint();
    Ref<XianmengGodAnimalPanel> godAnimalPanel;
    Ref<XianmengSkillPanel> skillPanel;

private:
    void onSelectTab(const Ref<Toggle>& toggle);

    Ref<XianmengFightPalacePanelFields> viewData;
    Ref<Tabbar> tabLeft;
};

// The surrender devil: the guild boss

struct XianmengBossPanelFields : Fields {
    Field<Grid> memberAwardList{this, "memberAwardList"};
    Field<Grid> activeteEquipList{this, "activeteEquipList"};
    Field<Button> btnStart{this, "btnStart"};
    Field<Button> btnChallenge{this, "btnChallenge"};
    Field<Node> roleRoot{this, "roleRoot"};
    // txtTime counts down and is hidden when no time is left; txtActiveTime holds the activity's
    // hours, written once in the panel's constructor.
    Field<Label> txtTime{this, "txtTime"};
    Field<Label> txtActiveTime{this, "txtActiveTime"};
};

struct XianmengSurrenderDevilPanelFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Button> btnQuestion{this, "btnQuestion"};
    Field<Toggle> tabBoss{this, "tabBoss"};
    Field<Toggle> tabChallenge{this, "tabChallenge"};
    Field<XianmengBossPanelFields> bossPanel{this, "bossPanel"};
    Field<Node> BossRedPoint{this, "BossRedPoint"};
    Field<Widget> lockScreen{this, "lockScreen"};
};

class XianmengBossPanel final : public Object {
public:
    explicit XianmengBossPanel(const Ref<XianmengBossPanelFields>& fields);
    void Open();
    void Close();
    bool isOpen() const;
    void Update();
    // Kept apart from Update, so a new state or time can be shown without rebuilding the award
    // lists; Update calls both this and RefreshOverTime itself.
    void UpdateBtnState();
    void RefreshOverTime();
    void Dispose() { bossModel.Dispose(); }

private:
    void updateListBy(const std::string& rewards, Grid& grid, std::vector<Ref<ItemRender>>& renders);

    Ref<XianmengBossPanelFields> viewData;
    XianmengModel bossModel;
    // One vector for each grid: entry i wraps the grid's child i. The vectors only grow, so a
    // render is made once and used again at the next update.
    std::vector<Ref<ItemRender>> rewardRenders, equipRenders;
};

class XianmengSurrenderDevilPanel final : public Object {
public:
    explicit XianmengSurrenderDevilPanel(const Ref<XianmengSurrenderDevilPanelFields>& fields);
    void Open();
    void Close();
    bool isOpen() const;
    void UpdateRedPoint();
    Ref<XianmengBossPanel> bossPanel;

private:
    void onSelectTab(const Ref<Toggle>& toggle);
    void onBtnQuestionClick();

    Ref<XianmengSurrenderDevilPanelFields> viewData;
    Ref<Tabbar> tabLeft;
};

}  // namespace jade
