// The game's second main: it takes the same options, runs on a virtual clock, and does what standard input asks, one
// JSON object a line: {"do": "locate", "path": "btnStart"}. Each reply is one line too, with "result" or "error", and
// the "faults" since the last. tests/journey is the other end.

#include <cstdio>
#include <iostream>

#include "core/json.h"
#include "driver.h"
#include "engine/base/log.h"
#include "engine/loop/clock.h"
#include "engine/platform/screen.h"
#include "support/paths.h"

namespace jade::driver {
namespace {

Ref<Row> answer(Game& game, const Commands& commands, const std::string& line) {
    const Ref<Row> reply = make<Row>();
    try {
        const auto request = parseJson(line).as<Ref<Row>>();
        const auto command = commands.find(request->get("do").asText());
        if (command == commands.end()) throw Error("unknown command: {}", line);
        reply->set("result", command->second(game, *request));
    } catch (const std::exception& error) {
        reply->set("error", error.what());
    }
    reply->set("faults", toValue(takeFaults()));
    return reply;
}

void drive(int argc, char** argv) {
    Clock::setVirtual(Clock::nowMs());
    Window::Options window = Application::readCommandLine(argc, argv);
    window.offscreen = true;
    Screen::setSize(window.size);
    Application application;
    Game game{application, window};

    Commands commands;
    addTimeCommands(commands);
    addWidgetCommands(commands);
    addStageCommands(commands);
    for (std::string line; std::getline(std::cin, line);) {
        fmt::print("{}\n", toJson(answer(game, commands, line)));
        std::fflush(stdout);
    }
    test::removeScratchDir();
}

}  // namespace
}  // namespace jade::driver

int main(int argc, char** argv) {
    jade::Application::runMain(&jade::driver::drive, argc, argv);
}
