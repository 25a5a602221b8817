#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

namespace WorldMapUtils {

/// The regions are numbered from 1.
inline constexpr int MAP_NUMBER = 11;

/// A region's row, or null.
Ref<Row> GetWorldMapData(int id);

}  // namespace WorldMapUtils

namespace WorldMapLogic {

/// Asks for the world map's kind of flight, without any check.
void QueryFlyTarget(int mapId, int posx, int posy);

}  // namespace WorldMapLogic

struct WorldMapField : Fields {
    Field<TextureWidget> panelGg{this, "panelGg"};
    FieldList<TextureWidget> btnLayerArrays{this, "btnLayer{}", 1, WorldMapUtils::MAP_NUMBER};
    FieldList<Label> needLevelTextArrays{this, "txtLevel{}", 1, WorldMapUtils::MAP_NUMBER};
    /// The name plates under the pictures, which lie outside the pictures' hit boxes.
    FieldList<Node> plates{this, "layer{}/plate", 1, WorldMapUtils::MAP_NUMBER};
};
JADE_FIELDS(WorldMapField, "WorldMapPanel");

/// The world in one picture. A tap on a region, its picture or its name plate, flies to its map's landing point.
class WorldMapPanel final : public PanelOf<WorldMapField> {
public:
    static void flyToTarget(int region);

private:
    void init() override { disposesOnClose = true; }
    void onUIReady() override;
    void delaySetPosition() override { setPosition(960, -540); }
};

}  // namespace jade
