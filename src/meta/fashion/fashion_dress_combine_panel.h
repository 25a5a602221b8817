#pragma once

#include <array>
#include <map>

#include "items/slot/item_render.h"
#include "meta/fashion/fashion_dress_renders.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

class Effect;
class Grid;
class ItemInfo;
class Tabbar;
class Tween;

struct FashionDressCombinePanelField : Fields {
    Field<Node> leftTabButtons{this, "leftTabButtons"};
    Field<Node> itemPage{this, "itemPage"};
    Field<Label> txtCheckCount{this, "txtCheckCount"};
    Field<Button> btnCombine{this, "btnCombine"};
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<Toggle> togPage{this, "togPage"};
    Field<Node> effectPos{this, "effectPos"};
};
JADE_FIELDS(FashionDressCombinePanelField, "FashionDressCombinePanel");

/// One material slot of the combine panel, which the player ticks.
class FashionDressCombineMaterialsRender final : public Object {
public:
    using Handler = Callback<void(bool ticked, Ref<ItemInfo> item)>;

    void InitFields(const Ref<Node>& slot);
    Ref<FashionDressCombineMaterialsRender> Clone() const;
    void setItemRender(const Ref<ItemRender>& render);
    void UpdateMaterialsRender();
    void onClickMaterials();
    void SetPosition(float x, float y);
    void Release();

    Ref<Node> iconCheck;
    Ref<ItemRender> itemRender;
    bool isClick = true;
    Handler callBackMatItemClick;
    Ref<Node> displayObject;
    bool isShowCheck = false;
};

/// Melts two ticked part items into one of the three candidates of a position, while a dial spins to the result.
class FashionDressCombinePanel final : public PanelOf<FashionDressCombinePanelField> {
public:
    static constexpr int COMBINE_TAB_COUNT = 4;
    static constexpr int COMBINE_ITEM_COUNT = 3;
    static constexpr int COUNT_ONE_COL = 7;
    static constexpr int COUNT_ONE_ROW = 2;
    static constexpr int COUNT_ONE_PAGE = 14;
    static constexpr int ROTATE_ROUND = 3;

    /// The result index of the server, 0 to 8, which marks a candidate.
    void OnCombined(int32_t index);
    void refresh();

    bool isTurning = false;
    int32_t selectedPostion = 1;
    int32_t checkCount = 0;
    int32_t pageCount = 0;
    std::vector<Ref<ItemInfo>> selectedItems;

private:
    /// A newer layout of the same widgets takes the place of this one where the content has it.
    std::string getUIResource() override;
    void init() override;
    void onUIReady() override;
    void onOpened() override { refresh(); }
    void delaySetPosition() override;
    void onClosed() override;

    void initMaterialsRenders();
    void makePageSlots(const Ref<Node>& page, bool templateFirst, float pitch, float lowerY);
    void refreshItems();
    void initMatItemInfo();
    void initCombineMatState();
    void refreshLabel();
    void addNewItemPage();
    void updateCombineItemRenders();
    void onDressTabClick(int position);
    void onClickMaterialsItem(bool ticked, Ref<ItemInfo> item);
    void onClickCombine();
    void onCheckCallBack(bool remind);
    void onCombineHighQualityFashionConfirm(bool confirmed);
    void send();
    void onScrollEnd();
    void onItemChanged(const Ref<ItemInfo>& item);
    void timerRefresh();
    void onRotateTweenCompleted();
    void showEffects();
    /// The success effect over the result, in place of any before it.
    void showSuccess();
    void releaseEffects();

    std::vector<Ref<ItemInfo>> itemsDress;
    std::vector<Ref<FashionDressTabRender>> dressTabRenders;
    ItemSlots combineItemRenders;
    std::vector<Ref<FashionDressCombineMaterialsRender>> combineMatRenders;
    std::vector<Ref<Toggle>> togPages;
    Timer timerID;
    Ref<Tabbar> mPageTabber;
    int32_t _page = 0;
    float lastViewValue = 0;
    bool isShowNotice = true;
    Handle<Effect> effect;
    Handle<Effect> selectEffect;
    Ref<Node> clockPointer;
    Ref<Grid> togGrid;
    int32_t pointerIdx = 0;
    std::map<int, std::array<int32_t, COMBINE_ITEM_COUNT>> itemIDS;
    Ref<Tween> rotateTween;
};

}  // namespace jade
