#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/render/shader.h"

namespace jade {

class Texture;

/// The name of a material property or keyword, as a number. Made from the name wherever one is wanted; code that runs
/// every frame keeps one in a constant.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    std::string_view name() const;
    bool operator==(const PropertyId&) const = default;

private:
    uint32_t index_;
};

/// A shader and the values it draws with. Properties that the shader does not know are kept, and take effect under a
/// shader that does. Without a shader nothing is drawn.
class Material : public Object {
public:
    explicit Material(const Shader* shader = nullptr);
    /// Throws when there is no shader of that name.
    static Ref<Material> withShader(std::string_view shaderName);
    ~Material() override;

    Ref<Material> copy() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const Shader* shader() const { return shader_; }
    void setShader(const Shader* shader);

    int renderQueue() const { return state().queue; }
    /// -1 gives the choice back to the shader.
    void setRenderQueue(int queue);

    /// A property that was never set reads as the shader's default, or else as zero.
    float getFloat(PropertyId name) const { return getVector(name).x; }
    Color getColor(PropertyId name) const { return getVector(name); }
    Vec4 getVector(PropertyId name) const;
    void setFloat(PropertyId name, float value) { setVector(name, {value, 0, 0, 0}); }
    void setColor(PropertyId name, Color value) { setVector(name, value); }
    void setVector(PropertyId name, Vec4 value);

    /// A missing texture draws as white.
    Ref<Texture> getTexture(PropertyId name) const;
    void setTexture(PropertyId name, Ref<Texture> texture);
    Vec2 textureOffset(PropertyId name) const;
    Vec2 textureScale(PropertyId name) const;
    void setTextureOffset(PropertyId name, Vec2 offset);
    void setTextureScale(PropertyId name, Vec2 scale);

    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";
    Ref<Texture> mainTexture() const;
    void setMainTexture(Ref<Texture> texture);

    bool hasKeyword(PropertyId keyword) const;
    void setKeyword(PropertyId keyword, bool on);

    /// Forgets every property, keyword and the render queue.
    void clearProperties();

    /// The shader's state as the properties change it.
    const RenderState& state() const { return resolved().state; }
    /// For the renderer: which of the shader's optional features are on, a bit each.
    uint32_t features() const { return resolved().features; }
    const Vec4* findVector(PropertyId name) const;
    Texture* findTexture(PropertyId name) const;

private:
    struct VectorProperty {
        PropertyId name;
        Vec4 value;
    };
    struct TextureProperty {
        PropertyId name;
        Ref<Texture> texture;
    };
    struct Resolved {
        RenderState state;
        uint32_t features = 0;
        bool valid = false;
    };

    const Resolved& resolved() const;
    RenderState resolveState() const;
    uint32_t resolveFeatures() const;

    std::string name_;
    const Shader* shader_;
    int queue_ = -1;
    std::vector<VectorProperty> vectors_;
    std::vector<TextureProperty> textures_;
    std::vector<PropertyId> keywords_;
    mutable Resolved resolved_;
};

}  // namespace jade
