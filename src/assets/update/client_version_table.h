#pragma once

#include "engine/base/object.h"

#include <mutex>
#include <string>

namespace jade {

class DBHelper;

/// The database in which the client notes the download that each of its files came from. Safe on any thread.
class ClientVersionTable {
public:
    /// The file is opened, or made, by the first record.
    explicit ClientVersionTable(const std::string& dataFolder);

    /// A failure is reported and costs only a download at the next start.
    void record(const std::string& url, const std::string& datamd5);

private:
    void open();

    const std::string folder_;
    std::mutex mutex_;
    Ref<DBHelper> dbClient_;
};

}  // namespace jade
