#pragma once

#include <map>

#include "engine/scene/component.h"
#include "scene/cached_model.h"
#include "scene/role_type.h"

namespace jade {

class Drawable;
class Entity;
class Material;
class Texture;

/// On the root of every actor's model, beside its collider: who shows it.
class EntityBindScripts final : public Component {
public:
    Handle<Entity> entity;
};

/// The skinned model of an actor, as a source or as a clone.
class SMesh final : public CachedModel {
public:
    /// The most clones that a source keeps parked.
    static constexpr int CACHE_COUNT = 18;
    /// The url of the model that stands in for one that cannot be loaded.
    static constexpr const char* STANDARD_MESH = "standardmesh";
    /// How many clones were ever made.
    static inline int64_t SMeshCount = 0;

    using SpotPaths = std::map<std::string, std::string, std::less<>>;

    /// A source; `url` is the model's resource id. Throws when there is no template.
    SMesh(std::string url, const Ref<Node>& modelTemplate, Ref<Texture> texture2 = nullptr,
          Ref<Texture> texture3 = nullptr);
    /// For `Clone`.
    explicit SMesh(const Ref<SMesh>& source);

    /// The kind of the first entity that it was loaded for.
    RoleType roleType = RoleType::NONE;

    Ref<SMesh> Clone();

    /// The path below the instance of each spot that the model has. Of two nodes with one name, the first found counts.
    const SpotPaths& spotNames() const { return shared_->spotNames; }
    Ref<EntityBindScripts> entityBindScript() const { return entityBindScript_; }

    /// Shows a clone's main (0), second (1) or third (2) texture.
    void ChangeTexture(int type);
    void SetMaterialRimEnable(bool on);

private:
    /// What a source has in common with its clones.
    struct Shared : Object {
        SpotPaths spotNames;
        Ref<Material> materials[2];
        Ref<Texture> textures[3];
    };

    void FindBones(const Node& node, const std::string& prefix);
    void adoptMaterials(const Node& modelTemplate);
    void onParked() override;
    void onDisposed() override;

    Ref<Shared> shared_;
    Handle<EntityBindScripts> entityBindScript_;
    /// A clone's own copies of the first two materials.
    Ref<Material> materials_[2];
};

}  // namespace jade
