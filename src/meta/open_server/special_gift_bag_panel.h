#pragma once

#include <array>

#include "core/lua/lua_hook.h"
#include "core/time/timer_mgr.h"
#include "hud/previews/preview_model.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class HallowsDresser;
class ItemRender;
class Tabbar;

struct SpecialGiftBagPanelFields : Fields {
    Field<TextureWidget> bg{this, "bg"};
    /// The four gifts' tabs.
    FieldList<Toggle> toggleList{this, "toggleList"};
    /// The places of the reward cells.
    Field<Node> awardList{this, "awardList"};
    Field<Grid> grid{this, "awardList"};
    Field<Button> btnBuy{this, "btnBuy"};
    Field<Node> imgAlreadyBuy{this, "imgAlreadyBuy"};
    Field<Label> txtLeftTime{this, "txtLeftTime"};
    // Found by path
    Field<Sprite> imgEmoney{this, "Panel/infoPanel/imgMoney"};
    Field<TextureWidget> imgGift{this, "Panel/infoPanel/imgGift"};
    FieldList<TextureWidget> imgArtGift{this, "Panel/underPanel/awardBg{}/imgAward", 1, 4};
    FieldList<Label> txtGiftName{this, "Panel/underPanel/awardBg{}/txtName", 1, 4};
    Field<Node> modelPos{this, "Panel/modelPos"};
};

/// One gift bag of today: its four gifts as tabs, the chosen one's picture, price, model and rewards, the buy button
/// or the bought mark, and the time left in the sale day.
class SpecialGiftBagPanel final : public PanelOf<SpecialGiftBagPanelFields> {
public:
    static constexpr int64_t oneDayTimeMs = 86400000;
    static constexpr auto BG = "bg";
    static constexpr auto TEXTURE_ROOT_PATH = "specialGiftBag/{0}";
    static constexpr std::array emoneyPicName{"icon_188", "icon_488", "icon_1288", "icon_3888"};

    static Ref<SpecialGiftBagPanel> opened();

    /// The bag's place in today's list, and its block.
    int showType = -1;
    int activityId = 0;
    int selectIndex = -1;
    int modelType = 0;
    /// Ask before buying; the box's "do not remind" ends that for this panel.
    bool isNeedShowMsgBox = true;

    /// The first gift not bought yet, after a new mask.
    void UpdateStatus();
    void onClickBuy();
    Ref<Entity> model() const { return model_.entity(); }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;
    void onDisposed() override;

    void onSelectTabbar(const Ref<Toggle>& toggle);
    void select(int index);
    static void showPicture(TextureWidget& widget, const std::string& name);
    Ref<Row> giftRow(int index) const;
    void updateEffectAndModel(int index);
    void updateAwardItem(int index);
    void updateBuyStatus(int index);
    void updateTextureImg(int index);
    void UpdateTextureArtImgAndLabel();
    void releaseEffectAndModel();
    void onLeftTime();
    void buy(int index, int price, int rewards);

    Ref<Tabbar> tabbar;
    std::vector<Ref<ItemRender>> itemRenders;
    int itemLength = 0;
    Timer timeTask;
    PreviewModel model_;
    Ref<HallowsDresser> hallowsDresser_;
    LuaHook luaInitModel{"yuanGodModelLoadLogic.initModel"}, luaReleaseModel{"yuanGodModelLoadLogic.releaseModel"};
};

}  // namespace jade
