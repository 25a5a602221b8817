/*
 * Draws the awakening screen's chain of points and the lines between them from the current
 * awakening level and star. The level picks one of four layouts, whose background is swapped
 * before its points are read and placed. Each point is then shown as passed, current or still
 * ahead, and a line joins it to the one before. Nodes are made on the first draw and reused after
 * that, so later draws only move and restyle them. The current point also gets a glow, restarted
 * only when the star has moved.
 */
#include "growth/god_weapons/god_weapon_wake_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/ui/skill_render.h"
#include "core/d.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/god_weapons/god_weapon_attributes.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "items/logic/item_logic.h"
#include "items/slot/item_render.h"
#include "meta/shops/consumer_guide_logic.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "ui/controls/roll_number_panel.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

namespace {

constexpr Vec3 POINTS_POSITION{62, -15, 0};
/// The layouts' points are drawn half again as far apart.
constexpr float POINT_SPREAD = 1.5f;

// Layout ids run 1..4 and repeat with the level: level 0 gives 0 % 4 + 1 = 1, level 3 gives 4, and
// level 4 is back at 1.
constexpr int LAYOUTS = 4;

constexpr auto POINT_EFFECT = "fx_ui_sqjuexing";
constexpr float POINT_EFFECT_SCALE = 2;
constexpr Color highLineColor{0.99215686f, 0.8980392f, 0.47058824f, 1};
constexpr Color unAciveLineColor{0.23529412f, 0.6509804f, 1, 1};
constexpr auto line_ActiveName = "godWeapon/sqjx_xian1", line_InActiveName = "godWeapon/sqjx_xian2";

constexpr auto WAKE_TEXTURES = "godWeapon/godWeaponWake/";

GodWeaponLogic& logic() {
    return *GodWeaponLogic::instance;
}

/// The background picture of a layout.
int backgroundOf(int layoutId) {
    // Layout 3 has no case of its own and takes the default, 1000. The number ends the texture
    // name, so layout 2 shows "godWeapon/godWeaponWake/wake_1002".
    switch (layoutId) {
        case 1: return 1001;
        case 2: return 1002;
        case 4: return 1010;
        default: return 1000;
    }
}

}  // namespace

// A point

void GodWeaponWakePointRender::InitFields(const Ref<Node>& point) {
    root = point;
    imgPointBg = point->at("imgPointBg");
    imgPointNormal = point->at("imgPointNormal");
    imgPointSelect = point->at("imgPointSelect");
}

void GodWeaponWakePointRender::SetNoActive() {
    imgPointBg->setActive(true);
    imgPointNormal->setActive(false);
    imgPointSelect->setActive(false);
}

void GodWeaponWakePointRender::SetSelect() {
    imgPointBg->setActive(true);
    imgPointNormal->setActive(false);
    imgPointSelect->setActive(true);
}

void GodWeaponWakePointRender::SetActive() {
    imgPointBg->setActive(true);
    imgPointNormal->setActive(true);
    imgPointSelect->setActive(false);
}

