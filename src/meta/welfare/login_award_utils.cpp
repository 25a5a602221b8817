/*
 * Looks up the client_loginaward row of a login day by its id through a cached table query.
 */
#include "meta/welfare/login_award_utils.h"

#include "assets/data/table_cache.h"

namespace jade::LoginAwardUtils {
namespace {

TableCache loginAwards{"select * from client_loginaward where id = ?", TableCache::Misses::AskAgain};

}  // namespace

Ref<Row> GetAwardInfo(int id) {
    return loginAwards.row(id);
}

}  // namespace jade::LoginAwardUtils
