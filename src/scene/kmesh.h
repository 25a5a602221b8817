#pragma once

#include <vector>

#include "scene/cached_model.h"

namespace jade {

class Animation;
class EffectMaterial;

/// The model of an effect or of an item on the ground, as a source or as a clone.
class KMesh final : public CachedModel {
public:
    /// The most clones that a source keeps parked.
    static constexpr int CACHE_COUNT = 5;
    /// The serial number of the newest clone.
    static inline uint64_t idNext = 0;

    /// A source; `url` is its bundle's. Throws when there is no template.
    KMesh(std::string url, const Ref<Node>& modelTemplate);
    /// For `Clone`.
    explicit KMesh(const Ref<KMesh>& source);

    /// Of a source's template. Its materials go back to their pool when the source is disposed of.
    Ref<EffectMaterial> effectMaterial;

    /// A clone's serial number.
    uint64_t id() const { return id_; }

    Ref<KMesh> Clone();
    void Release() override;

    /// A source that is marked outlasts the sweeps, with one parked clone. Marking a clone marks its source.
    bool isNeedCache() const { return isNeedCache_; }
    void setNeedCache(bool keep);
    bool CanDispose() const override;
    void DisposClone() override { keepFreeClones(isNeedCache_ ? 1 : 0); }

private:
    void onParked() override;
    void onDisposed() override;

    std::vector<Handle<Animation>> animations_;
    uint64_t id_ = 0;
    bool isNeedCache_ = false;
};

}  // namespace jade
