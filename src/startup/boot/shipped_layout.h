#pragma once

#include "engine/base/object.h"

#include <string>

namespace jade {

class Node;

/// Makes a layout that ships in the app package, for the time before anything can be downloaded. It keeps the sprites
/// that come with it for as long as it lives. Throws when the package lacks it.
Ref<Node> createShippedLayout(const std::string& path, const Ref<Node>& parent);

} // namespace jade
