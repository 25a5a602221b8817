#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace jade {

/// An object in the scene: a name, a transform, components and ordered children. A parent owns its children.
/// A tree that does not hang in the scene is detached, and never active; templates are kept that way.
class alignas(64) Node final : public Object {
public:
    /// Nodes lie side by side in blocks of their own, in the order made, so that a model's lie together.
    static void* operator new(size_t size);
    static void operator delete(void* node);

    /// A new node under `parent`, whose layer it takes; at the top of the scene when that is null.
    static Ref<Node> create(std::string name, const Ref<Node>& parent = nullptr);
    static Ref<Node> createDetached(std::string name);
    /// The nameless node above the scene's top nodes.
    static Node* root();

    explicit Node(std::string name) : name_(std::move(name)) {}
    Node(const Node&) = delete;
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the tree, joined by slashes.
    std::string path() const;

    /// Null at the top of the scene and of a detached tree.
    Node* parent() const { return parent_ == root() ? nullptr : parent_; }
    /// Becomes the last child of `parent`, or a top node when that is null. The local transform stays as it is.
    void setParent(const Ref<Node>& parent);
    /// Like `setParent`, but stays where it is in the world.
    void setParentKeepingWorld(const Ref<Node>& parent);
    /// Leaves the scene. The caller's `Ref` keeps it alive.
    void detach();
    /// True for the node itself too.
    bool isInside(const Node* ancestor) const;

    /// Walk a copy when the walk can add, move or destroy children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws when out of range.
    Ref<Node> child(int index) const;
    int siblingIndex() const;
    /// An index out of range means last.
    void setSiblingIndex(int index);

    /// The node at a slash path below this one, active or not; null when there is none.
    Ref<Node> find(std::string_view path) const;
    /// Like `find`, but throws an error that names what is missing.
    Ref<Node> at(std::string_view path) const;
    /// The nearest node of that name at any depth below this one; null when there is none.
    Ref<Node> findDescendant(std::string_view name) const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// 0 to 31: the bit of the cameras' masks that decides who draws this node.
    int layer() const { return layer_; }
    void setLayer(int layer);
    void setLayerRecursively(int layer);

    const Vec3& localPosition() const { return position_; }
    const Quat& localRotation() const { return rotation_; }
    const Vec3& localScale() const { return scale_; }
    Vec3 localEulerAngles() const { return toEuler(rotation_); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalTransform(Vec3 position, Quat rotation, Vec3 scale);
    void resetLocalTransform() { setLocalTransform({}, {}, Vec3(1)); }

    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    /// The product of the scales down to this node.
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void lookAt(Vec3 worldPoint) { setRotation(lookRotation(worldPoint - position())); }

    const Mat4& worldMatrix() const {
        if (worldCheckedAt_ != transformEpoch_) refreshWorld();
        return world_;
    }
    /// Changes whenever `worldMatrix` may have; lets a renderer keep what it built from it.
    uint32_t worldVersion() const {
        if (worldCheckedAt_ != transformEpoch_) refreshWorld();
        return worldVersion_;
    }
    Vec3 toWorld(Vec3 localPoint) const { return worldMatrix() * Vec4(localPoint, 1); }
    /// Along an axis that is scaled to zero, the result is zero.
    Vec3 toLocal(Vec3 worldPoint) const;

    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        Ref<T> component = make<T>(std::forward<Args>(args)...);
        attach(component);
        return component;
    }
    /// Adds and wakes a component that was made and set up beforehand.
    void attach(const Ref<Component>& component);
    const std::vector<Ref<Component>>& components() const { return components_; }

    /// This node's first `T`, or null.
    template <class T>
    Ref<T> get() const {
        return static_cast<T*>(findComponent(&is<T>));
    }
    template <class T>
    Ref<T> getOrAdd() {
        const Ref<T> found = get<T>();
        return found ? found : add<T>();
    }
    /// The `T` of the node at `path`; throws an error that names what is missing.
    template <class T>
    Ref<T> at(std::string_view path) const {
        return static_cast<T*>(requireComponent(path, &is<T>, typeid(T)));
    }
    /// The nearest `T` on this node or above it, or null.
    template <class T>
    Ref<T> getInParents() const {
        return static_cast<T*>(findComponentAbove(&is<T>));
    }
    /// The first `T` on this node or below it, inactive nodes included, or null.
    template <class T>
    Ref<T> getInChildren() const {
        return static_cast<T*>(findComponentBelow(&is<T>));
    }
    /// Every `T` on this node and below it, in tree order, inactive nodes included.
    template <class T>
    std::vector<Ref<T>> getAllInChildren() const {
        std::vector<Component*> found;
        collect(&is<T>, found);
        std::vector<Ref<T>> all;
        all.reserve(found.size());
        for (Component* component : found) all.push_back(static_cast<T*>(component));
        return all;
    }

    /// A deep copy under `parent` (null: the top of the scene), with the same name and local transform.
    Ref<Node> clone(const Ref<Node>& parent = nullptr) const;
    Ref<Node> cloneDetached() const;

    /// Leaves its parent and stops now; `onDestroy` runs, and handles die, at the end of the frame. A `Ref` to a
    /// destroyed node stays safe to use.
    void destroy();
    void destroyNow();
    void destroyChildren();
    bool isDestroyed() const { return destroyed_; }

private:
    friend class Component;
    friend class FrameLoop;
    using Matcher = bool (*)(const Component*);

    template <class T>
    static bool is(const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }
    Component* findComponent(Matcher matches) const;
    Component* findComponentAbove(Matcher matches) const;
    Component* findComponentBelow(Matcher matches) const;
    Component* requireComponent(std::string_view path, Matcher matches, const std::type_info& type) const;
    void collect(Matcher matches, std::vector<Component*>& found) const;

    void moveUnder(Node* parent);
    void refreshActive(bool parentChanged);
    void spreadActive(bool wholeTree);
    void transformChanged();
    void refreshWorld() const;
    Ref<Node> copyTree(CloneMap& map, std::vector<Ref<Component>>& copies) const;
    void markDestroyed();
    void finish();

    /// Changes with every change of a local transform or a parent anywhere in the scene.
    static inline uint64_t transformEpoch_ = 1;

    // What is read every frame comes first: the first two lines hold all that working out a world matrix needs but
    // the parent's, and the third the matrix. A change marks only the node itself; whoever asks for a world matrix
    // then looks up the chain of parents, once an epoch.
    Node* parent_ = nullptr;
    /// `world_` was current at this epoch; 0 before it was worked out at all.
    mutable uint64_t worldCheckedAt_ = 0;
    /// The parent's `worldVersion_` from which `world_` was worked out.
    mutable uint32_t parentVersion_ = 0;
    mutable uint32_t worldVersion_ = 0;
    /// The local transform or the parent has changed since `world_` was worked out.
    mutable bool localChanged_ = true;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    uint8_t layer_ = 0;
    Vec3 scale_{1};
    Vec3 position_;
    Quat rotation_;
    bool destroyed_ = false;
    std::vector<Ref<Node>> children_;
    alignas(64) mutable Mat4 world_{1};
    std::vector<Ref<Component>> components_;
    std::string name_;
};

}  // namespace jade
