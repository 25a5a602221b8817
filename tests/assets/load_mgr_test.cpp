/*
 * Checks the path of a load request from LoadMgr through its queues and worker threads to the
 * handlers and sessions that wait for it. The fixture supplies four small bundles, and its
 * handlers append labels to a list, so that the order of the labels shows the order of delivery.
 * Requests are queued first and answered while finishLoads runs. Tests that start rendering
 * compare results without regard to order. The worker pool and the dependency counts are tested on
 * their own at the end.
 */
#include "assets/loading/load_mgr.h"

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/loading/global_dependencies.h"
#include "assets/loading/worker_pool.h"
#include "core/game_config.h"
#include "core/lua/lua_mgr.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "support/assets.h"
#include "support/gl.h"
#include "support/logs.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

namespace jade::test {
namespace {

using Texts = std::vector<std::string>;

// Provides bundles a to d, each with one text file named after it, and the list in which handlers
// leave their marks.
class Loading : public testing::Test {
protected:
    Loading() {
        for (const std::string url : {"a", "b", "c", "d"}) addBundle(url, {{url + ".txt", "text of " + url}});
    }

    /// Notes `label`, marked when the handler found no text.
    void request(const std::string& url, const std::string& label, LoadType type = LoadType::TEXT,
                 LoadOptions options = {}) {
        // The label is copied because the handler runs later, when the caller's argument may be
        // gone. The fixture is held by plain pointer, so loads must be finished before the test
        // ends.
        const auto note = [this, label](LoadTask& task) { seen.push_back(task.getText() ? label : label + "?"); };
        LoadMgr::instance->LoadResource(url, type, unowned(note), std::move(options));
    }

