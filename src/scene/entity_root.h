#pragma once

#include <string>

#include "engine/base/object.h"

namespace jade {
class Node;
}

/// The pool of the nodes that entities stand on.
namespace jade::EntityRoot {

/// An empty node, switched on.
Ref<Node> Request();
void Release(const Ref<Node>& root);
std::string EffectCount();

/// Switches a root off, and puts it under `GameMain::RootEffectPool` on the default layer.
void park(Node& root, std::string name);

}  // namespace jade::EntityRoot
