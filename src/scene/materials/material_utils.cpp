/*
 * Sets the shader properties for a streaming light texture, and the blend state for a rendering
 * mode. The functions keep no state of their own and write straight to the material they are
 * given, so clones that share it change together.
 */
#include "scene/materials/material_utils.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace jade {

// The flow texture must not be null. A null mask leaves the material's earlier mask settings as
// they were.
void MaterialUtils::SetFlowLight(Material& material, const Ref<Texture>& flow, const Ref<Texture>& mask, float speed) {
    // The texture has to repeat, since its coordinates run past the edge as it streams.
    flow->setWrap(TextureWrap::Repeat);
    material.setFloat("_IsUseFlow", 1);
    material.setTexture("_FlowTex", flow);
    if (mask) {
        material.setFloat("_IsNeedMaskFlow", 1);
        material.setTexture("_FlowMaskTex", mask);
    }
    // Converts to the shader's unit: a speed of 0.5 is stored as 50.
    SetFlowLightSpeed(material, speed * 100);
}

void MaterialUtils::SetFlowLightTexture(Material& material, const Ref<Texture>& flow) {
    // This switch is a different property from the one SetFlowLight sets, though both fill the
    // same texture slot.
    material.setFloat("_NeedFlowLight", 1);
    material.setTexture("_FlowTex", flow);
}

void MaterialUtils::SetFlowLightMaskTexture(Material& material, const Ref<Texture>& mask) {
    material.setFloat("_NeedMaskFlowLight", 1);
    material.setTexture("_FlowMaskTex", mask);
}

void MaterialUtils::SetFlowLightSpeed(Material& material, float speed) {
    material.setFloat("_UVSpeed", speed);
}

void MateriaSetter::SetMaterialRenderingMode(Material& material, RenderingMode mode) {
    const bool blends = mode == RenderingMode::Fade || mode == RenderingMode::Transparent;
    // Fade scales the colour by its alpha here, while Transparent expects a colour already
    // multiplied by it. Opaque and Cutout take One and Zero, which overwrites what lies behind.
    const BlendFactor source = mode == RenderingMode::Fade ? BlendFactor::SrcAlpha : BlendFactor::One;
    material.setFloat("_SrcBlend", static_cast<float>(source));
    material.setFloat("_DstBlend", static_cast<float>(blends ? BlendFactor::OneMinusSrcAlpha : BlendFactor::Zero));
    material.setFloat("_ZWrite", blends ? 0 : 1);
    // The three keywords are set on or off in each call, so a material that changes mode keeps
    // none from the mode before.
    material.setKeyword("_ALPHATEST_ON", mode == RenderingMode::Cutout);
    material.setKeyword("_ALPHABLEND_ON", mode == RenderingMode::Fade);
    material.setKeyword("_ALPHAPREMULTIPLY_ON", mode == RenderingMode::Transparent);
    const int solidQueue = mode == RenderingMode::Cutout ? RenderQueue::ALPHA_TEST : -1;
    material.setRenderQueue(blends ? RenderQueue::TRANSPARENT : solidQueue);

    // Highlights and reflections go off whatever the mode.
    material.setFloat("_SpecularHighlights", 0);
    material.setKeyword("_SPECULARHIGHLIGHTS_OFF", true);
    material.setKeyword("_GLOSSYREFLECTIONS_OFF", true);
}

}  // namespace jade
