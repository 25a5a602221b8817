#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/template/template_reader.h"

namespace jade {

class LoadTask;
class XMaterial;

/// One material of an effect's template, and where it goes.
struct EffectRenderProperties {
    struct Use {
        Handle<Drawable> renderer;
        /// The material slot; that of a particle system's trails too.
        int mIndex;
    };

    MaterialDescription description;
    std::vector<Use> renders;
};

/// On the root of an effect's template, from its `<effectMaterial>` element. The template travels without materials;
/// this builds them from the pool once it has loaded, for all its clones to share.
class EffectMaterial final : public Component {
public:
    std::vector<EffectRenderProperties> renderProperties;

    /// Takes the textures from the task's bundle. A material whose shader `ShaderType` does not list is left out.
    void Init(const LoadTask& task);
    /// Takes the materials back, and returns them to their pool.
    void Dispose();

private:
    static void setMaterial(const EffectRenderProperties& record, const Ref<Material>& material);

    /// By name.
    std::map<std::string, Ref<XMaterial>> materials_;
};

}  // namespace jade
