#pragma once

#include "assets/ui_resource.h"

namespace jade {
class Sprite;
}

/// Gives sprites the atlas that they name: one of `own`, or else a shared one, with or without its "-res". A sprite
/// whose atlas is in neither keeps what it has.
namespace jade::UIAtlasUtils {

void bindSprite(Sprite& sprite, const AtlasMap& own);
/// Binds every sprite on `target` and below it, inactive ones included.
void SetTargetAtlas(const Ref<Node>& target, const AtlasMap& own = UIResource::allCommonAtlas);
/// Also gives every label the shared font.
void SetTargetAtlasAndFont(const Ref<Node>& target, const AtlasMap& own = UIResource::allCommonAtlas);

}  // namespace jade::UIAtlasUtils
