/*
 * Tests how LoadMgr fetches, checks, stores and reuses files, against a ResourceServer whose
 * listing and served bytes each case arranges. A case publishes files, calls restart() to have the
 * list published and the tables read, loads, and then compares both the results and the requests
 * that reached the server. Changes to the listing therefore belong before restart().
 * takeRequests() also empties the record, so each comparison covers what came since the one
 * before.
 */
#include "assets/data/db_helper.h"
#include "assets/data/game_db.h"
#include "assets/loading/load_mgr.h"
#include "assets/update/resource_file.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/node.h"
#include "resource_server.h"
#include "support/assets.h"
#include "support/logs.h"
#include "support/paths.h"

namespace jade::test {
namespace {

using Texts = std::vector<std::string>;

std::string textBundle(const std::string& url, const std::string& text) {
    // The entry is named after the last part of the url: "ui/c" holds "c.txt". Without a slash
    // rfind gives npos, which plus one is 0, so the whole url is the name.
    return zipOf({{url.substr(url.rfind('/') + 1) + ".txt", text}});
}

class Download : public testing::Test {
protected:
    Download() {
        GameConfig::LocalURL = scratchDir() + "/data/";
        GameConfig::LocalDBConnectionURL = "URI=file:" + GameConfig::LocalURL;
        GameConfig::localStreamURL = scratchDir() + "/package/";
        GameConfig::ResServerUrl = server.address() + "res/";
        // Appears as the suffix _v77 in the request for the list.
        WebParam::serverResVersion = 77;
    }

    // Returns the listing entry by reference, so that a case can alter its md5, type or version
    // before restart() publishes the list.
    ResourceServer::Listing& publish(const std::string& url, const std::string& text) {
        return server.publish(url, textBundle(url, text));
    }

    /// What a start of the game does: a new manager, and the tables read from the data folder.
    void restart() {
        if (LoadMgr::instance) LoadMgr::instance->node()->destroyNow();
        // Both tables are static and would outlive the manager; emptied, they have to be filled
        // from the files on disk.
        GameDB::ServerVersionData.reset();
        GameDB::ClientVersionData.clear();
        Node::create("Game")->add<LoadMgr>();
        server.publishList();
        ASSERT_EQ(load({"reslist_server_client.db"}, LoadType::NONE), Texts{"done"});
        ASSERT_TRUE(GameDB::loadVersionTables());
        // Takes the requests made by the start itself out of the record, so that a case counts
        // only its own.
        listRequests = server.takeRequests();
    }

    /// What each url's handler saw, all asked for at once.
    static Texts load(const Texts& urls, LoadType type = LoadType::TEXT) {
        Texts results(urls.size());
        for (size_t i = 0; i < urls.size(); ++i) {
            LoadMgr::instance->LoadResource(urls[i], type, unowned([&results, i](LoadTask& task) {
                                                // Appending shows a handler that runs twice: the
                                                // result would be "donedone" and match nothing.
                                                // "done" stands for a task that succeeded but has no
                                                // text.
                                                results[i] +=
                                                    task.failed() ? "failed" : task.getText().value_or("done");
                                            }));
        }
        // The handlers write into the local results by reference, so the loads have to finish
        // before this returns.
        finishLoads();
        return results;
    }

