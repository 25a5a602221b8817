#pragma once

#include <deque>
#include <string>

#include "engine/base/object.h"

namespace jade {

class Node;

/// What `SMesh` and `KMesh` share. A source holds a loaded template and hands out clones, each with an instance of it
/// for one entity to show. A released clone is parked with its source, for the next entity that wants that model.
class CachedModel : public Object {
public:
    ~CachedModel() override;

    const std::string& url() const { return url_; }
    bool isInstantiate() const { return isInstantiate_; }
    bool isDisposed() const { return isDisposed_; }
    /// A clone's instance. It is switched off when handed out.
    const Ref<Node>& mesh() const { return mesh_; }

    /// A source's clones: all that exist, and the parked ones.
    int count() const { return count_; }
    int cacheCount() const { return static_cast<int>(free_.size()); }
    const std::deque<Ref<CachedModel>>& freeClones() const { return free_; }

    /// Parks a clone, or disposes of it when enough are parked. Nothing happens the second time.
    virtual void Release();
    /// Destroys a clone's instance, or a source's template and parked clones.
    void Dispose();

    /// Whether none of a source's clones is in use.
    virtual bool CanDispose() const { return cacheCount() == count_; }
    /// Disposes of a source's parked clones.
    virtual void DisposClone() { keepFreeClones(0); }
    /// Disposes of a source if it can be, and says so; or else of its parked clones.
    bool sweep();

protected:
    CachedModel(std::string url, Ref<Node> modelTemplate, int maxFreeClones);
    /// A new clone of `source`.
    explicit CachedModel(const Ref<CachedModel>& source);

    /// The clone that has been parked longest, or null. Throws unless this is a source.
    Ref<CachedModel> takeFreeClone();
    void keepFreeClones(int kept);
    /// Null for a source, and for a clone whose source is gone.
    CachedModel* source() const { return source_.get(); }

    /// Undoes what the last user did to a clone.
    virtual void onParked() {}
    virtual void onDisposed() {}

private:
    void minusOne();

    std::string url_;
    Ref<Node> template_;
    Ref<Node> mesh_;
    Handle<CachedModel> source_;
    std::deque<Ref<CachedModel>> free_;
    int maxFreeClones_ = 0;
    int count_ = 0;
    bool isInstantiate_ = false;
    bool isParked_ = false;
    bool isDisposed_ = false;
};

}  // namespace jade
