#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace jade {

/// Builds a packed layout (docs/content.md) as a detached tree, to be cloned or put under a parent. It is also what a
/// bundle gives for its asset "NAME.layout". Throws an error that gives `name` and the line.
Ref<Node> buildLayout(std::string_view xml, const std::string& name);

}  // namespace jade
