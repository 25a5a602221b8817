#pragma once

#include "engine/base/bytes.h"

#include <optional>
#include <string>
#include <string_view>

/// Whole-file access by UTF-8 path. Safe to call from any thread.
namespace jade::files {

bool exists(const std::string& path);

/// Throw an `Error` that names the file when it cannot be read.
Bytes read(const std::string& path);
std::string readText(const std::string& path);
/// Nothing when the file cannot be read.
std::optional<Bytes> tryRead(const std::string& path);

/// Writes beside the file and renames, so that a reader or a crash sees the old content or the new, never a part.
/// Creates missing folders. Throws an `Error` that names the file.
void write(const std::string& path, ByteView content);
void write(const std::string& path, std::string_view content);

/// Throws an `Error` that names the folder.
void createFolders(const std::string& path);
/// Removes a file, or a folder with all it holds. False when nothing was removed.
bool remove(const std::string& path);

/// Whether `path`, joined to a folder, names something inside it: not empty, not absolute, no ".." step.
bool isSafeRelativePath(std::string_view path);
/// `folder`/`relative` for a name that comes from outside. Throws an `Error` when it would leave the folder.
std::string below(std::string_view folder, std::string_view relative);

}  // namespace jade::files
