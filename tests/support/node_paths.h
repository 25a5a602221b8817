#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace jade::test {

/// The shown nodes that a path names, in tree order. Each step names a node at any depth below the step before:
/// "name", "name[2]" for the third such, "=text" for a label with that text, or "~text" for one that holds it.
std::vector<Ref<Node>> findAll(std::string_view path);
/// The first of them; throws when there is none.
Ref<Node> findOne(std::string_view path);
/// Active in the scene and not faded out.
bool isShown(const Node& node);
/// The text of the node's label, without markup; nothing when it has none.
std::optional<std::string> plainTextOf(const Node& node);

}  // namespace jade::test
