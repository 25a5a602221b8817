/*
 * Looks up a layer's row by its number through a table cache, and passes flight requests on to the
 * network messages unchanged.
 */
#include "world/map_dialog/out_of_sky_utils.h"

#include "assets/data/table_cache.h"
#include "net/messages/msg_action.h"

namespace jade {
namespace {

TableCache outOfSkyData{"select * from client_outofsky where id = ?", TableCache::Misses::AskAgain};

}  // namespace

Ref<Row> OutOfSkyUtils::GetOutOfSkyData(int id) {
    return outOfSkyData.row(id);
}

void OutOfSkyLogic::QueryFlyTarget(int mapId, int posx, int posy) {
    MsgAction::QueryFreeFly(mapId, posx, posy);
}

}  // namespace jade
