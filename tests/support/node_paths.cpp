/*
 * Resolves a path of names and label texts against the live scene tree. findAll starts with the
 * root and, step by step, replaces its set of nodes by their matching descendants; findOne takes
 * the first of the result. Inactive nodes are passed over with all that is below them at each
 * step, while fading counts only for the nodes of the last step.
 */
#include "support/node_paths.h"

#include "engine/base/log.h"
#include "widgets/label.h"
#include "widgets/text/markup.h"

namespace jade::test {
namespace {

constexpr float FADED_ALPHA = 0.01f;

bool matches(const Node& node, std::string_view step) {
    if (!step.starts_with('=') && !step.starts_with('~')) return node.name() == step;
    const std::optional<std::string> text = plainTextOf(node);
    return text && (step[0] == '=' ? *text == step.substr(1) : text->find(step.substr(1)) != text->npos);
}

void collect(const Node& parent, std::string_view step, std::vector<Ref<Node>>& found) {
    for (const Ref<Node>& child : parent.children()) {
        if (!child->activeSelf()) continue;
        // The nodes of a step may lie inside each other: with one "a" inside another, "a/b"
        // reaches the same "b" from both, and it must count once or the indices would shift.
        if (matches(*child, step) && std::find(found.begin(), found.end(), child) == found.end())
            found.push_back(child);
        collect(*child, step, found);
    }
}

/// Takes a trailing "[number]" off the step.
std::optional<size_t> takeIndex(std::string_view& step) {
    const size_t open = step.rfind('[');
    // After the bracket, the first character that is no digit must be the closing bracket at the
    // very end. In "name[2]" the bracket opens at 4 and that character is at 6, which is the size
    // of 7 less 1.
    if (open == step.npos || step.find_first_not_of("0123456789", open + 1) != step.size() - 1 || step.back() != ']') {
        return std::nullopt;
    }
    const size_t index = std::stoul(std::string(step.substr(open + 1)));
    step = step.substr(0, open);
    return index;
}

}  // namespace

std::vector<Ref<Node>> findAll(std::string_view path) {
    std::vector<Ref<Node>> nodes{Node::root()};
    while (!path.empty()) {
        // A text may hold slashes, so it runs to the end of the path.
        const size_t end = path[0] == '=' || path[0] == '~' ? path.npos : path.find('/');
        std::string_view step = path.substr(0, end);
        path = end == path.npos ? "" : path.substr(end + 1);
        const std::optional<size_t> index = takeIndex(step);

        std::vector<Ref<Node>> found;
        for (const Ref<Node>& node : nodes) collect(*node, step, found);
        // Hidden nodes go before the index applies, so in the last step "name[1]" is the second
        // match that is shown. In earlier steps the index counts faded matches as well.
        if (path.empty()) std::erase_if(found, [](const Ref<Node>& node) { return !isShown(*node); });
        // An index past the end leaves no nodes rather than throwing, so findAll returns an empty
        // list and findOne reports the path.
        if (index) found = *index < found.size() ? std::vector{found[*index]} : std::vector<Ref<Node>>();
        nodes = std::move(found);
    }
    return nodes;
}

Ref<Node> findOne(std::string_view path) {
    const std::vector<Ref<Node>> found = findAll(path);
    if (found.empty()) throw Error("{} is not shown", path);
    return found.front();
}

bool isShown(const Node& node) {
    const Ref<Widget> widget = node.get<Widget>();
    // A node without a widget has no alpha to check, so being active is enough for it.
    return node.activeInHierarchy() && (!widget || widget->finalAlpha() > FADED_ALPHA);
}

std::optional<std::string> plainTextOf(const Node& node) {
    const Ref<Label> label = node.get<Label>();
    if (!label || !label->running()) return std::nullopt;
    return stripMarkup(label->text());
}

}  // namespace jade::test
