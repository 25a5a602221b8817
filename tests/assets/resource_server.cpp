/*
 * Runs the sandbox server as a child process and feeds it through a folder that both sides share.
 * The constructor fills the folder, starts the child and reads its address from the log that the
 * child writes. Publishing compresses a file into the served folder and notes it in the listing,
 * but clients see the new listing only after publishList has written it out as a database.
 * Requests are read back from the same log.
 */
#include "resource_server.h"

#include "assets/data/db_helper.h"
#include "assets/update/lzma_compress_utils.h"
#include "assets/update/resource_file.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "support/paths.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace jade::test {
namespace {

constexpr std::string_view READY = "serving at ";
constexpr std::string_view REQUEST = "sandbox: GET ";

pid_t startSandbox(const std::string& folder) {
    const std::string script = sourceDir() + "/tools/sandbox";
    // The descriptor closes itself in the child on exec, while the copy that dup2 puts on standard
    // error stays open.
    const int log = open((folder + "/log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const pid_t child = fork();
    if (child == 0) {
        // Lets the kernel kill the server if the test dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(log, STDERR_FILENO);
        execlp("python3", "python3", "-B", script.c_str(), "--content", folder.c_str(), "--data", folder.c_str(),
               "--verbose", nullptr);
        // Reached only if exec fails. Unlike exit, it neither runs the exit handlers nor flushes
        // the buffers inherited from the test process.
        _exit(EXIT_FAILURE);
    }
    close(log);
    return child;
}

}  // namespace

ResourceServer::ResourceServer() : folder_(scratchDir() + "/server") {
    // Comes before the start because it also brings the folder into being, and the log can't be
    // opened without it.
    LZMACompressUtils::MoveFile(contentDir() + "/plain/dbs/game_db.db", folder_ + "/plain/dbs/game_db.db");
    process_ = startSandbox(folder_);
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        const std::string log = files::readText(folder_ + "/log");
        // If the ready text is missing, start is npos and the second search finds nothing either.
        // A line still being written has no semicolon yet, so a partial address is never taken.
        const size_t start = log.find(READY), end = log.find(';', start);
        if (end != std::string::npos) {
            address_ = log.substr(start + READY.size(), end - start - READY.size()) + "/";
            return;
        }
        // Gives 0 while the child is running; anything else means that it has ended and no address
        // will come.
        if (waitpid(process_, nullptr, WNOHANG) != 0) throw Error("the sandbox did not start: {}", log);
    }
}

ResourceServer::~ResourceServer() {
    kill(process_, SIGKILL);
    // Collects the killed child so that it doesn't stay behind as a zombie.
    waitpid(process_, nullptr, 0);
}

ResourceServer::Listing& ResourceServer::publish(const std::string& url, std::string_view plain) {
    const Bytes stream = LZMACompressUtils::compressBytes(Bytes(plain.begin(), plain.end()));
    serve(url, stream);
    const int version = listed.contains(url) ? listed[url].version + 1 : 1;
    // Size and digest are those of the compressed stream, not of the plain text. Publishing again
    // raises the version from 1 to 2 and resets type2. The reference stays valid when other urls
    // are added, as map entries don't move.
    return listed[url] = {.version = version, .size = std::ssize(stream), .datamd5 = GetMd5FromBytes(stream)};
}

void ResourceServer::serve(const std::string& url, ByteView bytes, const std::string& form) {
    files::write(fmt::format("{}/{}/{}", folder_, form, url), bytes);
}

void ResourceServer::publishList() {
    const std::string path = folder_ + "/plain/reslist_server_client.db";
    // Starts from nothing each time, since the table is created again below.
    files::remove(path);
    DBHelper list("URI=file:" + path, DBHelper::Access::ReadWrite);
    // Skips the waits for the disk, which a throwaway list doesn't need.
    list.Execute("PRAGMA synchronous = OFF");
    list.Execute("create table t_res_version (id text, version integer, type2 integer, size integer, datamd5 text)");
    for (const auto& [url, file] : listed) {
        list.Execute("insert into t_res_version values (?, ?, ?, ?, ?)",
                     {url, file.version, file.type2, file.size, file.datamd5});
    }
    LZMACompressUtils::compress(path, folder_ + "/served/reslist_server_client.db");
}

std::vector<std::string> ResourceServer::takeRequests() {
    const std::string log = files::readText(folder_ + "/log");
    std::vector<std::string> paths;
    // Takes the part after the last read position and moves that position to the end: with 100
    // stored and a log of 160 bytes, the last 60 are read and 160 is kept.
    for (const std::string& line : split(log.substr(std::exchange(logRead_, log.size())), '\n')) {
        if (line.starts_with(REQUEST)) paths.push_back(line.substr(REQUEST.size()));
    }
    // Makes the result independent of the order in which requests arrived.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace jade::test
