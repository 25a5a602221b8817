/*
 * Takes downloads through two stages on worker threads and answers through a future. submit queues
 * a job, a decoding thread checks and unpacks it, and the writing thread stores the file and then
 * records its md5. The promise travels inside the job, so the stage that ends the job fulfils it.
 * A job dropped at shutdown destroys its promise unfulfilled, and get() on its future then throws
 * broken_promise.
 */
#include "assets/update/resource_updater.h"

#include "assets/update/lzma_compress_utils.h"
#include "assets/update/resource_file.h"
#include "core/d.h"
#include "engine/base/log.h"

#include <pthread.h>

namespace jade {
namespace {

bool isScript(std::string_view url) {
    return url.starts_with("luas/") || url == "luaload";
}

// Hashes the bytes as they were downloaded, so it has to run before decompress replaces them. A
// missing md5 and an empty one count the same: a script is refused, another file passes unchecked.
void verify(const ResourceUpdater::Download& download) {
    const std::string expected = download.datamd5.value_or("");
    if (expected.empty()) {
        if (isScript(download.url)) throw Error("the version list has no md5 for this script");
        return;
    }
    const std::string actual = GetMd5FromBytes(download.bytes);
    if (actual != expected) throw Error("its md5 is {}, but the version list says {}", actual, expected);
}

Bytes decompress(const ResourceUpdater::Download& download) {
    try {
        return LZMACompressUtils::decompressBytes(download.bytes);
    } catch (const std::exception& error) {
        D::queueReport(D::LOG_TYPE_EXCEPTION, fmt::format("{}. 解压失败: stacks:{}", download.url, error.what()));
        // Thrown again so that decodeHandler can turn the message into the job's error.
        throw Error("解压失败:{}", error.what());
    }
}

}  // namespace

ResourceUpdater::ResourceUpdater(std::string dataFolder) : dataFolder_(std::move(dataFolder)), versions_(dataFolder_) {
    // A thread runs as soon as it is created and uses the queues and versions_ at once, so
    // threads_ must stay declared after them.
    for (const char* name : {"decodeThread A", "decodeThread B"}) {
        pthread_setname_np(threads_.emplace_back(&ResourceUpdater::decodeHandler, this).native_handle(), name);
    }
    threads_.emplace_back(&ResourceUpdater::fileWriteHandler, this);
}

ResourceUpdater::~ResourceUpdater() {
    // Both queues close before the first join. A thread waiting in pop would otherwise not wake,
    // and join would block for good.
    toDecode_.close();
    toWrite_.close();
    for (std::thread& thread : threads_) thread.join();
}

std::future<ResourceUpdater::Result> ResourceUpdater::submit(Download download) {
    Job job{std::move(download), {}};
    // The future has to be taken before the job, promise included, moves into the queue.
    std::future<Result> result = job.result.get_future();
    toDecode_.push(std::move(job));
    return result;
}

void ResourceUpdater::decodeHandler() {
    while (std::optional<Job> job = toDecode_.pop()) {
        try {
            if (!job->download.isPlain) {
                verify(job->download);
                job->download.bytes = decompress(job->download);
            }
            toWrite_.push(std::move(*job));
        } catch (const std::exception& error) {
            job->result.set_value({.content = {}, .error = error.what()});
        }
    }
    logInfo("System:解压线程退出");
}

void ResourceUpdater::fileWriteHandler() {
    while (std::optional<Job> job = toWrite_.pop()) {
        Download& file = job->download;
        if (!CreateFile(dataFolder_, file.url, file.bytes)) {
            D::queueReport(D::LOG_TYPE_EXCEPTION, file.url + ". 写文件失败");
            // Checked already, so a full disk costs the next start a download but not this run its file.
            job->result.set_value({.content = std::move(file.bytes), .error = "写文件失败:" + file.url});
            continue;
        }
        // Only after the rename: a kill in between costs a download, and never leaves a wrong file counted as current.
        if (file.datamd5) versions_.record(file.url, *file.datamd5);
        // Comes after record, so whoever wakes on the future finds the version table up to date.
        job->result.set_value({.content = std::move(file.bytes), .error = {}});
    }
    logInfo("System:写文件线程退出");
}

}  // namespace jade
