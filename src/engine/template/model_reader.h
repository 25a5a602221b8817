#pragma once

#include <string>
#include <string_view>

#include "engine/base/object.h"

namespace jade {

class Node;

/// Reads binary glTF into a detached tree called `name`, to be cloned. Its clips are on the root's `Animation`. Throws
/// an `Error` that gives `name` when the file is broken.
Ref<Node> readModel(std::string_view bytes, const std::string& name);

}  // namespace jade
