#pragma once

#include <map>

#include "app/application.h"
#include "core/value.h"
#include "engine/scene/node.h"

namespace jade::driver {

/// The game under a journey's control.
struct Game {
    Application& application;
    Window::Options window;
};

/// Carries out one request, and gives the result for its reply. A refusal is an exception.
using Command = Value (*)(Game& game, const Row& request);
using Commands = std::map<std::string, Command, std::less<>>;

void addTimeCommands(Commands& commands);
void addWidgetCommands(Commands& commands);
void addStageCommands(Commands& commands);

/// The shown nodes that a path names, in tree order. Each step names a node at any depth below the step before:
/// "name", "name[2]" for the third such, "=text" for a label with that text, or "~text" for one that holds it.
std::vector<Ref<Node>> findAll(std::string_view path);
/// The first of them; throws when there is none.
Ref<Node> findOne(std::string_view path);
/// Active in the scene and not faded out.
bool isShown(const Node& node);
/// The text of the node's label, without markup; nothing when it has none.
std::optional<std::string> textOf(const Node& node);

}  // namespace jade::driver