// Points below the star are passed, the one equal to it is current and those above are ahead. With
// star 3, points 0..2 are active, 3 is selected, the rest are inactive, and the three lines
// leading up to point 3 are lit.
void GodWeaponWakePanel::drawWakePoints() {
    const GodWeaponLogic& state = logic();
    const int layoutId = state.awakenLevel % LAYOUTS + 1;
    updateGodWeaponBgModel(layoutId);
    const std::vector<std::string> pairs =
        split(MyJson::GetString(GodWeaponUtils::GetGodWeaponAwakenUi(layoutId), "star"), '|');
    // The loop below indexes pairs without a further check, so a short list must stop here. The
    // background has changed by then, while points and lines stay as they were.
    if (pairs.size() < WAKE_POINT_COUNT) {
        return D::L("Error: an awakening layout with fewer than 14 points:", layoutId);
    }
    // Both containers share one origin, so a line can be placed with the very coordinates of its
    // points.
    fields->wakePointListContainer->setLocalPosition(POINTS_POSITION);
    fields->lineContainer->setLocalPosition(POINTS_POSITION);
    const int star = state.awakenStar;
    std::array<Vec3, WAKE_POINT_COUNT> at{};
    for (int i = 0; i < WAKE_POINT_COUNT; ++i) {
        const std::vector<std::string> xy = split(pairs[static_cast<size_t>(i)], ',');
        const auto coordinate = [&](size_t k) {
            // A missing or unreadable coordinate counts as 0. The text "10,-4" becomes (15, -6)
            // after spreading.
            return k < xy.size() ? tryParseNumber<float>(xy[k]).value_or(0) * POINT_SPREAD : 0.0f;
        };
        at[static_cast<size_t>(i)] = {coordinate(0), coordinate(1), 0};
        Ref<GodWeaponWakePointRender>& point = wakePointRenders[static_cast<size_t>(i)];
        // Filled once per index. Children already in the container are taken first, and the model
        // is cloned only for indexes beyond them.
        if (!point) {
            const Ref<Node>& container = fields->wakePointListContainer;
            const Ref<Node> node =
                i < container->childCount() ? container->child(i) : fields->godWeaponWakePointModel->clone(container);
            node->setLocalScale(Vec3(1));
            node->setActive(true);
            point = make<GodWeaponWakePointRender>();
            point->InitFields(node);
        }
        point->root->setLocalPosition(at[static_cast<size_t>(i)]);
        if (i > star) {
            point->SetNoActive();
        } else if (i == star) {
            point->SetSelect();
            // Redrawing with an unchanged star must not restart the glow. The point has been moved
            // already, which matters because the effect takes its place from the point's node.
            if (i != prevWakeStart) {
                playNodeWakeEffect(*point);
                prevWakeStart = i;
            }
        } else {
            point->SetActive();
        }
        // Line i - 1 ends at point i and is lit once the star has reached that point. Point 0 has
        // no line before it.
        if (i >= 1)
            placeLine(static_cast<size_t>(i - 1), at[static_cast<size_t>(i - 1)], at[static_cast<size_t>(i)],
                      star >= i);
    }
}

// Grows the list by at most one line per call, so indexes must first arrive in order from 0; a
// larger jump would read past the end of lines.
void GodWeaponWakePanel::placeLine(size_t index, Vec3 from, Vec3 to, bool lit) {
    if (index == lines.size()) {
        const Ref<Node> line = fields->lineModel->clone(fields->lineContainer);
        line->setActive(true);
        lines.push_back(line);
    }
    const Ref<Node>& line = lines[index];
    const Vec3 span = to - from;
    line->setLocalPosition(from);
    // The line starts at one point and is turned and widened to meet the next. A span of (30, 30)
    // gives 45 degrees and a width of 42, rounded from 42.43.
    line->setLocalEulerAngles({0, 0, glm::degrees(std::atan2(span.y, span.x))});
    const Ref<TextureWidget> picture = line->at<TextureWidget>("");
    picture->setWidth(static_cast<int>(std::lround(glm::length(span))));
    picture->setColor(lit ? highLineColor : unAciveLineColor);
    showTexture(*picture, lit ? line_ActiveName : line_InActiveName);
}

// Only one glow exists at a time: the previous one is released before a new one is requested.
// nodeWakeEffect is a handle that has to be locked before use.
void GodWeaponWakePanel::playNodeWakeEffect(const GodWeaponWakePointRender& point) {
    Effect::Release(nodeWakeEffect.lock());
    const Ref<Effect> effect = Effect::Request(POINT_EFFECT);
    nodeWakeEffect = effect;
    effect->isUI = effect->isCoverUI = true;
    effect->setScale(POINT_EFFECT_SCALE);
    effect->setPosition(CoreUI::GetCamera3DPosition(effect->position(), point.root->position()));
    effect->doLoad();
}

void GodWeaponWakePanel::updateGodWeaponBgModel(int layoutId) {
    // Redraws within one layout keep the loaded picture; only a new layout id clears it and asks
    // for another.
    if (layoutId == wakeUiId) return;
    wakeUiId = layoutId;
    clearTexture(*fields->imgGodWeaponBG);
    showTexture(*fields->imgGodWeaponBG, formatText("{0}wake_{1}", WAKE_TEXTURES, backgroundOf(layoutId)));
}

}  // namespace jade
