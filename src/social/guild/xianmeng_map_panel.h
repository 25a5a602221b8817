/*
 * Declares the guild's map page: the nodes bound to it, the handlers for its buildings and the
 * views it holds. A click handler is the way into a building, while the Update, Refresh and Recive
 * methods let outside code pass on news that arrives while the page is up. The opened and closed
 * hooks are private overrides, so the framework drives them and callers don't.
 */
#pragma once

#include "social/guild/xianmeng_buildings.h"
#include "ui/framework/core_ui.h"

namespace jade {

class XianmengDialog;

// Six building buttons but four nested panel groups: the shop and the tent have no group of their
// own here.
struct XianmengMapPanelFields : Fields {
    Field<Button> btnBuildHall{this, "btnBuildHall"};
    Field<Button> btnBuildStorage{this, "btnBuildStorage"};
    Field<Button> btnBuildFightPalace{this, "btnBuildFightPalace"};
    Field<Button> btnBuildSurrenderDevil{this, "btnBuildSurrenderDevil"};
    Field<Button> btnBuildShop{this, "btnBuildShop"};
    Field<Button> btnBuildTent{this, "btnBuildTent"};
    Field<Node> imgMapBg{this, "imgMapBg"};
    Field<XianmengHallPanelFields> hallPanel{this, "hallPanel"};
    Field<XianmengStoragePanelFields> storagePanel{this, "storagePanel"};
    Field<XianmengFightPalacePanelFields> fightPalacePanel{this, "fightPalacePanel"};
    Field<XianmengSurrenderDevilPanelFields> surrenderDevilPanel{this, "surrenderDevilPanel"};
    Field<Node> btnBuildHallRedpoint{this, "btnBuildHallRedpoint"};
    // Spelt with a capital P, unlike the other five marks. The string is a binding name, so
    // tidying it means renaming the node too.
    Field<Node> btnBuildFightPalaceRedPoint{this, "btnBuildFightPalaceRedPoint"};
    Field<Node> btnBuildSurrenderDevilRedpoint{this, "btnBuildSurrenderDevilRedpoint"};
    Field<Node> btnBuildShopRedpoint{this, "btnBuildShopRedpoint"};
    Field<Node> btnBuildStorageRedpoint{this, "btnBuildStorageRedpoint"};
    Field<Node> btnBuildTentRedpoint{this, "btnBuildTentRedpoint"};
};
JADE_FIELDS(XianmengMapPanelFields, "xianmengMapPanel");

/// The territory: six buildings on a map, the views that they open, and the relay that redraws those views.
class XianmengMapPanel final : public PanelOf<XianmengMapPanelFields> {
public:
    void UpdateRedPoint();
    void UpdateGodAnimalPanel();
    void UpdateSkillPanel();
    void UpdateWelfarePanel(int32_t todayCon, int32_t packs);
    void UpdateDonateBuildPanel();
    void UpdateStorageItemList();
    void UpdateBossBtnState();
    void UpdateBossPanel();
    void RefreshBossOverTime();
    // Three int64_t in a row: swapped arguments compile without a warning. The order is result,
    // count, item.
    void ReciveExchargebuyResult(int64_t result, int64_t count, int64_t itemID);
    void ReciveExchargeSellResult(int64_t result, int64_t count, int64_t itemID);
    Ref<XianmengDialog> xianmengDialog() const;

    void onClickHall();
    void onClickStorage();
    void onClickFightPalace();
    void onClickSurrenderDevil();

private:
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onClickShop();

    // The view objects, apart from the field groups of the same names in XianmengMapPanelFields,
    // which hold just the bound nodes.
    Ref<XianmengHallPanel> hallPanel;
    Ref<XianmengStoragePanel> storagePanel;
    Ref<XianmengFightPalacePanel> fightPalacePanel;
    Ref<XianmengSurrenderDevilPanel> surrenderDevilPanel;
};

}  // namespace jade
