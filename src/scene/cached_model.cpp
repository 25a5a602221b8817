/*
 * Shares one loaded model among many entities by cloning its template and using the clones again.
 * A clone goes out to a user, comes back through Release, and is then parked in its source's free_
 * or disposed of. A source's count_ covers parked clones and those in use, and CanDispose compares
 * it with the parked ones, so both must stay in step.
 */
#include "scene/cached_model.h"

#include "core/game_main.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace jade {

CachedModel::CachedModel(std::string url, Ref<Node> modelTemplate, int maxFreeClones)
    : url_(std::move(url)), template_(std::move(modelTemplate)), maxFreeClones_(maxFreeClones) {
    if (!template_) throw Error("{}: the bundle holds no model", url_);
}

CachedModel::CachedModel(const Ref<CachedModel>& source)
    : url_(source->url_), mesh_(source->template_->cloneDetached()), source_(source), isInstantiate_(true) {
    mesh_->setActive(false);
    // Parking leaves this count alone; only Dispose takes the clone off it.
    ++source->count_;
}

CachedModel::~CachedModel() {
    // The parked instances hang in the scene, which would keep them for ever.
    keepFreeClones(0);
}

Ref<CachedModel> CachedModel::takeFreeClone() {
    if (isInstantiate_) throw Error("非原始数据，不能Clone");
    if (free_.empty()) return nullptr;
    const Ref<CachedModel> clone = free_.front();
    free_.pop_front();
    // Left set, it would make the clone's next Release return at once.
    clone->isParked_ = false;
    return clone;
}

void CachedModel::Release() {
    if (!isInstantiate_ || isParked_ || isDisposed_) return;
    // An instance is destroyed along with a panel or a model that it was attached to.
    if (!source_ || source_->cacheCount() >= source_->maxFreeClones_ || mesh_->isDestroyed()) return Dispose();
    mesh_->setActive(false);
    // Away from the entity it hung on, the instance is no longer destroyed along with it.
    mesh_->setParent(GameMain::RootEffectPool);
    onParked();
    isParked_ = true;
    source_->free_.push_back(this);
}

void CachedModel::keepFreeClones(int kept) {
    while (cacheCount() > kept) {
        const Ref<CachedModel> clone = free_.back();
        free_.pop_back();
        // Already off the list, the clone must not be looked for there by Dispose.
        clone->isParked_ = false;
        clone->Dispose();
    }
}

void CachedModel::Dispose() {
    if (std::exchange(isDisposed_, true)) return;
    // Erasing the clone from free_ may drop the last other reference, so this one keeps the object
    // alive to the end.
    const Ref<CachedModel> self = this;
    keepFreeClones(0);
    if (source_) {
        if (isParked_) std::erase(source_->free_, self);
        source_->minusOne();
    }
    onDisposed();
    if (mesh_) mesh_->destroyNow();
    mesh_.reset();
    template_.reset();
    retire();
}

bool CachedModel::sweep() {
    CanDispose() ? Dispose() : DisposClone();
    return isDisposed_;
}

void CachedModel::minusOne() {
    if (--count_ < 0) throw Error("模型缓存数据异常");
}

}  // namespace jade
