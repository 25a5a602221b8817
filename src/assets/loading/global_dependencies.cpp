/*
 * Records which bundles each url depends on, counts their uses, and tracks whether each one is
 * requested or loaded. AddOne() and MinusOne() walk the same recorded list, so the list should be
 * added before the first count and the calls should come in pairs. When a count runs out, the load
 * state goes too and LoadMgr drops its cached task.
 */
#include "assets/loading/global_dependencies.h"

#include "assets/loading/load_mgr.h"

namespace jade::GlobalDependencies {
namespace {

std::unordered_map<std::string, std::vector<std::string>> depends;
std::unordered_map<std::string, int> useTimes;
/// False while requested, true once loaded.
std::unordered_map<std::string, bool> depend;

}  // namespace

void AddDepends(const std::string& url, std::vector<std::string> dependencies) {
    depends.try_emplace(url, std::move(dependencies));
}

const std::vector<std::string>& GetDepend(const std::string& url) {
    // Gives callers a reference that stays valid when a url has no list.
    static const std::vector<std::string> none;
    const auto found = depends.find(url);
    return found == depends.end() ? none : found->second;
}

void AddOne(const std::string& url) {
    for (const std::string& dependency : GetDepend(url)) ++useTimes[dependency];
}

void MinusOne(const std::string& url) {
    for (const std::string& dependency : GetDepend(url)) {
        // Used by two bundles, a dependency goes from 2 to 1 and stays; the next call brings it to
        // 0 and forgets it.
        if (--useTimes[dependency] > 0) continue;
        useTimes.erase(dependency);
        depend.erase(dependency);
        if (LoadMgr::instance) LoadMgr::instance->RemoveTask(dependency);
    }
}

bool HasDepend(const std::string& dependency) {
    return depend.contains(dependency);
}

bool isLoaded(const std::string& dependency) {
    // The test comes first because operator[] would insert a missing entry, which HasDepend()
    // would then take for a request.
    return HasDepend(dependency) && depend[dependency];
}

// One that is already loaded stays so.
void AddDepend(const std::string& dependency) {
    depend.try_emplace(dependency, false);
}

void UpdateDepend(const std::string& dependency) {
    // A dependency that was forgotten while it was loading is not brought back by its late
    // arrival.
    if (HasDepend(dependency)) depend[dependency] = true;
}

void PutDepend(const std::string& dependency) {
    depend.try_emplace(dependency, true);
}

}  // namespace jade::GlobalDependencies
