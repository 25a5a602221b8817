/*
 * Checks that the compare arrow in an open bag follows the hero's level: a better piece above his
 * level is marked yellow and turns green once he reaches it. The arrow is read from the slot that
 * holds the given type, so the bag must be open by then.
 */
#include "core/constants/game_fun_id.h"
#include "items/bag/package_panel.h"
#include "items/slot/item_render_fields.h"
#include "startup/boot/base_assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/ui.h"
#include "widgets/sprite.h"
#include "world/hero/player_events.h"

namespace jade::test {
namespace {

class BagArrows : public ItemsTest {
public:
    BagArrows() {
        BaseAssets::loadTemplates({});
        finishLoads();
    }
};

/// The compare arrow of the first slot that holds this type: its sprite, or "" when it stands hidden.
std::string arrowOf(uint32_t type) {
    const PagedSlots& pages = *UIMgr::GetOpenedUI<PackagePanel>(GameFunID::PACAKGE_PANEL)->fields->pages;
    for (const Ref<ItemRender>& slot : pages.slots()) {
        if (slot->data.id != static_cast<int>(type)) continue;
        const Ref<Sprite> arrow = slot->fields()->imgArrowhead;
        return arrow && arrow->node()->activeInHierarchy() ? arrow->spriteName() : "";
    }
    return "no slot";
}

TEST_F(BagArrows, APieceOfTheLevelReachedWhileTheBagStandsTurnsGreen) {
    wear(piece(6, 2, 4));
    const uint32_t better = piece(6, 3, 4);  // of level 60, above the hero's 50
    receive(better);
    openDialog(GameFunID::PACAKGE_BASE);
    for (int i = 0; i < 10; ++i) settle();
    EXPECT_EQ(arrowOf(better), "equip_arrowhead_yellow");

    // The level is written before the event is sent, so that whoever hears the event already finds
    // 60 in the record. The bag stays open throughout and must redraw by itself.
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 60);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 59, 60);
    settle();
    EXPECT_EQ(arrowOf(better), "equip_arrowhead_green");
}

}  // namespace
}  // namespace jade::test
