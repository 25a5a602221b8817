/*
 * Loads the models of roles and delivers clones of them. A player needs a body and its
 * profession's animations, two loads joined by a session; another role needs one bundle, which
 * then queues for a timer that builds one model a tick. Both paths meet in build, which caches the
 * source, and in onMeshReady, which serves the roles waiting under the same key. A failed load
 * skips build and goes to onMeshReady with null.
 */
#include "scene/model_loader.h"

#include "assets/loading/load_mgr.h"
#include "core/text/text.h"
#include "engine/anim/animation.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "scene/animation_type.h"
#include "scene/entity.h"
#include "scene/smesh.h"

namespace jade {
namespace {

constexpr const char* ACTOR_FOLDER = "actors/role/";
constexpr int BUILD_INTERVAL_MS = 20;

// Kinds without a case of their own share the last folder with GOD_WEAPON.
const char* folderOf(RoleType type) {
    switch (type) {
        case RoleType::ROLE: return ACTOR_FOLDER;
        case RoleType::MONSTER:
        case RoleType::NPC:
        case RoleType::PET:
        case RoleType::SIMULATOR:
        case RoleType::MOUNT:
        case RoleType::HALLOWS:
        case RoleType::DARTCAR: return "actors/npc/";
        case RoleType::WING: return "actors/wing/";
        case RoleType::WEAPON: return "actors/weapons/";
        default: return "actors/godweapon/";
    }
}

/// Null after a failure. A bundle without its model is a fault.
Ref<Node> modelOf(const LoadTask& task) {
    const Ref<Node> model = task.getResource<Node>();
    if (!model && !task.failed()) reportFault(fmt::format("{}: the bundle holds no model", task.rurl));
    return model;
}

}  // namespace

Ref<SMesh> ModelLoader::standarMesh;

// A pet with the resource id "1001" gives "actors/npc/1001".
std::string ModelLoader::getRealResID(const Entity& role) {
    return folderOf(role.roleType) + role.resourceID;
}

// True just for the role that opens the waiting list, whose caller must then start the load. A
// cached model is delivered before this returns.
bool ModelLoader::needsLoad(const std::string& key, Entity& role) {
    if (const auto cached = meshCache_.find(key); cached != meshCache_.end()) {
        role.onSMeshReady(cached->second->Clone());
        return false;
    }
    // The entry stays while the load is in flight, even when everyone has stopped waiting.
    const auto [entry, isFirst] = roleCache_.try_emplace(key);
    std::vector<Handle<Entity>>& waiting = entry->second;
    // A role that asks twice is listed once, so it gets one clone.
    if (std::find(waiting.begin(), waiting.end(), &role) == waiting.end()) waiting.emplace_back(&role);
    return isFirst;
}

void ModelLoader::loadPlayer(Entity& role, uint32_t profession) {
    const std::string resourceID = role.resourceID;
    const std::string key = ACTOR_FOLDER + resourceID;
    if (!needsLoad(key, role)) return;

    // Profession 3 gives "actors/role/3/3", and its bundle is that with "_anim" added.
    const std::string animationKey = fmt::format("{0}{1}/{1}", ACTOR_FOLDER, profession);
    // The handlers run later, so they copy the strings and do not touch the role, which may be
    // gone by then.
    const auto bind = [=, this] { bindAnimation(key, resourceID, animationKey); };
    const Ref<Session> session = make<Session>(Session::CompleteHandler(this, bind));
    const auto keepBody = [=, this](LoadTask& task) { bodies_[key] = modelOf(task); };
    LoadMgr::instance->LoadResource(key + "_mesh", LoadType::MESH, {this, keepBody}, {.session = session});
    // An empty slot, on first use or after a failure, asks for the load. Otherwise the session has
    // the body alone to wait for.
    if (animations_[animationKey]) return;
    const auto keepAnimations = [=, this](LoadTask& task) { animations_[animationKey] = modelOf(task); };
    LoadMgr::instance->LoadResource(animationKey + "_anim", LoadType::ANIMATION, {this, keepAnimations},
                                    {.session = session});
}

void ModelLoader::bindAnimation(const std::string& key, const std::string& resourceID,
                                const std::string& animationKey) {
    const Ref<Node> body = bodies_[key];
    // The body leaves the map even when its animations failed, so no entry stays behind.
    bodies_.erase(key);
    const Ref<Node> lender = animations_[animationKey];
    const Ref<Animation> animationSet = lender ? lender->get<Animation>() : nullptr;
    if (!body || !animationSet) return onMeshReady(key, nullptr);

    const Ref<Animation> animation = body->getOrAdd<Animation>();
    for (const AnimationState& state : animationSet->states()) {
        // Clips are added under trimmed names, so a stray space in the set does not hide one from
        // a lookup such as the one for STAND.
        animation->addClip(state.clip, std::string(trim(state.name)));
    }
    if (animation->hasClip(AnimationType::STAND)) animation->setDefaultClip(AnimationType::STAND);
    build({key, resourceID, body});
}

void ModelLoader::loadNPC(Entity& role) {
    if (role.resourceID.empty()) return;
    const std::string key = getRealResID(role);
    if (!needsLoad(key, role)) return;
    // The key is also the url, so onNPCLoaded takes it back from the task; the bare resource id
    // travels as rURI.
    LoadMgr::instance->LoadResource(key, LoadType::MESH_AND_ANIMATION, {this, &ModelLoader::onNPCLoaded},
                                    {.rURI = role.resourceID});
}

void ModelLoader::onNPCLoaded(LoadTask& task) {
    const Ref<Node> model = modelOf(task);
    if (!model) return onMeshReady(task.rurl, nullptr);
    // The texture with suffix 1 becomes texture2, and the one with suffix 2 becomes texture3.
    buildQueue_.push_back({task.rurl, task.rURI, model, task.getResource<Texture>(task.name + "1"),
                           task.getResource<Texture>(task.name + "2")});
    // A timer that already runs is left alone, as restarting it would put off the models in the
    // queue.
    if (!buildTimer_.pending()) buildTimer_.setInterval({this, &ModelLoader::delayCreateSMesh}, BUILD_INTERVAL_MS);
}

void ModelLoader::delayCreateSMesh() {
    // The queue cannot be empty here: the timer starts after a push and is cleared when the last
    // entry is taken. The entry is removed before the build, whose callbacks may queue more.
    const SMeshParams params = std::move(buildQueue_.front());
    buildQueue_.pop_front();
    if (buildQueue_.empty()) buildTimer_.clear();
    build(params);
}

void ModelLoader::build(const SMeshParams& params) {
    const auto source = make<SMesh>(params.resourceID, params.modelTemplate, params.texture2, params.texture3);
    // A source that is already cached under the key wins, and the one just made is dropped.
    onMeshReady(params.key, meshCache_.try_emplace(params.key, source).first->second);
}

void ModelLoader::onMeshReady(const std::string& key, const Ref<SMesh>& source) {
    // Taking the list out first lets a role ask again from its callback without changing the list
    // being walked.
    const auto waiting = roleCache_.extract(key);
    if (!waiting) return;
    for (const Handle<Entity>& role : waiting.mapped()) {
        if (!role) continue;
        // The first living role decides the kind of a source that has none.
        if (source && source->roleType == RoleType::NONE) source->roleType = role->roleType;
        guarded(key, [&] { role->onSMeshReady((source ? source : standarMesh)->Clone()); });
    }
}

// The load goes on and its model is still cached. The role must have the resource id it asked
// with, or its entry is not found.
void ModelLoader::UnLoad(const Entity& role) {
    const auto entry = roleCache_.find(getRealResID(role));
    if (entry != roleCache_.end()) std::erase(entry->second, &role);
}

void ModelLoader::AddMesh(const Ref<SMesh>& mesh) {
    // Replaces a cached model with the same url, unlike build.
    meshCache_[mesh->url()] = mesh;
}

void ModelLoader::removeA(const Entity& role) {
    meshCache_.erase(getRealResID(role));
}

void ModelLoader::DisposAll() {
    std::erase_if(meshCache_, [](const auto& entry) { return entry.second->sweep(); });
}

}  // namespace jade
