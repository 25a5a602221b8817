/*
 * Turns the command line into `settings()` and the options of the window. CLI11 first fills a
 * plain `CommandLine` and checks the texts, and only then is anything written to the settings. The
 * settings files are read before the single options are applied, so an option on the command line
 * beats a file.
 */
#include <CLI/CLI.hpp>

#include "app/application.h"
#include "core/settings.h"
#include "core/text/text.h"
#include "engine/base/log.h"

namespace jade {
namespace {

constexpr int SMALLEST_WINDOW_SIDE = 240;
constexpr int LARGEST_WINDOW_SIDE = 8192;

// Serves twice: its keys are the words that `--platform` accepts, and its values are what they
// stand for in the settings.
const std::map<std::string, Platform> PLATFORMS{
    {"desktop", Platform::Desktop}, {"android", Platform::Android}, {"ios", Platform::IOS}};

/// "WIDTHxHEIGHT", each side a whole number of pixels that a window can have.
std::optional<glm::ivec2> readWindowSize(std::string_view text) {
    // "1280x720" gives the two sides "1280" and "720". "1280" gives one part and "1x2x3" gives
    // three, and both are refused.
    const std::vector<std::string> sides = split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const std::optional<int> width = tryParseNumber<int>(sides[0]);
    const std::optional<int> height = tryParseNumber<int>(sides[1]);
    const auto fits = [](std::optional<int> side) {
        // Both limits are included: 240 and 8192 fit, 239 and 8193 do not. A side that is no
        // number arrives empty and fails here too.
        return side && *side >= SMALLEST_WINDOW_SIDE && *side <= LARGEST_WINDOW_SIDE;
    };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return glm::ivec2{*width, *height};
}

// The whole text at once: checked side by side, "1280X720" would be "not in range" as if it were a number.
const CLI::Validator WINDOW_SIZE(
    [](const std::string& text) {
        // For CLI11 an empty string means that the value is accepted; any other text is the error
        // to show.
        return readWindowSize(text) ? std::string()
                                    : fmt::format("{} is not WIDTHxHEIGHT with sides from {} to {}", text,
                                                  SMALLEST_WINDOW_SIDE, LARGEST_WINDOW_SIDE);
    },
    "");

// An empty optional means that the option was not given, which leaves the value from the settings
// files or the default in force.
struct CommandLine {
    std::vector<std::string> settingsFiles;
    std::optional<std::string> account, dataDir, packageDir, sdkName, platform, size;
    bool fullscreen = false;
    bool developer = false;
    bool askAccount = false;
};

CommandLine parse(int argc, char** argv) {
    CommandLine line;
    CLI::App app("Jadeway, an online role-playing game.", "jadeway");
    app.add_option("--settings", line.settingsFiles, "A file of server addresses and keys; later files win")
        ->type_name("FILE");
    app.add_option("--account", line.account, "Whom to log in as; in the sandbox, `veteran` has reached everything")
        ->type_name("NAME");
    app.add_option("--data-dir", line.dataDir, "Where downloads, preferences and logs go ($XDG_DATA_HOME/jadeway)")
        ->type_name("FOLDER");
    app.add_option("--package-dir", line.packageDir, "The content that ships with the game (beside the program)")
        ->type_name("FOLDER");
    app.add_option("--sdk", line.sdkName, "The login channel; `beta` asks for the account on the login screen")
        ->type_name("NAME");
    app.add_option("--platform", line.platform, "What the game believes it runs on")->check(CLI::IsMember(PLATFORMS));
    app.add_option("--size", line.size, "The window's size (1280x720)")
        ->check(WINDOW_SIZE)
        ->option_text("WIDTHxHEIGHT");
    app.add_flag("--fullscreen", line.fullscreen, "Fill the screen");
    app.add_flag("--developer", line.developer, "Log more, and download every file anew");
    app.add_flag("--ask-account", line.askAccount, "Ask for the account before the game starts");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports `--help` as a `ParseError` as well. `exit` prints the help or the error
        // and returns the matching code, which is zero for help.
        exitProcess(app.exit(error));
    }
    return line;
}

}  // namespace

Window::Options Application::readCommandLine(int argc, char** argv) {
    const CommandLine line = parse(argc, argv);
    Settings& chosen = settings();
    // Read in the order given, so a later file overrides what an earlier one set.
    for (const std::string& file : line.settingsFiles) chosen.readFile(file);
    chosen.account = line.account.value_or(chosen.account);
    chosen.dataDir = line.dataDir.value_or(chosen.dataDir);
    chosen.packageDir = line.packageDir.value_or(chosen.packageDir);
    chosen.sdkName = line.sdkName.value_or(chosen.sdkName);
    // The flags can only switch something on. If a settings file has already set `developer`,
    // leaving out `--developer` does not clear it.
    chosen.developer |= line.developer;
    chosen.askAccount |= line.askAccount;
    // `at` finds the key, since `IsMember` has let only keys of this map through.
    if (line.platform) chosen.platform = PLATFORMS.at(*line.platform);

    Window::Options window{.fullscreen = line.fullscreen};
    // The optional is read without a test because `WINDOW_SIZE` has already passed the same text
    // through `readWindowSize`. Without `--size` the default of `Window::Options` stays.
    if (line.size) window.size = *readWindowSize(*line.size);
    return window;
}

}  // namespace jade
