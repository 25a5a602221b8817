#pragma once

#include <string>

#include "widgets/widget.h"

namespace jade {

/// A texture of its own, such as an icon or a backdrop, stretched over the widget. Without one it shows nothing.
class TextureWidget : public Cloned<TextureWidget, Widget> {
public:
    /// The texture that the layout wants loaded into it; empty for none.
    std::string textureName;

    const Ref<Texture>& mainTexture() const { return texture_; }
    void setMainTexture(const Ref<Texture>& texture);
    void makePixelPerfect() override;

    bool isGray() const { return gray_; }
    void setGray(bool gray);

    /// Draws with another shader than the widgets' own, at the cost of a call. Null goes back.
    const Ref<Material>& material() const { return material_; }
    void setMaterial(const Ref<Material>& material);

protected:
    void buildMesh(WidgetMesh& mesh) override;

private:
    Ref<Texture> texture_;
    Ref<Material> material_;
    bool gray_ = false;
};

}  // namespace jade
