/*
 * Counts a bundle's use for as long as a model made from it lives, and reuses parked clones before
 * making new ones. Both constructors add one to the count of the url, and disposal takes it away
 * again.
 */
#include "scene/kmesh.h"

#include "assets/loading/global_dependencies.h"
#include "engine/anim/animation.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "scene/materials/effect_material.h"

namespace jade {

KMesh::KMesh(std::string url, const Ref<Node>& modelTemplate)
    : CachedModel(std::move(url), modelTemplate, CACHE_COUNT) {
    // The parameter has been moved from by now, so the url is read back from the base.
    GlobalDependencies::AddOne(this->url());
}

// Numbers start at 1 for the first clone; a source keeps 0.
KMesh::KMesh(const Ref<KMesh>& source) : CachedModel(Ref<CachedModel>(source)), id_(++idNext) {
    GlobalDependencies::AddOne(url());
    for (const Ref<Animation>& animation : mesh()->getAllInChildren<Animation>()) animations_.emplace_back(animation);
}

Ref<KMesh> KMesh::Clone() {
    const Ref<KMesh> parked = takeFreeClone().as<KMesh>();
    return parked ? parked : make<KMesh>(Ref<KMesh>(this));
}

void KMesh::Release() {
    if (isDisposed()) return logError("KMesh已经被销毁");
    CachedModel::Release();
}

void KMesh::setNeedCache(bool keep) {
    isNeedCache_ = keep;
    if (source()) static_cast<KMesh*>(source())->isNeedCache_ = keep;
}

bool KMesh::CanDispose() const {
    // A clone never holds out for the mark; a source needs it cleared and the base class's
    // consent.
    return isInstantiate() || (!isNeedCache_ && CachedModel::CanDispose());
}

void KMesh::onParked() {
    for (const Handle<Animation>& animation : animations_) {
        // The handle is tested because the animation may be gone before the clone is parked.
        if (animation) animation->stop();
    }
}

void KMesh::onDisposed() {
    GlobalDependencies::MinusOne(url());
    if (effectMaterial) effectMaterial->Dispose();
    effectMaterial.reset();
    // Only its own mark: a surplus clone that goes must not cost its source the place in the cache.
    isNeedCache_ = false;
}

}  // namespace jade
