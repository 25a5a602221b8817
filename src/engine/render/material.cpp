/*
 * Keeps a material's vectors, textures and keywords in small lists searched by interned name, and
 * derives from them the render state and shader features for drawing. Setters change a list and
 * mark the derived result stale; `resolved()` rebuilds it when it is next asked for. The `find`
 * methods tell an unset property from a set one by returning null, while `getVector` falls back to
 * the property's default.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/gl/shader_source.h"
#include "engine/render/texture.h"

namespace jade {
namespace {

// The map's keys are views into the strings in `names`. A deque never moves its elements when it
// grows at the end, whereas a vector would, leaving the keys of short strings dangling.
struct PropertyNames {
    std::deque<std::string> names;
    std::unordered_map<std::string_view, uint32_t> indices;
};

// Built on first use, so that `PropertyId` constants in any source file can be constructed at
// startup in whatever order the files are initialised.
PropertyNames& propertyNames() {
    static PropertyNames table;
    return table;
}

const PropertyId MAIN_TEX(Material::MAIN_TEXTURE);
const PropertyId SRC_BLEND("_SrcBlend");
const PropertyId DST_BLEND("_DstBlend");
const PropertyId Z_WRITE("_ZWrite");
const PropertyId ALPHA("_Alpha");
const PropertyId USE_FLOW("_IsUseFlow");
const PropertyId NEED_FLOW("_NeedFlowLight");
const PropertyId USE_FLOW_MASK("_IsNeedMaskFlow");
const PropertyId NEED_FLOW_MASK("_NeedMaskFlowLight");
const PropertyId ALPHA_TEST_ON("_ALPHATEST_ON");
const PropertyId PREMULTIPLY_ON("_ALPHAPREMULTIPLY_ON");

/// The vector property that holds a texture's scale and offset.
PropertyId transformOf(PropertyId texture) {
    return std::string(texture.name()) + "_ST";
}

template <class Property, class Value>
void assign(std::vector<Property>& properties, PropertyId name, Value value) {
    // Replacing in place keeps at most one entry to a name, so the searches can stop at the first
    // match.
    for (Property& property : properties) {
        if (property.name != name) continue;
        property = {name, std::move(value)};
        return;
    }
    properties.push_back({name, std::move(value)});
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    PropertyNames& table = propertyNames();
    auto found = table.indices.find(name);
    if (found == table.indices.end()) {
        const auto index = static_cast<uint32_t>(table.names.size());
        // The key must view the stored copy and not `name`, whose characters may be gone after
        // this call. Entries are never removed, so an index stays good for the life of the table.
        found = table.indices.emplace(table.names.emplace_back(name), index).first;
    }
    index_ = found->second;
}

std::string_view PropertyId::name() const {
    return propertyNames().names[index_];
}

Material::Material(const Shader* shader) : shader_(shader) {}

Material::~Material() = default;

Ref<Material> Material::withShader(std::string_view shaderName) {
    const Shader* shader = Shader::find(shaderName);
    if (!shader) throw Error("there is no shader \"{}\"", shaderName);
    return make<Material>(shader);
}

Ref<Material> Material::copy() const {
    return make<Material>(*this);
}

void Material::setShader(const Shader* shader) {
    shader_ = shader;
    resolved_.valid = false;
}

void Material::setRenderQueue(int queue) {
    queue_ = queue;
    resolved_.valid = false;
}

const Vec4* Material::findVector(PropertyId name) const {
    for (const VectorProperty& property : vectors_) {
        if (property.name == name) return &property.value;
    }
    return nullptr;
}

Vec4 Material::getVector(PropertyId name) const {
    const Vec4* value = findVector(name);
    return value ? *value : propertyDefault(name.name());
}

void Material::setVector(PropertyId name, Vec4 value) {
    assign(vectors_, name, value);
    resolved_.valid = false;
}

// The result is null both for a texture never set and for one set to null, so either way
// `resolveFeatures` leaves TEXTURED out.
Texture* Material::findTexture(PropertyId name) const {
    for (const TextureProperty& property : textures_) {
        if (property.name == name) return property.texture.get();
    }
    return nullptr;
}

Ref<Texture> Material::getTexture(PropertyId name) const {
    return findTexture(name);
}

void Material::setTexture(PropertyId name, Ref<Texture> texture) {
    assign(textures_, name, std::move(texture));
    resolved_.valid = false;
}

Ref<Texture> Material::mainTexture() const {
    return getTexture(MAIN_TEX);
}

void Material::setMainTexture(Ref<Texture> texture) {
    setTexture(MAIN_TEX, std::move(texture));
}

Vec2 Material::textureOffset(PropertyId name) const {
    // The scale is in x and y, the offset in z and w: (2, 2, 0.5, 0) repeats the texture twice
    // each way and moves it by half its width.
    const Vec4 transform = getVector(transformOf(name));
    return {transform.z, transform.w};
}

Vec2 Material::textureScale(PropertyId name) const {
    return getVector(transformOf(name));
}

void Material::setTextureOffset(PropertyId name, Vec2 offset) {
    // Both halves share one vector, so the other half is read back and written again. When neither
    // was set, it comes from the property's default.
    setVector(transformOf(name), {textureScale(name), offset});
}

void Material::setTextureScale(PropertyId name, Vec2 scale) {
    setVector(transformOf(name), {scale, textureOffset(name)});
}

bool Material::hasKeyword(PropertyId keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::setKeyword(PropertyId keyword, bool on) {
    // Erasing first keeps a keyword from being listed twice when it is turned on repeatedly.
    std::erase(keywords_, keyword);
    if (on) keywords_.push_back(keyword);
    resolved_.valid = false;
}

void Material::clearProperties() {
    vectors_.clear();
    textures_.clear();
    keywords_.clear();
    // -1 means that the shader's queue applies. This call also marks the resolved state stale,
    // which the clearing above does not do; the shader itself stays.
    setRenderQueue(-1);
}

const Material::Resolved& Material::resolved() const {
    // The reference returned is to the cached member, so its contents change when the material is
    // altered and resolved again.
    if (!resolved_.valid) resolved_ = {resolveState(), resolveFeatures(), true};
    return resolved_;
}

// Later steps override earlier ones: the shader's state, then fading, then the opaque ground, then
// the material's explicit blend and depth properties, and last its own queue.
RenderState Material::resolveState() const {
    RenderState state = shader_ ? shader_->state : RenderState();
    // An `_Alpha` of 0.5 makes an otherwise solid shader blend and moves it to the transparent
    // queue. A shader that blends already keeps its factors.
    if (!state.blends() && getFloat(ALPHA) < 1) {
        // Depth is still written, so that a see-through figure shows less of its own inside.
        state.source = BlendFactor::SrcAlpha;
        state.destination = BlendFactor::OneMinusSrcAlpha;
        state.queue = RenderQueue::TRANSPARENT;
    }
    const Texture* texture = findTexture(MAIN_TEX);
    if (state.queue < RenderQueue::GEOMETRY && texture && texture->isOpaque()) {
        // The ground fills the screen, and most of its tiles have nothing to blend.
        state.source = BlendFactor::One;
        state.destination = BlendFactor::Zero;
    }
    // The property's x holds the number of a `BlendFactor`, stored as a float. `findVector` is
    // used so that an unset property leaves the state alone instead of imposing a default.
    if (const Vec4* code = findVector(SRC_BLEND)) state.source = static_cast<BlendFactor>(static_cast<int>(code->x));
    if (const Vec4* code = findVector(DST_BLEND)) {
        state.destination = static_cast<BlendFactor>(static_cast<int>(code->x));
    }
    if (const Vec4* writes = findVector(Z_WRITE)) state.depthWrite = writes->x != 0;
    // Zero counts as a queue of the material's own; only negative values defer to the state worked
    // out above.
    if (queue_ >= 0) state.queue = queue_;
    return state;
}

uint32_t Material::resolveFeatures() const {
    // An unset property is off here, whatever its default may be.
    const auto isOn = [this](PropertyId name) {
        const Vec4* value = findVector(name);
        return value && value->x != 0;
    };
    uint32_t features = 0;
    if (findTexture(MAIN_TEX)) features |= ShaderFeature::TEXTURED;
    if (isOn(USE_FLOW) || isOn(NEED_FLOW)) features |= ShaderFeature::FLOW_LIGHT;
    // FLOW_MASK has an effect only together with FLOW_LIGHT, since LIT_SOURCE reads the mask
    // inside the flow branch.
    if (isOn(USE_FLOW_MASK) || isOn(NEED_FLOW_MASK)) features |= ShaderFeature::FLOW_MASK;
    if (hasKeyword(ALPHA_TEST_ON)) features |= ShaderFeature::ALPHA_TEST;
    if (hasKeyword(PREMULTIPLY_ON)) features |= ShaderFeature::PREMULTIPLY;
    return features;
}

}  // namespace jade
