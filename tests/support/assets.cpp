/*
 * Gives tests the game's content in a scratch folder, where they can add tables, rows and bundles
 * without touching the original. startAssets links the plain content into the data folder, loads
 * the version tables and opens a copy of the database. addRow and clearTable work on whichever
 * database is open and fall back on an empty one in memory. Loads run inside the frame loop, so
 * finishLoads has to step frames until they are done.
 */
#include "support/assets.h"

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/loading/load_mgr.h"
#include "assets/sound/sound_mgr.h"
#include "assets/textures/my_texture.h"
#include "assets/textures/texture_mgr.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/device.h"
#include "engine/scene/node.h"
#include "support/core.h"
#include "support/paths.h"

#include <zip.h>

#include <filesystem>
#include <thread>

namespace jade::test {
namespace {

namespace fs = std::filesystem;

// Real time, not game time: finishLoads measures it with the steady clock.
constexpr auto LOAD_TIME_LIMIT = std::chrono::seconds(60);

void connect(const std::string& path) {
    GameDB::ConnectDB(std::string(DBHelper::CONNECTION_PREFIX) + path, DBHelper::Access::ReadWrite);
    // SQLite then does not wait for the disk at each write. A crash could damage the database,
    // which costs nothing with a scratch copy.
    GameDB::db->Execute("PRAGMA synchronous = OFF");
}

void ensureTable(const std::string& table) {
    // A test that only needs a few rows thus works without the packed content.
    if (!GameDB::db->isOpen()) openEmptyGameDB();
    GameDB::db->Execute(fmt::format("create table if not exists [{}] (id INTEGER)", table));
    // Rows read earlier may be cached and would hide what the caller is about to change.
    GameDB::dropCachedRows();
}

void ensureColumn(const std::string& table, const std::string& column, const Value& sample) {
    // SQLite ignores case in column names, so adding ID beside id would fail; the search ignores
    // case as well.
    if (GameDB::db->Exist("select 1 from pragma_table_info(?) where name = ? collate nocase", {table, column})) return;
    // The sample decides the type only when the column is new: text gives TEXT, 5 gives INTEGER
    // and 0.5 gives REAL.
    const char* type = sample.isText() ? "TEXT" : sample.isInteger() ? "INTEGER" : "REAL";
    GameDB::db->Execute(fmt::format("alter table [{}] add column [{}] {}", table, column, type));
}

/// Fills a new folder with links to what another holds.
void linkEntries(const fs::path& from, const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(from)) {
        // Entries already there are kept, so real files and folders are not replaced by links.
        if (!fs::exists(folder / entry.path().filename())) fs::create_symlink(entry, folder / entry.path().filename());
    }
}

/// Turns the linked folders on the way to a url into real ones, so that writing there leaves the content alone.
void unshare(const std::string& url) {
    fs::path folder = Device::persistentDataPath();
    // Goes from the top down. For a/b/c.db, a becomes a real folder holding a link to b, then b
    // becomes one holding a link to c.db. A lower folder can be replaced only after the one above
    // it is real.
    for (const fs::path& step : fs::path(url).parent_path()) {
        folder /= step;
        if (!fs::is_symlink(folder)) continue;
        // The target has to be read before the link is removed. remove deletes the link itself,
        // not the folder behind it.
        const fs::path target = fs::read_symlink(folder);
        fs::remove(folder);
        linkEntries(target, folder);
    }
}

}  // namespace

void openGameDB() {
    const std::string copy = scratchDir() + "/game_db.db";
    // The last copy may still be open at the same path, so it is closed before being overwritten.
    // Each call starts again from the original data.
    GameDB::db->close();
    fs::copy_file(contentDir() + "/plain/" + GameDB::GAME_DB_URL, copy, fs::copy_options::overwrite_existing);
    connect(copy);
}

void openEmptyGameDB() {
    // SQLite gives each such connection a new, empty database that vanishes when it is closed.
    connect(":memory:");
}

void addRow(const std::string& table, std::initializer_list<Row::Entry> cells) {
    addRow(table, Row::of(cells));
}

