/*
 * Recycles received packets through one locked pool. `Request` takes a free package or makes one,
 * and the deleter of its Ptr puts it back when the owner lets go.
 */
#include "net/transport/package.h"

#include <fmt/format.h>

#include <mutex>
#include <vector>

namespace jade {
namespace {

constexpr size_t POOL_CAPACITY = 2000;

struct Pool {
    std::mutex lock;
    std::vector<std::unique_ptr<Package>> free;
    int64_t made = 0;
};

Pool& pool() {
    static Pool& instance = *new Pool;  // never destroyed: receive threads may outlive the statics
    return instance;
}

std::unique_ptr<Package> takeFromPool() {
    const std::lock_guard guard(pool().lock);
    if (pool().free.empty()) {
        ++pool().made;
        return std::make_unique<Package>();
    }
    auto package = std::move(pool().free.back());
    pool().free.pop_back();
    return package;
}

}  // namespace

Package::Ptr Package::Request(int16_t cmd, std::span<const uint8_t> body) {
    // A recycled package still holds its last command and bytes, so both are overwritten below.
    Ptr package(takeFromPool().release());
    package->cmd = cmd;
    package->bytes.reset(body);
    return package;
}

void Package::Release::operator()(Package* package) const {
    // Declared before the guard and so destroyed after it: a package that finds the pool full is
    // deleted once the lock is released.
    std::unique_ptr<Package> owned(package);
    const std::lock_guard guard(pool().lock);
    if (pool().free.size() < POOL_CAPACITY) pool().free.push_back(std::move(owned));
}

std::string Package::EffectCount() {
    const std::lock_guard guard(pool().lock);
    return fmt::format("{0}/{1}/{0}", pool().free.size(), pool().made);
}

}  // namespace jade
