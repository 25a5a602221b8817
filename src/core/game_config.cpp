/*
 * Derives the folders, screen scales and web addresses that the rest of the client reads as static
 * settings. Init comes first and measures the screen through setScreenSize. InitConfig must wait
 * until WebParam::resBaseUrl has been filled, since outside the in-house network it copies that
 * value.
 */
#include "core/game_config.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "core/d.h"
#include "core/game_main.h"
#include "core/settings.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace jade {
namespace {

constexpr float DESIGN_WIDTH = 1920;
constexpr float DESIGN_ASPECT = 1.7777778f;
/// Models in the UI stop shrinking on screens taller than this.
constexpr float TALLEST_ACTOR_SCREEN = 1620;

}  // namespace

std::string GameConfig::logServer;
std::string GameConfig::ResServerUrl;
std::string GameConfig::ResServerUrlBase;
std::string GameConfig::LocalURL;
std::string GameConfig::localStreamURL;
std::string GameConfig::LocalDBConnectionURL;

void GameConfig::Init() {
    LocalURL = Device::persistentDataPath() + "/";
    logInfo("Local URL:{}", LocalURL);
    localStreamURL = Device::packagePath() + "/";
    LocalDBConnectionURL = "URI=file:" + LocalURL;

    // Comes before the log line, which prints the sizes stored here.
    setScreenSize(Screen::width(), Screen::height());
    D::L(formatText("计算屏幕像素宽：{0}高{1}", PIXEL_WIDTH, PIXEL_HEIGHT));

    WebParam::serverChannelIDsURL = Version::SERVER_CHANNELS_URL();
    if (GameMain::IS_INNER) {
        WebParam::serverListURL = Version::addressOf(settings().lanHost, "/serverlist.php?plat={0}");
        WebParam::gameResConfigURL = Version::addressOf(settings().lanHost, "/gameconfig.php?plat={0}");
    } else {
        WebParam::gameResConfigURL = Version::GAME_RES_CONFIG_URL();
    }
}

void GameConfig::setScreenSize(int width, int height) {
    // A size of 0 or less becomes 1, which keeps the divisions by the height below finite.
    PIXEL_WIDTH = std::max(width, 1);
    PIXEL_HEIGHT = std::max(height, 1);
    const auto w = static_cast<float>(PIXEL_WIDTH);
    const auto h = static_cast<float>(PIXEL_HEIGHT);
    // A 1024 x 768 screen gives scales of 0.533 and 0.711, so PIXEL_DESIGN_WIDTH becomes 1440 and
    // REAL_UI_SCALE 0.533.
    UI_SCALE = {w / DESIGN_WIDTH, h / PIXEL_DESIGN_HEIGHT, 1};
    PIXEL_DESIGN_WIDTH = DESIGN_WIDTH * UI_SCALE.x / UI_SCALE.y;
    REAL_UI_SCALE = std::min(UI_SCALE.x, UI_SCALE.y);
    // Only screens narrower than 16:9 shrink the models: 1024 x 768 gives 1.333 / 1.778 = 0.75.
    REAL_UI_ACTOR_SCALE = w / h < DESIGN_ASPECT ? w / std::min(h, TALLEST_ACTOR_SCREEN) / DESIGN_ASPECT : 1;
}

void GameConfig::InitConfig() {
    if (GameMain::IS_INNER) {
        ResServerUrlBase = Version::addressOf(settings().lanHost, "/");
        ResServerUrl = ResServerUrlBase + "android/";
    } else {
        ResServerUrl = ResServerUrlBase = WebParam::resBaseUrl;
    }
}

void GameConfig::AddConfigParam(const std::string& key, ConfigParam itemParams) {
    WebParam::serverConfigParams.insert_or_assign(key, std::move(itemParams));
}

std::string GameConfig::GetConfigValue(const ConfigParam& param, bool isUseTestValue) {
    return isUseTestValue && !param.test.empty() ? param.test : param.value;
}

int GameConfig::GameMemory() {
    int64_t mappedPages = 0;
    int64_t residentPages = 0;
    // The second field counts resident pages. If the file cannot be read, both stay 0 and so does
    // the result; 25600 pages of 4096 bytes give 100.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) / (1 << 20));
}

}  // namespace jade
