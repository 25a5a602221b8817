/*
 * Dresses one isle per layer and turns a tap on it into a flight request. onUIReady sets the
 * pictures and tap handlers; onOpened runs updateLayer for each layer, which compares the hero's
 * level with the one in the layer's row and sets caption colours, grey and bobbing from the
 * result. The grey flag then serves as the record of which layers are still locked. flyToTarget is
 * static and reads the row afresh, so it depends on no panel state.
 */
#include "world/map_dialog/out_of_sky_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/system_strings.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tweener.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map_dialog/map_dialog.h"
#include "world/map_dialog/world_map_strings.h"

namespace jade {
namespace {

/// Where a flight to the first layer may land, so that its crowd spreads out.
constexpr std::array<glm::ivec2, 6> randomPos{{{205, 265}, {216, 262}, {123, 252}, {126, 261}, {284, 253}, {286, 241}}};
constexpr int BOB_HEIGHT = 30;

struct CaptionColors {
    const char* name;
    const char* caption;
    const char* level;
};
constexpr CaptionColors LOCKED{"8f8f8f", "8f8f8f", "8f8f8f"};
constexpr CaptionColors OPEN{"ff8916", "bdd6ea", "6bff1b"};

/// Starts it at a random height of its range, so that the isles do not move as one.
void scatter(PositionTween& bobbing) {
    // With ends at 100 and 130, a rise of 10 gives a bob from 110 up to 140, and a rise of 20 one
    // from 120 down to 90: its length is 30 whichever way it starts.
    const int bottom = truncateTo(bobbing.from.y);
    const int rise = MathUtils::RandInt(truncateTo(bobbing.to.y) - bottom);
    bobbing.from.y = static_cast<float>(bottom + rise);
    bobbing.to.y = bobbing.from.y + (rise <= BOB_HEIGHT / 2 ? BOB_HEIGHT : -BOB_HEIGHT);
}

}  // namespace

void OutOfSkyPanel::onUIReady() {
    showTexture(*fields->bg, "outofsky/tyt_bg");
    for (int layer = 1; layer <= OutOfSkyUtils::LAYER_COUNT; ++layer) {
        TextureWidget& isle = *fields->btnLayers[layer - 1];
        showTexture(isle, formatText("outofsky/tyt_{0}", layer));
        PointerListener::of(isle.node())->onClick.connect(this, [layer] { flyToTarget(layer); });
    }
}

void OutOfSkyPanel::onOpened() {
    for (int layer = 1; layer <= OutOfSkyUtils::LAYER_COUNT; ++layer) updateLayer(layer);
    // The hero fights on behind the dialog: an isle whose level he reaches there lights up and bobs, as it flies.
    listenWhileOpen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, [this] {
        for (int layer = 1; layer <= OutOfSkyUtils::LAYER_COUNT; ++layer) {
            // Isles already open are skipped: scatter rewrites the tween's ends, and a second pass
            // would work from the altered ones.
            if (fields->btnLayers[layer - 1]->isGray()) updateLayer(layer);
        }
    });
}

void OutOfSkyPanel::updateLayer(int layer) {
    using SystemStrings::COLOR_STRING_MODEL;
    const int level = MyJson::GetInt(OutOfSkyUtils::GetOutOfSkyData(layer), "level");
    const bool isOpen = GameMain::playerInfo->level() >= level;
    const CaptionColors& colors = isOpen ? OPEN : LOCKED;

    const OutOfSkyCaption& caption = *fields->captions[layer - 1];
    caption.labelLayer->setText(
        formatText(COLOR_STRING_MODEL, colors.name, OutOfSkyStrings::STRING_MAP_NAME[layer - 1]));
    // STRING_LEVEL carries its own colour tag, so it takes the bare colour and is not wrapped in
    // COLOR_STRING_MODEL.
    caption.labelLevel->setText(formatText(OutOfSkyStrings::STRING_LEVEL, colors.caption));
    caption.txtLevel->setText(
        formatText(COLOR_STRING_MODEL, colors.level, formatText(SystemStrings::LEVEL_TEXT3, level)));

    TextureWidget& isle = *fields->btnLayers[layer - 1];
    isle.setGray(!isOpen);
    const Ref<PositionTween> bobbing = isle.node()->at<PositionTween>("");
    bobbing->setEnabled(isOpen);
    if (isOpen) scatter(*bobbing);
}

void OutOfSkyPanel::flyToTarget(int layer) {
    const Ref<Row> data = OutOfSkyUtils::GetOutOfSkyData(layer);
    const int mapID = MyJson::GetInt(data, "mapid");
    // A refused flight returns before CloseDialog, so the dialog stays open for another choice.
    if (!data || !MapDialog::mayFlyTo(mapID, MyJson::GetInt(data, "level"))) return;
    // Only layer 1 draws from randomPos; the others land at the point in their row.
    const glm::ivec2 landing = layer == 1 ? randomPos[MathUtils::RandInt(randomPos.size())]
                                          : glm::ivec2(MyJson::GetInt(data, "posx"), MyJson::GetInt(data, "posy"));
    OutOfSkyLogic::QueryFlyTarget(mapID, landing.x, landing.y);
    MapDialog::CloseDialog();
}

}  // namespace jade
