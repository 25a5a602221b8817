/*
 * Lets a set of fields find its nodes in a layout. Each field enlists itself with its owner while
 * the owner is built, and binding walks that list, has each field look up its node below one root,
 * and gathers the failures into one error. A separate list of uses lets each set be tried against
 * its layout.
 */
#include "widgets/fields.h"

namespace jade {
namespace {

// Built on the first call, so `add` works from static initialisers in whatever order they run.
std::vector<FieldsUse>& uses() {
    static std::vector<FieldsUse> all;
    return all;
}

/// The nearest node at which `path` begins, at any depth.
Ref<Node> findNearest(Node& root, std::string_view path) {
    if (Ref<Node> direct = root.find(path)) return direct;
    std::vector<const Node*> queue{&root};
    // The queue grows during the walk, so it is followed by index; shallower nodes are tried
    // first.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const Ref<Node>& child : queue[next]->children()) {
            if (Ref<Node> found = child->find(path)) return found;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

FieldBase::FieldBase(Fields* owner) {
    owner->fields_.push_back(this);
}

Ref<Node> FieldBase::find(Node& root, std::string_view path) {
    return findNearest(root, path);
}

Ref<Node> FieldBase::require(Node& root, std::string_view path) {
    Ref<Node> found = findNearest(root, path);
    if (!found) throw Error("no node \"{}\"", path);
    return found;
}

std::vector<std::string> FieldBase::numbered(std::string_view pattern, int first, int last) {
    std::vector<std::string> paths;
    // "btn{}" from 0 to 9 gives ten paths, "btn0" to "btn9"; a `last` below `first` gives none.
    for (int number = first; number <= last; ++number) paths.push_back(fmt::format(fmt::runtime(pattern), number));
    return paths;
}

void Fields::bind(const Ref<Node>& root) {
    std::string faults;
    for (FieldBase* field : fields_) {
        try {
            field->bind(*root);
        } catch (const Error& error) {
            faults += fmt::format("{}{}", faults.empty() ? "" : "; ", error.what());
        }
    }
    if (!faults.empty()) throw Error("{} does not fit {}: {}", typeName(typeid(*this)), root->path(), faults);
    bound_ = true;
}

void Fields::awake() {
    // `bindFields` binds before it attaches, so a set that does not fit never gets onto the node,
    // and one that does is not bound twice.
    if (!bound_) bind(node());
    onBound();
}

void FieldsUse::check(const Ref<Node>& root) const {
    const Ref<Node> node = findNearest(*root, path);
    if (!node) throw Error("{} is meant for the node \"{}\", which {} lacks", type, path, layout);
    create()->bind(node);
}

const std::vector<FieldsUse>& FieldsUse::all() {
    return uses();
}

bool FieldsUse::add(const FieldsUse& use) {
    uses().push_back(use);
    return true;
}

}  // namespace jade
