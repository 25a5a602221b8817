#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/object.h"

namespace jade {

class Node;

/// Reads binary glTF into a detached tree called `name`, to be cloned. Its clips are on the root's `Animation`. Throws
/// an `Error` that gives `name` when the file is broken.
Ref<Node> readModel(std::string_view bytes, const std::string& name);

/// A binary glTF file read into memory but not yet built into nodes.
struct ParsedModel;
/// The part of `readModel` that may run on any thread. Throws an `Error` when the file is broken.
std::shared_ptr<ParsedModel> parseModel(std::string_view bytes);
/// The rest of `readModel`, on the main thread.
Ref<Node> readModel(const ParsedModel& parsed, const std::string& name);

}  // namespace jade
