#pragma once

#include <map>

#include "app/application.h"
#include "core/value.h"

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

}  // namespace jade::driver
