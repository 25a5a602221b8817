/*
 * Passes packets and the latest state from a connection's threads to the main thread through one
 * mailbox under a lock. Packets are moved in and out, so each has a single owner throughout.
 */
#include "net/transport/connection.h"

#include <iterator>
#include <utility>

namespace jade {
namespace {

void moveAll(std::vector<Package::Ptr>& from, std::vector<Package::Ptr>& to) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}

}  // namespace

std::optional<TCP_STATE> Connection::takeStateChange() {
    const std::lock_guard guard(recvLock_);
    // Changes between two calls collapse into the last: CONNECTED followed by OUTER yields only
    // OUTER.
    if (!std::exchange(stateChanged_, false)) return std::nullopt;
    return state_.load();
}

void Connection::getPacks(std::vector<Package::Ptr>& packs) {
    const std::lock_guard guard(recvLock_);
    moveAll(recvDatas_, packs);
}

void Connection::changeState(TCP_STATE state) {
    const std::lock_guard guard(recvLock_);
    if (state_.exchange(state) != state) stateChanged_ = true;
}

void Connection::enqueue(std::vector<Package::Ptr>& packs) {
    const std::lock_guard guard(recvLock_);
    moveAll(packs, recvDatas_);
}

}  // namespace jade
