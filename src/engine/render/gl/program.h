#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/gl/gl_object.h"
#include "engine/render/material.h"

namespace jade {

/// What all draws of one camera share.
struct PassUniforms {
    Mat4 viewProjection{1};
    /// The eye's position; with w 0, the direction towards an orthographic camera.
    Vec4 eye{0, 0, -1, 0};
    /// Towards the lights.
    std::array<Vec3, 2> lightDirections;
    std::array<Vec3, 2> lightColors;
    float time = 0;
};

/// One shader with one set of features, compiled. It remembers its uniforms' values and sends only those that change.
class Program {
public:
    /// The texture units of the renderer's own samplers; those of a material follow.
    enum Unit { GLYPH_UNIT, BACKDROP_UNIT, MASK_UNIT, SHIFT_UNIT, FIRST_MATERIAL_UNIT };

    /// Throws an `Error` with the compiler's message. Leaves this program in use.
    Program(const Shader& shader, uint32_t features);

    void use() const;
    bool readsBackdrop() const { return readsBackdrop_; }

    /// `serial` tells one pass from the next.
    void setPass(const PassUniforms& pass, uint64_t serial);
    /// `mainTexture`, when given, stands in for the material's; `blank` stands in for missing textures.
    void setMaterial(const Material& material, Texture* mainTexture, Texture& blank);
    void setObject(std::span<const Vec4> rows, Color tint);
    /// Where a widget mask lies in the world: left, bottom, right, top.
    void setMaskRect(Vec4 rect) const;

private:
    struct ValueUniform {
        PropertyId name;
        int location;
        bool scalar;
        Vec4 fallback;
        Vec4 current;
    };

    int locate(const char* name) const;
    void findMaterialUniforms();

    GlObject program_{GlObject::Kind::Program};
    std::vector<ValueUniform> values_;
    /// In the order of their texture units.
    std::vector<PropertyId> samplers_;
    int rows_ = -1;
    int tint_ = -1;
    int maskRect_ = -1;
    int viewProjection_ = -1;
    int eye_ = -1;
    int lightDirections_ = -1;
    int lightColors_ = -1;
    int time_ = -1;
    Color currentTint_;
    uint64_t pass_ = 0;
    bool readsBackdrop_ = false;
};

}  // namespace jade
