/*
 * Draws a single texture as one quad over the widget's rectangle. The setters store a value and
 * invalidate the widget only when it differs from the old one, and `buildMesh` later reads what
 * they stored.
 */
#include "widgets/texture_widget.h"

#include "engine/render/material.h"
#include "engine/render/quads.h"
#include "engine/render/texture.h"

namespace jade {

void TextureWidget::setMainTexture(const Ref<Texture>& texture) {
    if (std::exchange(texture_, texture) != texture) invalidate();
}

void TextureWidget::makePixelPerfect() {
    // Setting a texture leaves the widget's size alone; it takes the texture's size only here.
    if (texture_) setSize(texture_->size());
}

void TextureWidget::setGray(bool gray) {
    if (std::exchange(gray_, gray) != gray) invalidate();
}

void TextureWidget::setMaterial(const Ref<Material>& material) {
    if (std::exchange(material_, material) != material) invalidate();
}

void TextureWidget::buildMesh(WidgetMesh& mesh) {
    // A null texture is allowed and adds no quad.
    if (!texture_) return;
    mesh.texture = texture_;
    mesh.material = material_;
    mesh.ink = gray_ ? QuadInk::Gray : QuadInk::Image;
    // A picture's rows run down from its top; what a camera drew runs up.
    const Rect uv = texture_.as<RenderTarget>() ? Rect{{0, 0}, {1, 1}} : Rect{{0, 1}, {1, 0}};
    mesh.addQuad(localRect(), uv, Color32::from(tint()));
}

}  // namespace jade
