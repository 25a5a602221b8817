/*
 * Works out which files must be downloaded before the game can start. run() first tries to install
 * the game databases from the package and then walks the server's version list; in this order, a
 * database that was just unpacked no longer counts as missing. Game databases are judged by the
 * file itself through isInstalled(), other files by their version and their way of delivery.
 */
#include "startup/boot/resource_check.h"

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/loading/load_mgr.h"
#include "assets/update/lzma_compress_utils.h"
#include "assets/update/resource_file.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "startup/loading/assets_name_strings.h"

#include <algorithm>

namespace jade {
namespace {

constexpr std::array GAME_DATABASES{GameDB::GAME_DB_URL, GameDB::LUA_DB_URL};

/// For a database that the server does not list, any copy will do, as long as it is whole.
bool isInstalled(const std::string& url) {
    // The integrity test comes last, so a database is opened only when its file exists and its
    // version will do.
    return files::exists(GameConfig::LocalURL + url) && (GameDB::isCurrent(url) || !GameDB::serverRow(url)) &&
           DBHelper(GameConfig::LocalDBConnectionURL + url).isIntact();
}

void checkAndCreateLocalDB(const std::string& url) {
    // Unpacking an outdated copy would be wasted work, so a listed database without a current
    // packaged copy is left to the download.
    if (GameDB::serverRow(url) && !GameDB::isPackaged(url)) return logInfo("{}: the package has no current copy", url);
    if (isInstalled(url)) return logInfo("{}: up to date", url);
    try {
        const Bytes database = LZMACompressUtils::decompressBytes(files::read(GameConfig::localStreamURL + url));
        if (!CreateFile(GameConfig::LocalURL, url, database)) return;
        // Recorded only after the file has been written, so that the version tables do not claim a
        // copy that is not there.
        GameMain::loadMgr->UpdateVersion(url);
        logInfo("{}: unpacked from the package", url);
    } catch (const Error& error) {
        // The error does not stop start-up. If the server lists the database, isDueAtStart() still
        // finds it not installed and has it downloaded.
        logError("{}: {}", url, error.what());
    }
}

bool isDueAtStart(const std::string& url, const Ref<Row>& row) {
    // In DEBUG_DEV a listed database is fetched every time, even when the local copy is whole and
    // current.
    if (ResourceCheck::isGameDatabase(url)) return GameMain::DEBUG_DEV || !isInstalled(url);
    if (GameDB::isCurrent(url)) return false;
    switch (Delivery{MyJson::GetInt(row, "type2")}) {
        // Only files that are not current get this far. A packaged one is due just when the
        // package lacks the listed version, while replaced and added ones are due regardless of
        // the package. Other kinds are not fetched at start.
        case Delivery::Packaged: return !GameDB::isPackaged(url);
        case Delivery::Replaced:
        case Delivery::Added: return true;
        default: return false;
    }
}

}  // namespace

bool ResourceCheck::isGameDatabase(std::string_view url) {
    return std::find(GAME_DATABASES.begin(), GAME_DATABASES.end(), url) != GAME_DATABASES.end();
}

ResourceCheck ResourceCheck::run() {
    for (const char* url : GAME_DATABASES) checkAndCreateLocalDB(url);

    ResourceCheck check;
    for (const auto& [url, row] : *GameDB::ServerVersionData) {
        if (!isDueAtStart(url, row.as<Ref<Row>>())) continue;
        check.totalBytes += GameDB::GetServerVersionDataSize(url);
        // That picture is on the screen, and is only ever read from the package.
        if (!contains(url, AssetsNameStrings::BG_NAME_UPDATE_RES)) check.urls.push_back(url);
    }
    for (const char* url : GAME_DATABASES) {
        // The loop above covers listed files only, so this adds the unlisted databases without
        // repeating a url. They do not add to totalBytes.
        if (GameMain::DEBUG_DEV && !GameDB::serverRow(url)) check.urls.emplace_back(url);
    }
    return check;
}

}  // namespace jade
