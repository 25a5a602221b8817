#pragma once

#include <map>

#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"

namespace jade {

class ProfileImageNumRender;

struct ProfilePackagePanelFields : Fields {
    Field<Node> places{this, "places"};
    Field<Node> fightPowerPart{this, "fightPowerPart"};
    Field<Node> fightPower{this, "fightPowerPart/fightPower"};
};
JADE_FIELDS(ProfilePackagePanelFields, "ProfilePackagePanel");

/// A player's sixteen worn pieces and total fight power, in the profile's left slot. The other parts' back buttons
/// bring it back. It keeps its layout between openings, and takes new slots at each.
class ProfilePackagePanel final : public PanelOf<ProfilePackagePanelFields> {
public:
    uint64_t otherPlayerID = 0;
    bool isOtherPlayer = false;
    bool isCrossServer = false;

    /// Draws that player's equipment and fight power.
    void UpdatePackagePanel(uint64_t playerID);

private:
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(DELAYED_POSITION.x, DELAYED_POSITION.y); }
    void onClosed() override;

    static constexpr Vec2 DELAYED_POSITION{-183, 0};

    void makeSlots();
    void onFightPowerLaidOut(const Ref<Node>& display, int width);

    /// The template's place of each slot.
    std::map<uint32_t, Ref<Node>> _DictCacheRenderGO;
    std::map<uint32_t, Ref<ItemRender>> equips;
    bool isInitEquipRenders = false;
    Ref<ProfileImageNumRender> mFightPowerRender;
    int _width = 0;
};

}  // namespace jade
