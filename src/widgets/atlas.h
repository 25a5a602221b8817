#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace jade {

class Texture;

/// One picture of an atlas. A pixel is one unit of the design space.
struct AtlasSprite {
    glm::ivec2 position;  ///< Of its top-left corner, from the texture's.
    glm::ivec2 size;
    glm::ivec4 border;  ///< Left, top, right and bottom: the edges that do not stretch.
};

/// Named pictures in one texture: the asset "NAME.atlas" of a bundle. Sprites only observe their atlas, so it goes,
/// and they turn blank, when its owner drops it.
class Atlas : public Object {
public:
    using Sprites = std::map<std::string, AtlasSprite, std::less<>>;

    /// Carried for scripts; it has no effect.
    float atlasScaleRate = 1;

    Atlas(std::string name, Ref<Texture> texture, Sprites sprites);
    Atlas(const Atlas&) = delete;
    ~Atlas() override;

    /// Such as "common-res".
    const std::string& name() const { return name_; }
    const Ref<Texture>& texture() const { return texture_; }

    /// Null when it has none of that name.
    const AtlasSprite* sprite(std::string_view name) const;
    /// The names that begin with `prefix`, ordered as frames: "fx_2" comes before "fx_10".
    std::vector<std::string> spriteNames(std::string_view prefix = {}) const;

    /// The oldest loaded atlas that has this sprite, or null.
    static Atlas* holding(std::string_view spriteName);

private:
    std::string name_;
    Ref<Texture> texture_;
    Sprites sprites_;
};

}  // namespace jade
