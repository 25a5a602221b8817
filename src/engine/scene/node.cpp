/*
 * Maintains the scene tree: links between nodes, active state, lookup, cloning and destruction.
 * Moves pass through `moveUnder`, which relinks the node and then calls `refreshActive` to settle
 * the flags and notify components through the shared `toNotify` stack. Cloning copies a whole
 * detached tree, remaps its pointers, and only then wakes it. Destruction has two steps: `destroy`
 * marks and detaches the tree at once, and `finish` later runs the last hooks and releases what
 * the nodes hold.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/block_pool.h"
#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"

namespace jade {
namespace {

constexpr int LAYER_COUNT = 32;
constexpr size_t NODES_A_BLOCK = 256;

using NodePool = BlockPool<sizeof(Node), alignof(Node), NODES_A_BLOCK>;

/// Components that wait to hear of a change in the tree. A stack, since their hooks make changes of their own.
std::vector<Ref<Component>> toNotify;

}  // namespace

void* Node::operator new(size_t /*size*/) {
    return NodePool::take();
}

void Node::operator delete(void* node) {
    NodePool::give(node);
}

Node* Node::root() {
    static const Ref<Node> instance = [] {
        Ref<Node> node = make<Node>("");
        // Set by hand, because `spreadActive` calls a node active only under an active parent, and
        // the root has none.
        node->activeInHierarchy_ = true;
        return node;
    }();
    return instance.get();
}

Ref<Node> Node::create(std::string name, const Ref<Node>& parent) {
    Ref<Node> node = createDetached(std::move(name));
    if (parent) node->layer_ = parent->layer_;
    node->setParent(parent);
    return node;
}

Ref<Node> Node::createDetached(std::string name) {
    return make<Node>(std::move(name));
}

Node::~Node() {
    for (const Ref<Node>& child : children_) {
        // A child can outlive this node through another `Ref`, and its plain parent pointer must
        // not dangle.
        child->parent_ = nullptr;
        child->transformChanged();
    }
    for (const Ref<Component>& component : components_) component->node_ = nullptr;
}

std::string Node::path() const {
    // `parent()` hides the root, so a Wheel under a top node Car gives "Car/Wheel", with no
    // leading slash.
    return parent() ? parent_->path() + "/" + name_ : name_;
}

void Node::setParent(const Ref<Node>& parent) {
    if (destroyed_) return;
    Node* target = parent ? parent.get() : root();
    // A node that is already there keeps its place among its siblings and notifies nobody.
    if (target == parent_) return;
    if (target->isInside(this)) throw Error("{} cannot be put inside itself", path());
    // What is put under a destroyed node stays out of the scene, but is not destroyed with it.
    moveUnder(target->destroyed_ ? nullptr : target);
}

void Node::detach() {
    if (parent_) moveUnder(nullptr);
}

void Node::moveUnder(Node* parent) {
    // The parent's list may hold the last `Ref`, so erasing from it could otherwise delete this
    // node midway.
    const Ref<Node> self = this;
    if (parent_) std::erase(parent_->children_, self);
    parent_ = parent;
    if (parent) parent->children_.push_back(self);
    transformChanged();
    // A living node tells its whole subtree of the new parent. A destroyed one passes false, so
    // just the components whose active state flips are visited, to be stopped.
    refreshActive(!destroyed_);
}

bool Node::isInside(const Node* ancestor) const {
    return this == ancestor || (parent_ && parent_->isInside(ancestor));
}

Ref<Node> Node::child(int index) const {
    if (index < 0 || index >= childCount()) throw Error("{} has no child {}", path(), index);
    return children_[index];
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    const Ref<Node> self = this;
    auto& siblings = parent_->children_;
    std::erase(siblings, self);
    // The index counts without the node itself. In A, B, C, moving A to 1 gives B, A, C; moving it
    // to 2 finds two siblings left, is out of range, and so puts it last.
    const bool inRange = index >= 0 && index < parent_->childCount();
    siblings.insert(inRange ? siblings.begin() + index : siblings.end(), self);
    refreshActive(true);
}

Ref<Node> Node::find(std::string_view path) const {
    // Ends the recursion: once the last name has matched, the rest is empty and the child returns
    // itself.
    if (path.empty()) return const_cast<Node*>(this);
    const size_t slash = path.find('/');
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    for (const Ref<Node>& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // Siblings may share a name, so a dead end below one of them goes on to the next.
        if (Ref<Node> found = child->find(rest)) return found;
    }
    return nullptr;
}

Ref<Node> Node::at(std::string_view path) const {
    Ref<Node> found = find(path);
    if (!found) throw Error("{} has no node \"{}\"", this->path(), path);
    return found;
}

Ref<Node> Node::findDescendant(std::string_view name) const {
    // Goes level by level, which makes the first match the nearest. The queue grows during the
    // walk, hence the index in place of an iterator.
    std::vector<const Node*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const Ref<Node>& child : queue[next]->children_) {
            if (child->name_ == name) return child;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    refreshActive(false);
}

// All flags are settled before any hook runs, so that a hook sees a consistent tree and may change it freely.
void Node::refreshActive(bool parentChanged) {
    // A hook may change the tree and come back in here. The nested call works above `first` and
    // cuts the stack back to where it began, so this call's entries and its fixed `end` stay
    // valid.
    const size_t first = toNotify.size();
    spreadActive(parentChanged);
    for (size_t i = first, end = toNotify.size(); i < end; ++i) {
        // A copy, since a nested call can reallocate the stack, and the hook may destroy the
        // component.
        const Ref<Component> component = toNotify[i];
        if (parentChanged && component->awake_) component->run(&Component::onParentChanged, "onParentChanged");
        component->refreshRunning();
    }
    toNotify.resize(first);
}

