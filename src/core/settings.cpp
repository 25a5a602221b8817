/*
 * Fills a Settings from a JSON file and passes the values on to the rest of the client.
 * Settings::readFile parses the text, lets a MemberReader move the known members into a copy of
 * the current values, and takes that copy over once no member is left unread. Settings::apply then
 * hands the values to the device layer, GameMain, GameConfig and WebParam, so the files have to be
 * read before it runs. settings() owns the instance that the process shares.
 */
#include "core/settings.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/game_config.h"
#include "core/game_main.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "engine/data/files.h"

namespace jade {
namespace {

using Json = nlohmann::json;

/// Takes the known members out of a JSON object, so that whatever is left over is a mistake.
class MemberReader {
public:
    // Takes the object by value because read() erases from it. The prefix goes before the names in
    // errors: empty at the top level, "scrambler." one level down.
    MemberReader(Json object, std::string prefix) : object_(std::move(object)), prefix_(std::move(prefix)) {}

    // An absent member leaves the target as it was, which lets a second file override only some
    // values. The type of the target picks the convert() overload.
    template <class T>
    void read(const char* name, T& target) {
        const auto member = object_.find(name);
        if (member == object_.end()) return;
        convert(*member, prefix_ + name, target);
        // Erased last, because erasing invalidates the iterator that convert() reads through.
        object_.erase(member);
    }

    void finish() const {
        if (!object_.empty()) throw Error("there is no setting \"{}{}\"", prefix_, object_.begin().key());
    }

private:
    static void require(bool condition, std::string_view name, std::string_view expected) {
        if (!condition) throw Error("\"{}\" must be {}", name, expected);
    }

    static void convert(const Json& value, std::string_view name, std::string& target) {
        require(value.is_string(), name, "a text");
        target = value.get<std::string>();
    }

    // bool is an integral type too, but a plain function is preferred to the template below, so 0
    // and 1 are refused here.
    static void convert(const Json& value, std::string_view name, bool& target) {
        require(value.is_boolean(), name, "true or false");
        target = value.get<bool>();
    }

    template <std::integral T>
    static void convert(const Json& value, std::string_view name, T& target) {
        constexpr uint64_t LARGEST = std::numeric_limits<T>::max();
        // The library stores -1 as a signed number and 1.0 as a floating-point one, so both fail
        // the first test. For a uint8_t the limit is 255, and 256 throws instead of wrapping to 0.
        require(value.is_number_unsigned() && value.get<uint64_t>() <= LARGEST, name,
                fmt::format("a whole number from 0 to {}", LARGEST));
        target = value.get<T>();
    }

    static void convert(const Json& value, std::string_view name, Platform& target) {
        // A JSON value of another type compares unequal to a string, so no separate type test is
        // needed.
        require(value == "desktop" || value == "android" || value == "ios", name, R"("desktop", "android" or "ios")");
        target = value == "android" ? Platform::Android : value == "ios" ? Platform::IOS : Platform::Desktop;
    }

    static void convert(const Json& value, const std::string& name, ScramblerKeys& target) {
        require(value.is_object(), name, "an object");
        // The same checks one level down: an s1 of 300 is reported as "scrambler.s1" with the
        // range 0 to 255.
        MemberReader keys(value, name + ".");
        keys.read("s1", target.s1);
        keys.read("m1", target.m1);
        keys.read("a1", target.a1);
        keys.read("a2", target.a2);
        keys.read("s2", target.s2);
        keys.read("m2", target.m2);
        keys.read("a3", target.a3);
        keys.read("k", target.k);
        keys.finish();
    }

    Json object_;
    std::string prefix_;
};

Json parseObject(const std::string& text) {
    try {
        Json document = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
        if (!document.is_object()) throw Error("it must hold a JSON object");
        return document;
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text around the mistake, which may be a key.
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(error.byte - 1, text.size()), '\n');
        throw Error("line {} is not valid JSON", line);
    }
}

void readPath(MemberReader& reader, const char* name, const std::string& file, std::string& target) {
    std::string path;
    reader.read(name, path);
    // An absent member and an empty text both keep the earlier folder. In /etc/game/a.json,
    // "../data" becomes /etc/game/data; an absolute path replaces the file's folder altogether.
    if (!path.empty()) target = (std::filesystem::absolute(file).parent_path() / path).lexically_normal();
}

void readMembers(MemberReader reader, const std::string& file, Settings& target) {
    reader.read("apiHost", target.apiHost);
    reader.read("accountHost", target.accountHost);
    reader.read("paymentHost", target.paymentHost);
    reader.read("telemetryHost", target.telemetryHost);
    reader.read("voiceHost", target.voiceHost);
    reader.read("lanHost", target.lanHost);
    reader.read("logServer", target.logServer);
    reader.read("sdkName", target.sdkName);
    reader.read("sdkChannelId", target.sdkChannelId);
    reader.read("sdkAppId", target.sdkAppId);
    reader.read("sdkChannelAppId", target.sdkChannelAppId);
    reader.read("productCode", target.productCode);
    reader.read("payAppId", target.payAppId);
    reader.read("payUrlScheme", target.payUrlScheme);
    reader.read("voiceAppId", target.voiceAppId);
    reader.read("crashReporterAppIdAndroid", target.crashReporterAppIdAndroid);
    reader.read("crashReporterAppIdIos", target.crashReporterAppIdIos);
    reader.read("account", target.account);
    reader.read("testAccount", target.testAccount);
    reader.read("appVersion", target.appVersion);
    reader.read("platform", target.platform);
    readPath(reader, "dataDir", file, target.dataDir);
    readPath(reader, "packageDir", file, target.packageDir);
    readPath(reader, "microphoneFile", file, target.microphoneFile);
    reader.read("developer", target.developer);
    reader.read("askAccount", target.askAccount);
    reader.read("inHouse", target.inHouse);
    reader.read("scrambler", target.scrambler);
    // Has to follow every read: a member that no line above takes is reported as unknown, so a new
    // setting needs its own line there.
    reader.finish();
}

}  // namespace

void Settings::readFile(const std::string& path) {
    const std::string text = files::readText(path);
    // Starts from the current values and is moved back only after everything succeeded, so an
    // error halfway through leaves this object untouched.
    Settings changed = *this;
    try {
        readMembers(MemberReader(parseObject(text), ""), path, changed);
    } catch (const std::exception& error) {
        throw Error("settings file {}: {}", path, error.what());
    }
    *this = std::move(changed);
}

void Settings::apply() const {
    Device::setPlatform(platform);
    // An empty folder is not passed on, which leaves the device layer's own choice in force.
    if (!dataDir.empty()) Device::setPersistentDataPath(dataDir);
    if (!packageDir.empty()) Device::setPackagePath(packageDir);

    GameMain::DEBUG_DEV = developer;
    GameMain::IS_INNER = inHouse;
    GameMain::IAppPayAppID = payAppId;
    GameMain::CrashReporterAppIDForAndroid = crashReporterAppIdAndroid;
    GameMain::CrashReporterAppIDForIOS = crashReporterAppIdIos;
    GameConfig::logServer = logServer;
    WebParam::setDefaults(*this);
}

// Built with the header's defaults on the first call. Callers get a reference, so what readFile()
// changes through it is seen by all of them.
Settings& settings() {
    static Settings instance;
    return instance;
}

}  // namespace jade
