#include "assets/loading/load_mgr.h"

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/loading/worker_pool.h"
#include "assets/update/resource_file.h"
#include "assets/update/resource_updater.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "net/http/http_transfer.h"

#include <algorithm>
#include <future>

namespace jade {

/// Serves one task at a time. Some are reserved, so that slow downloads can never hold up everything.
struct LoadMgr::Loader {
    enum class Serves { NormalQueue, LocalFiles, Everything };

    Serves serves = Serves::Everything;
    /// Set while it is downloaded (`transfer`) and then decoded and stored (`stored`).
    Ref<LoadTask> task;
    std::unique_ptr<HttpTransfer> transfer;
    std::future<ResourceUpdater::Result> stored;
    std::optional<std::string> datamd5;
};

/// A bundle whose pictures and sounds are decoded ahead, or first the file that it will be opened from.
struct LoadMgr::Preparing {
    Ref<LoadTask> task;
    Ref<Bundle> bundle;
    /// Ready when a thread of the pool has prepared the bundle, which this entry keeps alive meanwhile, or has read
    /// the file.
    std::future<void> prepared;
    /// While the file is read: where it lies, and what the thread read of it, empty when it could not.
    std::string path;
    std::shared_ptr<std::optional<Bytes>> read;
};

namespace {

constexpr size_t LOADER_COUNT = 8;
/// Bundles prepared at once, each on a thread of the pool.
constexpr size_t PREPARING_THREADS = 4;

std::optional<std::string> listedMd5(const std::string& url) {
    const Ref<Row> row = GameDB::serverRow(url);
    return row ? std::optional(MyJson::GetString(row, "datamd5")) : std::nullopt;
}

/// Keeps the slashes, so that nothing else in a name can change what the address means.
std::string addressOf(std::string_view url) {
    std::string address = GameConfig::ResServerUrl;
    for (size_t slash; (slash = url.find('/')) != std::string_view::npos; url.remove_prefix(slash + 1)) {
        address += escapeUrl(url.substr(0, slash)) + '/';
    }
    return address + escapeUrl(url);
}

/// Null, with the reason logged, when there is no bundle to be had.
template <class Open>
Ref<Bundle> tryOpen(Open open) {
    try {
        return open();
    } catch (const Error& error) {
        logWarning("{}", error.what());
        return nullptr;
    }
}

Ref<LoadTask> popFront(std::deque<Ref<LoadTask>>& queue) {
    Ref<LoadTask> task = std::move(queue.front());
    queue.pop_front();
    return task;
}

}  // namespace

LoadMgr::LoadMgr() : loaders_(LOADER_COUNT) {
    loaders_[0].serves = loaders_[1].serves = Loader::Serves::NormalQueue;
    loaders_[2].serves = Loader::Serves::LocalFiles;
}

LoadMgr::~LoadMgr() = default;

void LoadMgr::awake() {
    instance = this;
    Texture::setPixelRelease(&releaseOnPool);
    updater_ = std::make_unique<ResourceUpdater>(GameConfig::LocalURL);
}

void LoadMgr::onDestroy() {
    logInfo("System:准备退出LoadMgr线程");
    Texture::setPixelRelease(nullptr);
    for (Loader& loader : loaders_) loader = {};
    preparers_.reset();
    preparing_.clear();
    for (Queue* queue : {&normalQueue_, &lowQueue_, &backgroundQueue_}) queue->clear();
    loadCache_.clear();
    updater_.reset();
    logInfo("loadMgr销毁了");
}

void LoadMgr::update() {
    pollPreparing();
    for (Loader& loader : loaders_) serve(loader);
}

bool LoadMgr::isBusy() const {
    return !normalQueue_.empty() || !lowQueue_.empty() || !backgroundQueue_.empty() || isDownloading();
}

bool LoadMgr::isDownloading() const {
    return !preparing_.empty() ||
           std::any_of(loaders_.begin(), loaders_.end(), [](const Loader& loader) { return bool(loader.task); });
}

void LoadMgr::waitForPreparing(std::chrono::milliseconds most) const {
    const auto deadline = std::chrono::steady_clock::now() + most;
    for (const Preparing& preparing : preparing_) preparing.prepared.wait_until(deadline);
    for (const Loader& loader : loaders_) {
        if (loader.stored.valid()) loader.stored.wait_until(deadline);
    }
}

void LoadMgr::RemoveTask(const std::string& url) {
    loadCache_.erase(url);
}

void LoadMgr::UpdateVersion(const std::string& url) {
    const std::optional<std::string> datamd5 = listedMd5(url);
    if (!datamd5) return;
    updater_->versions().record(url, *datamd5);
    GameDB::ClientVersionData[url] = *datamd5;
}

// Requests

Handle<LoadTask> LoadMgr::LoadResource(const std::string& url, LoadType type, LoadHandler handler,
                                       LoadOptions options) {
    const Ref<LoadTask> task = LoadTask::Request();
    task->rurl = url;
    task->name = url.substr(url.rfind('/') + 1);
    task->purl = options.purl.empty() ? url : std::move(options.purl);
    task->rURI = options.rURI.empty() ? url : std::move(options.rURI);
    task->type = type;
    task->resType = options.resType;
    task->handler_ = std::move(handler);
    chooseSource(*task);
    if (options.session) options.session->addTask(*task);

    Ref<LoadTask>& main = loadCache_[url];
    // A task that is running its handler can still be joined, if it has a bundle to share.
    const bool ended = main && (main->status == LoadStatus::DONE || main->failed());
    if (main && (!ended || main->assetBundle)) {
        join(*main, task, options.isBackLoad);
    } else {
        main = task;
        queueFor(*task, options.isBackLoad).push_back(task);
    }
    return task;
}

void LoadMgr::chooseSource(LoadTask& task) {
    task.url = task.rurl;
    if (task.resType == ResourceType::PREFAB) {
        task.isFromResource = true;
        return;
    }
    std::optional<int> version;
    if (const Ref<Row> row = GameDB::serverRow(task.rurl)) {
        version = MyJson::GetInt(row, "version");
        task.isLowPriority = Delivery{MyJson::GetInt(row, "type2")} == Delivery::LowPriority;
        task.isFromResource = !GameMain::DEBUG_DEV && GameDB::isPackaged(task.rurl);
    } else if (task.rurl.ends_with(GameConfig::SERVER_VERSION_DB)) {
        version = WebParam::serverResVersion;
    }
    if (version && !GameMain::IS_INNER) task.url += fmt::format("_v{}", *version);
    task.isLoadFromServer = !task.isFromResource && (GameMain::DEBUG_DEV || !GameDB::isCurrent(task.rurl));
}

void LoadMgr::join(LoadTask& main, const Ref<LoadTask>& task, bool isBackLoad) {
    main.relatedTasks_.push_back(task);
    if (main.type == task->type) return;
    if (main.type == LoadType::NONE) {
        main.type = task->type;
        main.resType = task->resType;
    }
    // Someone needs the file for another purpose, and may need it sooner.
    for (Queue* queue : {&normalQueue_, &lowQueue_, &backgroundQueue_}) {
        if (std::erase(*queue, &main) > 0) {
            queueFor(*task, isBackLoad).push_front(&main);
            return;
        }
    }
}

LoadMgr::Queue& LoadMgr::queueFor(const LoadTask& task, bool isBackLoad) {
    if (isBackLoad) return backgroundQueue_;
    return task.isLowPriority ? lowQueue_ : normalQueue_;
}

// Loaders

void LoadMgr::serve(Loader& loader) {
    if (loader.task) pollDownload(loader);
    while (!loader.task) {
        const Ref<LoadTask> task = takeNextFor(loader);
        if (!task) return;
        task->status = LoadStatus::LOADING;
        if (!files::isSafeRelativePath(task->rurl)) {
            fail(task, "the url leads out of the resource root");
        } else if (task->resType == ResourceType::PREFAB) {
            loadTemplate(task);
        } else if (task->isFromResource) {
            loadFromPackage(task);
        } else if (!task->isLoadFromServer) {
            loadFromLocal(task);
        } else if (GameConfig::ResServerUrl.empty()) {
            fail(task, "there is no resource server");
        } else {
            loader.transfer = std::make_unique<HttpTransfer>(addressOf(task->url));
            loader.task = task;
        }
    }
}

Ref<LoadTask> LoadMgr::takeNextFor(const Loader& loader) {
    Queue& queue = !normalQueue_.empty() ? normalQueue_ : !lowQueue_.empty() ? lowQueue_ : backgroundQueue_;
    if (queue.empty()) return nullptr;
    if (loader.serves == Loader::Serves::NormalQueue && &queue != &normalQueue_) return nullptr;
    if (loader.serves == Loader::Serves::LocalFiles && queue.front()->isLoadFromServer) return nullptr;
    return popFront(queue);
}

void LoadMgr::pollDownload(Loader& loader) {
    if (loader.transfer) {
        if (!loader.transfer->isDone()) return;
        const std::unique_ptr<HttpTransfer> transfer = std::move(loader.transfer);
        if (!transfer->error().empty()) return fail(std::exchange(loader.task, nullptr), transfer->error());
        const std::string& url = loader.task->rurl;
        const std::string& body = transfer->body();
        loader.datamd5 = listedMd5(url);
        loader.stored = updater_->submit({url, Bytes(body.begin(), body.end()), loader.datamd5, GameMain::DEBUG_DEV});
    }
    if (loader.stored.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;

    ResourceUpdater::Result result = loader.stored.get();
    const Ref<LoadTask> task = std::exchange(loader.task, nullptr);
    if (!result.error.empty()) {
        // A plain file is read from the disk by its user; a bundle serves from memory.
        if (result.content.empty() || task->type == LoadType::NONE) return fail(task, result.error);
        reportFault(fmt::format("{}: {}", task->rurl, result.error));
        return finishDownload(task, std::move(result.content));
    }
    if (loader.datamd5) GameDB::ClientVersionData[task->rurl] = *loader.datamd5;
    finishDownload(task, std::move(result.content));
}

void LoadMgr::finishDownload(const Ref<LoadTask>& task, Bytes content) {
    if (task->type == LoadType::NONE) return finish(task, LoadStatus::DONE);
    const Ref<Bundle> bundle = tryOpen([&] { return Bundle::fromBytes(std::move(content), task->rurl); });
    if (!bundle) return fail(task, "it is not a bundle");
    finishOpened(task, bundle);
}

void LoadMgr::loadTemplate(const Ref<LoadTask>& task) {
    const Ref<Bundle> bundle = tryOpen([&] { return Bundle::fromFile(GameConfig::localStreamURL + task->rurl); });
    if (!bundle) return fail(task, "the app package has no such template");
    finishOpened(task, bundle);
}

void LoadMgr::loadFromPackage(const Ref<LoadTask>& task) {
    const Ref<Row> alias = MyJson::Get(GameDB::ResNameData, task->rurl);
    const std::string name = alias ? MyJson::GetString(alias, "name") : task->rurl;
    std::optional<Bytes> scrambled = files::tryRead(GameConfig::localStreamURL + name);
    if (scrambled) {
        const auto open = [&] { return Bundle::fromBytes(decrypt(std::move(*scrambled)), task->rurl); };
        if (const Ref<Bundle> bundle = tryOpen(open)) return finishOpened(task, bundle);
        logError("the packaged bundle {} is damaged", name);
    }
    // An earlier start may have downloaded what the package lacks.
    task->isFromResource = false;
    if (GameDB::isCurrent(task->rurl)) return loadFromLocal(task);
    downloadInstead(task);
}

void LoadMgr::loadFromLocal(const Ref<LoadTask>& task) {
    const std::string path = GameConfig::LocalURL + task->rurl;
    // A plain file, such as a database, need not be a bundle.
    if (task->type == LoadType::NONE && files::exists(path)) return finish(task, LoadStatus::DONE);
    // A large bundle takes longer to read than a frame lasts. Without rendering nothing runs away from the frame.
    if (Renderer::isStarted()) {
        auto read = std::make_shared<std::optional<Bytes>>();
        preparing_.push_back({task, nullptr, pool().run([read, path] { *read = files::tryRead(path); }), path, read});
        return;
    }
    openRead(task, path, files::tryRead(path));
}

void LoadMgr::openRead(const Ref<LoadTask>& task, const std::string& path, std::optional<Bytes> bytes) {
    if (bytes) {
        const auto open = [&] { return Bundle::fromBytes(std::move(*bytes), path); };
        if (const Ref<Bundle> bundle = tryOpen(open)) return finishOpened(task, bundle);
    } else {
        logWarning("cannot read {}", path);
    }
    logError("加载本地资源错误, name = {}", task->rurl);
    downloadInstead(task);
}

void LoadMgr::downloadInstead(const Ref<LoadTask>& task) {
    task->isLoadFromServer = true;
    queueFor(*task, false).push_front(task);
}

// Completion

void LoadMgr::finishOpened(const Ref<LoadTask>& task, const Ref<Bundle>& bundle) {
    // Decoding a large picture or sound takes longer than a frame. Without rendering pixels are never kept anyway.
    if (!Renderer::isStarted() || !bundle->needsPreparing()) return finish(task, LoadStatus::DONE, bundle);
    preparing_.push_back({task, bundle, pool().run([prepared = bundle.get()] { prepared->prepare(); })});
}

void LoadMgr::releaseOnPool(std::vector<Color32> pixels) {
    // Most were decoded on these threads.
    if (instance && instance->preparers_)
        instance->preparers_->run([freed = std::move(pixels)]() mutable { std::vector<Color32>().swap(freed); });
}

WorkerPool& LoadMgr::pool() {
    if (!preparers_) preparers_ = std::make_unique<WorkerPool>(PREPARING_THREADS, "prepareThread");
    return *preparers_;
}

void LoadMgr::pollPreparing() {
    for (size_t i = 0; i < preparing_.size();) {
        if (preparing_[i].prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        Preparing done = std::move(preparing_[i]);
        preparing_.erase(preparing_.begin() + static_cast<std::ptrdiff_t>(i));
        // A bundle opened from a file just read joins the back, to be prepared in its turn.
        if (done.read)
            openRead(done.task, done.path, std::move(*done.read));
        else
            finish(done.task, LoadStatus::DONE, done.bundle);
    }
}

void LoadMgr::fail(const Ref<LoadTask>& task, std::string_view reason) {
    reportFault(fmt::format("{}加载文件失败error：{}", task->rurl, reason));
    finish(task, LoadStatus::ERROR);
}

void LoadMgr::finish(const Ref<LoadTask>& task, LoadStatus status, const Ref<Bundle>& bundle) {
    task->status = status;
    task->assetBundle = bundle;
    try {
        task->handler_(*task);
    } catch (...) {
        reportException(task->failed() ? "加载文件失败error："
                                       : fmt::format("加载文件 {} , handler error：", task->rurl));
    }
    if (const auto cached = loadCache_.find(task->rurl); cached != loadCache_.end() && cached->second == task) {
        loadCache_.erase(cached);
    }
    for (const Ref<LoadTask>& related : std::exchange(task->relatedTasks_, {})) finish(related, status, bundle);
    if (task->session_) task->session_->OnTaskComplete(*task);
    LoadTask::Release(task);
}

}  // namespace jade
