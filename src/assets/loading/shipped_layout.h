#pragma once

#include "engine/base/object.h"

#include <string>

namespace jade {

class Node;

/// A layout's template from the app package, for the time before anything can be downloaded. Its clones keep the
/// sprites that come with it. Throws when the package lacks it.
Ref<Node> loadShippedLayout(const std::string& path);

}  // namespace jade