void addRow(const std::string& table, const Ref<Row>& row) {
    ensureTable(table);
    std::vector<std::string> columns;
    ValueList values;
    for (const auto& [column, value] : *row) {
        ensureColumn(table, column, value);
        // A row with the same id is replaced, so a test can override a packed row. Rows without an
        // id are simply added.
        if (column == "id") GameDB::db->Execute(fmt::format("delete from [{}] where id = ?", table), {value});
        columns.push_back("[" + column + "]");
        values.push_back(value);
    }
    // The packed tables allow no nulls.
    for (const Ref<Row>& info : GameDB::db->ExecuteQuery("select name, type from pragma_table_info(?)", {table})) {
        const std::string column = "[" + MyJson::GetString(info, "name") + "]";
        // Columns the caller has filled are skipped. The others get an empty text or 0, according
        // to their type.
        if (std::find(columns.begin(), columns.end(), column) != columns.end()) continue;
        columns.push_back(column);
        values.push_back(MyJson::GetString(info, "type") == "TEXT" ? Value("") : Value(0));
    }
    // One mark for each column. Table and column names cannot be bound in SQL and stand in
    // brackets, while the values are bound in the same order as the columns.
    const std::vector<std::string> marks(columns.size(), "?");
    GameDB::db->Execute(fmt::format("insert into [{}] ({}) values ({})", table, join(columns, ","), join(marks, ",")),
                        values);
}

void clearTable(const std::string& table) {
    ensureTable(table);
    GameDB::db->Execute(fmt::format("delete from [{}]", table));
}

void startAssets() {
    // Later calls do nothing, so helpers such as addBundle can call this freely.
    if (LoadMgr::instance) return;
    startCore();
    Device::setPersistentDataPath(scratchDir() + "/data");
    Device::setPackagePath(contentDir() + "/packaged");
    GameConfig::Init();
    linkEntries(contentDir() + "/plain", Device::persistentDataPath());
    // The database's folder becomes a real one, so files written there do not land in the original
    // content.
    unshare(GameDB::GAME_DB_URL);

    if (!GameDB::loadVersionTables()) throw Error("no packed content in {}", contentDir());
    for (const auto& [url, row] : *GameDB::ServerVersionData) {
        // The client gets the same md5 that the server's table names, so both sides agree on every
        // url from the start.
        GameDB::ClientVersionData[url] = MyJson::GetString(row.as<Ref<Row>>(), "datamd5");
    }
    // A database that the test opened earlier, such as an empty one, stays in use.
    if (!GameDB::db->isOpen()) openGameDB();

    const Ref<Node> node = Node::create("Assets");
    GameMain::loadMgr = node->add<LoadMgr>();
    GameMain::soundMgr = node->add<SoundMgr>();
}

void addBundle(const std::string& url, const std::map<std::string, std::string>& entries) {
    // Comes first because it sets the data folder and loads the version tables that are changed
    // below.
    startAssets();
    unshare(url);
    files::write(GameConfig::LocalURL + url, zipOf(entries));
    // The bundle is entered in the server's and the client's table, as startAssets does for the
    // packed content.
    GameDB::ServerVersionData->set(url, Row::of({{"id", url}}));
    GameDB::ClientVersionData[url] = "";
}

void finishLoads() {
    const auto deadline = std::chrono::steady_clock::now() + LOAD_TIME_LIMIT;
    while (LoadMgr::instance->isBusy()) {
        if (std::chrono::steady_clock::now() > deadline) throw Error("the loads never ended");
        // Downloads need real time, so the loop yields instead of spinning. Other loads go on at
        // full speed.
        if (LoadMgr::instance->isDownloading()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Runs a frame with no time passing, so waiting for loads does not move the game's timers.
        FrameLoop::step(0);
    }
}

std::string zipOf(const std::map<std::string, std::string>& entries) {
    const std::string path = scratchDir() + "/bundle.zip";
    // The scratch file is reused, and truncating drops the entries of the bundle before.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) throw Error("cannot write {}", path);
    for (const auto& [name, content] : entries) {
        // The last 0 of the source means that libzip neither copies nor frees the buffer. It is
        // read only in zip_close, so the entries must live until then.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    }
    zip_close(archive);
    return files::readText(path);
}

Ref<Texture> ridePicture(const std::string& id) {
    Ref<MyTexture> loaded;
    // The callback writes to a local variable, which works because finishLoads runs the load to
    // its end before this function returns.
    TextureMgr::instance().Load(unowned([&](const Ref<MyTexture>& texture) { loaded = texture; }), id,
                                TEXTURE_TYPE::RIDE);
    finishLoads();
    if (!loaded) return nullptr;
    // Gives back the use that the load took; the local reference keeps the object alive for the
    // next line.
    loaded->Release();
    return loaded->texture();
}

}  // namespace jade::test
