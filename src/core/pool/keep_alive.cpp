#include "core/pool/keep_alive.h"

namespace jade {
namespace {

std::list<RefBase> held;
/// Empty entries, so that holding allocates nothing once the game is warm.
std::list<RefBase> spare;

}  // namespace

void KeepAlive::hold(const RefBase& self) {
    if (std::exchange(holds_, true)) return;
    if (spare.empty()) spare.emplace_back();
    entry_ = spare.begin();
    held.splice(held.end(), spare, entry_);
    *entry_ = self;
}

void KeepAlive::reset() {
    if (!std::exchange(holds_, false)) return;
    const RefBase self = std::move(*entry_);
    spare.splice(spare.end(), held, entry_);
}

}  // namespace jade