    Texts seen;
};

TEST_F(Loading, RequestsOfAnyKindShareOneBundleAndSurviveAHandlerThatThrows) {
    std::vector<Ref<Bundle>> bundles;
    // Records the bundle before throwing, so the test can see that the handler ran and which
    // bundle it was given.
    const LoadHandler keep = unowned([&](LoadTask& task) {
        bundles.push_back(task.assetBundle);
        throw Error("broken handler");
    });
    const auto session = make<Session>(unowned([this] { seen.push_back("session"); }));
    const Handle<LoadTask> task = LoadMgr::instance->LoadResource("a", LoadType::TEXT, keep, {.session = session});
    LoadMgr::instance->LoadResource("a", LoadType::TEXT, keep);
    request("a", "other kind", LoadType::BINARY);
    finishLoads();

    // The session still ends although the handler of its only task threw, and the request of
    // another type still gets its text.
    EXPECT_EQ(seen, (Texts{"other kind", "session"}));
    ASSERT_EQ(bundles.size(), 2u);
    EXPECT_EQ(bundles[0], bundles[1]);
    EXPECT_TRUE(faulted("加载文件 a , handler error："));
    // The handle doesn't keep the task alive, so it is empty once the load is over.
    EXPECT_FALSE(task);
}

TEST_F(Loading, NormalComesBeforeLowAndLowBeforeBackground) {
    // With type2 set to 3 in the server's list, b goes to the low queue without any option in the
    // request.
    GameDB::serverRow("b")->set("type2", 3);
    request("a", "background", LoadType::TEXT, {.isBackLoad = true});
    request("b", "low");
    request("c", "normal");
    request("d", "fetch", LoadType::NONE, {.isBackLoad = true});
    // The ordinary request lifts the waiting background load of d. Both of its handlers then run,
    // in the order they were added, even before c, which was asked for earlier.
    request("d", "promoted");
    finishLoads();
    EXPECT_EQ(seen, (Texts{"fetch", "promoted", "normal", "low", "background"}));
}

TEST_F(Loading, RequestsMadeInAHandlerOrAfterRemoveTaskAreAnsweredOnce) {
    // The inner request names the url whose handlers are just being run. It must be neither lost
    // nor answered twice.
    LoadMgr::instance->LoadResource("a", LoadType::TEXT, unowned([this] { request("a", "again"); }));
    LoadMgr::instance->LoadResource("b", LoadType::NONE, unowned([this] { request("b", "after fetch"); }));
    request("c", "forgotten", LoadType::TEXT, {.isBackLoad = true});
    // The removed task is no longer joined by new requests, so "anew" gets a normal task of its
    // own. The old one still runs in the background queue and answers last.
    LoadMgr::instance->RemoveTask("c");
    request("c", "anew");
    finishLoads();
    EXPECT_EQ(seen, (Texts{"again", "anew", "after fetch", "forgotten"}));
}

TEST_F(Loading, ASessionCountsBytesAndFailures) {
    // Progress adds up the listed sizes and not the bytes read: the texts are far shorter than 100
    // and 200.
    GameDB::serverRow("a")->set("size", 100);
    GameDB::serverRow("b")->set("size", 200);
    const auto session = make<Session>(
        unowned([this](const std::string& rurl, const std::string& rURI) { seen.push_back(rurl + rURI); }), "x", "y");
    session->updateProgressHandler = unowned([this](int64_t bytes) { seen.push_back(std::to_string(bytes)); });
    LoadMgr::instance->LoadResource("a", LoadType::TEXT, {}, {.session = session});
    LoadMgr::instance->LoadResource("b", LoadType::TEXT, {}, {.session = session});
    request("nothing", "template", LoadType::NONE, {.session = session, .resType = ResourceType::PREFAB});
    finishLoads();
    // The totals are 100, then 100 + 200 = 300. The failed request adds nothing but still reports
    // progress, and the end handler comes last with its two strings, "x" and "y".
    EXPECT_EQ(seen, (Texts{"100", "300", "template?", "300", "xy"}));
    EXPECT_EQ(session->failedUrls(), Texts{"nothing"});
    EXPECT_TRUE(faulted("no such template"));
}

TEST_F(Loading, ReadsWhatThePackerPutIntoThePackage) {
    // The version tables are loaded from the local folder, so the packaged list has to be copied
    // there first.
    files::write(GameConfig::LocalURL + "res_name.db", files::read(GameConfig::localStreamURL + "res_name"));
    ASSERT_TRUE(GameDB::loadVersionTables());
    const Handle<LoadTask> task =
        LoadMgr::instance->LoadResource("ui/common-res", LoadType::PREFAB, unowned([this](LoadTask& done) {
                                            // The name is noted only if the bundle came from the
                                            // package and holds its image, so a load from
                                            // elsewhere leaves the list empty.
                                            if (done.isFromResource && done.getBytes("common-res.png"))
                                                seen.push_back(done.name);
                                        }));
    finishLoads();
    EXPECT_EQ(seen, Texts{"common-res"});
}

TEST_F(Loading, ScriptsLoadAndQuery) {
    addRow("t", {{"id", 4}, {"name", "玉"}});
    // The task handler sets result to "text of a/2", and the session then appends "/group". In the
    // other order the script would join a nil value. The variable is global so that the later
    // DoString can read it.
    LuaMgr::DoString(R"(
        local session = jade.Session(function(rurl) result = result .. "/" .. rurl end, "group")
        jade.LoadMgr.instance:LoadResourceLua("a", nil, jade.LoadType.TEXT, function(task)
            result = task:getResource(task.name) .. "/" .. task.status
        end, session)
        assert(jade.DBUtils.GetDBDataListLua("select * from t where id = 5") == nil)
        assert(jade.MyJson.GetString(jade.DBUtils.GetDBDataLua("select * from t"), "name") == "玉")
        assert(jade.GameDB.db:ExecuteQuery("select * from t where id = ?", {4})[1].id == 4))");
    finishLoads();
    EXPECT_EQ(LuaMgr::DoString("return result").at(0).asText(), "text of a/2/group");
}

/// Which threads ran the preparer, and how many ran it at once.
struct PreparerThreads {
    // Guards ids alone; the two counters are atomic.
    std::mutex mutex;
    std::set<long> ids;
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
} preparerThreads;

std::shared_ptr<void> prepareSlowly(ByteView bytes, std::string_view) {
    const int running = ++preparerThreads.running;
    // Raises the maximum without a lock. A failed exchange loads the current value into most, so
    // the loop ends as soon as another thread has stored a number at least as high.
    for (int most = preparerThreads.mostAtOnce;
         running > most && !preparerThreads.mostAtOnce.compare_exchange_weak(most, running);) {
    }
    {
        const std::scoped_lock lock(preparerThreads.mutex);
        // The kernel's thread id is used because a std::thread::id may be reused as soon as a
        // thread has ended, which would hide a new thread for each bundle.
        preparerThreads.ids.insert(syscall(SYS_gettid));
    }
    // Keeps each call running long enough for calls on other threads to overlap with it.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    --preparerThreads.running;
    // The shared pointer to void still destroys a string. The type must match the one given to
    // takePrepared.
    return std::make_shared<std::string>(asText(bytes));
}

TEST_F(Loading, BundlesArePreparedOnAFewLastingThreadsAndStillHandedOverPrepared) {
    startRendering({64, 64});
    Bundle::registerPreparer(".slow", &prepareSlowly);
    constexpr int BUNDLES = 12;
    for (int i = 0; i < BUNDLES; ++i) {
        const std::string url = fmt::format("slow{}", i);
        addBundle(url, {{url + ".txt", "text"}, {url + ".slow", url}});
        LoadMgr::instance->LoadResource(url, LoadType::TEXT, unowned([this, url](LoadTask& task) {
                                            const auto prepared =
                                                task.assetBundle->takePrepared<std::string>(url + ".slow");
                                            seen.push_back(prepared ? *prepared : "unprepared");
                                        }));
    }
    finishLoads();

    ASSERT_EQ(seen.size(), size_t{BUNDLES});
    // Bundles may finish in any order, so each result is looked for anywhere in the list.
    for (int i = 0; i < BUNDLES; ++i)
        EXPECT_NE(std::find(seen.begin(), seen.end(), fmt::format("slow{}", i)), seen.end());
    EXPECT_LE(preparerThreads.mostAtOnce, 4);
    // A thread for each bundle would leave up to 12 ids here.
    EXPECT_LE(preparerThreads.ids.size(), 4u);
}

TEST_F(Loading, WhileDrawingAFileIsReadAwayFromTheFrameAndOneGoneIsAskedOfTheServer) {
    startRendering({64, 64});
    addBundle("gone", {{"gone.txt", "text"}});
    // Removes the file but not its entry in the list, so the loader expects a local file and finds
    // it gone.
    std::filesystem::remove(GameConfig::LocalURL + "gone");
    request("a", "a");
    request("gone", "gone");
    request("b", "b");
    finishLoads();

    // Reads away from the frame may end in any order. The question mark shows that the failed
    // request was answered too, without a text.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (Texts{"a", "b", "gone?"}));
    EXPECT_TRUE(faulted("gone加载文件失败error：there is no resource server"));
}

size_t threadCount() {
    // Linux keeps one entry in this folder for each thread of the process.
    return size_t(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

TEST(WorkerPool, StopsWithTheJobInHandDoneAndNoThreadLeft) {
    const size_t before = threadCount();
    // The flags and futures are declared outside the block because they are used after the pool is
    // destroyed.
    std::atomic<bool> started = false;
    std::atomic<bool> finished = false;
    std::future<void> inHand;
    std::future<void> waiting;
    {
        WorkerPool pool(1, "test");
        EXPECT_EQ(threadCount(), before + 1);
        inHand = pool.run([&] {
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            finished = true;
        });
        // The only thread is busy with the first job, so this one is still queued when the pool
        // goes. The wait below makes sure that the first job has really begun by then.
        waiting = pool.run([] {});
        while (!started) std::this_thread::yield();
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(threadCount(), before);
    EXPECT_NO_THROW(inHand.get());
    // The queued job was dropped without being run, which breaks its promise.
    EXPECT_THROW(waiting.get(), std::future_error);
}

TEST(GlobalDependencies, ADependencyIsForgottenWithItsLastUser) {
    using namespace GlobalDependencies;
    AddDepends("fx", {"smoke"});
    // The first list for a name stands; a second one is ignored.
    AddDepends("fx", {"ignored"});
    // Nobody has registered smoke as a dependency yet, so marking it as loaded must not create an
    // entry.
    UpdateDepend("smoke");
    EXPECT_FALSE(HasDepend("smoke"));
    AddDepend("smoke");
    UpdateDepend("smoke");
    // The users of smoke go from 1 to 2, back to 1 and then to 0, and only the last step removes
    // it.
    AddOne("fx");
    AddOne("fx");
    MinusOne("fx");
    EXPECT_TRUE(isLoaded("smoke"));
    MinusOne("fx");
    EXPECT_FALSE(HasDepend("smoke"));
}

}  // namespace
}  // namespace jade::test
