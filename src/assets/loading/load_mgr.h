#pragma once

#include "assets/loading/load_task.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

namespace jade {

class ResourceUpdater;
class WorkerPool;

struct LoadOptions {
    Ref<Session> session;
    std::string purl;
    std::string rURI;
    ResourceType resType = ResourceType::ASSETBUNDLE;
    /// Waits until nothing else does.
    bool isBackLoad = false;
};

/// Brings every bundle and data file: from the app package, from the data folder when the copy there is the one that
/// the version list names, or else from the resource server, in which case it is checked and kept.
///
///     LoadMgr::instance->LoadResource("uitexture/bg/login", LoadType::TEXTURE, {this, &Foo::onLoaded});
///     void Foo::onLoaded(LoadTask& task) { background->setTexture(task.getResource<Texture>()); }
///
/// Requests for a url in flight share one load. Nothing is cached afterwards, and nothing has to be handed back.
class LoadMgr final : public Component {
public:
    static inline Handle<LoadMgr> instance;

    LoadMgr();
    ~LoadMgr() override;

    /// The handler runs in a later frame, or later in this one; never inside this call.
    Handle<LoadTask> LoadResource(const std::string& url, LoadType type, LoadHandler handler = {},
                                  LoadOptions options = {});

    /// Makes the next request for a url in flight load it again. A task that ends is forgotten without this.
    void RemoveTask(const std::string& url);

    /// Records a file that the caller has put into the data folder as the version that the server lists.
    void UpdateVersion(const std::string& url);

    /// Whether any request waits or is being served.
    bool isBusy() const;
    /// Whether a download, or its decoding and storing, is under way: work that takes real time, not frames.
    bool isDownloading() const;
    /// Waits, at most that long, for the decoding and storing that runs away from the frame. Lets a test's virtual
    /// time stand still while the machine works, as it does for the network.
    void waitForPreparing(std::chrono::milliseconds most) const;

private:
    struct Loader;
    struct Preparing;
    using Queue = std::deque<Ref<LoadTask>>;

    void awake() override;
    void update() override;
    void onDestroy() override;

    static void chooseSource(LoadTask& task);
    void join(LoadTask& main, const Ref<LoadTask>& task, bool isBackLoad);
    Queue& queueFor(const LoadTask& task, bool isBackLoad);

    void serve(Loader& loader);
    Ref<LoadTask> takeNextFor(const Loader& loader);
    void pollDownload(Loader& loader);
    void finishDownload(const Ref<LoadTask>& task, Bytes content);
    void loadTemplate(const Ref<LoadTask>& task);
    void loadFromPackage(const Ref<LoadTask>& task);
    void loadFromLocal(const Ref<LoadTask>& task);
    /// Opens the bundle of a file read, or has it downloaded when there was none to read.
    void openRead(const Ref<LoadTask>& task, const std::string& path, std::optional<Bytes> bytes);
    void downloadInstead(const Ref<LoadTask>& task);
    /// Finishes the load of a bundle, or first has it prepared away from the frame when its pictures will be drawn.
    void finishOpened(const Ref<LoadTask>& task, const Ref<Bundle>& bundle);
    void pollPreparing();
    WorkerPool& pool();
    static void releaseOnPool(std::vector<Color32> pixels);

    void fail(const Ref<LoadTask>& task, std::string_view reason);
    void finish(const Ref<LoadTask>& task, LoadStatus status, const Ref<Bundle>& bundle = nullptr);

    /// The task that loads each url in flight.
    std::unordered_map<std::string, Ref<LoadTask>> loadCache_;
    Queue normalQueue_;
    Queue lowQueue_;
    Queue backgroundQueue_;
    std::vector<Loader> loaders_;
    /// In the order in which they were opened; those at the back wait for a thread.
    std::vector<Preparing> preparing_;
    /// Started at the first bundle to prepare. Stopped before the bundles that its threads use are let go.
    std::unique_ptr<WorkerPool> preparers_;
    std::unique_ptr<ResourceUpdater> updater_;
};

}  // namespace jade
