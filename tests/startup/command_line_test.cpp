/*
 * Feeds made-up command lines to the application's reader and checks the window size it returns,
 * or the message and failing exit for a size it cannot take.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>
#include <vector>

#include "app/application.h"

namespace jade {
namespace {

// The pointers in argv lead into the strings of words, so the program name has to be inserted
// before they are taken.
Window::Options readLine(std::vector<std::string> words) {
    words.insert(words.begin(), "jadeway");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return Application::readCommandLine(static_cast<int>(argv.size()), argv.data());
}

// An exit code means something only after a normal exit, so a crash by signal does not pass for a
// refusal.
bool failed(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

TEST(CommandLine, TakesTheWindowsSize) {
    EXPECT_EQ(readLine({"--size", "800x600"}).size, glm::ivec2(800, 600));
    EXPECT_EQ(readLine({"--size", "240x8192"}).size, glm::ivec2(240, 8192));
    EXPECT_EQ(readLine({}).size, glm::ivec2(1280, 720));
}

TEST(CommandLineDeathTest, AWindowsSizeThatIsNotOneSaysSo) {
    for (const char* size :
         {"1280X720", "1280,720", "abc", "1280x720x3", "1280x", "100x720", "1280x9000", "12.5x720"}) {
        EXPECT_EXIT(readLine({"--size", size}), failed,
                    std::string("--size: ") + size + " is not WIDTHxHEIGHT with sides from 240 to 8192")
            << size;
    }
}

}  // namespace
}  // namespace jade
