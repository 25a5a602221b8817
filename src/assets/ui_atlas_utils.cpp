/*
 * Finds an atlas for each sprite by its uiAtlasName and sets it, walking a whole node tree if
 * asked to. The caller's own map is searched with the name as it stands; only then is the name
 * shortened and looked up among the shared atlases.
 */
#include "assets/ui_atlas_utils.h"

#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade::UIAtlasUtils {
namespace {

Ref<Atlas> atlasFor(const Sprite& sprite, const AtlasMap& own) {
    constexpr std::string_view SUFFIX = "-res";
    if (const auto found = own.find(sprite.uiAtlasName); found != own.end()) return found->second;

    std::string key = sprite.uiAtlasName;
    // Erases every "-res", wherever it stands: "dialog-common-res" becomes "dialog-common". The
    // search goes on from the place of the cut.
    for (size_t at = 0; (at = key.find(SUFFIX, at)) != std::string::npos;) key.erase(at, SUFFIX.size());
    const Ref<Atlas> shared = UIResource::sharedAtlas(key);
    // The pictures of this one are spread over two atlases.
    const bool spilled = shared && key == "dialog-common" && !shared->sprite(sprite.spriteName());
    // Null when the atlas needed has not loaded, and bindSprite() then leaves the sprite as it is.
    return spilled ? UIResource::dialogCommon1() : shared;
}

}  // namespace

void bindSprite(Sprite& sprite, const AtlasMap& own) {
    if (const Ref<Atlas> atlas = atlasFor(sprite, own)) sprite.setAtlas(atlas);
}

void SetTargetAtlas(const Ref<Node>& target, const AtlasMap& own) {
    for (const Ref<Sprite>& sprite : target->getAllInChildren<Sprite>()) bindSprite(*sprite, own);
}

void SetTargetAtlasAndFont(const Ref<Node>& target, const AtlasMap& own) {
    SetTargetAtlas(target, own);
    if (!UIResource::font) return;
    for (const Ref<Label>& label : target->getAllInChildren<Label>()) label->setFont(UIResource::font);
}

}  // namespace jade::UIAtlasUtils
