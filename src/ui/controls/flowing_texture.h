#pragma once

#include "core/value.h"

namespace jade {

class Texture;
class TextureWidget;

/// Lets `texture` flow upwards through `mask` on the widget, as the crafting windows' fire does.
void showFlowingTexture(TextureWidget& widget, const Ref<Texture>& texture, const Ref<Texture>& mask);

}  // namespace jade
