#pragma once

#include <array>

#include "hud/previews/preview_model.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class FirstChargeWeapon;
class ItemRender;

struct FirstChargeDialogField : Fields {
    Field<Button> btnGetAward{this, "btnGetAward"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Sprite> imgBtnLabel{this, "imgBtnLabel"};
    FieldList<Node> itemArray{this, "item{}", 1, 4};
    FieldList<Label> ItemNames{this, "itemName{}", 1, 4};
    FieldList<Label> Descriptions{this, "description{}", 1, 4};
    FieldList<Node> weaponRoots{this, {"BdWeaponRoot", "LgWeaponRoot", "YhWeaponRoot", "YfWeaponRoot"}};
    FieldList<Node> roleClothRoots{this, {"bdRoleClothRoot", "lgRoleClothRoot", "yhRoleClothRoot", "yfRoleClothRoot"}};
    Field<TextureWidget> downBg{this, "bgPanel/downBg"};
    Field<TextureWidget> imgPiaoDai{this, "bgPanel/imgPiaoDai"};
};
JADE_FIELDS(FirstChargeDialogField, "firstchargedialog");

/// The first recharge's gift: the hero in its fashion with the turning weapon, the four rewards and one button that
/// leads to the recharge, claims the gift, or says that it was claimed.
class FirstChargeDialog final : public DialogOf<FirstChargeDialogField> {
public:
    static constexpr int ITEM_COUNT = 4;
    static constexpr std::array ITEM_AMOUNT{1, 1, 1, 10};
    static constexpr auto FIRSTCHARGE_SUIT_ID = "2010";
    static constexpr auto FIRSTCHARGE_FASHIONDRESS_TYPEID = "18";
    static constexpr float FIRSTCHARGE_PLAYERMODEL_SCALE = 1.7f;
    static constexpr float FIRSTCHARGE_WEAPON_SCALE = 1.25f;
    static constexpr int FIRSTCHARGE_TYPE_CANNOT = 0, FIRSTCHARGE_TYPE_CAN = 1, FIRSTCHARGE_TYPE_OVER = 2;
    /// The random attributes that the weapon of the gift shows in its tip.
    static constexpr auto WEAPON_RANDOM_ATTRIBUTES = "1205 1205 12205";

    /// Slot 0 is the weapon of the hero's profession.
    std::array<int, ITEM_COUNT> ItemIds{0, 95001371, 95001369, 95000303};

    /// Sets the main button by the first-recharge state.
    void setMainButton();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override;

    void fillAwardCells();
    void showModel();
    void onGetAward();

    PreviewModel playerModel_;
    Ref<FirstChargeWeapon> weapon_;
    std::vector<Ref<ItemRender>> awardItemList_;
};

}  // namespace jade
