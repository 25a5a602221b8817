#pragma once

#include "assets/data/db_helper.h"

#include <map>
#include <string>

// The packed sample content, without a server. Build the target `content` first.

namespace jade {
class Texture;
}

namespace jade::test {

/// Makes the sample game database `GameDB::db`, as a copy that the test may change.
void openGameDB();
/// The same with no tables at all.
void openEmptyGameDB();
/// Adds a row, with its table and columns if they are new. It replaces a row that has the same "id".
///     addRow("client_zr_base_map", {{"id", 7}, {"name", "青石镇"}});
void addRow(const std::string& table, std::initializer_list<Row::Entry> cells);
void addRow(const std::string& table, const Ref<Row>& row);
/// Leaves the table, which need not exist yet, without rows.
void clearTable(const std::string& table);

/// Sets the game up as if every packed file had been downloaded: the data folder, the version tables, the game
/// database (unless one is open), `LoadMgr` and `SoundMgr`. Calling it again does nothing.
void startAssets();
/// Adds a bundle of {"name.ext", content} to the downloaded files, or replaces one.
void addBundle(const std::string& url, const std::map<std::string, std::string>& entries);
/// Steps frames of no length until every load, and those that their handlers start, has ended.
void finishLoads();

/// The shipped picture of that id, loaded as the growth panels load theirs; null where none ships.
Ref<Texture> ridePicture(const std::string& id);

/// A zip, which is all that a bundle is.
std::string zipOf(const std::map<std::string, std::string>& entries);

}  // namespace jade::test
