#pragma once

#include "engine/base/callback.h"
#include "engine/data/bundle.h"

#include <optional>
#include <string>
#include <vector>

namespace jade {

class LoadTask;
class Session;

/// What a request expects of its file. `NONE` only brings the file to the device; every other kind opens it as a
/// bundle.
enum class LoadType {
    NONE,
    BINARY,
    TEXT,
    PREFAB,
    MESH,
    ANIMATION,
    MESH_AND_ANIMATION,
    TEXTURE,
    EFFECT,
    MANIFEST,
    MAP,
    MP3
};

/// `PREFAB` is a template that ships in the app under its own name, and is never downloaded.
enum class ResourceType { ASSETBUNDLE, PREFAB };

enum class LoadStatus { NONE, LOADING, DONE, ERROR };

/// Runs once, on the main thread, after a success and after a failure.
using LoadHandler = Callback<void(LoadTask&)>;

/// One request to the `LoadMgr`. It returns to its pool, and lets go of its bundle, right after its handler: keep the
/// assets, not the task. An asset lives as long as someone holds it.
class LoadTask final : public Object {
public:
    std::string rurl;  ///< The url asked for, relative to the resource root.
    std::string url;   ///< What is fetched: `rurl` with its version.
    std::string name;  ///< The last part of `rurl`, which is the name of the bundle's main asset.
    std::string purl;  ///< Two labels of the caller's; both are `rurl` unless given.
    std::string rURI;
    LoadStatus status = LoadStatus::NONE;
    LoadType type = LoadType::NONE;
    ResourceType resType = ResourceType::ASSETBUNDLE;
    Ref<Bundle> assetBundle;

    bool isFromResource = false;    ///< Served from the app package.
    bool isLoadFromServer = false;  ///< Downloaded; with neither flag it comes from the data folder.
    bool isLowPriority = false;

    bool failed() const { return status == LoadStatus::ERROR; }

    /// The main asset, or the one named, as a `Texture`, a template `Node`, an `Atlas`, an `AudioClip`... Null after a
    /// failure and when the bundle has no such asset; an asset that is damaged is reported as a fault.
    template <class T>
    Ref<T> getResource(std::string_view asset = {}) const {
        const Decode decode = [](Bundle& bundle, std::string_view entry) -> Ref<Object> {
            return bundle.load<T>(entry);
        };
        return static_cast<T*>(decodeAsset(asset, decode).get());
    }
    /// Like getResource(), for a text or binary asset.
    std::optional<std::string> getText(std::string_view asset = {}) const;
    std::optional<Bytes> getBytes(std::string_view asset = {}) const;

    /// The pool's counters, for the debug overlay.
    static std::string EffectCount();

private:
    friend class LoadMgr;
    friend class Session;
    using Decode = Ref<Object> (*)(Bundle&, std::string_view);

    static Ref<LoadTask> Request();
    static void Release(const Ref<LoadTask>& task);

    Ref<Object> decodeAsset(std::string_view asset, Decode decode) const;

    LoadHandler handler_;
    Ref<Session> session_;
    /// Later requests for the same url, answered with this one.
    std::vector<Ref<LoadTask>> relatedTasks_;
};

/// A group of requests with one completion handler, which runs when the last of them has ended, well or not. The
/// requests keep their group alive; no request ends inside the call that makes it.
class Session final : public Object {
public:
    using CompleteHandler = Callback<void(const std::string& rurl, const std::string& rURI)>;

    /// The two labels are handed back to the handler.
    explicit Session(CompleteHandler completeHandler, std::string rurl = {}, std::string rURI = {});

    /// Gets the bytes ended so far, by the sizes of the version list.
    Callback<void(int64_t)> updateProgressHandler;

    bool empty() const { return tasks_.empty(); }
    int64_t loadedProgress() const { return loadedProgress_; }
    const std::vector<std::string>& failedUrls() const { return failedUrls_; }

private:
    friend class LoadMgr;
    void addTask(LoadTask& task);
    void OnTaskComplete(const LoadTask& task);

    CompleteHandler completeHandler_;
    std::string rurl_;
    std::string rURI_;
    std::vector<Handle<LoadTask>> tasks_;
    std::vector<std::string> failedUrls_;
    int64_t loadedProgress_ = 0;
};

}  // namespace jade
