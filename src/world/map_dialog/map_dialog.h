#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/controls/toggle.h"

namespace jade {

class Tabbar;

struct MapDialogFields : Fields {
    Field<Node> front{this, "Panel/frontpanel"};
    Field<Node> header{this, "Panel/frontpanel/dialogheader"};
    Field<Toggle> tabWorld{this, "Panel/frontpanel/leftTabbg/tabWorld"};
    Field<Toggle> tabSky{this, "Panel/frontpanel/leftTabbg/tabSky"};
    Field<Toggle> tabMap{this, "Panel/frontpanel/leftTabbg/tabMap"};
};
JADE_FIELDS(MapDialogFields, "MapDialog");

/// The frame around the world map, the heavens and the small map. The function id that opens it chooses the tab.
class MapDialog final : public DialogOf<MapDialogFields> {
public:
    /// With its three pages.
    static void registerAll();
    /// Closes it, if it is open, along with every dialog below.
    static void CloseDialog();
    /// Whether the hero may fly to a map that asks for this level; shows why not.
    static bool mayFlyTo(int64_t mapID, int level);

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    /// Opened again by another function id, it turns to that one's tab.
    void reopen() override { onOpened(); }
    void onDisposed() override;

    void onCheckTabView();
    void onSelectTabLeft(const Ref<Toggle>& tab);

    Ref<Tabbar> tabLeft_;
};

}  // namespace jade
