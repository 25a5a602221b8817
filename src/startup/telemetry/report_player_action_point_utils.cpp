#include "startup/telemetry/report_player_action_point_utils.h"

#include "core/game_main.h"
#include "core/settings.h"
#include "core/text/text.h"
#include "core/time/timer_mgr.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "engine/loop/clock.h"
#include "engine/platform/screen.h"
#include "net/http/http_request.h"
#include "net/ip_utils.h"
#include "quests/tasks/task_logic.h"
#include "startup/sdk/qv_android_plugin.h"
#include "world/hero/player_info.h"

namespace jade::ReportPlayerActionPointUtils {
namespace {

constexpr int FPS_MEASURING_MS = 5000;
constexpr int UNKNOWN_ID = -1;

Timer fpsTimer;

struct Report {
    template <class T>
    void add(const char* name, const T& value) {
        form.emplace_back(name, toText(value));
    }
    /// The endpoint decodes these fields twice, so they are escaped here and again in the form.
    template <class T>
    void addEscaped(const char* name, const T& value) {
        add(name, escapeUrl(toText(value)));
    }

    void addDevice() {
        addEscaped("device_model", Device::model());
        addEscaped("ip", IPUtils::GetIP(ADDRESSFAM::IPv4));
        addEscaped("operating_system", Device::operatingSystem());
        addEscaped("screen_size", formatText("{0}*{1}", Screen::width(), Screen::height()));
        add("app_version", formatText("{0}.{1}", settings().appVersion, WebParam::serverResVersion));
    }

    void addAccount() {
        if (WebParam::platform != UNKNOWN_ID) addEscaped("platform", WebParam::platform);
        if (WebParam::serverInfo.serverID != 0) addEscaped("server", WebParam::serverInfo.serverID);
        if (!WebParam::accountID.empty()) addEscaped("username", WebParam::accountID);
        if (WebParam::channel != UNKNOWN_ID) {
            addEscaped("channel", WebParam::channel);
        } else {
            addEscaped("sdkchannel", WebParam::sdkChannel);
        }
    }

    void addHero(PlayerInfo& hero) {
        if (!hero.name.empty()) addEscaped("rolename", hero.name);
        if (hero.profession != 0) addEscaped("profession", hero.profession);
        if (GameMain::isLoginOK && hero.fightPower() != 0) addEscaped("fightpower", hero.fightPower());
        addEscaped("emoney", hero.emoney());
        addEscaped("emoney2", hero.emoney2());
        addEscaped("money", hero.money2());
        addEscaped("viplevel", hero.vipLevel());
    }

    HttpForm form;
};

void post(const std::string& url, HttpForm form) {
    // A feature may be run without the network, in a test or a tool.
    if (GameMain::http) GameMain::http->post(url, {}, std::move(form));
}

void onReportFPS() {
    ReportFPS(GameMain::timerMgr->AFPS());
}

}  // namespace

HttpForm getReportActionPointParam() {
    Report report;
    report.addEscaped("imei", QvAndroidPlugin::GetIMEI());
    report.addEscaped("sdk", WebParam::sdkName);
    report.addDevice();
    report.add("memory_size", Device::memoryMegabytes());
    report.addAccount();
    if (GameMain::playerInfo) report.addHero(*GameMain::playerInfo);
    if (TaskLogic::instance) report.addEscaped("execTaskID", TaskLogic::instance->execTaskID);
    report.addEscaped("costtime", Clock::steadyMs() / 1000);
    return std::move(report.form);
}

HttpForm getReportParam() {
    Report report;
    report.add("sdk", WebParam::sdkName);
    if (WebParam::platform != UNKNOWN_ID) report.add("platform_id", WebParam::platform);
    if (WebParam::serverInfo.serverID != 0) report.add("server_id", WebParam::serverInfo.serverID);
    if (!WebParam::accountID.empty()) report.add("username", WebParam::accountID);
    const Ref<PlayerInfo>& hero = GameMain::playerInfo;
    if (hero) report.add("userid", hero->id);
    if (hero && !hero->name.empty()) report.add("userrole", hero->name);
    if (WebParam::channel != UNKNOWN_ID) report.add("channel_id", WebParam::channel);
    if (hero) report.add("user_level", hero->level());
    report.add("imei", QvAndroidPlugin::GetIMEI());
    report.add("imsi", "");
    return std::move(report.form);
}

void ReportPlayerActionPoint(std::string_view point, std::string_view extension) {
    Report report{getReportActionPointParam()};
    if (!extension.empty()) report.addEscaped("extension", extension);
    report.add("apitype", point);
    post(WebParam::reportPlayerActionPointURL, std::move(report.form));
}

void ReportFPSInFiveScond() {
    GameMain::timerMgr->StartCalcFPS();
    fpsTimer.setTimeout(unowned(&onReportFPS), FPS_MEASURING_MS);
}

void ReportFPS(int framesPerSecond) {
    Report report{getReportActionPointParam()};
    report.add("apitype", PLAYER_ACTION_POINT__FPS);
    report.add("fps", framesPerSecond);
    post(WebParam::reportPlayerActionPointURL, std::move(report.form));
}

void ReportLoginSuccess() {
    post(WebParam::reportLoginSuccessURL, getReportParam());
}

void ReportCreateRoleSuccess() {
    post(WebParam::reportCreateRoleSuccessURL, getReportParam());
}

void ReportSystemInfo() {
    Report report;
    report.add("time", Clock::nowMs() / 1000);
    report.add("imsi", "");
    report.addEscaped("imei", QvAndroidPlugin::GetIMEI());
    report.addDevice();
    report.add("channel_id", WebParam::channel);
    report.add("memory_size", Device::memoryMegabytes());

    std::string line = "system:";
    for (const auto& [name, value] : report.form) line += fmt::format(" {}={}", name, value);
    logInfo("{}", line);
    post(WebParam::reportPlayerActionPointURL, std::move(report.form));
}

}  // namespace jade::ReportPlayerActionPointUtils
