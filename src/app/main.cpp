/*
 * Plays the game from the command line to the exit; `runMain` turns an exception into a failure
 * code and never returns.
 */
#include "app/application.h"

namespace jade {
namespace {

void play(int argc, char** argv) {
    const Window::Options window = Application::readCommandLine(argc, argv);
    // Comes after the command line, because the constructor applies the settings that were read
    // there. As a local it is also destroyed when a later step throws.
    Application application;
    application.openWindow(window);
    application.startGame();
    application.run();
}

}  // namespace
}  // namespace jade

int main(int argc, char** argv) {
    jade::Application::runMain(&jade::play, argc, argv);
}
