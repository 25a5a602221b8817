#pragma once

#include "engine/base/bytes.h"

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace jade::test {

/// The sandbox in a process of its own, serving the files that the test publishes.
class ResourceServer {
public:
    struct Listing {
        int version = 1;
        int type2 = 0;
        int64_t size = 0;
        std::string datamd5;
    };

    ResourceServer();
    ResourceServer(const ResourceServer&) = delete;
    ~ResourceServer();

    /// Ends in a slash.
    const std::string& address() const { return address_; }

    /// Compresses, serves and lists a file; publishing a url again makes a new version.
    Listing& publish(const std::string& url, std::string_view plain);
    /// Serves these bytes as they stand, whatever the list says.
    void serve(const std::string& url, ByteView bytes, const std::string& form = "served");
    /// Serves the version list as `listed` now stands.
    void publishList();

    /// The paths asked for since the last call, sorted.
    std::vector<std::string> takeRequests();

    std::map<std::string, Listing> listed;

private:
    std::string folder_;
    std::string address_;
    pid_t process_ = 0;
    size_t logRead_ = 0;
};

}  // namespace jade::test
