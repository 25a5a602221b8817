#pragma once

#include "assets/update/client_version_table.h"
#include "assets/update/work_queue.h"
#include "engine/base/bytes.h"

#include <future>
#include <thread>
#include <vector>

namespace jade {

/// Checks, unpacks, stores and records downloads, off the main thread: two threads decode and a third writes.
/// A job carries all that they need to know, so they share nothing with the game.
class ResourceUpdater {
public:
    struct Download {
        std::string url;
        Bytes bytes;
        /// What the version list gives; nothing for a file that it does not list, which is stored but not recorded.
        std::optional<std::string> datamd5;
        /// The developer build's downloads are neither checked nor compressed.
        bool isPlain = false;
    };

    struct Result {
        Bytes content;
        /// Empty once the file is stored and recorded. Otherwise the earlier file and its record are untouched; the
        /// content is still there when only the storing failed.
        std::string error;
    };

    explicit ResourceUpdater(std::string dataFolder);
    /// Each thread finishes the file in hand; other jobs are dropped.
    ~ResourceUpdater();

    std::future<Result> submit(Download download);
    ClientVersionTable& versions() { return versions_; }

private:
    struct Job {
        Download download;
        std::promise<Result> result;
    };

    void decodeHandler();
    void fileWriteHandler();

    const std::string dataFolder_;
    ClientVersionTable versions_;
    WorkQueue<Job> toDecode_;
    WorkQueue<Job> toWrite_;
    std::vector<std::thread> threads_;
};

}  // namespace jade
