/*
 * Reads and writes whole files through C stdio, and vets relative names before they are joined to
 * a folder. The helpers leave the cause of a failure in `errno`, and `read` and `write` turn it
 * into an `Error`. New content goes to a temporary file that then takes the target's name.
 */
#include "engine/data/files.h"

#include "engine/base/log.h"

#include <fmt/format.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace jade::files {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string lastError() {
    return std::generic_category().message(errno);
}

/// The bytes are on the disk before the caller renames, or a power cut could leave an empty file under the real name.
bool writeThrough(const std::string& path, ByteView content) {
    const File file(std::fopen(path.c_str(), "wb"));
    // `fwrite` returns 0 for an empty buffer, so empty content has to skip it. The flush comes
    // before `fdatasync`, which only covers bytes that have left the stdio buffer.
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && ::fdatasync(::fileno(file.get())) == 0;
}

}  // namespace

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::optional<Bytes> tryRead(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    struct stat status {};
    if (!file || ::fstat(::fileno(file.get()), &status) != 0) return std::nullopt;
    // Linux lets a folder be opened for reading. No call has failed at this point, so `errno` is
    // set by hand for the message in `read`.
    if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
        return std::nullopt;
    }
    Bytes bytes(static_cast<size_t>(status.st_size));
    if (!bytes.empty()) bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(bytes));
}

Bytes read(const std::string& path) {
    std::optional<Bytes> bytes = tryRead(path);
    if (!bytes) throw Error("cannot read {}: {}", path, lastError());
    return std::move(*bytes);
}

std::string readText(const std::string& path) {
    return std::string(asText(read(path)));
}

void write(const std::string& path, ByteView content) {
    static std::atomic<unsigned> serial = 0;
    createFolders(std::filesystem::path(path).parent_path());
    // The process id and the serial keep concurrent writers of one path apart. Staying in the same
    // folder keeps the rename within one file system.
    const std::string aside = fmt::format("{}.{}-{}.tmp", path, ::getpid(), ++serial);
    if (!writeThrough(aside, content) || std::rename(aside.c_str(), path.c_str()) != 0) {
        // Taken before the cleanup, which may overwrite `errno`.
        const std::string reason = lastError();
        std::remove(aside.c_str());
        throw Error("cannot write {}: {}", path, reason);
    }
}

void write(const std::string& path, std::string_view content) {
    write(path, asBytes(content));
}

void createFolders(const std::string& path) {
    std::error_code error;
    if (!path.empty()) std::filesystem::create_directories(path, error);
    if (error) throw Error("cannot create {}: {}", path, error.message());
}

bool remove(const std::string& path) {
    std::error_code error;
    // On an error `remove_all` returns the largest count, so the count alone would pass for
    // success.
    return std::filesystem::remove_all(path, error) > 0 && !error;
}

bool isSafeRelativePath(std::string_view path) {
    constexpr std::string_view SLASHES = "/\\";
    if (path.empty() || path.find_first_of(SLASHES) == 0 || path.find('\0') != std::string_view::npos) return false;
    for (size_t start = 0; start < path.size();) {
        // "a/../b" yields the steps "a" and "..", and is refused; "a..b" is a single step and
        // passes.
        const size_t end = std::min(path.find_first_of(SLASHES, start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string below(std::string_view folder, std::string_view relative) {
    // Must precede the join, because appending an absolute path would replace the folder.
    if (!isSafeRelativePath(relative)) throw Error("\"{}\" is not a path inside {}", relative, folder);
    return (std::filesystem::path(folder) / relative).string();
}

}  // namespace jade::files
