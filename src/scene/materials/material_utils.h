#pragma once

#include "engine/base/object.h"

namespace jade {

class Material;
class Texture;

/// The flow light: a texture that streams over a model, where its mask lets it.
namespace MaterialUtils {

/// `speed` is in lengths of the texture a second.
void SetFlowLight(Material& material, const Ref<Texture>& flow, const Ref<Texture>& mask, float speed);
void SetFlowLightTexture(Material& material, const Ref<Texture>& flow);
void SetFlowLightMaskTexture(Material& material, const Ref<Texture>& mask);
/// In the shader's own unit, a hundredth of that.
void SetFlowLightSpeed(Material& material, float speed);

}  // namespace MaterialUtils

enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

namespace MateriaSetter {
void SetMaterialRenderingMode(Material& material, RenderingMode mode);
}

}  // namespace jade
