/*
 * Fills the lookups between a shader's number, its name and the shader itself from one table. Init
 * has to run before effects are loaded: until then EffectMaterial finds no shader name listed and
 * skips its materials, and the constructor of XMaterial throws because its default shader is
 * absent.
 */
#include "scene/materials/shader_type.h"

#include "engine/render/shader.h"

namespace jade {

void ShaderType::Init() {
    // The maps keep views of these names, which is sound because string literals live as long as
    // the program.
    static constexpr std::pair<Id, std::string_view> TABLE[] = {
        {TypeMobileParticlesAdditive, "Mobile/Particles/Additive"},
        {TypeMobileParticlesAlphaBlended, "Mobile/Particles/Alpha Blended"},
        {TypeParticlesAdditive, "Particles/Additive"},
        {TypeParticlesAlphaBlended, "Particles/Alpha Blended"},
        {TypeParticlesAdditiveSoft, "Particles/Additive (Soft)"},
        {TypeTavelHotRefractor, "Tavel/HotRefractor"},
        {TypeXffectheat_distortionr, "Xffect/heat_distortion"},
        {TypeShaderForge_fx_tuowei, "Shader Forge/fx_tuowei"},
        {TypeParticlesAlphaBlendedPremultiply, "Particles/Alpha Blended Premultiply"},
        {TypeParticlesMultiply, "Particles/Multiply"},
        {TypeTavelMeshStandarAlphaTestR, "Tavel/Mesh/MeshStandarAlphaTestR"},
        {TypeUnlitTransparentCutout, "Unlit/Transparent Cutout"},
        {TypeUnlitTransparent, "Unlit/Transparent"},
        {TypeMobileBumpedSpecular, "Mobile/Bumped Specular"},
        {TypeMobileParticlesVertexLitBlended, "Mobile/Particles/VertexLit Blended"},
        {TypeTavelMeshStandarAlphaTest, "Tavel/Mesh/MeshStandarAlphaTest"},
        {TypeTavelMapTransport, "Tavel/Map/MapTransport"},
        {TypeTavelMeshStandard, "Tavel/Mesh/MeshStandard"},
    };
    // A second call returns here, so the shaders are looked up once. The test relies on Shaders
    // being filled together with the other two maps.
    if (!Shaders.empty()) return;
    for (const auto& [id, name] : TABLE) {
        ShaderTypes[name] = id;
        ShaderNames[id] = name;
        Shaders[id] = Shader::find(name);
    }
}

}  // namespace jade
