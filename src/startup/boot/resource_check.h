#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jade {

/// What start-up has to download, by the version tables in `GameDB`.
struct ResourceCheck {
    /// In the order of the version list.
    std::vector<std::string> urls;
    int64_t totalBytes = 0;

    /// First unpacks the game databases from the app package, where that has the listed version and the data folder
    /// has not.
    static ResourceCheck run();
    static bool isGameDatabase(std::string_view url);
};

}  // namespace jade
