/*
 * Holds a JSON object in memory and mirrors it to one file. `open` sets the path and loads the
 * object; from then on reads are answered from memory, and a change goes through `save`, which
 * writes the whole object again.
 */
#include "engine/platform/preferences.h"

#include "engine/base/log.h"
#include "engine/data/files.h"

#include <nlohmann/json.hpp>

namespace jade {

namespace {

using nlohmann::json;

struct {
    std::string path;
    json values = json::object();
} store;

/// A disk that is full or read-only costs the next run its preferences, not this run its flow.
void save() {
    if (store.path.empty()) return;
    try {
        files::write(store.path, store.values.dump(2, ' ', false, json::error_handler_t::replace));
    } catch (const Error& error) {
        logError("{}", error.what());
    }
}

// Saves only a real change: setting 5 over 5 leaves the file alone. A new key starts as null,
// which equals no text or number, so its first value is saved too.
void set(const std::string& key, json value) {
    json& slot = store.values[key];
    if (slot != value) {
        slot = std::move(value);
        save();
    }
}

}  // namespace

void Preferences::open(std::string path) {
    store.path = std::move(path);
    const std::optional<Bytes> bytes = files::tryRead(store.path);
    store.values = bytes ? json::parse(*bytes, nullptr, false) : json::object();
    // A failed parse does not throw here but gives a discarded value, which is no object; valid
    // JSON such as `[1]` is turned away by the same check.
    if (!store.values.is_object()) {
        logError("{} is not a preferences file; starting without preferences", store.path);
        store.values = json::object();
    }
}

bool Preferences::has(const std::string& key) {
    return store.values.contains(key);
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) {
    const auto found = store.values.find(key);
    return found != store.values.end() && found->is_string() ? found->get<std::string>() : fallback;
}

int Preferences::getInt(const std::string& key, int fallback) {
    const auto found = store.values.find(key);
    return found != store.values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

void Preferences::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void Preferences::setInt(const std::string& key, int value) {
    set(key, value);
}

void Preferences::remove(const std::string& key) {
    if (store.values.erase(key) > 0) save();
}

}  // namespace jade