    ResourceServer server;
    Texts listRequests;
};

TEST_F(Download, EachVersionOfAFileIsFetchedOnce) {
    Texts urls, texts;
    for (char letter = 'a'; letter <= 't'; ++letter) {
        publish(urls.emplace_back(std::string("ui/") + letter), texts.emplace_back(2000, letter));
    }
    restart();
    EXPECT_EQ(listRequests, Texts{"/res/reslist_server_client.db_v77"});
    EXPECT_EQ(load(urls), texts);
    EXPECT_EQ(load(urls), texts);
    // The letters a to t make 20 urls, and two rounds of loading them cost 20 requests: the second
    // round needs nothing from the server.
    EXPECT_EQ(server.takeRequests().size(), 20u);

    restart();
    EXPECT_EQ(load(urls), texts);
    // No request after a new start either, so the files and their recorded versions were both
    // found on disk.
    EXPECT_EQ(server.takeRequests(), Texts());

    publish("ui/c", texts[2] = "changed");
    restart();
    EXPECT_EQ(load(urls), texts);
    EXPECT_EQ(load(urls), texts);
    // Publishing c a second time raised its version to 2. Of the 20 files that one alone is
    // fetched, and once for the two rounds.
    EXPECT_EQ(server.takeRequests(), Texts{"/res/ui/c_v2"});
}

TEST_F(Download, ABadDownloadFailsEveryWaiterOnceAndLeavesTheEarlierFile) {
    const Texts urls{"tampered", "dbs/tampered.db", "cut", "oversized", "gone"};
    // A first, good download puts "old" on disk with its record; the bad ones below must leave
    // both as they are.
    for (const std::string& url : urls) publish(url, "old");
    restart();
    load(urls);
    const auto records = GameDB::ClientVersionData;

    for (const std::string& url : urls) publish(url, "new");
    server.listed["tampered"].datamd5 = server.listed["dbs/tampered.db"].datamd5 = std::string(32, '0');
    const auto damage = [this](const std::string& url, void (*change)(Bytes&)) {
        Bytes stream = files::read(scratchDir() + "/server/served/" + url);
        change(stream);
        server.serve(url, stream);
        // The md5 is taken from the damaged bytes, so the checksum agrees and the failure has to
        // come from the contents.
        server.listed[url].datamd5 = GetMd5FromBytes(stream);
    };
    damage("cut", [](Bytes& stream) { stream.resize(stream.size() / 2); });
    damage("oversized", [](Bytes& stream) { stream[10] = 1; });
    // Still listed, but with nothing left to serve.
    files::remove(scratchDir() + "/server/served/gone");
    restart();

    for (const std::string& url : urls) {
        // Two waiters on one url, asked for at once: each has to hear of the failure exactly once.
        EXPECT_EQ(load({url, url}, LoadType::NONE), (Texts{"failed", "failed"}));
        EXPECT_TRUE(faulted(url + "加载文件失败error："));
        EXPECT_EQ(Bundle::fromFile(GameConfig::LocalURL + url)->text(url.substr(url.find('/') + 1)), "old");
    }
    // One request for each url, though each had two waiters and failed: they share a download, and
    // it is not tried again.
    EXPECT_EQ(server.takeRequests().size(), urls.size());
    restart();
    // Had a failed version been recorded, the next start would take the old file for the new one.
    EXPECT_EQ(GameDB::ClientVersionData, records);
}

TEST_F(Download, AFileThatCannotBeStoredServesThisRunButIsNotRecorded) {
    publish("blocked/file", "x");
    publish("blocked/plain", "y");
    server.listed["../outside"].datamd5 = "1";
    restart();
    // A plain file of this name keeps the folder "blocked" from being made, so nothing can be
    // written below it.
    files::write(GameConfig::LocalURL + "blocked", "a file where the folder should be");
    EXPECT_EQ(load({"blocked/file"}), Texts{"x"});
    EXPECT_TRUE(faulted("写文件失败:blocked/file"));
    // The text load above is served in spite of the failed write, but a load of type NONE fails.
    EXPECT_EQ(load({"blocked/plain"}, LoadType::NONE), Texts{"failed"});
    EXPECT_EQ(load({"../outside"}), Texts{"failed"});
    EXPECT_TRUE(faulted("leads out"));
    restart();
    // Read back from disk by the restart, the table holds none of the three files.
    EXPECT_TRUE(GameDB::ClientVersionData.empty());
}

TEST_F(Download, OnlyAScriptNeedsAnMd5) {
    publish("ui/loose", "fine").datamd5.clear();
    publish("luas/loose", "evil").datamd5.clear();
    publish("luaload", "evil").datamd5.clear();
    // Served like the others, but its entry is taken out of the list, so there is nothing to check
    // the script against.
    publish("luas/unlisted", "evil");
    server.listed.erase("luas/unlisted");
    restart();
    // Without an md5 the ui file still loads, while the file under luas/ and luaload are refused.
    EXPECT_EQ(load({"ui/loose", "luas/loose", "luaload", "luas/unlisted"}),
              (Texts{"fine", "failed", "failed", "failed"}));
    EXPECT_TRUE(faulted("no md5"));
}

TEST_F(Download, TheDeveloperBuildAlwaysFetchesPlainFiles) {
    const std::string plain = textBundle("luas/a", "draft");
    publish("luas/a", "released").type2 = 1;
    // The same url now has two contents: "released" under res/ and "draft" under plain/, where the
    // case points ResServerUrl next.
    server.serve("luas/a", Bytes(plain.begin(), plain.end()), "plain");
    GameMain::DEBUG_DEV = GameMain::IS_INNER = true;
    GameConfig::ResServerUrl = server.address() + "plain/";
    restart();
    EXPECT_EQ(load({"luas/a"}), Texts{"draft"});
    EXPECT_EQ(load({"luas/a"}), Texts{"draft"});
    // Two loads make two requests, neither with a version suffix: the first download is not reused
    // for the second.
    EXPECT_EQ(server.takeRequests(), (Texts{"/plain/luas/a", "/plain/luas/a"}));
}

TEST_F(Download, AMissingOrOutdatedCopyIsFetched) {
    for (const char* url : {"packaged", "absent", "damaged", "newer"}) {
        publish(url, "served").type2 = 1;
        // Each url starts with a copy in the package that says "shipped", so the text loaded tells
        // where it came from.
        files::write(GameConfig::localStreamURL + url, '\0' + textBundle(url, "shipped"));
    }
    files::remove(GameConfig::localStreamURL + "absent");
    files::write(GameConfig::localStreamURL + "damaged", "rubbish");
    // Raises the listed version, so that the packaged copy of this one counts as outdated though
    // it is intact.
    server.listed["newer"].version = 24259;
    restart();
    const Texts urls{"packaged", "absent", "damaged", "newer"}, texts{"shipped", "served", "served", "served"};
    EXPECT_EQ(load(urls), texts);
    // Only "packaged" is taken from the package; the missing, the unreadable and the outdated copy
    // each cost one request.
    EXPECT_EQ(server.takeRequests(), (Texts{"/res/absent_v1", "/res/damaged_v1", "/res/newer_v24259"}));

    // Spoils the stored download, not the packaged copy. The other files load without a request,
    // and this one is fetched again.
    files::write(GameConfig::LocalURL + "newer", "rubbish");
    EXPECT_EQ(load(urls), texts);
    EXPECT_TRUE(logged("加载本地资源错误, name = newer"));
    EXPECT_EQ(server.takeRequests(), Texts{"/res/newer_v24259"});
}

TEST_F(Download, ADamagedClientTableIsStartedAfresh) {
    publish("a", "x");
    const std::string path = GameConfig::LocalURL + "dbs/reslist_client.db";
    // The first damage is no database at all; the second is a valid one whose t_res_version has
    // just an id column.
    const std::function<void()> damages[] = {
        [&] { files::write(path, std::string(5000, 'x')); },
        [&] {
            DBHelper(std::string(DBHelper::CONNECTION_PREFIX) + path, DBHelper::Access::ReadWrite)
                .Execute("create table t_res_version (id)");
        },
    };
    for (const auto& damage : damages) {
        // Clears what the round before left, so that "create table" does not meet a table of that
        // name.
        files::remove(path);
        damage();
        restart();
        load({"a"});
        // The load has to write its record into the fresh table, and this second start proves that
        // it can be read back.
        restart();
        EXPECT_TRUE(GameDB::isCurrent("a"));
    }
}

TEST_F(Download, LowPriorityDownloadsLeaveRoomForOthers) {
    for (int i = 0; i < 8; ++i) publish(fmt::format("low{}", i), "x").type2 = 3;
    publish("urgent", "x");
    restart();
    std::vector<Handle<LoadTask>> low;
    for (int i = 0; i < 8; ++i) low.push_back(LoadMgr::instance->LoadResource(fmt::format("low{}", i), LoadType::TEXT));
    FrameLoop::step(0);
    const auto isLoading = [](const Handle<LoadTask>& task) { return task->status == LoadStatus::LOADING; };
    // One frame starts five of the eight; the other three wait.
    EXPECT_EQ(std::count_if(low.begin(), low.end(), isLoading), 5);
    const Handle<LoadTask> urgent = LoadMgr::instance->LoadResource("urgent", LoadType::TEXT);
    FrameLoop::step(0);
    // The urgent file starts on the next frame, without any of the waiting ones having to go
    // first.
    EXPECT_TRUE(isLoading(urgent));
    // The case ends with downloads in flight, which the manager must survive.
}

}  // namespace
}  // namespace jade::test