void Node::spreadActive(bool wholeTree) {
    const bool active = activeSelf_ && parent_ && parent_->activeInHierarchy_;
    // Without `wholeTree` the walk stops where nothing flips: below a child that was switched off
    // itself, turning its parent off changes nothing.
    if (active == activeInHierarchy_ && !wholeTree) return;
    activeInHierarchy_ = active;
    toNotify.insert(toNotify.end(), components_.begin(), components_.end());
    for (const Ref<Node>& child : children_) child->spreadActive(wholeTree);
}

void Node::setLayer(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) throw Error("{}: there is no layer {}", path(), layer);
    layer_ = static_cast<uint8_t>(layer);
}

void Node::setLayerRecursively(int layer) {
    setLayer(layer);
    for (const Ref<Node>& child : children_) child->setLayerRecursively(layer);
}

void Node::attach(const Ref<Component>& component) {
    if (component->node_) throw Error("{}: the component is on a node already", path());
    // Set before waking, so that `awake` can already use `node()`.
    component->node_ = this;
    components_.push_back(component);
    if (destroyed_) {
        // On a destroyed node the component is finished without having woken, so neither `awake`
        // nor `onDestroy` runs.
        component->destroyNow();
    } else {
        component->wake();
    }
}

Component* Node::findComponent(Matcher matches) const {
    for (const Ref<Component>& component : components_) {
        if (matches(component.get())) return component.get();
    }
    return nullptr;
}

Component* Node::findComponentAbove(Matcher matches) const {
    Component* found = findComponent(matches);
    return found || !parent_ ? found : parent_->findComponentAbove(matches);
}

Component* Node::findComponentBelow(Matcher matches) const {
    Component* found = findComponent(matches);
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->findComponentBelow(matches);
    return found;
}

Component* Node::requireComponent(std::string_view path, Matcher matches, const std::type_info& type) const {
    const Ref<Node> node = at(path);
    Component* found = node->findComponent(matches);
    if (!found) throw Error("{} has no {}", node->path(), typeName(type));
    return found;
}

void Node::collect(Matcher matches, std::vector<Component*>& found) const {
    for (const Ref<Component>& component : components_) {
        if (matches(component.get())) found.push_back(component.get());
    }
    for (const Ref<Node>& child : children_) child->collect(matches, found);
}

Ref<Node> Node::clone(const Ref<Node>& parent) const {
    Ref<Node> copy = cloneDetached();
    // The components woke while the copy was detached, so `onEnable` comes here at the earliest,
    // when the copy lands under an active parent.
    copy->setParent(parent);
    return copy;
}

Ref<Node> Node::cloneDetached() const {
    CloneMap map;
    std::vector<Ref<Component>> copies;
    Ref<Node> copy = copyTree(map, copies);
    // Two passes: when the first `awake` runs, the other copies have been remapped as well and can
    // be used from it.
    for (const Ref<Component>& component : copies) component->remap(map);
    for (const Ref<Component>& component : copies) component->wake();
    return copy;
}

Ref<Node> Node::copyTree(CloneMap& map, std::vector<Ref<Component>>& copies) const {
    Ref<Node> copy = createDetached(name_);
    map.clones_[this] = copy.get();
    copy->setLocalTransform(position_, rotation_, scale_);
    copy->activeSelf_ = activeSelf_;
    copy->layer_ = layer_;
    for (const Ref<Component>& original : components_) {
        const Ref<Component> component = original->copy();
        if (!component) continue;
        // A subclass that is not `Cloned` itself is copied as its base, which a remapped pointer must not mistake.
        const Component &from = *original, &to = *component;
        if (typeid(from) == typeid(to)) map.clones_[original.get()] = component.get();
        // Linked by hand, because `attach` would wake the copy before the map is complete.
        component->node_ = copy.get();
        copy->components_.push_back(component);
        copies.push_back(component);
    }
    for (const Ref<Node>& child : children_) {
        copy->children_.push_back(child->copyTree(map, copies));
        copy->children_.back()->parent_ = copy.get();
    }
    return copy;
}

void Node::destroy() {
    if (destroyed_) return;
    const Ref<Node> self = this;
    // Marking comes before detaching, so that `onDisable` hooks already see the tree as destroyed
    // and `moveUnder` skips `onParentChanged`.
    markDestroyed();
    detach();
    FrameLoop::finishLater(self);
}

void Node::destroyNow() {
    const Ref<Node> self = this;
    destroy();
    finish();
}

void Node::destroyChildren() {
    // Walks a copy, because each child erases itself from `children_` as it goes.
    for (const Ref<Node>& child : std::vector(children_)) child->destroy();
}

void Node::markDestroyed() {
    destroyed_ = true;
    for (const Ref<Node>& child : children_) child->markDestroyed();
}

// Letting go of components and children breaks any cycle that a listener's captured Ref has made.
void Node::finish() {
    // A copy again, since `onDestroy` may alter the list. `formerNode_` then keeps `node()` usable
    // for whoever still holds the component.
    for (const Ref<Component>& component : std::vector(components_)) {
        component->formerNode_ = this;
        component->finish();
    }
    for (const Ref<Node>& child : std::exchange(children_, {})) {
        child->finish();
        // Cleared after the child has finished, so its `onDestroy` hooks can still reach the
        // parent.
        child->parent_ = nullptr;
    }
    // Node and component now hold each other through `formerNode_`; emptying the list breaks that
    // cycle.
    components_.clear();
    retire();
}

}  // namespace jade
