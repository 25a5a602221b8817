#pragma once

#include "ui/controls/property_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

class ProfileImageNumRender;

struct MapTravelItemIconTipFields : Fields {
    Field<Button> btnClose{this, "tip/btnClose"};
    Field<Sprite> imgIcon{this, "tip/imgIcon"};
    Field<Label> txtItemName{this, "tip/txtItemName"};
    Field<Label> txtCollectProgress{this, "tip/txtCollectProgress"};
    Field<Label> txtProp{this, "tip/txtProp"};
    Field<Label> txtItemDescAndPath{this, "tip/txtItemDescAndPath"};
    Field<Node> goCloseHandler{this, "goCloseHandler"};
};

/// A fragment slot that cannot take a fragment now: its item, progress, what each fragment adds and where it comes
/// from. It shows the values of the moment it opens.
class MapTravelItemIconTip final : public PanelOf<MapTravelItemIconTipFields>, public SingleUI<MapTravelItemIconTip> {
public:
    int32_t mapTraType = 2;
    /// The slot, from 1.
    int index = 1;

    /// `slotIndex` counts from 0.
    static void Show(int32_t mapTraType, int slotIndex);

    void Open(const Value& param = {}, int id = 0) override;
    void Close() override;

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void delaySetPosition() override { setPosition(); }
    void onOpened() override;
    void initAtlasDictionary();
};

struct MapTravelPropertyTipFields : Fields {
    Field<Button> btnClose{this, "tip/btnClose"};
    Field<Node> objFightPower{this, "tip/objFightPower"};
    Field<Node> property{this, "tip/property"};
    OptionalField<Node> goMaskBg{this, "goMaskBg"};
};

/// What all collections grant together: the fight power and the seven listed attributes.
class MapTravelPropertyTip final : public PanelOf<MapTravelPropertyTipFields>, public SingleUI<MapTravelPropertyTip> {
private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void delaySetPosition() override { setPosition(); }
    void onOpened() override;

    Ref<ProfileImageNumRender> mFightPower;
    std::vector<Ref<PropertyRender>> _ListProperty;
};

}  // namespace jade
