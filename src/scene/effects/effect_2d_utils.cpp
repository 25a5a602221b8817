/*
 * Puts an animated glow on a child node of a widget and finds it again on later calls. The
 * overload that takes an Effect2DName looks up frames, size and offset in the preset table and
 * passes them on to the general one.
 */
#include "scene/effects/effect_2d_utils.h"

#include "assets/ui_resource.h"
#include "engine/base/log.h"
#include "widgets/sprite.h"
#include "widgets/sprite_animation.h"

namespace jade::Effect2DUtils {
namespace {

constexpr int DEPTH_OVER_PARENT = 10;
constexpr int DEFAULT_DEPTH = 30;

struct Preset {
    const char* frames;
    int width;
    int height;
    float x = 0;
    float y = 0;
};

/// In the order of `Effect2DName`.
constexpr Preset PRESETS[] = {{"fx_qiandao", 220, 90},
                              {"fx_qiandao", 317, 100},
                              {"fx_qiandao", 190, 80},
                              {"fx_qiandao", 288, 122, 120, -44},
                              {"fx_lingqu_lan", 230, 80, 0, 2.5f}};

}  // namespace

Ref<SpriteAnimation> CreateUIEffect(const Ref<Node>& parent, const Ref<Atlas>& atlas, const std::string& effectName,
                                    int width, int height, float x, float y) {
    if (!parent) {
        logError("Effect2DUtils.CreateUIEffect error, because param 'parent' is null");
        return nullptr;
    }
    // The child is known by its name alone. Size, offset, depth and atlas are applied only when it
    // is created, so for an existing child those arguments have no effect.
    Ref<Node> child = parent->find(effectName);
    if (!child) {
        child = Node::create(effectName, parent);
        child->setLocalPosition({x, y, 0});
        const Ref<Sprite> below = parent->get<Sprite>();
        const Ref<Sprite> sprite = child->add<Sprite>();
        // Over a parent sprite of depth 5 the glow gets depth 15; under a parent without a sprite
        // it gets 30.
        sprite->setDepth(below ? below->depth() + DEPTH_OVER_PARENT : DEFAULT_DEPTH);
        sprite->setAtlas(atlas);
        sprite->setSize(width, height);
    }
    Ref<SpriteAnimation> animation = child->get<SpriteAnimation>();
    // This is checked apart from the child, so a node of that name that already stood in the panel
    // gets its animation too and keeps its own layout.
    if (!animation) {
        animation = child->add<SpriteAnimation>();
        animation->setNamePrefix(effectName);
    }
    return animation;
}

Ref<SpriteAnimation> CreateUIEffect(const Ref<Node>& parent, Effect2DName name) {
    // The cast to an unsigned type makes a negative value huge, so this one comparison rejects
    // values on both sides of the table.
    if (static_cast<size_t>(name) >= std::size(PRESETS)) return nullptr;
    const Preset& preset = PRESETS[static_cast<size_t>(name)];
    return CreateUIEffect(parent, UIResource::frameAnimation(), preset.frames, preset.width, preset.height, preset.x,
                          preset.y);
}

}  // namespace jade::Effect2DUtils
