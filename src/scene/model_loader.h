#pragma once

#include "core/time/timer_mgr.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace jade {

class Entity;
class LoadTask;
class SMesh;
class Texture;

/// Keeps one source model for each resource and hands every role its own clone, through `Entity::onSMeshReady`: at once
/// when the model is cached. Roles that ask while it loads share that load; after a failure they get `standarMesh`.
class ModelLoader final : public Object {
public:
    static inline Handle<ModelLoader> instance;
    /// Stands in for a model that cannot be loaded. Set by start-up.
    static Ref<SMesh> standarMesh;

    /// A player's body, with the animations that its profession shares.
    void loadPlayer(Entity& role, uint32_t profession);
    /// Any other role. Does nothing for an empty resource id.
    void loadNPC(Entity& role);
    /// Stops the role from waiting for a model.
    void UnLoad(const Entity& role);

    void AddMesh(const Ref<SMesh>& mesh);
    /// Forgets the cached model of the role's resource.
    void removeA(const Entity& role);
    /// Frees the models that nobody shows, and the idle clones of the others.
    void DisposAll();

    /// The cache key of the role's model, which for all but players is also its bundle's url.
    static std::string getRealResID(const Entity& role);
    const std::unordered_map<std::string, Ref<SMesh>>& meshCache() const { return meshCache_; }

private:
    /// A loaded bundle that waits for its turn to become a model.
    struct SMeshParams {
        std::string key;
        std::string resourceID;
        Ref<Node> modelTemplate;
        Ref<Texture> texture2;
        Ref<Texture> texture3;
    };

    bool needsLoad(const std::string& key, Entity& role);
    void bindAnimation(const std::string& key, const std::string& resourceID, const std::string& animationKey);
    void onNPCLoaded(LoadTask& task);
    void delayCreateSMesh();
    void build(const SMeshParams& params);
    /// A null `source` means that the load failed.
    void onMeshReady(const std::string& key, const Ref<SMesh>& source);

    std::unordered_map<std::string, std::vector<Handle<Entity>>> roleCache_;
    std::unordered_map<std::string, Ref<SMesh>> meshCache_;
    /// Players' bodies that wait for their animations.
    std::unordered_map<std::string, Ref<Node>> bodies_;
    /// The template that holds each profession's animations.
    std::unordered_map<std::string, Ref<Node>> animations_;
    std::deque<SMeshParams> buildQueue_;
    Timer buildTimer_;
};

}  // namespace jade
