/*
 * Answers requests for effect models from a cache of templates. Load replies at once with null for
 * an id that means no effect, or with a clone of a cached template; otherwise it lists the entity
 * as waiting, and the first to wait starts the load. When that ends, onMeshReady caches the
 * template and serves the list in order.
 */
#include "scene/effects/effect_mgr.h"

#include "assets/loading/load_mgr.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "scene/effects/effect.h"
#include "scene/kmesh.h"
#include "scene/materials/effect_material.h"

namespace jade {
namespace {

/// Null when the load failed.
Ref<KMesh> buildSource(const LoadTask& task) {
    if (task.failed()) return nullptr;
    const Ref<Node> effectTemplate = task.getResource<Node>();
    const Ref<KMesh> source = make<KMesh>(task.purl, effectTemplate);
    source->effectMaterial = effectTemplate->get<EffectMaterial>();
    if (source->effectMaterial) source->effectMaterial->Init(task);
    return source;
}

}  // namespace

EffectMgr::EffectMgr() {
    instance = this;
}

void EffectMgr::Load(Entity& entity) {
    if (!Effect::isEffectID(entity.resourceID)) return entity.OnMeshReady(nullptr);
    const std::string key = EFFECT_FOLDER + entity.resourceID;
    if (const auto cached = kmeshs_.find(key); cached != kmeshs_.end()) {
        return entity.OnMeshReady(cached->second->Clone());
    }
    // An entry in entityCache_ means that a load is under way. If three entities ask for the same
    // effect, the first creates the entry and calls LoadResource, and the other two only join its
    // list.
    const auto [entry, isFirst] = entityCache_.try_emplace(key);
    std::vector<Handle<Entity>>& waiting = entry->second;
    if (std::find(waiting.begin(), waiting.end(), &entity) != waiting.end()) {
        return logError("EffectMgr 对象已经存在:{}", entity.ToString());
    }
    waiting.emplace_back(&entity);
    if (isFirst) {
        LoadMgr::instance->LoadResource(key, LoadType::EFFECT, {this, &EffectMgr::onEffectLoadedPackage},
                                        {.rURI = entity.resourceID});
    }
}

void EffectMgr::UnLoad(const Entity& entity) {
    const auto entry = entityCache_.find(EFFECT_FOLDER + entity.resourceID);
    // The entry stays even when its list becomes empty, since the load still runs: a later request
    // then joins it and does not start a second one.
    if (entry != entityCache_.end()) std::erase(entry->second, &entity);
}

void EffectMgr::onEffectLoadedPackage(LoadTask& task) {
    // This stays null when the load failed, and onMeshReady is called with it all the same, so
    // those who wait get an answer and the entry is removed.
    Ref<KMesh> source;
    guarded("loading an effect", [&] { source = buildSource(task); });
    onMeshReady(task.purl, source);
}

void EffectMgr::onMeshReady(const std::string& key, const Ref<KMesh>& source) {
    // Cached first, because an entity that gets its model may ask for the same effect again.
    if (source) kmeshs_[key] = source;
    // The list leaves the map before anyone is served. An entity that calls Load or UnLoad from
    // its OnMeshReady therefore cannot change the list during the loop, and after a failure its
    // new request starts a fresh load.
    const auto waiting = entityCache_.extract(key);
    if (!waiting) return;
    for (const Handle<Entity>& entity : waiting.mapped()) {
        // An entity may have gone, or have been given another resource id, while the load ran; it
        // must not receive this model.
        if (!entity || EFFECT_FOLDER + entity->resourceID != key) continue;
        guarded(key, [&] { entity->OnMeshReady(source ? source->Clone() : nullptr); });
    }
}

void EffectMgr::Remove(const std::string& resourceID) {
    if (const auto entry = kmeshs_.extract(EFFECT_FOLDER + resourceID)) entry.mapped()->Dispose();
}

void EffectMgr::DisposAll() {
    // Those who wait go on waiting: forgotten, they would neither show nor ever return to their pool.
    std::erase_if(kmeshs_, [](const auto& entry) { return entry.second->sweep(); });
}

}  // namespace jade
