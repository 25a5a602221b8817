/*
 * Keeps one process-wide ledger of open connections and running transfers, guarded by a single
 * mutex. A LinkCounter lists its own address from `open` to `close`, and its destructor closes it,
 * so no listed pointer dangles. The byte counts are atomics that grow without the lock.
 */
#include "net/net_activity.h"

#include <condition_variable>
#include <mutex>

namespace jade {
namespace {

struct Ledger {
    std::mutex lock;
    std::vector<const NetActivity::LinkCounter*> links;
    int transfers = 0;
    std::condition_variable transferEnded;
};

Ledger& ledger() {
    static Ledger& instance = *new Ledger;  // never destroyed: network threads may outlive the statics
    return instance;
}

}  // namespace

std::vector<NetActivity::Link> NetActivity::links() {
    const std::lock_guard guard(ledger().lock);
    std::vector<Link> links;
    for (const LinkCounter* link : ledger().links) {
        const uint64_t received = link->received_;  // first, so that `sent` includes the answers to its ticks
        links.push_back({.localPort = link->localPort_, .sent = link->sent_, .received = received});
    }
    return links;
}

int NetActivity::pendingTransfers() {
    const std::lock_guard guard(ledger().lock);
    return ledger().transfers;
}

bool NetActivity::waitForTransfers(std::chrono::milliseconds limit) {
    std::unique_lock lock(ledger().lock);
    // The wait gives up the lock while it sleeps, so `transferEnded` can get in. The condition is
    // tested before the first sleep too: with no transfers this returns true at once.
    return ledger().transferEnded.wait_for(lock, limit, [] { return ledger().transfers == 0; });
}

void NetActivity::transferStarted() {
    const std::lock_guard guard(ledger().lock);
    ++ledger().transfers;
}

void NetActivity::transferEnded() {
    const std::lock_guard guard(ledger().lock);
    --ledger().transfers;
    ledger().transferEnded.notify_all();
}

void NetActivity::LinkCounter::open(int localPort) {
    const std::lock_guard guard(ledger().lock);
    localPort_ = localPort;
    ledger().links.push_back(this);
}

void NetActivity::LinkCounter::close() {
    const std::lock_guard guard(ledger().lock);
    // Erasing an unlisted address does nothing, so the destructor may close a counter that was
    // already closed or never opened.
    std::erase(ledger().links, this);
}

}  // namespace jade
