/*
 * Dresses the world map's regions and turns a tap on one into a flight request. Each region number
 * leads to a row of client_worldmap, whose mapid leads on to the map's own row; flyToTarget takes
 * the level to check and the landing point from that second row.
 */
#include "world/map_dialog/world_map_panel.h"

#include "assets/data/table_cache.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "net/messages/msg_action.h"
#include "widgets/input/pointer_listener.h"
#include "world/map/map_utils.h"
#include "world/map_dialog/map_dialog.h"

namespace jade {
namespace {

constexpr int FLY_TYPE_ONE = 1;

TableCache worldMapData{"select * from client_worldmap where id = ?", TableCache::Misses::AskAgain};

}  // namespace

Ref<Row> WorldMapUtils::GetWorldMapData(int id) {
    return worldMapData.row(id);
}

void WorldMapLogic::QueryFlyTarget(int mapId, int posx, int posy) {
    MsgAction::RequestTrans(FLY_TYPE_ONE, mapId, posx, posy);
}

void WorldMapPanel::onUIReady() {
    showTexture(*fields->panelGg, "WorldMap/dt_bg");
    for (int region = 1; region <= WorldMapUtils::MAP_NUMBER; ++region) {
        TextureWidget& button = *fields->btnLayerArrays[region - 1];
        showTexture(button, formatText("WorldMap/dt_icon{0}", region));
        for (const Ref<Node>& target : {Ref<Node>(button.node()), fields->plates[region - 1]}) {
            PointerListener::of(target)->onClick.connect(this, [region] { flyToTarget(region); });
        }
        // This text comes from the region's row, while flyToTarget checks the level in the map's
        // row, so a change of level concerns both tables.
        fields->needLevelTextArrays[region - 1]->setText(
            MyJson::GetString(WorldMapUtils::GetWorldMapData(region), "lev"));
    }
}

void WorldMapPanel::flyToTarget(int region) {
    const int mapID = MyJson::GetInt(WorldMapUtils::GetWorldMapData(region), "mapid");
    const Ref<Row> map = MapUtils::GetMapData(mapID);
    // With no map row or a refused flight nothing is sent and the dialog stays open.
    if (!map || !MapDialog::mayFlyTo(mapID, MyJson::GetInt(map, "level"))) return;
    WorldMapLogic::QueryFlyTarget(mapID, MyJson::GetUShort(map, "happyflyx"), MyJson::GetUShort(map, "happyflyy"));
    MapDialog::CloseDialog();
}

}  // namespace jade
