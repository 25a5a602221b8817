#pragma once

#include <string>
#include <vector>

/// Which shared bundles a bundle needs, and how many cached templates use each of those.
namespace jade::GlobalDependencies {

/// The first list given for a url stays.
void AddDepends(const std::string& url, std::vector<std::string> dependencies);
/// Empty for a url without a list.
const std::vector<std::string>& GetDepend(const std::string& url);

/// Counts one use more, or less, of each dependency of `url`. One that nobody uses any more is forgotten.
void AddOne(const std::string& url);
void MinusOne(const std::string& url);

/// Whether the dependency has been requested or loaded.
bool HasDepend(const std::string& dependency);
bool isLoaded(const std::string& dependency);
/// Marks it as requested.
void AddDepend(const std::string& dependency);
/// Marks it as loaded: the first only when it is known, the second only when it is not.
void UpdateDepend(const std::string& dependency);
void PutDepend(const std::string& dependency);

}  // namespace jade::GlobalDependencies
