#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace jade {

class Entity;
class KMesh;
class LoadTask;

/// Loads each effect's template once, and hands every entity that shows it a clone through `Entity::OnMeshReady`: at
/// once when the template is cached, and null when it cannot be had.
class EffectMgr final : public Object {
public:
    static inline Handle<EffectMgr> instance;
    static constexpr const char* EFFECT_FOLDER = "effects/";

    EffectMgr();

    void Load(Entity& entity);
    /// Stops the entity from waiting for the template of its resource id.
    void UnLoad(const Entity& entity);

    /// Frees one template.
    void Remove(const std::string& resourceID);
    /// Frees the templates that nobody shows or has marked to keep, and the parked clones of the others.
    void DisposAll();

    /// The cached templates, by url.
    const std::map<std::string, Ref<KMesh>>& kmeshs() const { return kmeshs_; }

private:
    void onEffectLoadedPackage(LoadTask& task);
    void onMeshReady(const std::string& key, const Ref<KMesh>& source);

    std::map<std::string, Ref<KMesh>> kmeshs_;
    /// Who waits for each load in flight, in the order they asked.
    std::map<std::string, std::vector<Handle<Entity>>> entityCache_;
};

}  // namespace jade
