/*
 * Turns the material records of an effect's template into pooled materials and puts them on the
 * drawables. The reader fills the records while the template is read, Init builds and assigns the
 * materials once the bundle's textures can be fetched, and Dispose undoes both steps.
 */
#include "scene/materials/effect_material.h"

#include "assets/loading/load_task.h"
#include "engine/base/log.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "scene/materials/shader_type.h"
#include "scene/materials/x_material.h"

namespace jade {
namespace {

void readEffectMaterial(TemplateReader& reader, const XmlNode& element, Node& node) {
    if (node.parent()) element.fail("<effectMaterial> belongs on the root");
    const Ref<EffectMaterial> component = node.getOrAdd<EffectMaterial>();
    for (const XmlNode& child : element.children("material")) {
        EffectRenderProperties record{MaterialDescription::read(child)};
        // Ties the material's name to the drawables and slots that asked for it, so one record can
        // serve several of them.
        for (const TemplateReader::MaterialUse& use : reader.takeUses(record.description.name)) {
            record.renders.push_back({use.drawable, use.slot});
        }
        component->renderProperties.push_back(std::move(record));
    }
}

// Registration is a side effect of initialising this constant.
const bool registered =
    TemplateReader::registerElement("effectMaterial", &readEffectMaterial, TemplateReader::When::AfterTree);

}  // namespace

void EffectMaterial::Init(const LoadTask& task) {
    for (const EffectRenderProperties& record : renderProperties) {
        const MaterialDescription& description = record.description;
        // Records that share a name share one pooled material: of two called "glow", the first
        // requests and fills it, and the second just assigns it.
        if (!materials_.contains(description.name)) {
            // Skipped before anything is requested, so Dispose finds no entry under this name and
            // leaves those slots alone.
            if (!ShaderType::ShaderTypes.contains(description.shader->name)) continue;
            const Ref<XMaterial> pooled = materials_[description.name] = XMaterial::Request();
            description.applyTo(*pooled->material, [&](const std::string& texture) {
                return task.getResource<Texture>(texture + ".png");
            });
        }
        setMaterial(record, materials_[description.name]->material);
    }
}

void EffectMaterial::setMaterial(const EffectRenderProperties& record, const Ref<Material>& material) {
    for (const EffectRenderProperties::Use& use : record.renders) {
        // A drawable may have been destroyed since the template was read.
        if (use.renderer) use.renderer->setSharedMaterial(material, use.mIndex);
    }
}

void EffectMaterial::Dispose() {
    // The slots are emptied before the materials go back, or a drawable would still show a
    // material that the pool can hand to another effect.
    for (const EffectRenderProperties& record : renderProperties) {
        if (materials_.contains(record.description.name)) setMaterial(record, nullptr);
    }
    for (const auto& [name, pooled] : materials_) XMaterial::Release(pooled);
    materials_.clear();
}

}  // namespace jade
