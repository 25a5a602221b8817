/*
 * Gives the shaders of effect materials fixed numbers, with static maps that lead from name to
 * number and from number to name or shader. The maps are shared by the whole program and stay
 * empty until Init.
 */
#pragma once

#include <map>
#include <string_view>

namespace jade {

struct Shader;

/// The shaders that the materials of effects may have, by number.
struct ShaderType {
    // Counting starts at 1 and ends at 18, so an entry put in the middle renumbers those after it.
    enum Id {
        TypeMobileParticlesAdditive = 1,
        TypeMobileParticlesAlphaBlended,
        TypeParticlesAdditive,
        TypeParticlesAlphaBlended,
        TypeParticlesAdditiveSoft,
        TypeTavelHotRefractor,
        TypeXffectheat_distortionr,
        TypeShaderForge_fx_tuowei,
        TypeParticlesAlphaBlendedPremultiply,
        TypeParticlesMultiply,
        TypeTavelMeshStandarAlphaTestR,
        TypeUnlitTransparentCutout,
        TypeUnlitTransparent,
        TypeMobileBumpedSpecular,
        TypeMobileParticlesVertexLitBlended,
        TypeTavelMeshStandarAlphaTest,
        TypeTavelMapTransport,
        TypeTavelMeshStandard,
    };

    static inline std::map<std::string_view, int> ShaderTypes;
    static inline std::map<int, std::string_view> ShaderNames;
    static inline std::map<int, const Shader*> Shaders;

    /// Fills the three maps, once.
    static void Init();
};

}  // namespace jade
