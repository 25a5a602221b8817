/*
 * Builds a material with the wave shader, gives it the texture, the mask and fixed settings, and
 * puts both texture and material on the widget.
 */
#include "ui/controls/flowing_texture.h"

#include "engine/render/material.h"
#include "widgets/texture_widget.h"

namespace jade {
namespace {

constexpr auto FLOW_SHADER = "Tavel/WaterWaveEffect";

}  // namespace

void showFlowingTexture(TextureWidget& widget, const Ref<Texture>& texture, const Ref<Texture>& mask) {
    const Ref<Material> material = Material::withShader(FLOW_SHADER);
    material->setTexture("_MainTex", texture);
    material->setTexture("_FlowMaskTex", mask);
    material->setFloat("_IsNeedMaskFlow", 1);
    material->setFloat("_uvSpeed", 0.07f);
    // The two direction switches are floats: X is off and Y is on, so the flow is vertical.
    material->setFloat("_IsMoveDirByX", 0);
    material->setFloat("_IsMoveDirByY", 1);
    material->setFloat("_waveWidth", 1);
    material->setFloat("_timeFactor", -5);
    material->setFloat("_distanceFactor", 40);
    widget.setMainTexture(texture);
    widget.setMaterial(material);
}

}  // namespace jade
